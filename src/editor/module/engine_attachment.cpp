/*
 * Connects the editing engine to the main window. Mouse, resize, ribbon and key events arrive
 * through Qt signals and an application-wide event filter, are checked against the edit and the
 * focus, and go on to the input controller. Before each step that reaches the engine, the settings
 * and the session are copied into the attributes it works with. Since a step may close the window,
 * code that runs after one checks that its objects still exist.
 */
#include "editor/module/engine_attachment.h"

#include <QApplication>
#include <QKeyEvent>

#include "editor/module/view_keys.h"
#include "editor/workspace/design_lookups.h"
#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/ui/lib_main.h"
#include "editor/workspace/ui/settings_panel.h"
#include "editor/workspace/ui/tool_ribbons.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/text_bridge.h"

namespace editor::module {

EngineAttachment::EngineAttachment(LibMain& window, common::ui::ServerContext& context)
    : window_(window),
      state_(window.State()),
      boxes_(*context.Prompts, state_.ProgramTitle, state_.DialogTitle),
      screen_(window, state_),
      prompts_(window, boxes_),
      windows_(window, context),
      ribbon_(state_.Menu, state_.Session.EditKind, [this] {
          // Collects the options that are not shown, one bit for each menu slot, and hands them to
          // the visible ribbons. It reads ribbon_ through this, so it can work only once that
          // member is constructed.
          std::bitset<kMenuSlots> hidden;
          for (int i = 0; i < kMenuSlots; ++i)
              hidden.set(static_cast<std::size_t>(i), !ribbon_.OptionShown(i));
          window_.Ribbons().Mirror(hidden);
      }) {
    boxes_.SetOwner(&window);
    boxes_.SetMsgLineSink([this](std::string_view text) { screen_.SetMsgLine(text); });
    engine_ = std::make_unique<engine::Engine>(engine::EngineContext{
        state_.Session, state_.Settings, state_.Picked, state_.View, attributes_, screen_, ribbon_, prompts_,
        [this](std::string_view text, std::string_view id) { return boxes_.Local(text, id); },
        state_.Operation});
    engine_->SetWindows(windows_);
    window_.Ribbons().SetBusyText(controls::ToQt(boxes_.Local("Busy", "99275")));
    panel_ = window.findChild<SettingsPanel*>();
    screen_.FollowCrossHair(engine_->Vars().FullCrossHair);
    const controls::DrawingSurface& surface = window.View().Surface();
    // Created before the wiring below, because the handlers connected there call input_ without
    // testing it.
    input_ = std::make_unique<engine::InputController>(engine_->Input(), surface.width(), surface.height());
    WireView();
    WireRibbons();
    qApp->installEventFilter(this);
}

// The filter is removed before the members are destroyed, so no key event can reach an engine that
// is already gone.
EngineAttachment::~EngineAttachment() {
    qApp->removeEventFilter(this);
}

void EngineAttachment::Abort() {
    const engine::EngineVars& v = engine_->Vars();
    // There is nothing to abort when the engine is idle, no restart is pending and no cancel is
    // recorded. An idle engine with a pending restart still goes on, as it would otherwise start
    // again.
    if (engine_->State() == engine::OpState::Idle && !engine_->RestartPending() && !v.OpCancelled) return;
    engine_->Abort();
    // Cleared after the abort, so a restart left pending by it is dropped as well.
    engine_->SetRestartPending(false);
}

// Brings the ribbon's kind and the drawing attributes up to date from the session, settings and
// options. Values that the engine itself wrote there are replaced at the next event, except the
// padstack.
void EngineAttachment::Prepare() {
    ribbon_.SetKind(state_.Session.EditKind);
    const EditorSettings& s = state_.Settings;
    attributes_.LineWidth = s.LineSize;
    attributes_.Gap = s.Airgap;
    attributes_.Colour = state_.Options.ColourChoice;
    attributes_.LineStyle = state_.Options.StyleChoice;
    // The comparison serves as the index: side 1 gives slot 1, any other side slot 0.
    attributes_.LayoutLayer = s.SelectedLayer[static_cast<std::size_t>(s.ActiveSide == 1)];
    // The session's padstack is news only when it changed; else the engine's own choice holds.
    if (state_.Session.LastPadstackNumber != padstackSeen_) {
        // With 5 seen last, a tool that picks padstack 8 keeps it while the session stays at 5.
        // Once the session says 6, the next step works with 6.
        padstackSeen_ = state_.Session.LastPadstackNumber;
        attributes_.PadstackId = padstackSeen_;
    }
    attributes_.DrawColor = state_.View.DrawColor;
    attributes_.ItemSizeD = s.ItemSizeD;
    attributes_.ItemSizeS = s.ItemSizeS;
}

template <typename Step>
void EngineAttachment::Run(const Step& step) {
    Prepare();
    step();
}

bool EngineAttachment::ViewTakesInput() const {
    // While the kernel works for another program, or no edit is open, the view ignores the mouse.
    return state_.Session.EditOpen && window_.View().isEnabled() && !GetKernelBusy();
}

// No focus widget at all counts as the view having the focus, so only another focused widget keeps
// moves and keys away.
bool EngineAttachment::ViewHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || focus == &window_.View().Surface();
}

void EngineAttachment::WireView() {
    // The controller shows the position itself, and leaves it to the operation while one runs.
    QObject::disconnect(&window_.View(), &EditView::PositionChanged, &window_, &LibMain::ShowPosition);
    controls::DrawingSurface& surface = window_.View().Surface();
    connect(&surface, &controls::DrawingSurface::Resized, this,
            [this, &surface] { input_->SetViewSize(surface.width(), surface.height()); });
    connect(&surface, &controls::DrawingSurface::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers modifiers, QPointF pixel) {
                // Comes before the checks, so a mouse move clears the pending key even when the
                // view ignores the move.
                SetKeyPending(false);
                // Moves count only while the keyboard is the view's.
                if (!ViewTakesInput() || !ViewHasFocus()) return;
                Run([&] { input_->MouseMove(pixel.x(), pixel.y(), modifiers.testFlag(Qt::ShiftModifier)); });
                // Back in the view, the kind's caption takes the place of a button's tip.
                if (tipShown_ && engine_->State() == engine::OpState::Idle) {
                    tipShown_ = false;
                    const auto kind = static_cast<std::size_t>(state_.Session.EditKind);
                    // The kind is used as an index into the menu, so one outside the table leaves
                    // the message line alone.
                    if (kind < state_.Menu.size()) screen_.SetMsgLine(state_.Menu[kind].Caption);
                }
            });
    connect(
        &surface, &controls::DrawingSurface::MouseUp, this,
        [this, &surface](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel) {
            if (!ViewTakesInput()) return;
            SetKeyPending(false);
            // Buttons other than left and right, such as the middle one, are passed on as Other
            // and not dropped.
            const engine::MouseButton which = button == Qt::LeftButton    ? engine::MouseButton::Left
                                              : button == Qt::RightButton ? engine::MouseButton::Right
                                                                          : engine::MouseButton::Other;
            const bool left = which == engine::MouseButton::Left;
            // The click may close the window and destroy the surface. This pointer then turns
            // null, and nothing of the window is touched afterwards.
            QPointer<QWidget> alive(&surface);
            if (left) window_.Ribbons().ShowBusy(true);
            Run([&] { input_->MouseUp(which, pixel.x(), pixel.y(), modifiers.testFlag(Qt::ShiftModifier)); });
            if (!alive || !left) return;
            window_.Ribbons().ShowBusy(false);
            // Pressing a ribbon button can move the focus away. Giving it back to the surface
            // after a click makes moves and keys count again, as both depend on ViewHasFocus.
            surface.setFocus();
        });
}

void EngineAttachment::WireRibbons() {
    ToolRibbons& ribbons = window_.Ribbons();
    connect(&ribbons, &ToolRibbons::Hint, this, [this] { tipShown_ = true; });
    connect(&ribbons, &ToolRibbons::FunctionPressed, this, [this](int, int function) {
        // The press goes to the ribbon model and not to input_, but it needs the current edit kind
        // first, which Prepare sets.
        Prepare();
        ribbon_.PressFunction(function);
    });
    connect(&ribbons, &ToolRibbons::OptionToggled, this, [this](int option) {
        Run([&] { input_->OptionChanged(option); });
        window_.View().Surface().setFocus();
    });
}

// Sees every event of the application and lets all but three key events through at once. Returning
// true stops the event, so a key the engine has used does not reach the widget as well.
bool EngineAttachment::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Each key once, as its receiver gets it: the focus widget, or the window when none has it.
    QWidget* focus = QApplication::focusWidget();
    if (widget == nullptr || widget->window() != &window_ || widget != (focus ? focus : &window_))
        return false;
    // Set before the test for an open edit, so the settings panel learns of a key press even when
    // the engine gets none.
    if (type == QEvent::KeyPress) SetKeyPending(true);
    if (!state_.Session.EditOpen) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Escape is claimed wherever the focus is, other keys only while the view has it.
        if (!ViewTakesFirst(*key) || (EngineKeyCode(*key) != engine::kKeyEscape && !ViewHasFocus()))
            return false;
        // Accepting the override tells Qt to deliver the key as an ordinary press and not to
        // trigger a menu shortcut with it. That press then arrives here again and goes to KeyDown.
        key->accept();
        return true;
    }
    return type == QEvent::KeyPress ? KeyDown(*key) : KeyUp(*key);
}

// Offers a key to the engine twice, first as a key code and then as the character it typed. Either
// one can mark it as taken.
bool EngineAttachment::KeyDown(const QKeyEvent& key) {
    const int code = EngineKeyCode(key);
    const engine::Modifiers modifiers = EngineModifiers(key);
    // Remembers the modifiers held at the first press for KeyUp to use. Repeats are left out, so
    // they cannot overwrite what was held then.
    if (code == engine::kKeyEnter && !key.isAutoRepeat()) enterDown_ = modifiers;
    bool taken = false;
    QPointer<QObject> alive(this);
    Run([&] {
        // Esc cancels wherever the window's focus is; the other keys are the view's.
        if (code == engine::kKeyEscape || (code != 0 && ViewHasFocus()))
            taken = input_->KeyDown(code, modifiers);
        // The key code may have ended in this object being destroyed, so input_ is used again only
        // after that check. Keys that type nothing, such as the arrows, stop here too.
        if (!alive || key.text().isEmpty()) return;
        const std::string typed = controls::FromQt(key.text());
        if (!typed.empty() && input_->KeyPress(typed.front())) taken = true;
    });
    return taken;
}

void EngineAttachment::SetKeyPending(bool pending) {
    if (panel_) panel_->SetKeyPending(pending);
}

// Handles only the release of Enter, and only when its press was seen. For Shift+Enter with Shift
// let go first, the release carries no modifier, but the remembered press adds Shift again.
bool EngineAttachment::KeyUp(const QKeyEvent& key) {
    if (EngineKeyCode(key) != engine::kKeyEnter || key.isAutoRepeat() || !enterDown_) return false;
    // A modifier let go just before Enter still counts: the press said what was meant.
    engine::Modifiers modifiers = EngineModifiers(key);
    modifiers.Shift = modifiers.Shift || enterDown_->Shift;
    modifiers.Control = modifiers.Control || enterDown_->Control;
    modifiers.Alt = modifiers.Alt || enterDown_->Alt;
    // Forgotten before the last checks, so one press answers for one release even when that
    // release is not passed on.
    enterDown_.reset();
    // A plain Enter was dealt with on the press, so its release is left to the widget.
    if (!modifiers.Any() || !ViewTakesInput()) return false;
    Run([&] { input_->KeyUp(engine::kKeyEnter, modifiers); });
    return true;
}

}  // namespace editor::module
