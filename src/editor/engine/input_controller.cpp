/*
 * Turns mouse and key events into calls on the running operation, the view and the ribbon. Moves
 * and clicks store the pointer in pixels, convert it to a clamped world point and pass that to
 * OperationControl, whose state decides between starting, continuing and tracking. Arrow keys and
 * the keyboard click feed the same mouse methods, so they follow the same path. KeyDown and
 * KeyPress share the shortcut mode: while it is on, KeyDown declines ordinary keys and KeyPress
 * collects the characters.
 */
#include "editor/engine/input_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace editor::engine {

// These sizes bound the arrow keys and the keyboard click; the stored pointer is not moved when
// the view shrinks.
void InputController::SetViewSize(double width, double height) {
    width_ = width;
    height_ = height;
}

Point InputController::ToWorld(double px, double py) const {
    const PointD world = site_.Screen.ToWorld(std::round(px), std::round(py));
    const auto clamp = [](double v) {
        // Casting a NaN or infinite value to an integer is undefined, so such a coordinate becomes
        // 0; finite values are clamped before the cast for the same reason.
        if (!std::isfinite(v)) return 0;
        return static_cast<std::int32_t>(
            std::clamp(std::round(v), static_cast<double>(-kWorld), static_cast<double>(kWorld)));
    };
    return {clamp(world.X), clamp(world.Y)};
}

void InputController::MouseMove(double px, double py, bool shift) {
    EngineVars& v = site_.Vars;
    pointer_ = {px, py};
    v.LastPixel = pointer_;
    const Point at = ToWorld(px, py);
    if (!v.OpCursorOn) site_.Screen.ShowPosition(at.X, at.Y);
    v.LastMouse = v.Track = at;
    // Once cancelled, an operation is continued by the next move, with no click needed.
    if (v.OpCancelled)
        site_.Operation.ContinueOperation(at);
    else if (site_.Operation.State() != OpState::Idle)
        site_.Operation.TrackRubberBand(shift, at);
}

// Replays the last pointer position, needed after a zoom or click because the same pixel may now
// mean another world point or state. Passing true makes the tracking step skip snapping.
void InputController::Refresh() {
    MouseMove(pointer_.X, pointer_.Y, true);
}

void InputController::MouseUp(MouseButton button, double px, double py, bool /*shift*/) {
    EngineVars& v = site_.Vars;
    pointer_ = {px, py};
    v.LastPixel = pointer_;
    const Point at = ToWorld(px, py);
    // Recentres the view and leaves LastMouse and the operation as they were.
    if (button == MouseButton::Right) {
        site_.Screen.CentreOn(at.X, at.Y);
        return;
    }
    if (button != MouseButton::Left) return;
    v.LastMouse = at;
    if (static_cast<std::int32_t>(site_.Operation.State()) <= 0) {
        site_.Operation.StartOperation(at);
    } else {
        site_.Operation.ContinueOperation(at);
        // Checked after the continuing click, so one click can end an operation and start the
        // next.
        if (site_.Operation.RestartPending()) site_.Operation.StartOperation(at);
    }
    Refresh();
}

// While idle, a pressed cancel button is just released again. During an operation a newly pressed
// option triggers a snapping tracking step at the last tracked point; a release does nothing.
void InputController::OptionChanged(int option) {
    ToolRibbon& ribbon = site_.Ribbon;
    const EngineVars& v = site_.Vars;
    if (site_.Operation.State() == OpState::Idle) {
        if (option == kCancelButton) ribbon.SetOption(kCancelButton, false);
        return;
    }
    if (ribbon.Option(option)) site_.Operation.TrackRubberBand(false, v.Track);
}

bool InputController::KeyDown(int key, Modifiers m) {
    // Declines a key that arrives while ShiftCommand is still at work.
    if (keyBusy_ || m.Control || m.Alt) return false;
    ToolRibbon& ribbon = site_.Ribbon;
    if (key == kKeyEscape) {
        ribbon.SetOption(kCancelButton, true);
        OptionChanged(kCancelButton);
        return true;
    }
    // Handled before the shortcut test, as Escape is, so both still work while a shortcut is being
    // typed.
    if (key >= kKeyLeft && key <= kKeyDown) {
        const double dx = key == kKeyLeft ? -1 : (key == kKeyRight ? 1 : 0);
        const double dy = key == kKeyUp ? -1 : (key == kKeyDown ? 1 : 0);
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires. In
        // a view 800 wide, Right at 799 stays at 799.
        MouseMove(std::clamp(pointer_.X + dx, 0.0, std::max(0.0, width_ - 1)),
                  std::clamp(pointer_.Y + dy, 0.0, std::max(0.0, height_ - 1)), false);
        return true;
    }
    if (shortcutMode_) return false;
    if (m.Shift) {
        keyBusy_ = true;
        ShiftCommand(key);
        shortcutText_.clear();
        shortcutMode_ = false;
        keyBusy_ = false;
        return true;
    }
    if (key >= kKeyF1 && key <= kKeyF11) {
        // F1 gives option 0 and F11 option 10. A disabled option is not toggled, but the view is
        // still refreshed.
        const int option = key - kKeyF1;
        if (ribbon.OptionEnabled(option)) {
            // Must precede OptionChanged, which reads the new setting from the ribbon.
            ribbon.SetOption(option, !ribbon.Option(option));
            shortcutText_.clear();
            shortcutMode_ = false;
            OptionChanged(option);
        }
        Refresh();
    }
    return true;
}

// The magnifying commands work about LastMouse and then refresh; the two box commands only arm a
// flag and prompt for the area.
void InputController::ShiftCommand(int key) {
    EngineVars& v = site_.Vars;
    EngineView& screen = site_.Screen;
    switch (key) {
        case 'U':
            screen.Magnify(0, v.LastMouse.X, v.LastMouse.Y);
            Refresh();
            break;
        case 'D':
            screen.Magnify(1, v.LastMouse.X, v.LastMouse.Y);
            Refresh();
            break;
        case 'V':
            screen.Magnify(-1, v.LastMouse.X, v.LastMouse.Y);
            Refresh();
            break;
        case 'B':
            v.BoxZoomArmed = true;
            screen.SetMsgLine(site_.Local("Select Box Zoom Area", "991172"));
            break;
        case 'S':
            v.BoxCopyArmed = true;
            screen.SetMsgLine(site_.Local("Select Box Copy Area", "991171"));
            break;
        case 'Z':
            v.FullCrossHair = !v.FullCrossHair;
            break;
        case 'P':
            site_.Operation.ToggleRefPoint(0);
            break;
        case 'G':
            site_.Operation.ToggleRefPoint(1);
            break;
        case 'R':
            site_.Operation.ToggleRefPoint(2);
            break;
        case 'C':
            site_.Operation.ClearRefPoints(true);
            break;
        default:
            if (key >= '0' && key <= '6') {
                // Digits 0 to 6 map to modes 4 to 10, so '3' gives 7.
                v.PendingPointMode = key - '0' + 4;
                v.PendingPoint = true;
            }
            break;
    }
}

// Shortcuts are '*' and two characters, taken only while idle: '*', 'a', 'b' looks up "AB" and
// presses its function if one is found. Typing ends after the second character either way, and
// another '*' starts afresh.
bool InputController::KeyPress(char character) {
    // The cast matters because toupper is undefined for negative values other than EOF.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    if (site_.Operation.State() != OpState::Idle || site_.Operation.RestartPending()) {
        shortcutText_.clear();
        shortcutMode_ = false;
        return false;
    }
    EngineView& screen = site_.Screen;
    if (upper == '*') {
        shortcutText_.clear();
        shortcutMode_ = true;
        screen.SetMsgLine(site_.Local("Shortcut: ", "991210"));
        return true;
    }
    if (!shortcutMode_) return false;
    shortcutText_ += upper;
    screen.SetMsgLine(site_.Local("Shortcut: ", "991210") + shortcutText_);
    if (shortcutText_.size() < 2) return true;
    const int function = site_.Ribbon.FindShortcut(shortcutText_);
    if (function >= 0) site_.Ribbon.PressFunction(function);
    shortcutText_.clear();
    shortcutMode_ = false;
    return true;
}

void InputController::KeyUp(int key, Modifiers m) {
    // Enter with a modifier is a click at the pointer; only an open edit takes it.
    if (key != kKeyEnter || !m.Any() || !site_.Session.EditOpen) return;
    // MouseMove and MouseUp store the pointer unclamped, so it can lie outside the view; no click
    // is made there.
    if (pointer_.X < 0 || pointer_.Y < 0 || pointer_.X > width_ || pointer_.Y > height_) return;
    MouseUp(MouseButton::Left, pointer_.X, pointer_.Y, m.Shift);
    Refresh();
}

}  // namespace editor::engine
