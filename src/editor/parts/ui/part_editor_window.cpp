#include "editor/parts/ui/part_editor_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/help_context.h"
#include "common/kernel_text.h"
#include "common/part_table_edits.h"
#include "common/part_tables.h"
#include "common/ui/help_keys.h"
#include "editor/dialogs/ui/preview_picture.h"
#include "editor/parts/part_store.h"
#include "editor/parts/part_usage.h"
#include "editor/parts/ui/part_text_window.h"
#include "kernel/kernel.h"
#include "platform/controls/grid.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/value_field.h"

namespace editor::parts::ui {

namespace {

enum List { kPackages = 0, kSymbols = 1, kParts = 2 };
enum Command { kAdd, kChange, kDelete, kInsert };
constexpr int kVisibleGroupRows = 4;
constexpr std::int32_t kPartMenu = 5;
constexpr std::int32_t kPartSubmenu = 1;

struct HelpPosition {
    std::int32_t Tool = 0;
    std::int32_t Subtool = 0;
};

QString Q(std::string_view text) {
    return base::ToQString(text);
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* Frame(const QString& title, const QString& name, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    return frame;
}

controls::Grid* TwoColumnGrid(const QString& name, QWidget* parent) {
    auto* grid = new controls::Grid(parent);
    grid->setObjectName(name);
    grid->Model().SetCols(2);
    grid->Model().SetHeading(true);
    grid->Model().SetRows(2);
    grid->SetVisibleRows(5);
    return grid;
}

/// Room for every column and the vertical scroll bar, so that no column is cut off. Column widths
/// are twips laid out for a font of 7-pixel characters, as the grid draws them.
void FitColumns(controls::Grid* grid) {
    double twips = 0;
    for (int c = 0; c < grid->Model().Cols(); ++c) twips += grid->Model().ColWidth(c);
    const double pixels = twips / 15.0 * grid->fontMetrics().averageCharWidth() / 7.0;
    grid->setMinimumWidth(static_cast<int>(pixels) + 2 * grid->frameWidth() + 2 +
                          grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

}  // namespace

PartEditorWindow::PartEditorWindow(PartEditor& editor, EditorPrompts& prompts, PartEditorHooks hooks,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      editor_(editor),
      prompts_(prompts),
      hooks_(std::move(hooks)) {
    setObjectName("LIBDEDT");
    setWindowTitle(L("Zuzud32 - Edit Part", "99619"));
    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    BuildMenus();
    auto* body = new QHBoxLayout;
    body->addWidget(BuildLists());
    body->addWidget(BuildPart(), 1);
    layout->addLayout(body);
    resize(980, 6270 / 15 + 60);
    // The package shows on the layout background, the group symbol on the schematic one; colour
    // indices from 32 on name the entries of the colour map.
    common::ViewTables colours;
    common::LoadSysTables(colours);
    for (const auto& [picture, entry] : {std::pair{ViewPicture[0], 63}, std::pair{ViewPicture[1], 31}})
        picture->SetBackgroundColour(32 + entry,
                                     static_cast<std::uint32_t>(colours.ViewColourMap[entry].Colour));
    if (hooks_.Help != nullptr) common::ui::InstallHelpKeys(this, *hooks_.Help);
}

QString PartEditorWindow::L(std::string_view text, std::string_view id) const {
    return Q(prompts_.Local(text, id));
}

void PartEditorWindow::AnnounceHelp(std::int32_t tool, std::int32_t subtool) {
    if (hooks_.Help != nullptr)
        hooks_.Help->SetHelpContext(kPartMenu, kPartSubmenu, tool, subtool, common::ReadAutomaticHelpFlag());
}

void PartEditorWindow::BuildMenus() {
    auto* menus = static_cast<QMenuBar*>(layout()->menuBar());
    // Every command but Exit announces its help topic (tool, subtool) before it runs.
    auto action = [this](QMenu* menu, const QString& text, const QString& name, HelpPosition help,
                         auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, help, handler] {
            if (help.Tool > 0) AnnounceHelp(help.Tool, help.Subtool);
            handler();
        });
        return a;
    };
    QMenu* file = menus->addMenu(L("&File", "9939"));
    file->setObjectName("M_File");
    F_NewEdit = action(file, L("&New", "9957"), "F_NewEdit", {1, 1}, [this] {
        editor_.NewPart();
        Refresh();
    });
    const std::array<std::pair<const char*, const char*>, 3> loads{
        {{"Load Part(s)", "1177"}, {"Load Symbol(s)", "1180"}, {"Load Package(s)", "1179"}}};
    for (int k = 0; k < 3; ++k)
        F_Load[k] = action(file, L(loads[k].first, loads[k].second), QString("F_Load(%1)").arg(k), {1, k + 2},
                           [this, k] { AfterLoad(k); });
    F_Return = action(file, L("&Exit", "9937"), "F_Return", {}, [this] { reject(); });
    QMenu* refs = menus->addMenu(L("&References", "1111"));
    refs->setObjectName("M_References");
    for (int i = 0; i < 2; ++i) {
        F_Show[i] = action(
            refs, i == 0 ? L("Show Usage (&Sch.)", "11123") : L("Show Usage (&Lay.)", "11122"),
            QString("F_Show(%1)").arg(i), {2, i + 1}, [this, i] {
                const auto& s = editor_.State();
                const kernel::DeviceId part = s.SourcePartId;
                hooks_.ShowInfo(PartUsageReport(
                    i == 1, part, s.PartOpen(), hooks_.WorkHierarchy,
                    [this](std::string_view t, std::string_view id) { return prompts_.Local(t, id); }));
            });
        F_Show[i]->setEnabled(static_cast<bool>(hooks_.ShowInfo));
    }
    F_DeleteUn = action(refs, L("Delete &Unused", "1140"), "F_DeleteUn", {2, 3}, [this] {
        if (editor_.DeleteUnused() > 0) FillBrowseList(kParts);
    });
    M_Edit = menus->addMenu(L("&Edit", "9933"));
    M_Edit->setObjectName("M_Edit");
    action(M_Edit, L("&Text Edit", "1114"), "F_TextEdit", {3, 1}, [this] { TextEdit(); });
    F_Restore = action(M_Edit, L("&Restore", "9970"), "F_Restore", {3, 2}, [this] {
        editor_.Restore();
        Refresh();
    });
    action(M_Edit, L("&Copy", "113"), "F_Copy", {3, 3}, [this] {
        if (editor_.CopyPart()) FillBrowseList(kParts);
        Refresh();
    });
    action(M_Edit, L("&Delete", "9928"), "F_Delete", {3, 4}, [this] {
        if (editor_.DeletePart()) FillBrowseList(kParts);
        Refresh();
    });
    const std::array<std::array<const char*, 4>, 3> infos{
        {{"&Full Name", "9942", "Full Name:", "99712"},
         {"External &Index Code", "9938", "External Index Code:", "99677"},
         {"&Simulation Reference", "9980", "Quelsim Reference:", "99604"}}};
    for (int i = 1; i <= 3; ++i) {
        const auto& info = infos[static_cast<std::size_t>(i - 1)];
        action(M_Edit, L(info[0], info[1]), QString("F_Info(%1)").arg(i), {3, i + 4}, [this, i, info] {
            const auto& list = editor_.State().Info;
            const std::string current = i <= list.Count() ? list.Info(i) : "";
            const auto answer = prompts_.InputBox(
                prompts_.Local("Optional Part Info", "99980") + "\r\n" + prompts_.Local(info[2], info[3]),
                current);
            if (answer) editor_.EditInfo(i, *answer);
            Refresh();
        });
    }
    action(M_Edit, L("Cance&l Edit", "112"), "F_Cancel", {3, 8}, [this] {
        editor_.ResetEditor();
        Refresh();
    });
    action(M_Edit, L("&End Edit", "114"), "F_Accept", {3, 9}, [this] { EndEdit(); });
}

void PartEditorWindow::EndEdit() {
    for (controls::ValueField* field : F_Name)
        if (!field->CommitPending()) return;
    if (editor_.EndEdit() == EndEditResult::Stored) FillBrowseList(kParts);
    Refresh();
}

void PartEditorWindow::reject() {
    if (editor_.State().PartOpen()) return;
    CloseForHost();
}

void PartEditorWindow::CloseForHost() {
    editor_.ResetEditor();
    if (hooks_.Help != nullptr) hooks_.Help->CloseHelp();
    QDialog::reject();
}

void PartEditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (hooks_.FirstActivate != nullptr && *hooks_.FirstActivate) {
        *hooks_.FirstActivate = false;
        Open();
    }
}

QWidget* PartEditorWindow::BuildLists() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    const std::array<std::pair<const char*, const char*>, 3> titles{
        {{"Packages: ", "1173"}, {"Symbols: ", "11116"}, {"Select Part: ", "11118"}}};
    F_LibFrame = Frame(L("Local Library :", "1182"), "F_LibFrame", column);
    auto* libLayout = new QVBoxLayout(F_LibFrame);
    for (int k : {kParts, kSymbols, kPackages}) {
        QWidget* owner = k == kParts ? column : static_cast<QWidget*>(F_LibFrame);
        F_BrowseFrame[k] =
            Frame(L(titles[k].first, titles[k].second), QString("F_BrowseFrame(%1)").arg(k), owner);
        F_BrowseList[k] = new controls::SortedList(false, F_BrowseFrame[k]);
        F_BrowseList[k]->setObjectName(QString("F_BrowseList(%1)").arg(k));
        (new QVBoxLayout(F_BrowseFrame[k]))->addWidget(F_BrowseList[k]);
        connect(F_BrowseList[k], &controls::SortedList::Chosen, this,
                [this, k](int row) { ChooseFromList(k, row); });
        if (k == kParts)
            layout->addWidget(F_BrowseFrame[k], 1);
        else
            libLayout->addWidget(F_BrowseFrame[k]);
    }
    layout->addWidget(F_LibFrame, 2);
    // Names of up to 15 characters fit, whether a part is open or not.
    column->setFixedWidth(fontMetrics().horizontalAdvance(QString(15, QChar('N'))) + 60);
    return column;
}

QWidget* PartEditorWindow::BuildPart() {
    F_DevFrame = Frame(L("Part: ", "99562"), "F_DevFrame", this);
    auto* grid = new QGridLayout(F_DevFrame);
    for (int i = 0; i < 7; ++i) {
        F_Name[i] = new controls::ValueField(controls::ValueField::Kind::Text, F_DevFrame);
        F_Name[i]->setObjectName(QString("F_Name(%1)").arg(i));
    }
    F_Name[0]->SetAcceptor([this](const std::string& t) {
        editor_.CommitPartName(t);
        Refresh();
        return true;
    });
    F_Name[1]->SetAcceptor([this](const std::string& t) {
        editor_.CommitPackage(t);
        Refresh();
        return true;
    });
    F_Name[2]->SetAcceptor([this](const std::string& t) {
        editor_.CommitPrefix(t);
        Refresh();
        return true;
    });
    F_Name[6]->SetAcceptor([this](const std::string& t) {
        editor_.CommitGroupSymbol(t);
        Refresh();
        return true;
    });
    grid->addWidget(F_Name[0], 0, 0, 1, 2);

    auto* layFrame = Frame(L("Package: ", "99803"), "F_LayFrame", F_DevFrame);
    auto* lay = new QGridLayout(layFrame);
    auto* prefixLabel = new QLabel(L("Prefix: ", "991068"), layFrame);
    prefixLabel->setObjectName("Label1");
    lay->addWidget(F_Name[1], 0, 0);
    lay->addWidget(prefixLabel, 0, 1);
    lay->addWidget(F_Name[2], 0, 2);
    ViewPicture[0] = new dialogs::ui::PreviewPicture(dialogs::PreviewKind::Symbol, {0x24, 1, 1}, layFrame);
    ViewPicture[0]->setObjectName("ViewPicture(0)");
    ViewPicture[0]->setMinimumSize(200, 130);
    lay->addWidget(ViewPicture[0], 1, 0, 1, 3);
    F_PinFrame[0] = Frame(L("Supply Pins: ", "991270"), "F_PinFrame(0)", layFrame);
    auto* supply = new QGridLayout(F_PinFrame[0]);
    F_Pins[0] = TwoColumnGrid("F_Pins(0)", F_PinFrame[0]);
    supply->addWidget(F_Pins[0], 0, 0, 1, 3);
    supply->addWidget(F_Name[3], 1, 0);
    supply->addWidget(F_Name[4], 1, 1);
    F_Add[0] = Button(L("Add", "99179"), "F_Add(0)", F_PinFrame[0]);
    F_Change[0] = Button(L("Change", "99403"), "F_Change(0)", F_PinFrame[0]);
    F_Dlt[0] = Button(L("Delete", "99521"), "F_Dlt(0)", F_PinFrame[0]);
    supply->addWidget(F_Add[0], 2, 0);
    supply->addWidget(F_Change[0], 2, 1);
    supply->addWidget(F_Dlt[0], 2, 2);
    lay->addWidget(F_PinFrame[0], 2, 0, 1, 3);
    grid->addWidget(layFrame, 1, 0);

    F_SchFrame = Frame(L("Groups: ", "99736"), "F_SchFrame", F_DevFrame);
    auto* sch = new QVBoxLayout(F_SchFrame);
    F_Groups = TwoColumnGrid("F_Groups", F_SchFrame);
    F_Groups->SetVisibleRows(kVisibleGroupRows + 1);
    F_Groups->Model().SetColWidth(0, F_Groups->Model().ColWidth(0) * 2);
    F_Groups->Model().SetColWidth(1, F_Groups->Model().ColWidth(1) * 3);
    sch->addWidget(F_Groups);
    F_GroupFrame = Frame(L("Group: ", "99735"), "F_GroupFrame", F_SchFrame);
    auto* group = new QGridLayout(F_GroupFrame);
    group->addWidget(F_Name[5], 0, 0);
    group->addWidget(F_Name[6], 0, 1, 1, 2);
    ViewPicture[1] = new dialogs::ui::PreviewPicture(dialogs::PreviewKind::Symbol, {0, 1, 1}, F_GroupFrame);
    ViewPicture[1]->setObjectName("ViewPicture(1)");
    ViewPicture[1]->setMinimumSize(200, 130);
    group->addWidget(ViewPicture[1], 1, 0, 1, 3);
    F_Add[1] = Button(L("Add", "99179"), "F_Add(1)", F_GroupFrame);
    F_Insert = Button(L("Insert", "99777"), "F_Insert", F_GroupFrame);
    F_Change[1] = Button(L("Change", "99403"), "F_Change(1)", F_GroupFrame);
    F_Dlt[1] = Button(L("Delete", "99521"), "F_Dlt(1)", F_GroupFrame);
    F_Pinout = Button(L("Pinout", "991044"), "F_Pinout", F_GroupFrame);
    auto* groupButtons = new QHBoxLayout;
    for (QPushButton* b : {F_Add[1], F_Insert, F_Change[1], F_Dlt[1], F_Pinout}) groupButtons->addWidget(b);
    group->addLayout(groupButtons, 2, 0, 1, 3);
    sch->addWidget(F_GroupFrame);
    F_PinFrame[1] = Frame(L("Signal Pins: ", "991213"), "F_PinFrame(1)", F_SchFrame);
    auto* signal = new QVBoxLayout(F_PinFrame[1]);
    F_Pins[1] = TwoColumnGrid("F_Pins(1)", F_PinFrame[1]);
    signal->addWidget(F_Pins[1]);
    // The names need the room; the pin numbers are short.
    for (controls::Grid* pins : F_Pins) pins->Model().SetColWidth(0, pins->Model().ColWidth(0) * 5 / 2);
    for (controls::Grid* table : {F_Pins[0], F_Pins[1], F_Groups}) FitColumns(table);
    F_Match = new QLabel(L("Unassigned or entry names mismatch!", "991353"), F_PinFrame[1]);
    F_Match->setObjectName("F_Match");
    F_Match->setStyleSheet("QLabel { color: red; }");
    // Its room stays when it is hidden, so that the buttons above do not move under the mouse.
    QSizePolicy keepRoom = F_Match->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    F_Match->setSizePolicy(keepRoom);
    signal->addWidget(F_Match);
    sch->addWidget(F_PinFrame[1]);
    grid->addWidget(F_SchFrame, 1, 1);

    connect(F_Add[0], &QPushButton::clicked, this, [this] { SupplyCommand(kAdd); });
    connect(F_Change[0], &QPushButton::clicked, this, [this] { SupplyCommand(kChange); });
    connect(F_Dlt[0], &QPushButton::clicked, this, [this] { SupplyCommand(kDelete); });
    connect(F_Add[1], &QPushButton::clicked, this, [this] { GroupCommand(kAdd); });
    connect(F_Change[1], &QPushButton::clicked, this, [this] { GroupCommand(kChange); });
    connect(F_Dlt[1], &QPushButton::clicked, this, [this] { GroupCommand(kDelete); });
    connect(F_Insert, &QPushButton::clicked, this, [this] { GroupCommand(kInsert); });
    connect(F_Pinout, &QPushButton::clicked, this, [this] { Pinout(); });
    connect(F_Groups, &controls::Grid::Clicked, this, [this](int row, int) {
        editor_.SelectGroup(row);
        Refresh();
    });
    connect(F_Pins[0], &controls::Grid::Clicked, this, [this](int row, int) {
        PinGridRow[0] = row;
        F_Name[3]->SetValue(F_Pins[0]->cell(row, 0));
        F_Name[4]->SetValue(F_Pins[0]->cell(row, 1));
    });
    return F_DevFrame;
}

void PartEditorWindow::Open() {
    editor_.ResetEditor();
    for (int k : {kPackages, kSymbols, kParts}) FillBrowseList(k);
    Refresh();
}

void PartEditorWindow::FillBrowseList(int k) {
    const kernel::Map map = k == kParts ? kernel::DB_DeviceMap() : kernel::DB_SymbMap();
    const std::int32_t value = k == kPackages ? 2 : k == kSymbols ? 1 : 0;
    const std::int32_t mask = k == kPackages ? 2 : k == kSymbols ? 3 : 0;
    std::vector<std::string> names;
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    while (const kernel::Key key = kernel::OM_SearchMask(map, cursor, value, mask))
        if (key > 0) names.push_back(common::PtrToStr(kernel::O_GetName(kernel::OM_Object(map, key))));
    F_BrowseList[k]->Assign(std::move(names));
}

void PartEditorWindow::ChooseFromList(int k, int row) {
    if (row < 0 || row >= F_BrowseList[k]->count()) return;
    const std::string name = F_BrowseList[k]->Names().At(row);
    if (k == kParts)
        editor_.OpenPart(name);
    else if (k == kSymbols)
        editor_.ChooseSymbol(name);
    else
        editor_.ChoosePackage(name);
    Refresh();
}

void PartEditorWindow::Refresh() {
    const PartEditState& s = editor_.State();
    const bool open = s.PartOpen();
    F_LibFrame->setEnabled(open);
    F_DevFrame->setEnabled(open);
    M_Edit->setEnabled(open);
    F_NewEdit->setEnabled(!open);
    F_DeleteUn->setEnabled(!open);
    F_BrowseList[kParts]->setEnabled(!open);
    F_Load[0]->setEnabled(!open && static_cast<bool>(hooks_.LoadDialog));
    for (int k : {1, 2}) F_Load[k]->setEnabled(static_cast<bool>(hooks_.LoadDialog));
    F_Return->setEnabled(!open);
    F_Restore->setEnabled(open && !s.IsNewPart);
    const bool groupShown = open && s.CurGroup > 0 && !s.NewGroupPending;
    F_Dlt[1]->setVisible(groupShown);
    F_Pinout->setVisible(groupShown && static_cast<bool>(hooks_.Pinout));
    F_Match->setVisible(s.MatchFailed);
    setWindowTitle(open ? Q(editor_.PartCaption()) : L("Zuzud32 - Edit Part", "99619"));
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

void PartEditorWindow::ShowPreview(int i) {
    const kernel::SymbolId id = editor_.State().ViewSymbolIds[static_cast<std::size_t>(i)];
    if (ViewPicture[i]->Shown() != id || id == 0) ViewPicture[i]->ShowSymbol(id);
}

void PartEditorWindow::FillGroupGrid() {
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

void PartEditorWindow::FillPinGrid(int grid) {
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

void PartEditorWindow::SupplyCommand(int command) {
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
    Refresh();
}

bool PartEditorWindow::CurrentGroupVisible() const {
    const std::int32_t group = editor_.State().CurGroup;
    const int offset = group - F_Groups->Model().TopRow();
    return group > 0 && offset >= 0 && offset < kVisibleGroupRows;
}

void PartEditorWindow::GroupCommand(int command) {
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
    Refresh();
    F_Groups->Model().SetTopRow(std::max(1, group - (command == kAdd ? 3 : 2)));
    F_Groups->Refresh();
}

void PartEditorWindow::TextEdit() {
    const std::string text = editor_.PartText();
    PartTextWindow window(
        Q(prompts_.Local("Part: ", "99562") + editor_.State().Tables.PartName), text,
        [this](const std::string& typed) {
            const auto read =
                ReadPartText(typed, [this](std::string_view name) { return editor_.NameTakenByOther(name); });
            if (!read.Accepted()) {
                const FaultMessage message = MessageOf(read.Fault);
                prompts_.ShowEditorMessage(53, ":\r\n" + prompts_.Local(message.Text, message.Id));
            }
            return TextCheck{read.Accepted(), read.SelStart, read.SelLength};
        },
        this);
    if (hooks_.Help != nullptr) common::ui::InstallHelpKeys(&window, *hooks_.Help);
    // The text opens at the main window's left edge, a title bar below its top.
    if (const QWidget* main = parentWidget()) window.move(main->geometry().topLeft() + QPoint(0, 315 / 15));
    const auto accepted = window.Run();
    if (accepted) editor_.ApplyPartText(ReadPartText(*accepted));
    Refresh();
}

void PartEditorWindow::Pinout() {
    const PartEditState& s = editor_.State();
    if (s.Tables.GroupCount() < 1 || s.Tables.PinCount() < 1 || !hooks_.Pinout) {
        prompts_.Beep();
        return;
    }
    std::int32_t group = s.CurGroup;
    hooks_.Pinout(editor_.Tables(), group, s.ViewSymbolIds, s.ViewSymbolNames);
    editor_.SelectGroup(group);
    Refresh();
}

void PartEditorWindow::AfterLoad(int kind) {
    if (!hooks_.LoadDialog) return;
    hooks_.LoadDialog(kind);
    // A nested load dialog deletes the work symbols; the previews fetch theirs again.
    editor_.RefetchPreviews();
    FillBrowseList(kind == 0 ? kParts : kind == 1 ? kSymbols : kPackages);
    Refresh();
}

}  // namespace editor::parts::ui
