#include "editor/parts/ui/part_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt_text.h"
#include "common/file_service.h"
#include "common/part_table_edits.h"
#include "common/part_tables.h"
#include "common/ui/preview_picture.h"
#include "editor/parts/ui/frame_controls.h"
#include "editor/workspace/view_background.h"
#include "platform/controls/grid.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace editor::parts::ui {
namespace {

using controls::IndexedName;
using controls::NameWidget;

constexpr int kVisibleGroupRows = 4;

QString Q(std::string_view text) {
    return base::ToQString(text);
}

controls::Grid* TwoColumnGrid(const QString& name, QWidget* parent) {
    auto* grid = controls::NameWidget(new controls::Grid(parent), name);
    grid->Model().SetCols(2);
    grid->Model().SetHeading(true);
    grid->Model().SetRows(2);
    grid->SetVisibleRows(5);
    return grid;
}

/// Room for every column and the vertical scroll bar, so that no column is cut off; the names take
/// what room is left.
void FitColumns(controls::Grid* grid) {
    grid->setMinimumWidth(grid->sizeHint().width());
    grid->SetFillColumn(0);
}

common::ui::PreviewPicture* Picture(const QString& name, std::int32_t drawMode, QWidget* parent) {
    auto* picture = controls::NameWidget(
        new common::ui::PreviewPicture(common::PreviewKind::Symbol, {drawMode, 1, 1}, parent), name);
    picture->setMinimumSize(200, 130);
    return picture;
}

using PartEditorCommit = bool (PartEditor::*)(std::string_view typed);

controls::ValueField::Acceptor CommitTo(PartEditor& editor, PartEditorCommit commit) {
    return [&editor, commit](const std::string& typed) {
        (editor.*commit)(typed);
        return true;
    };
}

}  // namespace

PartPanel::PartPanel(PartEditor& editor, EditorPrompts& prompts, bool pinoutOffered, QWidget* parent)
    : QGroupBox(parent), editor_(editor), prompts_(prompts), pinoutOffered_(pinoutOffered) {
    setObjectName("F_DevFrame");
    setTitle(L("Part: ", "99562"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 7; ++i) {
        F_Name[i] = NameWidget(new controls::ValueField(controls::ValueField::Kind::Text, this),
                               IndexedName("F_Name", i));
    }
    grid->addWidget(F_Name[0], 0, 0, 1, 2);
    grid->addWidget(BuildPackage(), 1, 0);
    grid->addWidget(BuildGroups(), 1, 1);
    Connect();
    // The package shows on the layout background, the group symbol on the schematic one.
    for (const auto& [picture, layout] :
         {std::pair{ViewPicture[0], true}, std::pair{ViewPicture[1], false}}) {
        const ViewBackground background = DomainBackground(layout);
        picture->SetBackgroundColour(background.Index, background.Colour);
    }
}

QString PartPanel::L(std::string_view text, std::string_view id) const {
    return Q(prompts_.Local(text, id));
}

QWidget* PartPanel::BuildPackage() {
    auto* layFrame = MakeFrame(L("Package: ", "99803"), "F_LayFrame", this);
    auto* lay = new QGridLayout(layFrame);
    auto* prefixLabel = NameWidget(new QLabel(L("Prefix: ", "991068"), layFrame), "Label1");
    lay->addWidget(F_Name[1], 0, 0);
    lay->addWidget(prefixLabel, 0, 1);
    lay->addWidget(F_Name[2], 0, 2);
    ViewPicture[0] = Picture("ViewPicture(0)", 0x24, layFrame);
    lay->addWidget(ViewPicture[0], 1, 0, 1, 3);
    F_PinFrame[0] = MakeFrame(L("Supply Pins: ", "991270"), "F_PinFrame(0)", layFrame);
    auto* supply = new QGridLayout(F_PinFrame[0]);
    F_Pins[0] = TwoColumnGrid("F_Pins(0)", F_PinFrame[0]);
    supply->addWidget(F_Pins[0], 0, 0, 1, 3);
    supply->addWidget(F_Name[3], 1, 0);
    supply->addWidget(F_Name[4], 1, 1);
    F_Add[0] = controls::Button(F_PinFrame[0], "F_Add(0)", L("Add", "99179"));
    F_Change[0] = controls::Button(F_PinFrame[0], "F_Change(0)", L("Change", "99403"));
    F_Dlt[0] = controls::Button(F_PinFrame[0], "F_Dlt(0)", L("Delete", "99521"));
    supply->addWidget(F_Add[0], 2, 0);
    supply->addWidget(F_Change[0], 2, 1);
    supply->addWidget(F_Dlt[0], 2, 2);
    lay->addWidget(F_PinFrame[0], 2, 0, 1, 3);
    return layFrame;
}

QWidget* PartPanel::BuildGroups() {
    F_SchFrame = MakeFrame(L("Groups: ", "99736"), "F_SchFrame", this);
    auto* sch = new QVBoxLayout(F_SchFrame);
    F_Groups = TwoColumnGrid("F_Groups", F_SchFrame);
    F_Groups->SetVisibleRows(kVisibleGroupRows + 1);
    F_Groups->Model().SetColWidth(0, F_Groups->Model().ColWidth(0) * 2);
    F_Groups->Model().SetColWidth(1, F_Groups->Model().ColWidth(1) * 3);
    sch->addWidget(F_Groups);
    F_GroupFrame = MakeFrame(L("Group: ", "99735"), "F_GroupFrame", F_SchFrame);
    auto* group = new QGridLayout(F_GroupFrame);
    group->addWidget(F_Name[5], 0, 0);
    group->addWidget(F_Name[6], 0, 1, 1, 2);
    ViewPicture[1] = Picture("ViewPicture(1)", 0, F_GroupFrame);
    group->addWidget(ViewPicture[1], 1, 0, 1, 3);
    F_Add[1] = controls::Button(F_GroupFrame, "F_Add(1)", L("Add", "99179"));
    F_Insert = controls::Button(F_GroupFrame, "F_Insert", L("Insert", "99777"));
    F_Change[1] = controls::Button(F_GroupFrame, "F_Change(1)", L("Change", "99403"));
    F_Dlt[1] = controls::Button(F_GroupFrame, "F_Dlt(1)", L("Delete", "99521"));
    F_Pinout = controls::Button(F_GroupFrame, "F_Pinout", L("Pinout", "991044"));
    auto* groupButtons = new QHBoxLayout;
    for (QPushButton* b : {F_Add[1], F_Insert, F_Change[1], F_Dlt[1], F_Pinout}) groupButtons->addWidget(b);
    group->addLayout(groupButtons, 2, 0, 1, 3);
    sch->addWidget(F_GroupFrame);
    F_PinFrame[1] = MakeFrame(L("Signal Pins: ", "991213"), "F_PinFrame(1)", F_SchFrame);
    auto* signal = new QVBoxLayout(F_PinFrame[1]);
    F_Pins[1] = TwoColumnGrid("F_Pins(1)", F_PinFrame[1]);
    signal->addWidget(F_Pins[1]);
    // The names need the room; the pin numbers are short.
    for (controls::Grid* pins : F_Pins) pins->Model().SetColWidth(0, pins->Model().ColWidth(0) * 5 / 2);
    for (controls::Grid* table : {F_Pins[0], F_Pins[1], F_Groups}) FitColumns(table);
    F_Match =
        NameWidget(new QLabel(L("Unassigned or entry names mismatch!", "991353"), F_PinFrame[1]), "F_Match");
    F_Match->setStyleSheet("QLabel { color: red; }");
    // Its room stays when it is hidden, so that the buttons above do not move under the mouse.
    QSizePolicy keepRoom = F_Match->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    F_Match->setSizePolicy(keepRoom);
    signal->addWidget(F_Match);
    sch->addWidget(F_PinFrame[1]);
    return F_SchFrame;
}

void PartPanel::Connect() {
    // The commits need only the editor, which outlives the window; the panel hears of them through
    // the fields' signal, a connection that goes with either end.
    const std::array<std::pair<int, PartEditorCommit>, 4> commits{{{0, &PartEditor::CommitPartName},
                                                                   {1, &PartEditor::CommitPackage},
                                                                   {2, &PartEditor::CommitPrefix},
                                                                   {6, &PartEditor::CommitGroupSymbol}}};
    for (const auto& [field, commit] : commits) {
        F_Name[field]->SetAcceptor(CommitTo(editor_, commit));
        connect(F_Name[field], &controls::ValueField::Committed, this, &PartPanel::Changed);
    }
    connect(F_Add[0], &QPushButton::clicked, this, [this] { SupplyCommand(kAdd); });
    connect(F_Change[0], &QPushButton::clicked, this, [this] { SupplyCommand(kChange); });
    connect(F_Dlt[0], &QPushButton::clicked, this, [this] { SupplyCommand(kDelete); });
    connect(F_Add[1], &QPushButton::clicked, this, [this] { GroupCommand(kAdd); });
    connect(F_Change[1], &QPushButton::clicked, this, [this] { GroupCommand(kChange); });
    connect(F_Dlt[1], &QPushButton::clicked, this, [this] { GroupCommand(kDelete); });
    connect(F_Insert, &QPushButton::clicked, this, [this] { GroupCommand(kInsert); });
    connect(F_Pinout, &QPushButton::clicked, this, &PartPanel::PinoutRequested);
    connect(F_Groups, &controls::Grid::Clicked, this, [this](int row, int) {
        editor_.SelectGroup(row);
        emit Changed();
    });
    connect(F_Pins[0], &controls::Grid::Clicked, this, [this](int row, int) {
        PinGridRow[0] = row;
        F_Name[3]->SetValue(F_Pins[0]->cell(row, 0));
        F_Name[4]->SetValue(F_Pins[0]->cell(row, 1));
    });
}

bool PartPanel::CommitPending() {
    return std::all_of(F_Name.begin(), F_Name.end(),
                       [](controls::ValueField* field) { return field->CommitPending(); });
}

void PartPanel::Show() {
    const PartEditState& s = editor_.State();
    const bool open = s.PartOpen();
    const bool groupShown = open && s.CurGroup > 0 && !s.NewGroupPending;
    F_Dlt[1]->setVisible(groupShown);
    F_Pinout->setVisible(groupShown && pinoutOffered_);
    F_Match->setVisible(s.MatchFailed);
    if (!open) {
        F_Name[3]->SetValue("");
        F_Name[4]->SetValue("");
    }
    F_Name[0]->SetValue(s.PartEditName);
    F_Name[1]->SetValue(s.ViewSymbolNames[kPackagePreview]);
    F_Name[2]->SetValue(s.Tables.PartPrefix);
    F_Name[6]->SetValue(s.ViewSymbolNames[kSymbolPreview]);
    if (groupShown)
        F_Name[5]->SetValue(s.Tables.PartGroups[static_cast<std::size_t>(s.CurGroup)].Name);
    else if (!s.NewGroupPending)
        F_Name[5]->SetValue("");
    F_GroupFrame->setTitle(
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
    if (ViewPicture[i]->Shown() != id || id == 0) ViewPicture[i]->ShowSymbol(id);
}

void PartPanel::FillGroupGrid() {
    const PartEditState& s = editor_.State();
    controls::GridModel& model = F_Groups->Model();
    model.SetRows(std::max(2, s.Tables.GroupCount() + 1));
    model.setCell(0, 0, prompts_.Local(" Group Name ", "99733"));
    model.setCell(0, 1, prompts_.Local(" Symbol ", "991152"));
    model.setCell(1, 0, "");
    model.setCell(1, 1, "");
    for (std::int32_t g = 1; g <= s.Tables.GroupCount(); ++g) {
        model.setCell(g, 0, common::FirstWord(s.Tables.PartGroups[static_cast<std::size_t>(g)].Name));
        model.setCell(g, 1, common::FirstWord(s.Tables.PartGroups[static_cast<std::size_t>(g)].Symbol));
    }
    if (s.CurGroup > 0) {
        model.SetCurrent(s.CurGroup, 0);
        model.SetSelection({s.CurGroup, 0, s.CurGroup, 1});
    }
    F_Groups->Refresh();
    F_SchFrame->setTitle(
        Q(prompts_.Local("Groups: (", "99737") + " " + std::to_string(s.Tables.GroupCount()) + ")"));
}

void PartPanel::FillPinGrid(int grid) {
    const PartEditState& s = editor_.State();
    controls::GridModel& model = F_Pins[grid]->Model();
    model.SetRows(2);
    model.setCell(
        0, 0, grid == 0 ? prompts_.Local("Gnd/Vcc Name", "99723") : prompts_.Local("Entry Name", "99657"));
    model.setCell(0, 1, prompts_.Local("Pin No.", "991039"));
    model.setCell(1, 0, "");
    model.setCell(1, 1, "");
    int rows = 0;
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
    F_Pins[grid]->Refresh();
    F_PinFrame[grid]->setTitle(
        Q(prompts_.Local(grid == 0 ? "Supply Pins: " : "Signal Pins: ", grid == 0 ? "991270" : "991213") +
          " ( " + std::to_string(rows) + ")"));
}

void PartPanel::SupplyCommand(Command command) {
    common::PartTables& tables = editor_.Tables();
    const std::string net = common::FirstWord(F_Name[3]->Value());
    if (command == kAdd) {
        const std::int32_t pin = editor_.PinNumber(common::FirstWord(F_Name[4]->Value()));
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
        const std::int32_t pin = row > 0 && row < static_cast<int>(supplyRowPins_.size())
                                     ? supplyRowPins_[static_cast<std::size_t>(row)]
                                     : 0;
        const auto result = command == kChange ? common::ChangeSupplyPin(tables, pin, net)
                                               : common::DeleteSupplyPin(tables, pin);
        if (result == common::EditResult::Done) PinGridRow[0] = std::max(1, row - 1);
    }
    emit Changed();
}

bool PartPanel::CurrentGroupVisible() const {
    const std::int32_t group = editor_.State().CurGroup;
    const int offset = group - F_Groups->Model().TopRow();
    return group > 0 && offset >= 0 && offset < kVisibleGroupRows;
}

void PartPanel::GroupCommand(Command command) {
    common::PartTables& tables = editor_.Tables();
    const std::string name = common::FirstWord(F_Name[5]->Value());
    const std::string symbol = common::FirstWord(F_Name[6]->Value());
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
        if (done && command == kDelete) group = std::min(group, tables.GroupCount());
    }
    if (!done) {
        prompts_.Beep();
        return;
    }
    editor_.SelectGroup(group);
    emit Changed();
    F_Groups->Model().SetTopRow(std::max(1, group - (command == kAdd ? 3 : 2)));
    F_Groups->Refresh();
}

}  // namespace editor::parts::ui
