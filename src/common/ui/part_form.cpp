/*
 * Builds the controls of a part form inside a frame given by the caller, and fills or empties its
 * lists. BuildPartForm runs a short-lived Builder, which creates the name fields first, lays out
 * the package half and the groups half around them, then sizes the three grids those halves have
 * made. The widgets belong to their Qt parents; the returned PartForm holds plain pointers to
 * them, valid only while the widgets live. In these lists row 0 carries the headings, so data
 * starts at row 1.
 */
#include "common/ui/part_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt_text.h"
#include "common/file_service.h"
#include "common/part_tables.h"
#include "common/ui/preview_picture.h"
#include "kernel/records.h"
#include "platform/controls/grid.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {
namespace {

using controls::NameWidget;

/// The package is drawn in outline, every line one pixel wide; the group symbol as the schematic
/// shows it.
constexpr std::int32_t kPackageDrawMode = kernel::kModeLayout | kernel::kModeTrueSizeOff;
constexpr std::int32_t kSymbolDrawMode = 0;

/// Builds the controls of one form with the captions of its window.
class Builder {
  public:
    Builder(PartForm& form, const PartFormLayout& layout, const LocalText& caption)
        : form_(form), layout_(layout), caption_(caption) {}

    void Build(QGroupBox& devFrame);

  private:
    [[nodiscard]] QString Caption(const char* text, const char* id) const {
        return base::ToQString(caption_(text, id));
    }
    [[nodiscard]] QGroupBox* Frame(QWidget* parent, const QString& name, const char* title,
                                   const char* id) const;
    [[nodiscard]] QPushButton* Button(QWidget* parent, const QString& name, const char* text,
                                      const char* id) const;
    [[nodiscard]] PreviewPicture* Picture(int view, QWidget* parent) const;
    [[nodiscard]] QWidget* BuildPackage(QWidget* parent);
    [[nodiscard]] QWidget* BuildGroups(QWidget* parent);
    void SetUpGrids();

    PartForm& form_;
    const PartFormLayout& layout_;
    const LocalText& caption_;
};

// Starts with a heading and one empty row. The heading counts as a visible row too, so 4 data rows
// ask for 5.
controls::Grid* TwoColumnGrid(QWidget* parent, const QString& name, int visibleRows) {
    auto* grid = NameWidget(new controls::Grid(parent), name);
    auto& model = grid->Model();
    model.SetCols(2);
    model.SetHeading(true);
    model.SetRows(2);
    grid->SetVisibleRows(visibleRows + 1);
    return grid;
}

/// A hidden control keeps its room, so that the controls beside it stay under the mouse.
void KeepRoomWhenHidden(QWidget* widget) {
    QSizePolicy keep = widget->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(keep);
}

QGroupBox* Builder::Frame(QWidget* parent, const QString& name, const char* title, const char* id) const {
    return NameWidget(new QGroupBox(Caption(title, id), parent), name, id);
}

QPushButton* Builder::Button(QWidget* parent, const QString& name, const char* text, const char* id) const {
    return controls::Button(parent, name, Caption(text, id), id);
}

// View 0 is the package and view 1 the group symbol; the number picks the draw mode, the object
// name and the size. A minimum size lets the layout enlarge the picture, a fixed one does not.
PreviewPicture* Builder::Picture(int view, QWidget* parent) const {
    const std::int32_t mode = view == 0 ? kPackageDrawMode : kSymbolDrawMode;
    auto* picture = NameWidget(new PreviewPicture(PreviewKind::Symbol, {mode, 1, 1}, parent),
                               controls::IndexedName("ViewPicture", view));
    const QSize size = layout_.PreviewSize[static_cast<std::size_t>(view)];
    if (layout_.PreviewsGrow)
        picture->setMinimumSize(size);
    else
        picture->setFixedSize(size);
    return picture;
}

// devFrame must come without a layout, as Qt does not replace one already installed. The order of
// steps matters: BuildPackage and BuildGroups place fields created here, and SetUpGrids needs the
// grids those two create.
void Builder::Build(QGroupBox& devFrame) {
    form_.F_DevFrame = &devFrame;
    NameWidget(&devFrame, "F_DevFrame", "99562");
    devFrame.setTitle(Caption("Part: ", "99562"));
    // The seven fields start as children of devFrame; adding one to the layout of an inner frame
    // makes it a child of that frame. Field 0 stays here, 1 to 4 go to the package, 5 and 6 to the
    // current group.
    for (int i = 0; i < 7; ++i) {
        form_.F_Name[i] = NameWidget(new controls::ValueField(controls::ValueField::Kind::Text, &devFrame),
                                     controls::IndexedName("F_Name", i));
    }
    auto* halves = new QGridLayout(&devFrame);
    // With NameOverBoth the name spans both columns and the groups start in row 1; otherwise the
    // name spans one column and the groups fill rows 0 and 1 beside it.
    halves->addWidget(form_.F_Name[0], 0, 0, 1, layout_.NameOverBoth ? 2 : 1);
    halves->addWidget(BuildPackage(&devFrame), 1, 0);
    if (layout_.NameOverBoth)
        halves->addWidget(BuildGroups(&devFrame), 1, 1);
    else
        halves->addWidget(BuildGroups(&devFrame), 0, 1, 2, 1);
    halves->setRowStretch(1, 1);
    halves->setColumnStretch(0, 1);
    halves->setColumnStretch(1, 1);
    SetUpGrids();
}

QWidget* Builder::BuildPackage(QWidget* parent) {
    form_.F_LayFrame = Frame(parent, "F_LayFrame", "Package: ", "99803");
    QGroupBox* layFrame = form_.F_LayFrame;
    auto* lay = new QGridLayout(layFrame);
    auto* prefixLabel = NameWidget(new QLabel(Caption("Prefix: ", "991068"), layFrame), "Label1", "991068");
    lay->addWidget(form_.F_Name[1], 0, 0);
    lay->addWidget(prefixLabel, 0, 1);
    lay->addWidget(form_.F_Name[2], 0, 2);

    QGroupBox* supplyFrame = Frame(layFrame, "F_PinFrame(0)", "Supply Pins: ", "991270");
    form_.F_PinFrame[0] = supplyFrame;
    auto* supply = new QGridLayout(supplyFrame);
    form_.F_Pins[0] = TwoColumnGrid(supplyFrame, "F_Pins(0)", layout_.VisiblePinRows);
    supply->addWidget(form_.F_Pins[0], 0, 0, 1, 3);
    supply->addWidget(form_.F_Name[3], 1, 0, 1, 2);
    supply->addWidget(form_.F_Name[4], 1, 2);
    form_.F_Add[0] = Button(supplyFrame, "F_Add(0)", "Add", "99179");
    form_.F_Change[0] = Button(supplyFrame, "F_Change(0)", "Change", "99403");
    form_.F_Dlt[0] = Button(supplyFrame, "F_Dlt(0)", "Delete", "99521");
    supply->addWidget(form_.F_Add[0], 2, 0);
    supply->addWidget(form_.F_Change[0], 2, 1);
    supply->addWidget(form_.F_Dlt[0], 2, 2);

    form_.ViewPicture[0] = Picture(0, layFrame);
    // The preview and the supply pins share rows 1 and 2: a preview in row 1 puts the pins in 3 -
    // 1 = 2, a preview in row 2 puts them in 3 - 2 = 1.
    const int previewRow = layout_.PackagePreviewFirst ? 1 : 2;
    lay->addWidget(form_.ViewPicture[0], previewRow, 0, 1, 3);
    lay->addWidget(supplyFrame, 3 - previewRow, 0, 1, 3);
    return layFrame;
}

// Stacks the group list, the current group and the signal pins. Index 1 of the paired members
// belongs to this half, as index 0 does to the package.
QWidget* Builder::BuildGroups(QWidget* parent) {
    form_.F_SchFrame = Frame(parent, "F_SchFrame", "Groups: ", "99736");
    QGroupBox* schFrame = form_.F_SchFrame;
    auto* sch = new QVBoxLayout(schFrame);
    form_.F_Groups = TwoColumnGrid(schFrame, "F_Groups", kVisibleGroupRows);
    sch->addWidget(form_.F_Groups);

    QGroupBox* groupFrame = Frame(schFrame, "F_GroupFrame", "Group: ", "99735");
    form_.F_GroupFrame = groupFrame;
    auto* group = new QGridLayout(groupFrame);
    group->addWidget(form_.F_Name[5], 0, 0);
    group->addWidget(form_.F_Name[6], 0, 1);
    form_.ViewPicture[1] = Picture(1, groupFrame);
    group->addWidget(form_.ViewPicture[1], 1, 0, 1, 2);
    form_.F_Add[1] = Button(groupFrame, "F_Add(1)", "Add", "99179");
    form_.F_Insert = Button(groupFrame, "F_Insert", "Insert", "99777");
    form_.F_Change[1] = Button(groupFrame, "F_Change(1)", "Change", "99403");
    form_.F_Dlt[1] = Button(groupFrame, "F_Dlt(1)", "Delete", "99521");
    form_.F_Pinout = Button(groupFrame, "F_Pinout", "Pinout", "991044");
    // The picture takes columns 0 and 1 of row 1, so the buttons go either to column 2 of that row
    // or to row 2 below.
    QBoxLayout* buttons = nullptr;
    if (layout_.GroupButtonsBeside) {
        buttons = new QVBoxLayout;
        group->addLayout(buttons, 1, 2);
    } else {
        buttons = new QHBoxLayout;
        group->addLayout(buttons, 2, 0, 1, 2);
    }
    for (QPushButton* b :
         {form_.F_Add[1], form_.F_Insert, form_.F_Change[1], form_.F_Dlt[1], form_.F_Pinout}) {
        KeepRoomWhenHidden(b);
        buttons->addWidget(b);
    }
    // The stretch keeps the column of buttons together at the top instead of spreading it over the
    // height of the picture.
    if (layout_.GroupButtonsBeside) buttons->addStretch(1);
    sch->addWidget(groupFrame);

    QGroupBox* signalFrame = Frame(schFrame, "F_PinFrame(1)", "Signal Pins: ", "991213");
    form_.F_PinFrame[1] = signalFrame;
    auto* signal = new QVBoxLayout(signalFrame);
    form_.F_Pins[1] = TwoColumnGrid(signalFrame, "F_Pins(1)", layout_.VisiblePinRows);
    form_.F_Match =
        NameWidget(new QLabel(Caption("Unassigned or entry names mismatch!", "991353"), signalFrame),
                   "F_Match", "991353");
    form_.F_Match->setStyleSheet("QLabel { color: red; }");
    KeepRoomWhenHidden(form_.F_Match);
    // A vertical layout keeps the order of insertion, so the warning is added either before or
    // after the grid.
    if (layout_.MatchAbovePins) signal->addWidget(form_.F_Match);
    signal->addWidget(form_.F_Pins[1]);
    if (!layout_.MatchAbovePins) signal->addWidget(form_.F_Match);
    sch->addWidget(signalFrame, 1);
    return schFrame;
}

// Runs after both halves exist. The column widths are set before the size hint is read, so that
// the minimum width can follow them.
void Builder::SetUpGrids() {
    // The names need the room; the pin numbers are short.
    for (controls::Grid* pins : form_.F_Pins) {
        auto& model = pins->Model();
        // Two and a half times the default: a width of 64 becomes 160.
        model.SetColWidth(0, model.ColWidth(0) * 5 / 2);
        model.SetColAlign(0, controls::CellAlign::Left);
        model.SetColAlign(1, controls::CellAlign::Centre);
    }
    auto& groups = form_.F_Groups->Model();
    groups.SetColWidth(0, groups.ColWidth(0) * 2);
    groups.SetColWidth(1, groups.ColWidth(1) * 3);
    groups.SetColAlign(0, controls::CellAlign::Left);
    groups.SetColAlign(1, controls::CellAlign::Left);
    // Room for every column and the vertical scroll bar, so that no column is cut off; the names
    // take what room is left.
    for (controls::Grid* grid : {form_.F_Pins[0], form_.F_Pins[1], form_.F_Groups}) {
        grid->setMinimumWidth(grid->sizeHint().width());
        grid->SetFillColumn(0);
    }
}

}  // namespace

// The row count never drops below 2: no groups give the heading and one empty row, 3 groups give 4
// rows. PartGroups is read from index 1 up to groups, so it must hold at least groups + 1 entries.
void PartForm::FillGroupList(const PartTables& tables, std::int32_t groups, const LocalText& text) {
    controls::GridModel& model = F_Groups->Model();
    model.SetRows(std::max(2, groups + 1));
    model.setCell(0, 0, text(" Group Name ", "99733"));
    model.setCell(0, 1, text(" Symbol ", "991152"));
    // With no groups the loop below does not run, so row 1 is blanked here to keep no earlier
    // group in it.
    model.setCell(1, 0, "");
    model.setCell(1, 1, "");
    for (std::int32_t g = 1; g <= groups; ++g) {
        const PartGroupRec& group = tables.PartGroups[static_cast<std::size_t>(g)];
        model.setCell(g, 0, FirstWord(group.Name));
        model.setCell(g, 1, FirstWord(group.Symbol));
    }
    F_Groups->Refresh();
    F_SchFrame->setTitle(base::ToQString(text("Groups: (", "99737") + WithBlank(groups) + ")"));
}

// Row 0 is the heading, so group g stands in row g. The current cell is in the first column, while
// the selection covers both.
void PartForm::SelectGroupRow(std::int32_t row) {
    controls::GridModel& model = F_Groups->Model();
    model.SetCurrent(row, 0);
    model.SetSelection({row, 0, row, 1});
    F_Groups->Refresh();
}

// The list number indexes F_Pins, so only 0 and 1 are valid; it also picks the heading of the
// first column. The one data row left is blanked so that no earlier pin stays in it.
void PartForm::ClearPinList(int list, const LocalText& text) {
    controls::GridModel& model = F_Pins[static_cast<std::size_t>(list)]->Model();
    model.SetRows(2);
    model.setCell(0, 0, list == 0 ? text("Gnd/Vcc Name", "99723") : text("Entry Name", "99657"));
    model.setCell(0, 1, text("Pin No.", "991039"));
    model.setCell(1, 0, "");
    model.setCell(1, 1, "");
}

PartForm BuildPartForm(QGroupBox& devFrame, const PartFormLayout& layout, const LocalText& caption) {
    PartForm form;
    Builder(form, layout, caption).Build(devFrame);
    return form;
}

}  // namespace common::ui
