/*
 * Shows the pads of the package in kPackageSlot as a grid, one row a pad, in inches or
 * millimetres. FillPadGrid is the one path that fills the grid: the constructor runs it once and
 * ClickUnit again after a change of unit. The unit lives in the shared viewer state, so the grid
 * and the padstack description use the same one. Row 0 holds the headings, so a grid row is also
 * the pad number, and ShowPadstackInfo relies on that. The description window belongs to the main
 * window and can outlive this one.
 */
#include "viewer/ui/lsrpadif.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/design_services.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/hourglass.h"
#include "common/ui/info_window.h"
#include "common/ui/localise_form.h"
#include "platform/controls/grid.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"
#include "viewer/pad_rows.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsrvlibs.h"
#include "viewer/ui/name_label.h"

namespace viewer::ui {
namespace {

using controls::Button;
using controls::NameWidget;

}  // namespace

// The window flags leave a title without a system close button, so closing goes through F_Close.
// `info` is kept as a reference to the caller's pointer: a description window made here is seen by
// the caller too.
LSRPADIF::LSRPADIF(common::ui::ServerContext& context, ViewerShared& shared, LSRVLIBS& main,
                   QPointer<common::ui::LAYINFOB>& info)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      shared_(shared),
      main_(main),
      info_(info) {
    NameWidget(this, "LSRPADIF", "1283");
    setWindowTitle("Zuzud32 - Pad Positions & Padstack Info");
    auto* layout = new QVBoxLayout(this);
    auto* names = new QGridLayout;
    auto* packageLabel = NameWidget(new QLabel("Package :", this), "F_LaySmb", "12115");
    auto* libraryLabel = NameWidget(new QLabel("Library :", this), "F_LIbDsp", "12120");
    F_LSName = NameLabel(this, "F_LSName");
    F_LibName = NameLabel(this, "F_LibName");
    names->addWidget(packageLabel, 0, 0);
    names->addWidget(F_LSName, 0, 1);
    names->addWidget(libraryLabel, 1, 0);
    names->addWidget(F_LibName, 1, 1);
    names->setColumnStretch(1, 1);
    layout->addLayout(names);
    F_PadInfoGd = NameWidget(new controls::Grid(this), "F_PadInfoGd");
    F_PadInfoGd->setMinimumSize(720, 240);
    layout->addWidget(F_PadInfoGd, 1);
    connect(F_PadInfoGd, &controls::Grid::DoubleClicked, this,
            [this](int row, int) { ShowPadstackInfo(row); });
    // After a click the selection is widened from the current cell to its whole row.
    connect(F_PadInfoGd, &controls::Grid::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                auto& model = F_PadInfoGd->Model();
                const auto current = model.Current();
                model.SetSelection({current.Row, 0, current.Row, model.Cols() - 1});
                F_PadInfoGd->Refresh();
            });

    auto* frame = NameWidget(new QGroupBox(this), "F_Frame");
    auto* frameRow = new QHBoxLayout(frame);
    auto* units = NameWidget(new QGroupBox(frame), "F_Sel");
    auto* unitRow = new QHBoxLayout(units);
    F_Inch = NameWidget(new QRadioButton("Inches", units), "F_Inch", "99771");
    F_Mill = NameWidget(new QRadioButton("Millimeters", units), "F_Mill", "99883");
    unitRow->addWidget(F_Inch);
    unitRow->addWidget(F_Mill);
    auto* close = Button(frame, "F_Close", "Close", "99422");
    frameRow->addWidget(units);
    frameRow->addStretch();
    frameRow->addWidget(close);
    layout->addWidget(frame);
    connect(F_Inch, &QRadioButton::clicked, this, [this] { ClickUnit(0); });
    connect(F_Mill, &QRadioButton::clicked, this, [this] { ClickUnit(1); });
    connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });

    common::ui::LocaliseForm(this, context.Font);
    common::ui::InstallHelpKeys(this, context.Help);
    // setChecked does not emit clicked, so ClickUnit does not run here; the unit is set by hand to
    // match the button, before FillPadGrid reads it.
    F_Inch->setChecked(true);
    shared_.UnitIndex = 0;
    shared_.SchematicViewFlag = 0;
    FillPadGrid();
    // The size is settled before centring, which depends on it.
    adjustSize();
    common::ui::CentreForm(this);
}

// 0 is inches and 1 millimetres. A description window already open keeps its text in the old unit
// until the next double-click on a pad.
void LSRPADIF::ClickUnit(std::int32_t unit) {
    shared_.UnitIndex = unit;
    const common::ui::Hourglass busy;
    FillPadGrid();
}

// Makes room for the pads and one heading row: 12 pads need 13 rows. The heading is two text lines
// high, and the carriage return in a heading separates them. Headings and widths are listed in the
// column order in which ReadPadRows delivers its cells; if kPadColumns grows without new entries
// here, the extra columns get an empty heading and width 0.
void LSRPADIF::SetupPadGrid(int pads) {
    auto& model = F_PadInfoGd->Model();
    model.SetHeading(true);
    model.SetCols(kPadColumns);
    model.SetRows(pads + 1);
    model.SetRowLines(0, 2);
    const std::string cr = "\r";
    const std::string headings[kPadColumns] = {
        common::GetLocalMessage("Pad", 991447) + cr + common::GetLocalMessage(" No ", 99938),
        common::GetLocalMessage(" Position", 1051) + cr + "X",
        common::GetLocalMessage(" Position", 1051) + cr + "Y",
        common::GetLocalMessage("Padstack", 991448) + cr + common::GetLocalMessage(" No ", 99938),
        common::GetLocalMessage("Pad Overall size", 12153) + cr + "  X",
        common::GetLocalMessage("Pad Overall size", 12153) + cr + "  Y",
        common::GetLocalMessage("Rot.", 12169),
        common::GetLocalMessage("Hole", 12108) + cr + common::GetLocalMessage(" Diameter", 1270),
        common::GetLocalMessage("Hole", 12108) + cr + common::GetLocalMessage(" Cat.", 1253)};
    // The designed widths are too narrow for this system's fonts; these are the least that show the
    // texts whole.
    const int widths[kPadColumns] = {700, 1200, 1200, 1000, 1650, 1650, 650, 1200, 800};
    // The last column, the hole category, keeps the grid's default alignment.
    for (int col = 0; col < kPadColumns; ++col) {
        if (col < 8) model.SetColAlign(col, controls::CellAlign::Centre);
        model.SetColWidth(col, widths[col]);
        model.setCell(0, col, headings[col]);
    }
}

// Takes library and package name afresh from the package pane, so it can be called again after the
// pane has changed. When PadCount gives nothing, the title has already been updated but the labels
// and grid stay as they were.
void LSRPADIF::FillPadGrid() {
    libPath_ = main_.PaneLibrary(kPackagePane);
    packageName_ = main_.PaneElement(kPackagePane);
    setWindowTitle(controls::ToQt(common::GetLocalMessage("Package: ", 991282) + packageName_ +
                                  common::GetLocalMessage(" - Pad Positions & Padstack Info", 1227)));
    const auto pads = PadCount(kPackageSlot);
    if (!pads) return;
    SetupPadGrid(*pads);
    F_LSName->setText(controls::ToQt(packageName_));
    F_LibName->setText(controls::PathToQt(libPath_));
    auto& model = F_PadInfoGd->Model();
    // Has to be a named object: it lasts to the end of the function and so covers the whole of
    // ReadPadRows, where a temporary would be gone before the reading began.
    const common::AllLayersShown layers;  // a pad's size is its padstack's frame on every layer
    (void)ReadPadRows(kPackageSlot, {context_.UnitSettings, shared_.UnitIndex},
                      [&model](std::int32_t pad, PadRowCells& cells) {
                          // The pad number is used directly as the row. The cells are handed over
                          // by move, so they must not be read again after this loop.
                          for (int col = 0; col < kPadColumns; ++col)
                              model.setCell(pad, col, std::move(cells[static_cast<std::size_t>(col)]));
                      });
    F_PadInfoGd->Refresh();
}

void LSRPADIF::ShowPadstackInfo(int row) {
    // Row 0 is the heading and has no pad behind it.
    if (row < 1) return;
    const auto layers = common::BuildLayerTable();
    std::array<std::string, 32> names;
    // Copies by position, so names[n] belongs to layer n; the layer table must have at least 32
    // entries.
    for (std::size_t n = 0; n < names.size(); ++n) names[n] = layers[n].Name;
    const std::string text = DescribePadPadstack(kPackageSlot, packageName_, row, names,
                                                 {context_.UnitSettings, shared_.UnitIndex});
    // A window opened afresh goes to the screen's top-left; one already open stays where it is.
    const bool fresh = !info_ || !info_->isVisible();
    // The pointer is a QPointer and turns null when the window is destroyed, so a new one is made
    // then. Its parent is the main window, which lets it remain after Unload has removed this one.
    if (!info_) {
        info_ = new common::ui::LAYINFOB(context_, &main_);
        info_->setModal(false);
    }
    info_->SetText(text);
    if (fresh) common::ui::PlaceTopLeft(info_);
    info_->show();
    info_->raise();
}

// The deletions are deferred because this runs inside the click handler of a button that is itself
// a child of the window; deleting at once would destroy the sender during its own signal.
void LSRPADIF::CloseWindow() {
    if (info_) {
        info_->hide();
        info_->deleteLater();
    }
    Unload();
}

void LSRPADIF::Unload() {
    // Tells the rest of the viewer that the pad window is gone now, although the object lives on
    // until the event loop deletes it.
    shared_.PadInfoShown = false;
    hide();
    deleteLater();
}

}  // namespace viewer::ui
