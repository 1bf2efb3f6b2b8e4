// What the engine needs of the window around it: the view, the ribbons and the prompts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/engine/plane.h"

namespace editor::engine {

/// The feedback of one tracking step, drawn above the picture and replaced by the next step.
struct Overlay {
    struct Segment {
        Point From, To;
    };
    struct Square {
        Point Centre;
        std::int32_t Half = 0;
    };
    struct Box {
        std::int32_t X = 0, Y = 0, Width = 0, Height = 0, Angle = 0;
    };
    std::int32_t DrawMode = 0;
    std::vector<std::int32_t> Items;
    std::vector<std::int32_t> Entries;
    std::vector<Segment> Lines;
    std::vector<Square> Squares;
    std::vector<Box> Boxes;
    std::optional<Point> Cross;
};

/// The edit view and the window's frame as the engine drives them.
class EngineView {
  public:
    virtual ~EngineView() = default;
    /// Draws the whole picture again and drops the overlay.
    virtual void RefreshView() = 0;
    virtual void ShowOverlay(const Overlay& overlay) = 0;
    virtual void SetMsgLine(std::string_view text) = 0;
    virtual void ShowPosition(std::int32_t x, std::int32_t y) = 0;
    virtual void SetOpCursor(bool operation) = 0;
    /// The function ribbon's frame, and the Edit and File menus.
    virtual void SetFunctionPanelEnabled(bool enabled) = 0;
    virtual void SetMenusEnabled(bool enabled) = 0;
    /// The database point under a view pixel.
    [[nodiscard]] virtual PointD ToWorld(double px, double py) const = 0;
    [[nodiscard]] virtual std::int32_t ZoomFactor() const = 0;
    virtual void CentreOn(std::int32_t x, std::int32_t y) = 0;
    /// 0 in, 1 out, other values only re-centre on the last mouse point.
    virtual void Magnify(int mode, std::int32_t x, std::int32_t y) = 0;
    /// Fits the box given by a corner and the signed extent to its opposite corner.
    virtual void ZoomToBox(Point corner, Point extent) = 0;
    /// Copies the part of the picture between two view pixels to the clipboard.
    virtual void CopyBoxToClipboard(Point pixel1, Point pixel2) = 0;
};

/// The function and option ribbons as a plain model; the buttons mirror it.
class ToolRibbon {
  public:
    virtual ~ToolRibbon() = default;
    [[nodiscard]] virtual int SelectedFunction() const = 0;
    /// Selects a function as a press of its button would, showing its options.
    virtual void PressFunction(int function) = 0;
    [[nodiscard]] virtual bool Option(int option) const = 0;
    [[nodiscard]] virtual bool OptionEnabled(int option) const = 0;
    virtual void SetOption(int option, bool pressed) = 0;
    virtual void SetOptionShown(int option, bool shown) = 0;
    /// The function whose two-letter shortcut is `typed` and may be typed, or -1.
    [[nodiscard]] virtual int FindShortcut(std::string_view typed) const = 0;
};

/// Questions at the cursor and the beep.
class EnginePrompts {
  public:
    virtual ~EnginePrompts() = default;
    virtual void Beep() = 0;
    [[nodiscard]] virtual bool AskPopupYesNo(std::string_view question, double px, double py) = 0;
    [[nodiscard]] virtual bool AskYesNo(std::string_view question) = 0;
    /// The typed answer; empty when the box was cancelled.
    [[nodiscard]] virtual std::optional<std::string> InputBox(std::string_view prompt) = 0;
};

}  // namespace editor::engine
