/*
 * Edits the transformer's parameters in the wizard's model through a few fields and a grid with
 * one row per coil. A click in the grid goes to CellClicked, which shows the one editor that suits
 * the column; the editor's handler writes to the coils, redraws their rows with ShowRow and
 * refreshes the grid. Grid row and coil number are the same, since row 0 is the heading and coil
 * slot 0 is unused. A new coil count replaces all coils and empties the tap list.
 */
#include "editor/wizards/symbol/ui/coil_frame.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "base/qt_text.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/workspace/units.h"
#include "platform/controls/grid.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizard::ui {
namespace {

using controls::NameWidget;

// These numbers also fix the order of the width and heading arrays below, so a new column must be
// added there and in SetCols as well.
enum CoilColumn { kColNumber = 0, kColNames = 1, kColTurns = 2, kColSide = 3, kColPolarity = 4 };

}  // namespace

// The position in this list is the Polarity value itself: ChoosePolarity stores it and the
// generator's PolarityDot reads it. Reordering the captions would change what is drawn.
const std::vector<Caption>& PolarityCaptions() {
    static const std::vector<Caption> captions{{"None", "11293"},
                                               {"Up/Outside Coil", "11295"},
                                               {"Down/Outside Coil", "11296"},
                                               {"Up/Inside Coil", "11297"},
                                               {"Down/Inside Coil", "11298"}};
    return captions;
}

// Building the frame also resets the model: the closing Rebuild puts default coils in place of
// those there and drops the taps. The context is held by reference and must outlive the frame.
CoilFrame::CoilFrame(WizardContext& context, QWidget* parent) : QGroupBox(parent), context_(context) {
    setObjectName("F_Transfrm");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    count_ = NameWidget(new controls::ValueField(controls::ValueField::Kind::Text, this), "F_txtcoils");
    count_->SetPrompts(&context.ControlPrompts);
    // The acceptor returns false for text it refuses and leaves the model untouched.
    count_->SetAcceptor([this](const std::string& text) { return TakeCoilCount(text); });
    // The list position is stored as CoreType, so the captions must keep the order of that enum.
    core_ = MakeList(this, "F_CoreCombo", context,
                     {{"Default", "11289"},
                      {"Air Core Fixed Type", "11290"},
                      {"Air Core Variable Type", "11291"},
                      {"Powdered Iron Core", "11292"}});
    connect(core_, &QComboBox::activated, this,
            [this](int position) { context_.Model.Transformer.CoreType = position; });
    lineSize_ = NameWidget(new controls::ValueField(controls::ValueField::Kind::Combo, this), "F_Lsize");
    lineSize_->SetPrompts(&context.ControlPrompts);
    lineSize_->SetAcceptor([this](const std::string& text) { return TakeLineSize(text); });
    std::vector<std::string> widths;
    // Formatted by the same call as in Refresh and TakeLineSize, so a listed width and the shown
    // value read alike.
    for (const std::int32_t width : context.Settings.SchLineSizes) widths.push_back(context.Length(width));
    lineSize_->SetItems(widths);
    form->addRow(MakeLabel(this, {"Total Number of Coils:", "11277"}), count_);
    form->addRow(MakeLabel(this, {"Type of Core:", "11278"}), core_);
    form->addRow(MakeLabel(this, {"Line Size :", "11279"}), lineSize_);
    layout->addLayout(form);

    grid_ = NameWidget(new controls::Grid(this), "F_Transpar");
    grid_->Model().SetHeading(true);
    grid_->Model().SetCols(5);
    grid_->SetVisibleRows(6);
    const char* widthsOf[] = {"    #    ", "  Entry Names          ", "  Turns  ", "  Orientation  ",
                              "    POLARITY       "};
    // Widths come from measured sample texts, blanks included, and so follow the font.
    for (int c = 0; c < 5; ++c) grid_->Model().SetColWidth(c, grid_->TwipsOf(widthsOf[c]));
    grid_->Model().SetColAlign(kColNames, controls::CellAlign::Left);
    connect(grid_, &controls::Grid::MouseUp, this, [this] { CellClicked(); });
    layout->addWidget(grid_);

    // One box holds all four editors; CellClicked leaves just one of them visible.
    editor_ = MakeFrame(this, "F_TrDesc", {"", ""});
    auto* editorLayout = new QVBoxLayout(editor_);
    names_ = MakeEdit(editor_, "F_txtEname");
    turns_ = MakeEdit(editor_, "F_txtnCoil");
    // Coils have two sides, so just the first two captions are offered, and ChooseSide stores the
    // position as the side.
    side_ = MakeList(editor_, "F_CoilOrient", context, {kSideCaptions[0], kSideCaptions[1]});
    polarity_ = MakeList(editor_, "F_PolarCombo", context, PolarityCaptions());
    for (QWidget* w : std::initializer_list<QWidget*>{names_, turns_, side_, polarity_})
        editorLayout->addWidget(w);
    // Typed names and turns reach the model when Enter is pressed; text left in the field without
    // it is not taken.
    connect(names_, &QLineEdit::returnPressed, this, &CoilFrame::TakeNames);
    connect(turns_, &QLineEdit::returnPressed, this, &CoilFrame::TakeTurns);
    // The activated signal comes from a user's choice and not from a change made in code, so
    // filling a list does not write to the coils.
    connect(side_, &QComboBox::activated, this, &CoilFrame::ChooseSide);
    connect(polarity_, &QComboBox::activated, this, &CoilFrame::ChoosePolarity);
    editor_->hide();
    layout->addWidget(editor_);
    // Has to come last, because it fills the grid and the fields created above.
    Rebuild();
}

// Keeps the present number of coils, or makes one if there is none. The taps go too, as they refer
// to the old coils by number and turn.
void CoilFrame::Rebuild() {
    TransformerParams& t = context_.Model.Transformer;
    t.Coils = DefaultCoils(LastIndex(t.Coils) < 1 ? 1 : LastIndex(t.Coils));
    t.Taps.clear();
    Refresh();
}

// Shows the whole model again, including the two value fields. The headings left null here are
// filled in translated just below.
void CoilFrame::Refresh() {
    const TransformerParams& t = context_.Model.Transformer;
    const int coils = LastIndex(t.Coils);
    controls::GridModel& model = grid_->Model();
    model.SetRows(coils + 1);
    const char* heads[] = {"#", nullptr, "nTurns", nullptr, "Polarity"};
    for (int c = 0; c < 5; ++c) model.setCell(0, c, heads[c] ? heads[c] : "");
    model.setCell(0, kColNames, context_.Local({"Entry Names", "99657"}));
    model.setCell(0, kColSide, context_.Local({"Orientation", "11238"}));
    for (int i = 1; i <= coils; ++i) ShowRow(i);
    grid_->Refresh();
    count_->SetValue(base::WholeNumberText(coils));
    lineSize_->SetValue(context_.Length(t.CoilLineWidth));
}

// Changes the grid's cells without repainting; callers refresh the grid once after their last row.
void CoilFrame::ShowRow(int i) {
    const WizardCoilRec& coil = context_.Model.Transformer.Coils[static_cast<std::size_t>(i)];
    controls::GridModel& model = grid_->Model();
    model.setCell(i, kColNumber, "# " + std::to_string(i));
    model.setCell(i, kColNames, coil.StartName + "," + coil.EndName);
    model.setCell(i, kColTurns, std::to_string(coil.Turns));
    model.setCell(i, kColSide, context_.Local(kSideCaptions[coil.Side == kCoilRight ? 1 : 0]));
    const auto& polarities = PolarityCaptions();
    // A polarity outside the list shows as an empty cell and is not used as an index.
    const bool known = coil.Polarity >= 0 && coil.Polarity < static_cast<int>(polarities.size());
    model.setCell(i, kColPolarity,
                  known ? context_.Local(polarities[static_cast<std::size_t>(coil.Polarity)]) : "");
}

// Stops at the first refusal: if the coil count is not accepted, the line size is not tried.
bool CoilFrame::CommitFields() {
    return count_->CommitPending() && lineSize_->CommitPending();
}

// The heading row and the number column have no editor, so a click there closes the box.
void CoilFrame::CellClicked() {
    const controls::GridCell cell = grid_->Model().Current();
    QWidget* shown = nullptr;
    Caption caption{"", ""};
    switch (cell.Col) {
        case kColNames:
            shown = names_, caption = {"Entry names", "11301"};
            break;
        case kColTurns:
            shown = turns_, caption = {"Number of Turns", "11302"};
            break;
        case kColSide:
            shown = side_, caption = {"Orientation", "11303"};
            break;
        case kColPolarity:
            shown = polarity_, caption = {"Polarity", "11304"};
            break;
        default:
            break;
    }
    if (shown == nullptr || cell.Row < 1) return editor_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{names_, turns_, side_, polarity_})
        w->setVisible(w == shown);
    // The two text editors start from the cell's text; the cast holds because both are line edits.
    if (shown == names_ || shown == turns_)
        static_cast<QLineEdit*>(shown)->setText(base::ToQString(grid_->cell(cell.Row, cell.Col)));
    editor_->setTitle(context_.Text(caption));
    editor_->show();
    shown->setFocus();
}

// Rows of the selection, without the heading, if it covers the column: rows 0 to 3 give coils 1, 2
// and 3. If the selection misses the column, the current row stands in, unless that is the
// heading.
std::vector<int> CoilFrame::SelectedCoils(int col) const {
    const controls::GridRange range = grid_->Model().Selection();
    std::vector<int> rows;
    for (int r = std::max(range.Top, 1); r <= range.Bottom; ++r)
        if (col >= range.Left && col <= range.Right) rows.push_back(r);
    if (rows.empty() && grid_->Model().Current().Row >= 1) rows.push_back(grid_->Model().Current().Row);
    return rows;
}

// Applies to the current coil alone, unlike the other editors, which write to the whole selection.
// Refused text is cleared and the coil's row is not redrawn.
void CoilFrame::TakeNames() {
    const int row = grid_->Model().Current().Row;
    if (!TakeCoilNames(base::FromQString(names_->text()), context_.Model.Transformer.Coils, row)) {
        names_->clear();
        return;
    }
    names_->setText(names_->text().trimmed());
    ShowRow(row);
    grid_->Refresh();
}

// A number outside 1 to kMaxTurns changes no coil; the field goes back to 2 with a beep. Taps are
// not touched here: when turns go from 6 to 3, a tap at turn 4 stays listed until DropStaleTaps
// runs, as it does when the symbol is generated.
void CoilFrame::TakeTurns() {
    const auto turns = TakeCount(base::FromQString(turns_->text()), 1, kMaxTurns);
    if (!turns) {
        turns_->setText(QStringLiteral("2"));
        return context_.Beep();
    }
    for (const int row : SelectedCoils(kColTurns)) {
        context_.Model.Transformer.Coils[static_cast<std::size_t>(row)].Turns = *turns;
        ShowRow(row);
    }
    grid_->Refresh();
}

void CoilFrame::ChooseSide(int position) {
    for (const int row : SelectedCoils(kColSide)) {
        context_.Model.Transformer.Coils[static_cast<std::size_t>(row)].Side = position;
        ShowRow(row);
    }
    grid_->Refresh();
}

void CoilFrame::ChoosePolarity(int position) {
    for (const int row : SelectedCoils(kColPolarity)) {
        context_.Model.Transformer.Coils[static_cast<std::size_t>(row)].Polarity = position;
        ShowRow(row);
    }
    grid_->Refresh();
}

// Taking the same count again keeps the coils as edited. Going from 2 to 3 replaces all three with
// defaults, so edits to the first two are lost.
bool CoilFrame::TakeCoilCount(const std::string& text) {
    const auto count = TakeCount(text, 1, kMaxCoils);
    if (!count) return false;
    TransformerParams& t = context_.Model.Transformer;
    if (*count != LastIndex(t.Coils)) {
        t.Coils = DefaultCoils(*count);
        t.Taps.clear();
        // The editor may belong to a row that no longer exists.
        editor_->hide();
        Refresh();
    }
    return true;
}

bool CoilFrame::TakeLineSize(const std::string& text) {
    const auto width = TakeLength(ReadLength(context_.Settings, text), context_.Settings.MaxItemSize);
    if (!width) return false;
    context_.Model.Transformer.CoilLineWidth = *width;
    // Writes the value back in the standard format, whatever way it was typed.
    lineSize_->SetValue(context_.Length(*width));
    return true;
}

}  // namespace editor::wizard::ui
