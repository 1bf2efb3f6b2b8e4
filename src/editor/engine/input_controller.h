// Mouse and keys of the edit view turned into engine calls. The controller keeps its own pointer,
// so that the arrow keys and the keyboard click work where the real pointer cannot be moved.
#pragma once

#include <cstdint>
#include <string>

#include "editor/engine/engine_ports.h"
#include "editor/engine/engine_vars.h"
#include "editor/engine/op_state.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_messages.h"

namespace editor::engine {

/// Key codes as the window hands them on.
enum KeyCode : int {
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyF1 = 112,
    kKeyF11 = 122,
};

struct Modifiers {
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
    [[nodiscard]] bool Any() const { return Shift || Control || Alt; }
};

enum class MouseButton { Left, Right, Other };

/// The operation under way as the input drives it: its state, the clicks and the tracking steps.
class OperationControl {
  public:
    virtual ~OperationControl() = default;
    [[nodiscard]] virtual OpState State() const = 0;
    /// A click ended the operation asking for the next one to start at the same point.
    [[nodiscard]] virtual bool RestartPending() const = 0;
    /// The work of a left click while no operation runs.
    virtual void StartOperation(Point at) = 0;
    /// The click that continues the running operation; also its end once it was cancelled.
    virtual void ContinueOperation(Point at) = 0;
    /// One tracking step at the point; `free` skips snapping.
    virtual void TrackRubberBand(bool free, Point at) = 0;
    /// The readout's reference point at the mouse (0), on the grid (1) or typed (2), or cleared.
    virtual void ToggleRefPoint(int source) = 0;
    virtual void ClearRefPoints(bool all) = 0;
};

/// What the input reaches: the operation, the engine's variables, the view, the ribbon and the texts.
struct InputSite {
    OperationControl& Operation;
    EngineVars& Vars;
    EngineView& Screen;
    ToolRibbon& Ribbon;
    const LocalMessage& Local;
    const EditSession& Session;
};

class InputController {
  public:
    InputController(InputSite site, double viewWidth, double viewHeight)
        : site_(site), width_(viewWidth), height_(viewHeight) {}

    void SetViewSize(double width, double height);
    void MouseMove(double px, double py, bool shift);
    void MouseUp(MouseButton button, double px, double py, bool shift);
    /// True when the key was taken.
    bool KeyDown(int key, Modifiers modifiers);
    /// True when the character was taken as part of a shortcut.
    bool KeyPress(char character);
    void KeyUp(int key, Modifiers modifiers);
    /// An option button pressed or released by the user or the keys.
    void OptionChanged(int option);

    [[nodiscard]] PointD Pointer() const { return pointer_; }
    [[nodiscard]] bool ShortcutTyping() const { return shortcutMode_; }

  private:
    [[nodiscard]] Point ToWorld(double px, double py) const;
    void ShiftCommand(int key);
    void Refresh();

    InputSite site_;
    double width_;
    double height_;
    PointD pointer_;
    bool shortcutMode_ = false;
    std::string shortcutText_;
    bool keyBusy_ = false;
};

}  // namespace editor::engine
