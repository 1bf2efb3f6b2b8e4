/*
 * Shows the general symbol's entries in a grid and lets the user change them singly, by selected
 * rows or all at once. Releasing the mouse on a cell goes to CellReleased, which flips a yes/no
 * cell at once and then opens the editor for that column. The handlers write to the entry table in
 * the model and redraw from it; after a change of inversion they first run SyncInversionMarks, as
 * the mark is part of the name. Grid row n is entry n, with the heading in row 0.
 */
#include "editor/wizards/symbol/ui/entry_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "base/number_format.h"
#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/side_dealing.h"
#include "editor/workspace/comma_tokens.h"
#include "platform/controls/grid.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizard::ui {
namespace {

using controls::NameWidget;

// The column number indexes the heading, width and alignment arrays here and the caption and
// editor arrays in ShowEditor. A changed order must be carried through all of them.
enum EntryColumn { kColNumber, kColName, kColSide, kColInverted, kColPinout, kColSwap, kColSimName };

const Caption kHeads[] = {{"#", ""},
                          {"Entry Name", "99657"},
                          {"Orientation", "11238"},
                          {"Inversion", "11239"},
                          {"Pinout Visibility", "11240"},
                          {"Swap Level", "11241"},
                          {"Sim. Name", "11242"}};
// These texts are measured for the column widths and not shown.
const char* const kWidthTexts[] = {"    #    ",        "  Entry Name  ",     "  Orientation  ",
                                   "  Inversion  ",    " Pinout Visibilty ", " Swap Level ",
                                   " Simulation Name "};
const controls::CellAlign kAligns[] = {controls::CellAlign::Right,  controls::CellAlign::Left,
                                       controls::CellAlign::Centre, controls::CellAlign::Centre,
                                       controls::CellAlign::Centre, controls::CellAlign::Right,
                                       controls::CellAlign::Left};

}  // namespace

EntryPage::EntryPage(WizardContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Entry Attributes: "), parent), context_(context) {
    NameWidget(this, "F_EntryFrm", "11172");
    auto* layout = new QVBoxLayout(this);
    grid_ = NameWidget(new controls::Grid(this), "F_Entries");
    grid_->Model().SetHeading(true);
    grid_->Model().SetCols(7);
    for (int c = 0; c < 7; ++c) {
        // A heading without an Id is shown as its plain Text.
        const std::string head = kHeads[c].Id[0] ? context.Local(kHeads[c]) : kHeads[c].Text;
        // A translated heading may be longer than the text that sets the column's width.
        grid_->Model().SetColWidth(
            c, std::max(grid_->TwipsOf(kWidthTexts[c]), grid_->TwipsOf("  " + head + "  ")));
        grid_->Model().SetColAlign(c, kAligns[c]);
        grid_->Model().setCell(0, c, head);
    }
    connect(grid_, &controls::Grid::MouseUp, this, [this] { CellReleased(); });
    layout->addWidget(grid_, 1);

    editor_ = MakeFrame(this, "F_InputFrm", {"", ""});
    auto* editorLayout = new QHBoxLayout(editor_);
    name_ = MakeEdit(editor_, "F_Input");
    // The position in this list plus one is the side's value, which ChooseSide and ShowRow both
    // rely on.
    side_ = MakeList(editor_, "F_Orient", context, kSideCaptions);
    // One list serves both inversion and pinout visibility. Yes must stay first, since ApplyYesNo
    // takes position 0 as yes.
    yesNo_ = MakeList(editor_, "F_InvPa", context, {kYes, kNo});
    swap_ = MakeEdit(editor_, "F_SwapInput");
    simNames_ = NameWidget(new QComboBox(editor_), "F_SimEnames");
    for (QWidget* w : std::initializer_list<QWidget*>{name_, side_, yesNo_, swap_, simNames_})
        editorLayout->addWidget(w);
    // The text editors act on Enter, the lists on a user's choice. Filling a list from code does
    // not send activated, so Refresh can rebuild the simulation names without changing an entry.
    connect(name_, &QLineEdit::returnPressed, this, &EntryPage::TakeName);
    connect(swap_, &QLineEdit::returnPressed, this, &EntryPage::TakeSwapLevel);
    connect(side_, &QComboBox::activated, this, &EntryPage::ChooseSide);
    connect(yesNo_, &QComboBox::activated, this, &EntryPage::ApplyYesNo);
    connect(simNames_, &QComboBox::activated, this, &EntryPage::ChooseSimName);
    editor_->hide();
    layout->addWidget(editor_);

    auto* buttons = new QHBoxLayout;
    // These two buttons stay visible and need no member; the other two are kept because Refresh
    // shows or hides them with the simulation code.
    auto* visible = Button(this, "F_PInVisible", "All PinOut Visible", "11174");
    auto* invisible = Button(this, "F_PinInvisible", "All PinOut Invisible", "11175");
    autoFill_ = Button(this, "F_EntrySimMap", "AutoFill Simnames", "11176");
    simToNames_ = Button(this, "F_SimEntryMap", "Simnames->EntryNames", "11177");
    for (QPushButton* b : {visible, invisible, autoFill_, simToNames_}) buttons->addWidget(b);
    connect(visible, &QPushButton::clicked, this, [this] { SetAllPinouts(true); });
    connect(invisible, &QPushButton::clicked, this, [this] { SetAllPinouts(false); });
    connect(autoFill_, &QPushButton::clicked, this, &EntryPage::AutoFillSimNames);
    connect(simToNames_, &QPushButton::clicked, this, &EntryPage::SimNamesToEntryNames);
    layout->addLayout(buttons);
}

// Call after the simulation code or the table has changed. It rebuilds the list of pin names and
// closes the editor, which may belong to an entry that is gone.
void EntryPage::Refresh() {
    const bool simulated = context_.Model.SimCode != 0;
    autoFill_->setVisible(simulated);
    simToNames_->setVisible(simulated);
    simNames_->clear();
    if (simulated) {
        // The leading blank item lets the user take a simulation name off an entry again.
        simNames_->addItem(QString());
        for (const std::string& name : ModelPinNames()) simNames_->addItem(base::ToQString(name));
    }
    editor_->hide();
    ShowAllRows();
}

// Sets the row count from the table before filling the rows, so the grid follows a table that has
// grown or shrunk.
void EntryPage::ShowAllRows() {
    const EntryTable& entries = context_.Model.General.Entries;
    grid_->Model().SetRows(LastIndex(entries) + 1);
    for (int n = 1; n <= LastIndex(entries); ++n) ShowRow(n);
    grid_->Refresh();
}

// Fills the cells without repainting the grid, which is left to the caller.
void EntryPage::ShowRow(int n) {
    const WizardEntryRec& e = context_.Model.General.Entries[static_cast<std::size_t>(n)];
    controls::GridModel& model = grid_->Model();
    model.setCell(n, kColNumber, std::string("#").append(std::to_string(n)));
    model.setCell(n, kColName, e.Name);
    // Guards the caption index: side 1 uses caption 0. For a side outside the range the cell is
    // not written.
    if (e.Side >= kSideLeft && e.Side <= kSideBottom)
        model.setCell(n, kColSide, context_.Local(kSideCaptions[static_cast<std::size_t>(e.Side - 1)]));
    model.setCell(n, kColInverted, context_.Local(e.Inverted == 1 ? kYes : kNo));
    // Only 1 reads as yes, so the -1 that DealEntries gives a reset entry shows as no.
    model.setCell(n, kColPinout, context_.Local(e.PinoutVisible == 1 ? kYes : kNo));
    model.setCell(n, kColSwap, base::WholeNumberText(e.SwapLevel));
    model.setCell(n, kColSimName, e.SimName);
}

// Looks at the rows of the selection and ignores its columns, so an editor applies to the selected
// entries whichever cells are marked. The heading row is left out.
std::vector<int> EntryPage::SelectedRows() const {
    const controls::GridRange range = grid_->Model().Selection();
    std::vector<int> rows;
    for (int r = std::max(range.Top, 1); r <= range.Bottom; ++r) rows.push_back(r);
    return rows;
}

// A release on the heading does nothing, and one on the number column closes the editor. The flip
// comes before ShowEditor, so the list opens for a cell that has already changed.
void EntryPage::CellReleased() {
    const controls::GridCell cell = grid_->Model().Current();
    if (cell.Row < 1) return;
    if (cell.Col == kColNumber) return editor_->hide();
    if (cell.Col == kColInverted || cell.Col == kColPinout) ToggleYesNo(cell.Row, cell.Col);
    ShowEditor(cell.Col);
}

void EntryPage::ToggleYesNo(int row, int col) {
    WizardEntryRec& e = context_.Model.General.Entries[static_cast<std::size_t>(row)];
    // The new value is the opposite of what the cell shows, not of the stored number. A pinout of
    // -1 is shown as no and therefore becomes 1.
    const bool yes = grid_->cell(row, col) != context_.Local(kYes);
    (col == kColInverted ? e.Inverted : e.PinoutVisible) = yes ? 1 : 0;
    SyncInversionMarks(context_.Model.General.Entries);
    // All rows are redrawn because the sync may have changed names as well: inverting entry "A"
    // makes it "~A".
    ShowAllRows();
}

void EntryPage::ShowEditor(int col) {
    static const Caption kCaptions[] = {{"", ""},
                                        {"Edit Entry Name:", "11243"},
                                        {"Specify Orientation of Entry:", "11244"},
                                        {"Specify Inversion for Entry:", "11245"},
                                        {"Specify PinOutVisibility for Entry:", "11246"},
                                        {"Specify SwapLevel for Entry:", "11247"},
                                        {"Assign Sim:Params for Entry:", "11248"}};
    // Indexed by column, with the yes/no list entered twice. The number column has no editor,
    // hence the null in the first place.
    QWidget* editors[] = {nullptr, name_, side_, yesNo_, yesNo_, swap_, simNames_};
    // Without a simulation code there are no pin names to offer.
    if (col == kColSimName && context_.Model.SimCode == 0) return editor_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{name_, side_, yesNo_, swap_, simNames_})
        w->setVisible(w == editors[col]);
    editor_->setTitle(context_.Text(kCaptions[col]));
    editor_->show();
    const controls::GridCell cell = grid_->Model().Current();
    if (col == kColName) {
        const std::string text(base::TrimBlanks(grid_->cell(cell.Row, col)));
        name_->setText(base::ToQString(text));
        // With the old name selected, typing replaces it.
        name_->selectAll();
    }
    if (col == kColSwap) {
        swap_->setText(base::ToQString(base::TrimBlanks(grid_->cell(cell.Row, col))));
        swap_->selectAll();
    }
    if (editors[col] != nullptr) editors[col]->setFocus();
}

// The current column decides which of the two flags is set, and the value goes to all selected
// rows.
void EntryPage::ApplyYesNo(int position) {
    const int col = grid_->Model().Current().Col;
    for (const int row : SelectedRows()) {
        WizardEntryRec& e = context_.Model.General.Entries[static_cast<std::size_t>(row)];
        (col == kColInverted ? e.Inverted : e.PinoutVisible) = position == 0 ? 1 : 0;
    }
    // One pass after the loop is enough, since it goes through the whole table.
    SyncInversionMarks(context_.Model.General.Entries);
    ShowAllRows();
}

// Position 0 stores side 1.
void EntryPage::ChooseSide(int position) {
    for (const int row : SelectedRows())
        context_.Model.General.Entries[static_cast<std::size_t>(row)].Side = position + 1;
    ShowAllRows();
}

// Renames the current entry alone, as names must differ. The new name is put into the table first,
// because the search for duplicates compares the table's own rows, and is taken back if another
// entry has it.
void EntryPage::TakeName() {
    const int row = grid_->Model().Current().Row;
    EntryTable& entries = context_.Model.General.Entries;
    if (row < 1 || row > LastIndex(entries)) return;
    WizardEntryRec& entry = entries[static_cast<std::size_t>(row)];
    // The old name comes from the grid, which still shows it at this point.
    const std::string old(base::TrimBlanks(grid_->cell(row, kColName)));
    // The name is checked as it will be stored, with its mark.
    entry.Name = NormaliseEntryName(base::FromQString(name_->text()), entry.Inverted == 1);
    // The result is the number of the clashing entry, 0 for none, and goes into the message. After
    // a clash the editor stays open with the old name for another try.
    if (const std::int32_t clash = FindDuplicateName(entries, row); clash != 0) {
        context_.Prompts.ShowEditorMessage(111, base::WholeNumberText(clash));
        entry.Name = old;
        name_->setText(base::ToQString(old));
        ShowRow(row);
        grid_->Refresh();
        return;
    }
    ShowAllRows();
    editor_->hide();
}

// Empty text means -1, the same level a freshly dealt entry has. Text without a digit changes
// nothing, and the editor closes in either case.
void EntryPage::TakeSwapLevel() {
    const int row = grid_->Model().Current().Row;
    if (row < 1) return;
    WizardEntryRec& entry = context_.Model.General.Entries[static_cast<std::size_t>(row)];
    const std::string text(base::TrimBlanks(base::FromQString(swap_->text())));
    if (text.empty()) {
        entry.SwapLevel = -1;
        grid_->setCell(row, kColSwap, "-1");
    } else if (text.find_first_of("0123456789") != std::string::npos) {
        // The lower limit is one above the smallest 32-bit value. A number out of range leaves
        // both the entry and the cell as they were.
        if (const auto level = TakeCount(text, -2147483647, 2147483647)) {
            entry.SwapLevel = *level;
            grid_->setCell(row, kColSwap, text);
        }
    }
    editor_->hide();
}

// Works like TakeName: store, search for a duplicate, undo on a clash.
void EntryPage::ChooseSimName(int position) {
    const int row = grid_->Model().Current().Row;
    if (row < 1) {
        // A choice on the heading row names the column after the model's pin names.
        if (row == 0) grid_->setCell(0, kColSimName, context_.Local({"Sim:Name", "11222"}));
        return;
    }
    EntryTable& entries = context_.Model.General.Entries;
    WizardEntryRec& entry = entries[static_cast<std::size_t>(row)];
    const std::string old = grid_->cell(row, kColSimName);
    entry.SimName = base::FromQString(simNames_->itemText(position));
    if (const std::int32_t clash = FindDuplicateSimName(entries, row); clash != 0) {
        context_.Prompts.ShowEditorMessage(112, base::WholeNumberText(clash));
        // The cell is written only after the check, so just the table has to be put back.
        entry.SimName = old;
        return;
    }
    grid_->setCell(row, kColSimName, entry.SimName);
}

// Overwrites the flag in all entries, whatever is selected.
void EntryPage::SetAllPinouts(bool visible) {
    for (WizardEntryRec& e : context_.Model.General.Entries) e.PinoutVisible = visible ? 1 : 0;
    ShowAllRows();
}

// The pin names of the model with the current simulation code, or an empty list if there is no
// such model or it has no items. The first model with that code decides.
std::vector<std::string> EntryPage::ModelPinNames() const {
    for (const common::SimModelRec& model : context_.Settings.SimModelTable) {
        if (model.Code != context_.Model.SimCode) continue;
        if (model.Items.empty()) return {};
        const CommaList fields = ParseCommaTokens(model.Items);
        // The first token is not a pin name and is skipped: "M,A,B" gives A and B. The test for
        // empty items above comes before this step past the first token.
        return {fields.CommaTokens.begin() + 1, fields.CommaTokens.end()};
    }
    return {};
}

// Pairs pins and entries by position, so entry 1 gets the first name. With 5 entries and 3 names,
// entries 4 and 5 keep what they had; surplus names are left over.
void EntryPage::AutoFillSimNames() {
    if (context_.Model.SimCode == 0) return;
    const std::vector<std::string> names = ModelPinNames();
    EntryTable& entries = context_.Model.General.Entries;
    for (std::size_t i = 1; i < entries.size() && i <= names.size(); ++i) entries[i].SimName = names[i - 1];
    ShowAllRows();
}

// Takes the simulation names as the grid shows them. An entry without one keeps its own name.
void EntryPage::SimNamesToEntryNames() {
    if (context_.Model.SimCode == 0) return;
    EntryTable& entries = context_.Model.General.Entries;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const std::string text(base::TrimBlanks(grid_->cell(static_cast<int>(i), kColSimName)));
        // The mark is added here because the name is replaced whole: "IN" on an inverted entry
        // becomes "~IN".
        if (!text.empty()) entries[i].Name = entries[i].Inverted == 1 ? "~" + text : text;
    }
    ShowAllRows();
}

}  // namespace editor::wizard::ui
