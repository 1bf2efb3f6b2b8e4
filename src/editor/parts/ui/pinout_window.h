// The pinout window: one group at a time, its symbol above and the package below. Picking an
// entry and then a pad (or a row of the pin grid) assigns that pin to the entry in the group.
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
#include "common/units.h"
#include "editor/parts/pinout_picking.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QPushButton;

namespace common {
class HelpContextState;
}

namespace editor::parts::ui {

class PinoutPinFrame;
class PinoutSide;

/// What the application lends the window: its help, and the first-activation mark of the runner
/// that shows it. Either may be missing.
struct PinoutServices {
    common::HelpContextState* Help = nullptr;
    bool* FirstActivate = nullptr;
};

/// What the part editor hands over, and gets back changed: the tables, the group shown and the
/// symbols of the last group.
struct PinoutRequest {
    common::PartTables* Tables = nullptr;
    std::array<kernel::SymbolId, 2> PinoutSymbolIds{};
    std::array<std::string, 2> PinoutSymbolNames;
    std::int32_t PinoutGroup = 1;
    /// The pick tolerance in pixels.
    std::int32_t PickPixels = 4;
    /// Finds a group's symbol by name, loading it from the libraries when the design lacks it.
    using SymbolFetch = std::function<std::optional<kernel::SymbolId>(const std::string& name)>;
    SymbolFetch FetchSymbol;
    PinoutServices Services;
};

class PinoutWindow : public QDialog {
    Q_OBJECT
  public:
    PinoutWindow(PinoutRequest& request, EditorPrompts& prompts, QWidget* parent = nullptr);
    ~PinoutWindow() override;

    /// Shows the first group; false when it has no symbol, and the window is not to be shown.
    [[nodiscard]] bool Open() { return SetUpWindow(); }

    /// The steps a user's pick or grid choice takes; public for the window's tests.
    void PickEntry(double x, double y);
    void PickPad(double x, double y);
    void ChooseRow(std::int32_t row);
    [[nodiscard]] bool EntrySelected() const { return selected_.has_value(); }
    [[nodiscard]] const common::PinoutView& View(int v) const;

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
    void DeleteAssignment();
    void NextGroup(std::int32_t step);
    void SetMsgLine(const std::string& text);
    void SetPickingEnabled(bool on);
    void MarkEntries(bool on);
    [[nodiscard]] std::string PinName(std::int32_t pin) const;
    [[nodiscard]] kernel::SymbolId SymbolOf(int v) const;
    [[nodiscard]] PinoutSide& Side(int v) const { return *sides_[static_cast<std::size_t>(v)]; }

    PinoutRequest& request_;
    EditorPrompts& prompts_;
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
    std::optional<PinoutEntry> selected_;
    std::int32_t gridRow_ = 0;
    std::int32_t groupTopRow_ = 0;
    bool firstFitPending_ = true;
    bool mayUnload_ = false;
};

/// Shows the pinout window modally for the part editor's tables and group, and leaves the last
/// group shown in `group`. A first group without a symbol shows nothing.
void RunPinoutWindow(EditorPrompts& prompts, common::PartTables& tables, std::int32_t& group,
                     const std::array<kernel::SymbolId, 2>& ids, const std::array<std::string, 2>& names,
                     std::int32_t pickPixels, PinoutRequest::SymbolFetch fetch, QWidget* parent,
                     PinoutServices services = {});

}  // namespace editor::parts::ui
