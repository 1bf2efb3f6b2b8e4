// Mouse and keys of the edit view turned into engine calls. The controller keeps its own pointer,
// so that the arrow keys and the keyboard click work where the real pointer cannot be moved.
#pragma once

#include <cstdint>
#include <string>

#include "editor/engine/engine.h"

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

class InputController {
  public:
    InputController(Engine& engine, double viewWidth, double viewHeight)
        : engine_(engine), width_(viewWidth), height_(viewHeight) {}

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

    Engine& engine_;
    double width_;
    double height_;
    PointD pointer_;
    bool shortcutMode_ = false;
    std::string shortcutText_;
    bool keyBusy_ = false;
};

}  // namespace editor::engine
