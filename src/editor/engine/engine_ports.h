// What the engine needs of the window around it: the view, the ribbons and the prompts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/engine/plane.h"
#include "kernel/records.h"
#include "kernel/types.h"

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

/// An entry typed in the numeric item editor.
struct TypedEntry {
    std::int32_t X = 0, Y = 0;
    std::int32_t PaShiftX = 0, PaShiftY = 0, PaAngle = 0;
    std::string Name, SimName;
    bool Visible = false;
    std::int32_t SwapLevel = 0;
};

/// A pad typed in the numeric item editor; it gets the current padstack.
struct TypedPad {
    std::int32_t X = 0, Y = 0, Rotation = 0;
};

/// What the numeric item editor read, in the order of its lines.
struct TypedObjects {
    std::vector<kernel::ItemRec> Items;
    std::vector<TypedEntry> Entries;
    std::vector<TypedPad> Pads;
};

/// The written record of the default object, and the item every typed item record starts from.
struct ItemTextQuestion {
    std::string Text;
    kernel::ItemRec BaseItem{};
    std::int32_t BaseKind = 0;
};

/// The windows the engine opens: the text editors, the two windows that stay open beside the view
/// while their operation runs, the hole and padstack dialogs and the layer popup.
class EngineWindows {
  public:
    virtual ~EngineWindows() = default;

    /// The editor's numbered message box, with the caller's text.
    virtual void ShowEditorMessage(int number, std::string_view text) = 0;

    /// The text block window on `text` (empty for a new block): the accepted text, lines ended by
    /// CR LF, or nothing after Cancel or for an empty text. The window may change the current text
    /// size and the line pitch in the settings.
    [[nodiscard]] virtual std::optional<std::string> EditTextBlock(std::string_view text, bool existing) = 0;
    /// The item text window on `question.Text`, read as item text when it is accepted.
    [[nodiscard]] virtual std::optional<TypedObjects> EditItemText(const ItemTextQuestion& question) = 0;

    /// The properties window for object `index` of `kind` of the symbol under edit; `ended` runs
    /// when its own Cancel has restored the object and the edit is over. False when it cannot show.
    [[nodiscard]] virtual bool ShowProperties(std::int32_t kind, std::int32_t index,
                                              std::function<void()> ended) = 0;
    virtual void CloseProperties() = 0;
    [[nodiscard]] virtual bool PropertiesShown() const = 0;

    /// The entry attributes window for entry `index`; false when it cannot show.
    [[nodiscard]] virtual bool ShowEntryAttributes(std::int32_t index) = 0;
    virtual void HideEntryAttributes() = 0;
    [[nodiscard]] virtual bool EntryAttributesShown() const = 0;

    /// The hole attributes dialog of the padstack under edit.
    virtual void EditHoleAttributes() = 0;
    /// The padstack dialog for a pad: true when a padstack was chosen into the work symbol.
    [[nodiscard]] virtual bool ChoosePadstack() = 0;
    /// Makes the chosen padstack one of the package's: its number, or nothing when it failed.
    [[nodiscard]] virtual std::optional<std::int32_t> TakeChosenPadstack(kernel::SymbolId package) = 0;
    /// The create padstack dialog: the number of the padstack made in the package, or nothing.
    [[nodiscard]] virtual std::optional<std::int32_t> CreatePadstack(kernel::SymbolId package) = 0;
    /// Saves the padstack under edit to the padstack library it came from.
    virtual void SavePadstack() = 0;

    /// The Layer menu at a view pixel with its first line set to `caption`: the layer chosen,
    /// which is now the current layout layer, or nothing.
    [[nodiscard]] virtual std::optional<std::int32_t> AskLayer(std::string_view caption, double px,
                                                               double py) = 0;
    [[nodiscard]] virtual bool LayerActive(std::int32_t layer) const = 0;
    /// Makes a layer active and tells the kernel.
    virtual void ActivateLayer(std::int32_t layer) = 0;
    /// Turns the number labels of pads (packages) or entries on, as their menu item would.
    virtual void ShowNumberLabels(bool pads) = 0;
};

}  // namespace editor::engine
