// The pinout assignment window: one group at a time, its symbol above and the package below.
// Picking an entry and then a pad (or a row of the pin grid) assigns that pin to the entry in the
// group. The part editor and the viewer's part update window open it, each in its own style.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/design_services.h"
#include "common/pin_grid.h"
#include "common/pinout_assignment.h"
#include "common/pinout_picking.h"
#include "common/pinout_prompts.h"
#include "common/units.h"
#include "kernel/types.h"

class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QPushButton;

namespace common {
class HelpContextState;
}

namespace common::ui {

class PinoutPinFrame;
class PinoutSide;

/// What the application lends the window: its help, and the first-activation mark of the runner
/// that shows it. Either may be missing.
struct PinoutServices {
    common::HelpContextState* Help = nullptr;
    bool* FirstActivate = nullptr;
};

/// Where the part editor's window and the viewer's differ.
struct PinoutStyle {
    const char* WindowName = "LIBDPIN";
    /// Added to a fitted scale, in database units per pixel.
    std::int32_t FitMargin = common::kPinoutFitMargin;
    /// The pick tolerance in pixels at the view's scale.
    std::int32_t AperturePixels = 8;
    /// Whether a pad is also hit on its padstack's outline.
    common::PadHit PadHit = common::PadHit::Outline;
    /// Which pins count as a group's when an entry's pin is looked up.
    common::PinLookup Lookup = common::PinLookup::SignalPins;
    /// The text size the package's pad numbers are drawn in.
    std::int32_t PackageTextSizeIndex = 16;
    /// The default heading of the pin grid's group column.
    const char* GroupHeader = "Group Name";
    /// The package shows on every layer, not only those the design makes visible.
    bool AllLayers = false;
};

/// The viewer's style: a smaller margin, a wider aperture, pads hit at their position only and
/// the package whole, whatever layers the editor last showed.
[[nodiscard]] PinoutStyle ViewerPinoutStyle();

/// What the opener hands over, and gets back changed: the tables, the group shown and the
/// symbols of the last group.
struct PinoutRequest {
    common::PartTables* Tables = nullptr;
    std::array<kernel::SymbolId, 2> PinoutSymbolIds{};
    std::array<std::string, 2> PinoutSymbolNames;
    std::int32_t PinoutGroup = 1;
    PinoutStyle Style;
    /// Finds a group's symbol by name, loading it from the libraries when the design lacks it.
    using SymbolFetch = std::function<std::optional<kernel::SymbolId>(const std::string& name)>;
    SymbolFetch FetchSymbol;
    PinoutServices Services;
};

class PinoutWindow : public QDialog {
    Q_OBJECT
  public:
    PinoutWindow(PinoutRequest& request, common::PinoutPrompts& prompts, QWidget* parent = nullptr);
    ~PinoutWindow() override;

    /// Shows the first group; false when it has no symbol, and the window is not to be shown.
    [[nodiscard]] bool Open() { return SetUpWindow(); }

    /// The steps a user's pick or grid choice takes; public for the window's tests.
    void PickEntry(double x, double y);
    void PickPad(double x, double y);
    void ChooseRow(std::int32_t row);
    [[nodiscard]] bool EntrySelected() const { return selected_.has_value(); }
    [[nodiscard]] const common::PinoutView& View(int v) const;
    void DeleteAssignment();
    void NextGroup(std::int32_t step);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Only Close ends the window; the close box does nothing.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    QFrame* BuildMenuFrame();
    QLayout* BuildViews();
    bool SetUpWindow();
    /// The design size, cut to the screen's free area less a title bar.
    QSize FittedSize(QSize design) const;
    /// Loads a group chosen from the list or stepped to, and closes when no group can be shown.
    void ChooseGroup(std::int32_t group);
    bool LoadGroup(std::int32_t group);
    void ShowGroup();
    void FillPinGrid();
    /// The grid, marks and both views again after an assignment changed, the grid kept at `top`.
    void ShowAssignments(std::int32_t top);
    void FitView(int v);
    void ZoomView(bool zoomIn);
    void DrawView(int v);
    void ViewReleased(int v, Qt::MouseButton button, kernel::PointRec point);
    /// Forgets the picked entry, and draws the symbol without its mark unless `redraw` is off.
    void DeselectEntry(bool redraw = true);
    void SetMsgLine(const std::string& text);
    void SetPickingEnabled(bool on);
    void MarkEntries(bool on);
    [[nodiscard]] std::string PinName(std::int32_t pin) const;
    [[nodiscard]] kernel::SymbolId SymbolOf(int v) const;
    [[nodiscard]] PinoutSide& Side(int v) const { return *sides_[static_cast<std::size_t>(v)]; }

    PinoutRequest& request_;
    common::PinoutPrompts& prompts_;
    common::PartTables& tables_;
    common::ViewTables viewTables_;
    common::Units units_;
    std::optional<common::PinGridNames> pinNames_;

    PinoutPinFrame* F_PinFrame = nullptr;
    QComboBox* F_Groups = nullptr;
    QPushButton* F_Close = nullptr;
    QLabel* F_MsgLine = nullptr;
    /// Members, so that they let go of their drawing contexts before the pictures go with the
    /// window's children.
    std::array<std::unique_ptr<PinoutSide>, 2> sides_;

    /// The view the mouse last moved over, which the zoom keys act on.
    int mouseView_ = 0;
    std::optional<common::PinoutEntry> selected_;
    std::int32_t gridRow_ = 0;
    std::int32_t groupTopRow_ = 0;
    bool firstFitPending_ = true;
    bool mayUnload_ = false;
};

/// Shows the pinout window modally for the opener's tables and group, and leaves the last group
/// shown in `group`. A first group without a symbol shows nothing.
void RunPinoutWindow(common::PinoutPrompts& prompts, common::PartTables& tables, std::int32_t& group,
                     const std::array<kernel::SymbolId, 2>& ids, const std::array<std::string, 2>& names,
                     const PinoutStyle& style, PinoutRequest::SymbolFetch fetch, QWidget* parent,
                     PinoutServices services = {});

}  // namespace common::ui
