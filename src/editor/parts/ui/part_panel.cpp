/*
 * Shows the open part of a PartEditor in a form and turns typed fields, grid clicks and buttons
 * into edits. Typed names go through the editor's commit methods, while supply pin and group
 * commands work directly on its tables. Changed then tells the window to have the state shown
 * again, and Show copies it into the controls and refills the grids. The panel itself remembers
 * just the supply row last clicked and the pin behind each supply row. Groups, pins and their rows
 * count from 1, and 0 stands for none.
 */
#include "editor/parts/ui/part_panel.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "base/qt_text.h"
#include "common/file_service.h"
#include "common/part_table_edits.h"
#include "common/part_tables.h"
#include "common/ui/preview_picture.h"
#include "editor/workspace/view_background.h"
#include "platform/controls/grid.h"
#include "platform/controls/value_field.h"

namespace editor::parts::ui {
namespace {

using common::ui::kVisibleGroupRows;

QString Q(std::string_view text) {
    return base::ToQString(text);
}

/// The part editor's form: the name over both halves, the previews above their lists and growing
/// with the window, the group buttons in a row.
constexpr common::ui::PartFormLayout kLayout{.NameOverBoth = true,
                                             .PackagePreviewFirst = true,
                                             .PreviewSize = {QSize(200, 130), QSize(200, 130)},
                                             .PreviewsGrow = true,
                                             .VisiblePinRows = 4,
                                             .GroupButtonsBeside = false,
                                             .MatchAbovePins = false};

using PartEditorCommit = bool (PartEditor::*)(std::string_view typed);

// The acceptor answers true whatever the commit returns, so the field treats the text as taken.
// The editor's state decides what is shown afterwards, when Changed leads to a refresh. The editor
// is held by reference.
controls::ValueField::Acceptor CommitTo(PartEditor& editor, PartEditorCommit commit) {
    return [&editor, commit](const std::string& typed) {
        (editor.*commit)(typed);
        return true;
    };
}

}  // namespace

PartPanel::PartPanel(PartEditor& editor, EditorPrompts& prompts, bool pinoutOffered, QWidget* parent)
    : QGroupBox(parent), editor_(editor), prompts_(prompts), pinoutOffered_(pinoutOffered) {
    form_ = common::ui::BuildPartForm(*this, kLayout, Local());
    // Needs the widgets that BuildPartForm has just created.
    Connect();
    // The package shows on the layout background, the group symbol on the schematic one.
    for (const auto& [picture, layout] :
         {std::pair{form_.ViewPicture[0], true}, std::pair{form_.ViewPicture[1], false}}) {
        const ViewBackground background = DomainBackground(layout);
        picture->SetBackgroundColour(background.Index, background.Colour);
    }
}

QString PartPanel::L(std::string_view text, std::string_view id) const {
    return Q(prompts_.Local(text, id));
}

// The returned function holds the prompts and not the panel, so it may outlive the panel but not
// the prompts.
common::ui::LocalText PartPanel::Local() const {
    return
        [&prompts = prompts_](std::string_view text, std::string_view id) { return prompts.Local(text, id); };
}

void PartPanel::Connect() {
    // The commits need only the editor, which outlives the window; the panel hears of them through
    // the fields' signal, a connection that goes with either end.
    const std::array<std::pair<int, PartEditorCommit>, 4> commits{{{0, &PartEditor::CommitPartName},
                                                                   {1, &PartEditor::CommitPackage},
                                                                   {2, &PartEditor::CommitPrefix},
                                                                   {6, &PartEditor::CommitGroupSymbol}}};
    // Fields 3, 4 and 5 get no acceptor here; the supply and group commands read them when a
    // button is pressed.
    for (const auto& [field, commit] : commits) {
        form_.F_Name[field]->SetAcceptor(CommitTo(editor_, commit));
        connect(form_.F_Name[field], &controls::ValueField::Committed, this, &PartPanel::Changed);
    }
    connect(form_.F_Add[0], &QPushButton::clicked, this, [this] { SupplyCommand(kAdd); });
    connect(form_.F_Change[0], &QPushButton::clicked, this, [this] { SupplyCommand(kChange); });
    connect(form_.F_Dlt[0], &QPushButton::clicked, this, [this] { SupplyCommand(kDelete); });
    connect(form_.F_Add[1], &QPushButton::clicked, this, [this] { GroupCommand(kAdd); });
    connect(form_.F_Change[1], &QPushButton::clicked, this, [this] { GroupCommand(kChange); });
    connect(form_.F_Dlt[1], &QPushButton::clicked, this, [this] { GroupCommand(kDelete); });
    connect(form_.F_Insert, &QPushButton::clicked, this, [this] { GroupCommand(kInsert); });
    connect(form_.F_Pinout, &QPushButton::clicked, this, &PartPanel::PinoutRequested);
    connect(form_.F_Groups, &controls::Grid::Clicked, this, [this](int row, int) {
        editor_.SelectGroup(row);
        emit Changed();
    });
    // Change and Delete later find their pin by this row, not by the text copied into the pin
    // field.
    connect(form_.F_Pins[0], &controls::Grid::Clicked, this, [this](int row, int) {
        PinGridRow[0] = row;
        form_.F_Name[3]->SetValue(form_.F_Pins[0]->cell(row, 0));
        form_.F_Name[4]->SetValue(form_.F_Pins[0]->cell(row, 1));
    });
}

// Stops at the first field that refuses, leaving the fields after it uncommitted.
bool PartPanel::CommitPending() {
    return std::all_of(form_.F_Name.begin(), form_.F_Name.end(),
                       [](controls::ValueField* field) { return field->CommitPending(); });
}

void PartPanel::Show() {
    const PartEditState& s = editor_.State();
    const bool open = s.PartOpen();
    const bool groupShown = open && s.CurGroup > 0 && !s.NewGroupPending;
    form_.F_Dlt[1]->setVisible(groupShown);
    form_.F_Pinout->setVisible(groupShown && pinoutOffered_);
    form_.F_Match->setVisible(s.MatchFailed);
    // While a part is open the two supply fields are left alone, so a half-typed net or pin
    // survives a refresh.
    if (!open) {
        form_.F_Name[3]->SetValue("");
        form_.F_Name[4]->SetValue("");
    }
    form_.F_Name[0]->SetValue(s.PartEditName);
    form_.F_Name[1]->SetValue(s.ViewSymbolNames[kPackagePreview]);
    form_.F_Name[2]->SetValue(s.Tables.PartPrefix);
    form_.F_Name[6]->SetValue(s.ViewSymbolNames[kSymbolPreview]);
    // With a new group pending neither branch runs, and the name typed for it stays.
    if (groupShown)
        form_.F_Name[5]->SetValue(s.Tables.PartGroups[static_cast<std::size_t>(s.CurGroup)].Name);
    else if (!s.NewGroupPending)
        form_.F_Name[5]->SetValue("");
    form_.F_GroupFrame->setTitle(
        s.NewGroupPending ? L("New Group: ", "99934")
        : groupShown ? Q(prompts_.Local("Group number: (", "99734") + " " + std::to_string(s.CurGroup) + ")")
                     : L("Group: ", "99735"));
    FillGroupGrid();
    FillPinGrid(0);
    FillPinGrid(1);
    ShowPreview(0);
    ShowPreview(1);
}

void PartPanel::ShowPreview(int i) {
    const kernel::SymbolId id = editor_.State().ViewSymbolIds[static_cast<std::size_t>(i)];
    // A symbol already on show is not loaded again; id 0 is passed on every time.
    if (form_.ViewPicture[i]->Shown() != id || id == 0) form_.ViewPicture[i]->ShowSymbol(id);
}

void PartPanel::FillGroupGrid() {
    const PartEditState& s = editor_.State();
    form_.FillGroupList(s.Tables, s.Tables.GroupCount(), Local());
    // The grid row equals the group number, which the click handler relies on too.
    if (s.CurGroup > 0) form_.SelectGroupRow(s.CurGroup);
}

// Rebuilds one pin grid from the tables. Grid 0 lists every supply pin of the part whatever its
// group, grid 1 the signal pins of the current group, and none while a new group is pending.
void PartPanel::FillPinGrid(int grid) {
    const PartEditState& s = editor_.State();
    controls::GridModel& model = form_.F_Pins[grid]->Model();
    form_.ClearPinList(grid, Local());
    int rows = 0;
    // One 0 stands for row 0 and one for the row after the last pin; each pin goes in before the
    // final 0. Pins 7 and 12 give {0, 7, 12, 0}, so row 2 finds pin 12 and the empty last row
    // finds none.
    if (grid == 0) supplyRowPins_.assign(2, 0);
    for (std::int32_t i = 1; i <= s.Tables.PinCount(); ++i) {
        const common::PartPinRec& pin = s.Tables.PartPins[static_cast<std::size_t>(i)];
        const bool listed = grid == 0 ? (pin.Kind & common::kSupplyPin) != 0
                                      : (pin.Kind & common::kSignalPin) && s.CurGroup > 0 &&
                                            pin.Group == s.CurGroup && !s.NewGroupPending;
        if (!listed) continue;
        ++rows;
        model.SetRows(rows + 2);
        model.setCell(rows, 0, grid == 0 ? pin.SupplyName : pin.EntryName);
        model.setCell(rows, 1, editor_.PinName(i));
        if (grid == 0) supplyRowPins_.insert(supplyRowPins_.end() - 1, i);
    }
    form_.F_Pins[grid]->Refresh();
    form_.F_PinFrame[grid]->setTitle(
        Q(prompts_.Local(grid == 0 ? "Supply Pins: " : "Signal Pins: ", grid == 0 ? "991270" : "991213") +
          " ( " + std::to_string(rows) + ")"));
}

// Add takes its pin from the typed field, while Change and Delete take it from the row last
// clicked. Changed goes out even after a refusal.
void PartPanel::SupplyCommand(Command command) {
    common::PartTables& tables = editor_.Tables();
    const std::string net = common::FirstWord(form_.F_Name[3]->Value());
    if (command == kAdd) {
        const std::int32_t pin = editor_.PinNumber(common::FirstWord(form_.F_Name[4]->Value()));
        switch (common::AddSupplyPin(tables, pin, net)) {
            case common::EditResult::Refused:
                prompts_.Beep();
                break;
            case common::EditResult::AlreadyAssigned:
                prompts_.ShowEditorMessage(52, common::WithBlank(pin));
                break;
            case common::EditResult::Done:
                break;
        }
    } else {
        const int row = PinGridRow[0];
        // The click may be older than the last refill, so a row beyond a shortened list, or no
        // click at all, becomes pin 0 instead of an index out of range.
        const std::int32_t pin = row > 0 && row < static_cast<int>(supplyRowPins_.size())
                                     ? supplyRowPins_[static_cast<std::size_t>(row)]
                                     : 0;
        const auto result = command == kChange ? common::ChangeSupplyPin(tables, pin, net)
                                               : common::DeleteSupplyPin(tables, pin);
        // The remembered row moves up by one, say from 3 to 2, but not above row 1, so the next
        // command has a row without another click.
        if (result == common::EditResult::Done) PinGridRow[0] = std::max(1, row - 1);
    }
    emit Changed();
}

// With row 5 on top, group 5 has offset 0 and is visible, while group 4 has offset -1 and is not.
bool PartPanel::CurrentGroupVisible() const {
    const std::int32_t group = editor_.State().CurGroup;
    const int offset = group - form_.F_Groups->Model().TopRow();
    return group > 0 && offset >= 0 && offset < kVisibleGroupRows;
}

// Change, Insert and Delete act on the selected group only while its row is in view; otherwise
// they beep and edit nothing. Add needs no selection.
void PartPanel::GroupCommand(Command command) {
    common::PartTables& tables = editor_.Tables();
    const std::string name = common::FirstWord(form_.F_Name[5]->Value());
    const std::string symbol = common::FirstWord(form_.F_Name[6]->Value());
    std::int32_t group = editor_.State().CurGroup;
    bool done = false;
    if (command == kAdd) {
        group = common::AddGroup(tables, name, symbol);
        done = group > 0;
    } else if (CurrentGroupVisible()) {
        const auto result = command == kChange   ? common::ChangeGroup(tables, group, name, symbol)
                            : command == kInsert ? common::InsertGroup(tables, group, name, symbol)
                                                 : common::DeleteGroup(tables, group);
        done = result == common::EditResult::Done;
        // Deleting the last group selects the one before it: group 5 of 5 becomes 4, and a part's
        // only group becomes 0.
        if (done && command == kDelete) group = std::min(group, tables.GroupCount());
    }
    if (!done) {
        prompts_.Beep();
        return;
    }
    // Comes before Changed, so the refreshed panel already shows this group.
    editor_.SelectGroup(group);
    emit Changed();
    // Scrolling comes last because the refresh after Changed fills the grid again. For group 10,
    // Add puts row 7 on top and the other commands row 8; for the first groups the top is held at
    // row 1.
    form_.F_Groups->Model().SetTopRow(std::max(1, group - (command == kAdd ? 3 : 2)));
    form_.F_Groups->Refresh();
}

}  // namespace editor::parts::ui
