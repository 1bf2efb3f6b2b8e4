/*
 * Builds the part editor's dialog and connects its menus, lists and part panel to the PartEditor.
 * A command calls the editor, refills a browse list where the design's objects may have changed,
 * and ends in most cases with Refresh, which sets the controls from the editor's state. Whether a
 * part is open decides most of what is enabled: with none open the user picks or creates a part or
 * leaves, with one open the Edit menu, the library lists and the panel work.
 */
#include "editor/parts/ui/part_editor_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/help_context.h"
#include "common/kernel_text.h"
#include "common/part_tables.h"
#include "common/ui/help_keys.h"
#include "editor/parts/part_store.h"
#include "editor/parts/part_usage.h"
#include "editor/parts/ui/frame_controls.h"
#include "editor/parts/ui/part_panel.h"
#include "editor/parts/ui/part_text_window.h"
#include "kernel/kernel.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/widget_setup.h"

namespace editor::parts::ui {

namespace {

using controls::IndexedName;
using controls::MenuItem;
using controls::NameWidget;

// These values index the browse lists, their frames and their titles. The load commands count
// differently: 0 parts, 1 symbols, 2 packages.
enum List { kPackages = 0, kSymbols = 1, kParts = 2 };
constexpr std::int32_t kPartMenu = 5;
constexpr std::int32_t kPartSubmenu = 1;

QString Q(std::string_view text) {
    return base::ToQString(text);
}

}  // namespace

// The window flags ask for a title bar without a close button. `hooks` is moved from here, so the
// body has to use hooks_.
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
    // Keeps the menus inside the dialog on platforms that would move them to a global menu bar.
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    // Has to follow setMenuBar, because BuildMenus fetches the bar from the layout.
    BuildMenus();
    auto* body = new QHBoxLayout;
    body->addWidget(BuildLists());
    body->addWidget(BuildPart(), 1);
    layout->addLayout(body);
    // The height comes to 6270 / 15 + 60 = 418 + 60 = 478 pixels.
    resize(980, 6270 / 15 + 60);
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
    BuildFileMenu(NameWidget(menus->addMenu(L("&File", "9939")), "M_File"));
    BuildReferencesMenu(NameWidget(menus->addMenu(L("&References", "1111")), "M_References"));
    M_Edit = NameWidget(menus->addMenu(L("&Edit", "9933")), "M_Edit");
    BuildEditMenu();
}

QAction* PartEditorWindow::Command(QMenu* menu, const QString& text, const QString& name, HelpTopic help,
                                   std::function<void()> handler) {
    QAction* item = MenuItem(menu, name, text);
    connect(item, &QAction::triggered, this, [this, help, handler = std::move(handler)] {
        // The topic is announced first, so it is already set if the handler opens a window. An
        // empty topic, as Exit has, announces nothing and leaves the previous one in place.
        if (help.Tool > 0) AnnounceHelp(help.Tool, help.Subtool);
        handler();
    });
    return item;
}

void PartEditorWindow::BuildFileMenu(QMenu* file) {
    F_NewEdit = Command(file, L("&New", "9957"), "F_NewEdit", {1, 1}, [this] {
        editor_.NewPart();
        Refresh();
    });
    const std::array<std::pair<const char*, const char*>, 3> loads{
        {{"Load Part(s)", "1177"}, {"Load Symbol(s)", "1180"}, {"Load Package(s)", "1179"}}};
    // The table follows the kinds of the LoadDialog hook, so k goes to AfterLoad unchanged; the
    // help subtools are 2 to 4, after the 1 of New.
    for (int k = 0; k < 3; ++k)
        F_Load[k] = Command(file, L(loads[k].first, loads[k].second), IndexedName("F_Load", k), {1, k + 2},
                            [this, k] { AfterLoad(k); });
    // Goes through the overridden reject(), so Exit and Esc keep the same rule.
    F_Return = Command(file, L("&Exit", "9937"), "F_Return", {}, [this] { reject(); });
}

void PartEditorWindow::BuildReferencesMenu(QMenu* refs) {
    for (int i = 0; i < 2; ++i) {
        F_Show[i] = Command(
            refs, i == 0 ? L("Show Usage (&Sch.)", "11123") : L("Show Usage (&Lay.)", "11122"),
            IndexedName("F_Show", i), {2, i + 1}, [this, i] {
                // The state is read when the command runs, so the report follows the part open at
                // that moment.
                const auto& s = editor_.State();
                const kernel::DeviceId part = s.SourcePartId;
                hooks_.ShowInfo(PartUsageReport(
                    i == 1, part, s.PartOpen(), hooks_.WorkHierarchy,
                    [this](std::string_view t, std::string_view id) { return prompts_.Local(t, id); }));
            });
        // The hooks do not change after construction, so this is set once and Refresh leaves it
        // alone.
        F_Show[i]->setEnabled(static_cast<bool>(hooks_.ShowInfo));
    }
    F_DeleteUn = Command(refs, L("Delete &Unused", "1140"), "F_DeleteUn", {2, 3}, [this] {
        if (editor_.DeleteUnused() > 0) FillBrowseList(kParts);
    });
}

void PartEditorWindow::BuildEditMenu() {
    Command(M_Edit, L("&Text Edit", "1114"), "F_TextEdit", {3, 1}, [this] { TextEdit(); });
    F_Restore = Command(M_Edit, L("&Restore", "9970"), "F_Restore", {3, 2}, [this] {
        editor_.Restore();
        Refresh();
    });
    Command(M_Edit, L("&Copy", "113"), "F_Copy", {3, 3}, [this] {
        if (editor_.CopyPart()) FillBrowseList(kParts);
        Refresh();
    });
    Command(M_Edit, L("&Delete", "9928"), "F_Delete", {3, 4}, [this] {
        if (editor_.DeletePart()) FillBrowseList(kParts);
        Refresh();
    });
    const std::array<std::array<const char*, 4>, 3> infos{
        {{"&Full Name", "9942", "Full Name:", "99712"},
         {"External &Index Code", "9938", "External Index Code:", "99677"},
         {"&Simulation Reference", "9980", "Quelsim Reference:", "99604"}}};
    // The information strings count from 1, the table from 0. The help subtools come to 5, 6 and
    // 7, between Delete with 4 and Cancel Edit with 8.
    for (int i = 1; i <= 3; ++i) {
        const auto& info = infos[static_cast<std::size_t>(i - 1)];
        // `info` is captured as a copy, because the table is local to this method and gone by the
        // time the command runs.
        Command(M_Edit, L(info[0], info[1]), IndexedName("F_Info", i), {3, i + 4}, [this, i, info] {
            const auto& list = editor_.State().Info;
            // A string beyond the list's count is offered as empty text.
            const std::string current = i <= list.Count() ? list.Info(i) : "";
            const auto answer = prompts_.InputBox(
                prompts_.Local("Optional Part Info", "99980") + "\r\n" + prompts_.Local(info[2], info[3]),
                current);
            // Without an answer the string stays as it is; an empty answer is passed on to the
            // editor.
            if (answer) editor_.EditInfo(i, *answer);
            Refresh();
        });
    }
    Command(M_Edit, L("Cance&l Edit", "112"), "F_Cancel", {3, 8}, [this] {
        editor_.ResetEditor();
        Refresh();
    });
    Command(M_Edit, L("&End Edit", "114"), "F_Accept", {3, 9}, [this] { EndEdit(); });
}

void PartEditorWindow::EndEdit() {
    // Input still pending in the panel has to reach the editor before the edit ends. If the panel
    // refuses it, the edit stays open.
    if (!part_->CommitPending()) return;
    // Any other result leaves the stored parts as listed, so only the controls are refreshed.
    if (editor_.EndEdit() == EndEditResult::Stored) FillBrowseList(kParts);
    Refresh();
}

void PartEditorWindow::reject() {
    // QDialog turns Esc and a close request into this call, so an open part keeps the window up on
    // those ways too.
    if (editor_.State().PartOpen()) return;
    CloseForHost();
}

void PartEditorWindow::CloseForHost() {
    editor_.ResetEditor();
    if (hooks_.Help != nullptr) hooks_.Help->CloseHelp();
    // Calls the base class directly: the override's check for an open part does not apply to the
    // host's request.
    QDialog::reject();
}

void PartEditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The flag belongs to the runner and is cleared before the lists are filled, so a later show
    // keeps the window's state until the runner sets it again.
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
    F_LibFrame = MakeFrame(L("Local Library :", "1182"), "F_LibFrame", column);
    auto* libLayout = new QVBoxLayout(F_LibFrame);
    for (int k : {kParts, kSymbols, kPackages}) {
        // The parent matters: disabling F_LibFrame disables the symbol and package lists within
        // it. The part list is the one used while no part is open, so it sits outside that frame.
        QWidget* owner = k == kParts ? column : static_cast<QWidget*>(F_LibFrame);
        F_BrowseFrame[k] =
            MakeFrame(L(titles[k].first, titles[k].second), IndexedName("F_BrowseFrame", k), owner);
        F_BrowseList[k] =
            NameWidget(new controls::SortedList(false, F_BrowseFrame[k]), IndexedName("F_BrowseList", k));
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
    // The panel learns only whether there is a pinout hook; the request itself comes back as a
    // signal and is served by Pinout.
    part_ = new PartPanel(editor_, prompts_, static_cast<bool>(hooks_.Pinout), this);
    connect(part_, &PartPanel::Changed, this, &PartEditorWindow::Refresh);
    connect(part_, &PartPanel::PinoutRequested, this, &PartEditorWindow::Pinout);
    return part_;
}

void PartEditorWindow::Open() {
    editor_.ResetEditor();
    for (int k : {kPackages, kSymbols, kParts}) FillBrowseList(k);
    Refresh();
}

void PartEditorWindow::FillBrowseList(int k) {
    const kernel::Map map = k == kParts ? kernel::DB_DeviceMap() : kernel::DB_SymbMap();
    // Symbols and packages share one map and are told apart by their low two mark bits. Packages
    // need bit 2 set (2 or 3); symbols need bit 1 set and bit 2 clear (exactly 1), so an object
    // marked 3 is listed as a package. Parts have a map of their own, where value and mask 0 match
    // everything.
    const std::int32_t value = k == kPackages ? 2 : k == kSymbols ? 1 : 0;
    const std::int32_t mask = k == kPackages ? 2 : k == kSymbols ? 3 : 0;
    std::vector<std::string> names;
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    // A zero key ends the search; negative keys are passed over.
    while (const kernel::Key key = kernel::OM_SearchMask(map, cursor, value, mask))
        if (key > 0) names.push_back(common::PtrToStr(kernel::O_GetName(kernel::OM_Object(map, key))));
    F_BrowseList[k]->Assign(std::move(names));
}

void PartEditorWindow::ChooseFromList(int k, int row) {
    // A row outside the list, such as -1 for no selection, is ignored.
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
    part_->setEnabled(open);
    // Disabling the menu covers its commands as well, so of these only Restore needs a state of
    // its own below.
    M_Edit->setEnabled(open);
    F_NewEdit->setEnabled(!open);
    F_DeleteUn->setEnabled(!open);
    F_BrowseList[kParts]->setEnabled(!open);
    // Loading parts waits until no part is open, while symbols and packages can also be loaded in
    // the middle of an edit.
    F_Load[0]->setEnabled(!open && static_cast<bool>(hooks_.LoadDialog));
    for (int k : {1, 2}) F_Load[k]->setEnabled(static_cast<bool>(hooks_.LoadDialog));
    F_Return->setEnabled(!open);
    // A new part has no Restore, even while it is open.
    F_Restore->setEnabled(open && !s.IsNewPart);
    setWindowTitle(open ? Q(editor_.PartCaption()) : L("Zuzud32 - Edit Part", "99619"));
    part_->Show();
}

void PartEditorWindow::TextEdit() {
    const std::string text = editor_.PartText();
    PartTextWindow window(
        Q(prompts_.Local("Part: ", "99562") + editor_.State().Tables.PartName), text,
        [this](const std::string& typed) {
            // The name check lets the part under edit keep its own name; only a name that belongs
            // to another part is a fault.
            const auto read =
                ReadPartText(typed, [this](std::string_view name) { return editor_.NameTakenByOther(name); });
            if (!read.Accepted()) {
                const FaultMessage message = MessageOf(read.Fault);
                prompts_.ShowEditorMessage(53, ":\r\n" + prompts_.Local(message.Text, message.Id));
            }
            // The message has been shown by now; the span goes back to the window so that it can
            // select the faulty text.
            return TextCheck{read.Accepted(), read.SelStart, read.SelLength};
        },
        this);
    if (hooks_.Help != nullptr) common::ui::InstallHelpKeys(&window, *hooks_.Help);
    // The text opens at the main window's left edge, a title bar below its top.
    if (const QWidget* main = parentWidget()) window.move(main->geometry().topLeft() + QPoint(0, 315 / 15));
    const auto accepted = window.Run();
    // The name was already asked about in the check above, so this second reading runs without
    // nameTaken. Without an accepted text the editor's part stays as it was.
    if (accepted) editor_.ApplyPartText(ReadPartText(*accepted));
    Refresh();
}

void PartEditorWindow::Pinout() {
    const PartEditState& s = editor_.State();
    // Without at least one group and one pin there is nothing to assign, so the command only
    // beeps.
    if (s.Tables.GroupCount() < 1 || s.Tables.PinCount() < 1 || !hooks_.Pinout) {
        prompts_.Beep();
        return;
    }
    // The hook gets a local copy of the group number by reference, and SelectGroup then hands the
    // user's last choice to the editor. The tables are the editor's own, so what the pinout window
    // changes in them needs no copying back.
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
    // Turns the load kind into a list index: kind 0 fills list 2, kind 1 list 1 and kind 2 list 0.
    // This happens even if nothing was loaded, as the hook returns no result.
    FillBrowseList(kind == 0 ? kParts : kind == 1 ? kSymbols : kPackages);
    Refresh();
}

}  // namespace editor::parts::ui
