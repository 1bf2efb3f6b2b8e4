/*
 * Shows the pins of a part in a grid and turns clicks into signals, without changing an assignment
 * itself. SetUp comes first, since it writes the headings that Fill does not; Fill then shows the
 * rows and ends by selecting one. A mouse click and the Enter key both end in RowChosen, and the
 * two group buttons share GroupStepped with opposite signs.
 */
#include "common/ui/pinout_pin_frame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/pinout_texts.h"
#include "platform/controls/grid.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {

namespace {

using controls::NameWidget;

QString Q(std::string_view text) {
    return base::ToQString(text);
}

}  // namespace

// The title uses the parameter because the base class is initialised before prompts_ is bound.
// SetUp and Fill use that reference later, so prompts must outlive the frame.
PinoutPinFrame::PinoutPinFrame(common::PinoutPrompts& prompts, QWidget* parent)
    : QGroupBox(Q(prompts.Local("Package: ", "99802")), parent), prompts_(prompts) {
    setObjectName("F_PinFrame");
    F_Pins = NameWidget(new controls::Grid(this), "F_Pins");
    controls::GridModel& model = F_Pins->Model();
    model.SetCols(3);
    model.SetHeading(true);
    model.SetColWidth(1, model.ColWidth(0) * 2);
    model.SetColWidth(2, model.ColWidth(0) * 2);
    model.SetColAlign(0, controls::CellAlign::Centre);
    F_Pins->SetVisibleRows(common::kVisiblePinRows + 1);
    F_Delete = controls::Button(this, "F_Delete", Q(prompts.Local("Delete", "99521")));
    F_NextGroup[0] = controls::Button(this, "F_NextGroup(0)", Q(prompts.Local("Next Group", "99936")));
    F_NextGroup[1] = controls::Button(this, "F_NextGroup(1)", Q(prompts.Local("Prev.Group", "991074")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(F_Pins);
    auto* buttons = new QHBoxLayout;
    // Without focus or auto-default the buttons leave the keyboard to the grid, so Enter chooses a
    // row and does not press one of them.
    for (QPushButton* button : {F_Delete, F_NextGroup[0], F_NextGroup[1]}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(F_Delete, &QPushButton::clicked, this, &PinoutPinFrame::DeleteClicked);
    connect(F_NextGroup[0], &QPushButton::clicked, this, [this] { emit GroupStepped(1); });
    connect(F_NextGroup[1], &QPushButton::clicked, this, [this] { emit GroupStepped(-1); });
    connect(F_Pins, &controls::Grid::Clicked, this, [this](int row, int) { emit RowChosen(row); });
    connect(F_Pins, &controls::Grid::EnterPressed, this, [this] { emit RowChosen(CurrentRow()); });
}

// One row for each pin plus the heading: 14 pins give 15 rows.
void PinoutPinFrame::SetUp(std::int32_t pinCount, std::string_view groupHeader) {
    F_Pins->Model().SetRows(pinCount + 1);
    F_Pins->setCell(0, 0, prompts_.Local("Pin No.", "991039"));
    F_Pins->setCell(0, 1, prompts_.Local(groupHeader, "99733"));
    F_Pins->setCell(0, 2, prompts_.Local("Entry Name", "99657"));
}

// Entry 0 of the rows takes the place of the heading, so copying starts at 1. pinCount goes only
// into the caption; the number of grid rows comes from the rows themselves.
void PinoutPinFrame::Fill(const common::PinGridRows& rows, std::string_view packageName,
                          std::int32_t pinCount, std::int32_t row) {
    controls::GridModel& model = F_Pins->Model();
    model.SetRows(static_cast<int>(rows.Rows.size()));
    for (std::size_t n = 1; n < rows.Rows.size(); ++n) {
        const common::PinRow& pin = rows.Rows[n];
        for (int c = 0; c < 3; ++c)
            model.setCell(static_cast<int>(n), c, pin.Cells[static_cast<std::size_t>(c)]);
        model.SetRowLines(static_cast<int>(n), pin.DoubleHeight ? 2 : 1);
    }
    // The title now shown is an input to the new one, so the result of one call is passed into the
    // next.
    setTitle(Q(common::PinListCaption(prompts_, base::FromQString(title()), packageName, pinCount)));
    SelectGridRow(row);
}

void PinoutPinFrame::SelectGridRow(std::int32_t row) {
    controls::GridModel& model = F_Pins->Model();
    model.SetCurrent(row, 0);
    model.SetSelection({row, 0, row, 2});
    F_Pins->Refresh();
}

std::int32_t PinoutPinFrame::CurrentRow() const {
    return F_Pins->Model().Current().Row;
}

std::int32_t PinoutPinFrame::TopRow() const {
    return F_Pins->Model().TopRow();
}

void PinoutPinFrame::SetTopRow(std::int32_t top) {
    F_Pins->Model().SetTopRow(top);
    F_Pins->Refresh();
}

// The new top is worked out from the grid's row count, heading included, so the grid must be sized
// first.
void PinoutPinFrame::ScrollFrom(std::int32_t top, std::int32_t row) {
    SetTopRow(common::ScrollToRow(top, row, F_Pins->Model().Rows()));
}

// The grid itself is not touched, so these buttons can be off while a row is still chosen for the
// waiting entry.
void PinoutPinFrame::SetPickingEnabled(bool on) {
    F_Delete->setEnabled(on);
    F_NextGroup[0]->setEnabled(on);
    F_NextGroup[1]->setEnabled(on);
}

}  // namespace common::ui
