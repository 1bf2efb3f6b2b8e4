// The pinout window: one group at a time, its symbol above and the package below. Picking an
// entry and then a pad (or a row of the pin grid) assigns that pin to the entry in the group.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/design_services.h"
#include "common/pin_grid.h"
#include "common/pinout_assignment.h"
#include "common/units.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

class QComboBox;
class QLabel;
class QPushButton;
class QGroupBox;

namespace controls {
class DrawingSurface;
class Grid;
}  // namespace controls

namespace common {
class HelpContextState;
}

namespace editor::parts::ui {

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
    [[nodiscard]] bool EntrySelected() const { return entrySelected_; }
    [[nodiscard]] const common::PinoutView& View(int v) const { return views_[static_cast<std::size_t>(v)]; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Only Close ends the window; the close box does nothing.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    bool SetUpWindow();
    /// The design size, cut to the screen's free area less a title bar.
    QSize FittedSize(QSize design) const;
    bool LoadGroup(std::int32_t group);
    void ShowGroup();
    void FillPinGrid();
    void SelectGridRow(std::int32_t row);
    void FitView(int v);
    void ZoomView(bool zoomIn);
    void DrawView(int v);
    void DrawEntryPinLabels(kernel::SymbolId symbol);
    void DrawPinMarkers(kernel::SymbolId package);
    void DrawEntryMarker();
    void DeselectEntry();
    void DeleteAssignment();
    void NextGroup(int step);
    void SetMsgLine(const std::string& text);
    void SetPickingEnabled(bool on);
    void MarkEntries(bool on);
    void ViewMouseUp(int v, Qt::MouseButton button, QPointF pixel);
    /// A pixel of a view in database units, clamped to the coordinate range.
    [[nodiscard]] kernel::PointRec ToDatabase(int v, QPointF pixel);
    void OpenContext(int v);
    [[nodiscard]] std::string PinName(std::int32_t pin) const;
    [[nodiscard]] kernel::SymbolId SymbolOf(int v) const;
    [[nodiscard]] std::int32_t Aperture(int v) const;

    PinoutRequest& request_;
    EditorPrompts& prompts_;
    common::PartTables& tables_;
    common::ViewTables viewTables_;
    common::Units units_;
    std::optional<common::PinGridNames> pinNames_;

    std::array<controls::DrawingSurface*, 2> ViewPicture{};
    std::array<kernel::DeviceContext, 2> dc_{};
    QGroupBox* F_PinFrame = nullptr;
    controls::Grid* F_Pins = nullptr;
    QPushButton* F_Delete = nullptr;
    std::array<QPushButton*, 2> F_NextGroup{};
    QComboBox* F_Groups = nullptr;
    QPushButton* F_Close = nullptr;
    QLabel* F_MsgLine = nullptr;

    std::array<common::PinoutView, 2> views_{};
    /// Where the mouse last moved over each view, in database units.
    std::array<kernel::PointRec, 2> mousePos_{};
    int mouseView_ = 0;
    bool entrySelected_ = false;
    std::int32_t selectedIndex_ = 0;
    std::string selectedName_;
    std::int32_t selectedX_ = 0;
    std::int32_t selectedY_ = 0;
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
