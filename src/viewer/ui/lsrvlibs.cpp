/*
 * Runs the library viewer's main window: three panes, for parts, symbols and packages, each
 * listing the library files of a folder and the elements of the chosen file. Choosing a file leads
 * from ClickFiles through ListLibrary to ClickElement, which loads a symbol or package into a
 * kernel read slot and draws it, or lists a part's groups in the grid. Choosing a group looks up
 * its package and symbol and shows them in the other two panes by the same path. The read slots
 * are shared, so an operation that empties them ends by calling RereadPreviews. Names, paths and
 * hooks that the separate windows need travel in shared_, and a running scan holds back closing
 * and re-reading the settings.
 */
#include "viewer/ui/lsrvlibs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "common/configuration.h"
#include "common/help_context.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "common/ui/database_check.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/hourglass.h"
#include "common/ui/localise_form.h"
#include "common/ui/preview_picture.h"
#include "kernel/graphics.h"
#include "kernel/objects.h"
#include "kernel/records.h"
#include "kernel/symbols.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/grid.h"
#include "platform/controls/list_keys.h"
#include "platform/controls/screen_fit.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/uniform_rows.h"
#include "platform/controls/widget_setup.h"
#include "viewer/pane_listing.h"
#include "viewer/part_groups.h"
#include "viewer/ui/lsrpadif.h"
#include "viewer/ui/lsrvdirs.h"
#include "viewer/ui/name_label.h"

namespace viewer::ui {
namespace {

using controls::Button;
using controls::IndexedName;
using controls::NameWidget;

constexpr char kAppId[] = "KVXLIBSV";
/// The background entries of the colour map; the kernel's colour index of entry n is 32 + n.
constexpr std::int32_t kSchematicBackground = 31;
// The plain entry number indexes tables_.ViewColourMap, while the kernel wants it shifted by 32:
// entry 63 is kernel colour 95, and entry 31 is kernel colour 63. Mixing the two forms would still
// give a plausible number, here 63, but the wrong colour.
constexpr std::int32_t kLayoutBackground = 63;
constexpr std::int32_t kFirstMapIndex = 32;

/// A pane's name box: wide enough for a library's name.
QLabel* PaneLabel(QWidget* parent, const QString& name) {
    QLabel* label = NameLabel(parent, name);
    label->setAutoFillBackground(true);
    label->setMinimumWidth(110);
    return label;
}

}  // namespace

// Builds the widgets and hooks only. The database, the tables and the library folders are read in
// OnLoad, so the panes stay empty until then.
LSRVLIBS::LSRVLIBS(common::ui::ServerContext& context) : ServerMainWindow(context), config_(context.Config) {
    NameWidget(this, "LSRVLIBS", "99625");
    setWindowTitle("Zuzud32 - Library Search Sequence");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    runner_ = std::make_unique<common::ui::DialogRunner>(context, this);
    // Both hooks capture the window and do their work when called, so PartLibraryFiles returns the
    // rows the part pane lists at that moment, not those present at construction.
    shared_.OpenInViewer = [this](std::string_view file) { return runner_->OpenInViewer(file); };
    shared_.PartLibraryFiles = [this] { return PaneFiles(kPartPane); };
    BuildWidgets();
}

LSRVLIBS::~LSRVLIBS() = default;

std::string LSRVLIBS::Text(std::string_view defaultText, int id) const {
    return common::GetLocalMessage(defaultText, id);
}

void LSRVLIBS::BuildWidgets() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = NameWidget(new QMenuBar(this), "MenuBar");
    bar->setNativeMenuBar(false);
    BuildMenus(bar);
    layout->setMenuBar(bar);
    // On a small screen or at a large scale the panes scroll rather than push the window off it.
    F_Panes = NameWidget(new QScrollArea(this), "F_Panes");
    F_Panes->setFrameShape(QFrame::NoFrame);
    F_Panes->setWidgetResizable(true);
    auto* panes = new QWidget(F_Panes);
    auto* column = new QVBoxLayout(panes);
    column->setContentsMargins({});
    // The loop number is the pane number used throughout: 0 for parts, 1 for symbols, 2 for
    // packages. It also gives the order from top to bottom.
    for (int pane = 0; pane < 3; ++pane) column->addWidget(BuildPane(pane));
    F_Panes->setWidget(panes);
    layout->addWidget(F_Panes);
}

// Sizes the window as if the scroll area showed its whole content, then lets ScrolledSize settle
// the final size. It runs again whenever a pane's title changes, because the size is fixed and
// would not follow a longer folder by itself.
void LSRVLIBS::FitToScreen() {
    const QSize panes = F_Panes->widget()->sizeHint();
    // Takes the scroll area's own hint out of the window's and puts the full content in. With a
    // window of 700 x 500, a scroll area of 680 x 440 and panes of 720 x 600, the result is 740 x
    // 660.
    QSize wanted = sizeHint() - F_Panes->sizeHint() + panes;
    // Panes narrower than the scroll area's hint would make the difference negative and the window
    // narrower than its own hint, so that hint is the lower limit for the width.
    wanted.setWidth(std::max(sizeHint().width(), wanted.width()));
    setFixedSize(controls::ScrolledSize(*this, wanted));
}

void LSRVLIBS::BuildMenus(QMenuBar* bar) {
    BuildFileMenu(bar);
    BuildSearchMenu(bar);
    BuildPrefixMenu(bar);
    BuildUsageMenu(bar);
    BuildBarCommands(bar);
}

QAction* LSRVLIBS::Item(QMenu* menu, const QString& name, std::string_view text, int id) {
    return controls::MenuItem(menu, name, controls::ToQt(Text(text, id)));
}

void LSRVLIBS::BuildFileMenu(QMenuBar* bar) {
    fileMenu_ = NameWidget(bar->addMenu(controls::ToQt(Text("&File", 9939))), "M_File");
    const std::pair<std::string_view, int> pathTexts[] = {
        {"Dir. for &Part Libs", 1271}, {"Dir. for &Symbol Libs", 1273}, {"Dir. for Pac&kage Libs", 1272}};
    // The menu index doubles as the pane number: ClickFolders uses it to pick the entry of
    // Config.LibFolders, so these texts must keep the order of the panes.
    for (int p = 0; p < 3; ++p) {
        F_Path[p] = Item(fileMenu_, IndexedName("F_Path", p), pathTexts[p].first, pathTexts[p].second);
        connect(F_Path[p], &QAction::triggered, this, [this, p] { ClickFolders(p); });
    }
    fileMenu_->addSeparator();
    M_ViewPads = Item(fileMenu_, "M_ViewPads", "View Padstack Lib.", 12222);
    M_ViewPads->setCheckable(true);
    connect(M_ViewPads, &QAction::triggered, this, [this] { ClickViewPadstacks(); });
    M_SimList = Item(fileMenu_, "M_SimList", "Simulation Primitive List", 12195);
    connect(M_SimList, &QAction::triggered, this, [this] { ClickSimList(); });
    fileMenu_->addSeparator();
    M_AssEIC = Item(fileMenu_, "M_AssEIC", "&Associate External Index Codes ", 122);
    M_LibDu[0] = Item(fileMenu_, "M_LibDu(0)", "&Create Template Files", 129);
    M_LibDu[1] = Item(fileMenu_, "M_LibDu(1)", "&Update Part Library", 1216);
    connect(M_AssEIC, &QAction::triggered, this, [this] { ClickIndexUpdate(); });
    for (int i = 0; i < 2; ++i)
        connect(M_LibDu[i], &QAction::triggered, this, [this, i] { ClickMassUpdate(i); });
    fileMenu_->addSeparator();
    F_Cancel = Item(fileMenu_, "F_Cancel", "E&xit", 99593);
    connect(F_Cancel, &QAction::triggered, this, [this] { close(); });
}

void LSRVLIBS::BuildSearchMenu(QMenuBar* bar) {
    searchMenu_ = NameWidget(bar->addMenu(controls::ToQt(Text("&Search", 1214))), "M_Search");
    F_DUP[0] = Item(searchMenu_, "F_DUP(0)", "Selected Library", 12183);
    F_DUP[1] = Item(searchMenu_, "F_DUP(1)", "All Libraries", 1239);
    for (int i = 0; i < 2; ++i) {
        F_DUP[i]->setCheckable(true);
        connect(F_DUP[i], &QAction::triggered, this, [this, i] {
            SetHelp(2, i + 1);
            // Qt has already toggled the item when triggered arrives, so clicking the ticked one
            // would leave neither ticked. Setting both states here keeps exactly one scope chosen;
            // setChecked does not emit triggered, so the handlers do not call each other.
            F_DUP[i]->setChecked(true);
            F_DUP[1 - i]->setChecked(false);
        });
    }
    F_DUP[1]->setChecked(true);
    searchMenu_->addSeparator();
    const std::pair<std::string_view, int> kindTexts[] = {
        {"&Part", 9931}, {"&Symbol", 9975}, {"Pac&kage", 1211}};
    for (int p = 0; p < 3; ++p) {
        F_Find[p] = Item(searchMenu_, IndexedName("F_Find", p), kindTexts[p].first, kindTexts[p].second);
        connect(F_Find[p], &QAction::triggered, this, [this, p] { ClickFind(p); });
    }
}

void LSRVLIBS::BuildPrefixMenu(QMenuBar* bar) {
    prefixMenu_ = NameWidget(bar->addMenu(controls::ToQt(Text("&Prefix", 1212))), "M_Prefix");
    F_PrfxD = Item(prefixMenu_, "F_PrfxD", "View &Parts [all]", 12215);
    F_PrfxS = Item(prefixMenu_, "F_PrfxS", "View &Symbols [all]", 12217);
    F_PrfxL = Item(prefixMenu_, "F_PrfxL", "View Pac&kages [all]", 12216);
    connect(F_PrfxD, &QAction::triggered, this, [this] { ClickPrefix(kPartPane); });
    connect(F_PrfxS, &QAction::triggered, this, [this] { ClickPrefix(kSymbolPane); });
    connect(F_PrfxL, &QAction::triggered, this, [this] { ClickPrefix(kPackagePane); });
}

void LSRVLIBS::BuildUsageMenu(QMenuBar* bar) {
    usageMenu_ = NameWidget(bar->addMenu(controls::ToQt(Text("&Usage", 1217))), "M_Usage");
    M_SLib[0] = Item(usageMenu_, "M_SLib(0)", "Selected Library", 12183);
    M_SLib[1] = Item(usageMenu_, "M_SLib(1)", "All Libraries", 1239);
    for (int i = 0; i < 2; ++i) {
        M_SLib[i]->setCheckable(true);
        connect(M_SLib[i], &QAction::triggered, this, [this, i] {
            SetHelp(4, i + 1);
            M_SLib[i]->setChecked(true);
            M_SLib[1 - i]->setChecked(false);
        });
    }
    // The usage scan starts out on the selected library, whereas the search menu starts out on all
    // libraries.
    M_SLib[0]->setChecked(true);
    usageMenu_->addSeparator();
    M_USG[0] = Item(usageMenu_, "M_USG(0)", "&Symbol", 9975);
    M_USG[1] = Item(usageMenu_, "M_USG(1)", "Pac&kage", 1211);
    for (int i = 0; i < 2; ++i)
        connect(M_USG[i], &QAction::triggered, this, [this, i] {
            // The two scope items take help entries 1 and 2 of this menu, so the kinds follow as 3
            // and 4. The same index, cast to UsageKind, picks the kind to scan for, which ties the
            // order of M_USG to that enumeration.
            SetHelp(4, i + 3);
            ScanUsage(static_cast<UsageKind>(i));
        });
    usageMenu_->addSeparator();
    M_SimCodes = Item(usageMenu_, "M_SimCodes", "Simulation Codes", 12193);
    connect(M_SimCodes, &QAction::triggered, this, [this] { ClickSimCodes(); });
    // The library fix is a maintenance command that the window keeps hidden.
    auto* fixMenu = NameWidget(bar->addMenu(controls::ToQt(Text("Fix", 1299))), "M_FixMenu");
    M_Fix = Item(fixMenu, "M_Fix", "Fix", 1299);
    connect(M_Fix, &QAction::triggered, this, [this] { ClickFix(); });
    M_Fix->setEnabled(false);
    fixMenu->menuAction()->setVisible(false);
    fixMenu->setEnabled(false);
}

void LSRVLIBS::BuildBarCommands(QMenuBar* bar) {
    M_Alias = controls::MenuItem(bar, "M_Alias", controls::ToQt(Text("&Alias Parts", 121)));
    connect(M_Alias, &QAction::triggered, this, [this] { ClickAlias(); });
    M_Help = controls::MenuItem(bar, "M_Help", controls::ToQt(Text("&?Help", 993)));
    connect(M_Help, &QAction::triggered, this, [this] {
        Context().HelpSystem->CallWinHelp(Context().Files.ServerDir + "/KVXLIBSV.HLP", common::kHelpContents,
                                          "Zuzud32");
    });
    // Cancel starts hidden and disabled. Its visibility is also a state that closeEvent reads:
    // while it shows, a refused close is reported to the user.
    M_Cancel = controls::MenuItem(bar, "M_Cancel", controls::ToQt(Text("Cancel", 99388)));
    M_Cancel->setVisible(false);
    M_Cancel->setEnabled(false);
    connect(M_Cancel, &QAction::triggered, this, [this] {
        // Raising the flag is all that happens to the operation here; nothing is unwound in this
        // handler, and the message warns that the results may be partial.
        cancelFlag_ = true;
        Context().Boxes.Show(
            Text("Search Cancelled", 12174) + "\r\n" + Text("Results may not be complete", 12168), "Zuzud32",
            common::kBoxOk);
    });
}

QGroupBox* LSRVLIBS::BuildPane(int pane) {
    const char* captions[][2] = {
        {"Part Libraries: ", "99552"}, {"Symbol Libraries: ", "991158"}, {"Package Libraries: ", "99817"}};
    // F_SelFrame must be set before the column builders run, because each of them takes the frame
    // from there as the parent of its widgets.
    auto* frame = F_SelFrame[pane] =
        NameWidget(new QGroupBox(captions[pane][0], this), IndexedName("F_SelFrame", pane));
    auto* row = new QHBoxLayout(frame);
    row->addLayout(BuildFileColumn(pane));
    row->addLayout(BuildElementColumn(pane));
    // Two builders fill this column in turn: the grid or picture builder adds its own buttons
    // first, then BuildPaneButtons appends the common ones. The order of the calls is the order on
    // screen.
    auto* buttons = new QVBoxLayout;
    if (pane == kPartPane)
        row->addLayout(BuildPartGrid(buttons));
    else
        row->addWidget(BuildPicture(pane, buttons));
    BuildPaneButtons(pane, buttons);
    row->addLayout(buttons);
    return frame;
}

QVBoxLayout* LSRVLIBS::BuildFileColumn(int pane) {
    QGroupBox* frame = F_SelFrame[pane];
    auto* files = new QVBoxLayout;
    F_Lib[pane] = PaneLabel(frame, IndexedName("F_Lib", pane));
    F_Lib[pane]->setFrameShape(QFrame::Box);
    F_Count[pane] = NameWidget(new QLabel(frame), IndexedName("F_Count", pane));
    F_Files[pane] = NameWidget(new controls::FileList(frame), IndexedName("F_Files", pane));
    F_Files[pane]->setMinimumWidth(150);
    F_Files[pane]->setFixedHeight(110);
    connect(F_Files[pane], &controls::FileList::Clicked, this, [this, pane] { ClickFiles(pane); });
    // Mouse and keyboard both end in ClickFiles, so a library chosen either way is listed by the
    // same code.
    controls::ChooseOnKeys(F_Files[pane], [this, pane](int) { ClickFiles(pane); });
    files->addWidget(F_Lib[pane]);
    files->addWidget(F_Count[pane]);
    files->addWidget(F_Files[pane]);
    return files;
}

QVBoxLayout* LSRVLIBS::BuildElementColumn(int pane) {
    QGroupBox* frame = F_SelFrame[pane];
    auto* elements = new QVBoxLayout;
    F_Sname[pane] = PaneLabel(frame, IndexedName("F_Sname", pane));
    F_BrowseList[pane] = NameWidget(new QListWidget(frame), IndexedName("F_BrowseList", pane));
    F_BrowseList[pane]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    controls::UseUniformRows(*F_BrowseList[pane]);  // a library may hold a hundred thousand names
    F_BrowseList[pane]->setMinimumWidth(150);
    F_BrowseList[pane]->setFixedHeight(130);
    connect(F_BrowseList[pane], &QListWidget::itemClicked, this, [this, pane] { ClickElement(pane); });
    // Moving to an element with the arrow keys or by typing its name shows it, as a click does.
    controls::ChooseOnKeys(F_BrowseList[pane], [this, pane](int) { ClickElement(pane); });
    elements->addWidget(F_Sname[pane]);
    elements->addWidget(F_BrowseList[pane]);
    return elements;
}

QVBoxLayout* LSRVLIBS::BuildPartGrid(QVBoxLayout* buttons) {
    QGroupBox* frame = F_SelFrame[kPartPane];
    auto* grid = new QVBoxLayout;
    F_Device = NameWidget(new controls::Grid(frame), "F_Device");
    F_Device->setMinimumWidth(260);
    F_Device->setFixedHeight(130);
    connect(F_Device, &controls::Grid::Clicked, this, [this](int r, int) { ClickPartGrid(r); });
    auto* packageRow = new QHBoxLayout;
    packageRow->addWidget(NameWidget(new QLabel("Package:", frame), "F_PackageLabel", "12113"));
    F_LaySmb = PaneLabel(frame, "F_LaySmb");
    packageRow->addWidget(F_LaySmb, 1);
    grid->addLayout(packageRow);
    grid->addWidget(F_Device);
    F_View = Button(frame, "F_View", "View ", "1957");
    F_EDIT[0] = Button(frame, "F_EDIT(0)", "Edit", "99594");
    buttons->addWidget(F_View);
    buttons->addWidget(F_EDIT[0]);
    connect(F_EDIT[0], &QPushButton::clicked, this, [this] { ClickEdit(kPartPane); });
    connect(F_View, &QPushButton::clicked, this, [this] { ClickView(); });
    return grid;
}

QWidget* LSRVLIBS::BuildPicture(int pane, QVBoxLayout* buttons) {
    QGroupBox* frame = F_SelFrame[pane];
    // Only the symbol and package panes have a picture, so the preview arrays are indexed one
    // lower than the panes: pane 1 uses entry 0 and pane 2 uses entry 1. ViewPicture,
    // previewSlot_, previewName_ and previewLibPath_ all follow this.
    const int i = pane - 1;
    ViewPicture[i] = NameWidget(
        new common::ui::PreviewPicture(common::PreviewKind::LibraryPane, {i == 1 ? 4 : 0, 1, 1}, frame),
        IndexedName("ViewPicture", i));
    ViewPicture[i]->setFixedSize(260, 150);
    // The viewer shows elements whole: the layers the editor last showed do not hide any.
    ViewPicture[i]->SetAllLayers(true);
    if (pane == kSymbolPane) {
        F_EDIT[1] = Button(frame, "F_EDIT(1)", "Edit", "99594");
        buttons->addWidget(F_EDIT[1]);
        connect(F_EDIT[1], &QPushButton::clicked, this, [this] { ClickEdit(kSymbolPane); });
    }
    return ViewPicture[i];
}

void LSRVLIBS::BuildPaneButtons(int pane, QVBoxLayout* buttons) {
    QGroupBox* frame = F_SelFrame[pane];
    F_Move[pane] = Button(frame, IndexedName("F_Move", pane), "Copy", "99491");
    F_Load[pane] = Button(frame, IndexedName("F_Load", pane), "Load", "99844");
    F_Delete[pane] = Button(frame, IndexedName("F_Delete", pane), "Delete", "99521");
    buttons->addWidget(F_Move[pane]);
    buttons->addWidget(F_Load[pane]);
    buttons->addWidget(F_Delete[pane]);
    if (pane == kSymbolPane) {
        F_SimInfo = Button(frame, "F_SimInfo", "Sim.Info", nullptr);
        connect(F_SimInfo, &QPushButton::clicked, this, [this] { ClickSimInfo(); });
        buttons->addWidget(F_SimInfo);
    }
    if (pane == kPackagePane) {
        F_Pinfo = Button(frame, "F_Pinfo", "Info", "99774");
        // The package pane has no buttons of its own before Copy, so position 1 puts Info between
        // Copy and Load. A button added earlier to this pane's column would shift that position.
        buttons->insertWidget(1, F_Pinfo);
        setTabOrder(F_Move[pane], F_Pinfo);  // Tab goes down the buttons as they stand
        connect(F_Pinfo, &QPushButton::clicked, this, [this] { ClickInfo(); });
    }
    buttons->addStretch();
    connect(F_Load[pane], &QPushButton::clicked, this, [this, pane] { ClickLoad(pane); });
    // The help context is set on the press, so it is in place before clicked starts the copy. The
    // pairs are (9, 3) for parts, (10, 2) for symbols and (11, 1) for packages, while padstack
    // mode uses an entry of the File menu instead.
    connect(F_Move[pane], &QPushButton::pressed, this, [this, pane] {
        if (pane == kPackagePane && padstackMode_)
            SetHelp(1, 5, 1, 0);
        else
            SetHelp(pane + 9, pane == 0 ? 3 : (pane == 1 ? 2 : 1));
    });
    connect(F_Move[pane], &QPushButton::clicked, this, [this, pane] { ClickCopy(pane); });
    connect(F_Delete[pane], &QPushButton::clicked, this, [this, pane] { ClickDelete(pane); });
}

// Looks at the hooks in shared_ at the time of the call. A hook filled in after OnLoad has called
// this leaves its command disabled until the next call.
void LSRVLIBS::UpdateCommands() {
    // Commands whose windows the module does not have stay disabled.
    M_AssEIC->setEnabled(static_cast<bool>(shared_.ShowIndexUpdate));
    M_LibDu[0]->setEnabled(static_cast<bool>(shared_.ShowMassUpdate));
    M_LibDu[1]->setEnabled(static_cast<bool>(shared_.ShowMassUpdate));
    F_View->setEnabled(static_cast<bool>(shared_.ShowPinoutView));
    F_EDIT[kPartPane]->setEnabled(static_cast<bool>(shared_.ShowPartUpdate));
    F_EDIT[kSymbolPane]->setEnabled(static_cast<bool>(shared_.ShowSymbolUpdate));
}

// Prepares the window and shows it last; returning false means it was never shown by this call.
// The order matters: the tables must be loaded before ReinitViewer takes the background colours
// from them, and the grid must have its columns before SetupPane resets it.
bool LSRVLIBS::OnLoad() {
    auto& c = Context();
    c.Font = common::ui::SelectUIFont();
    common::ui::LocaliseForm(this, c.Font);
    c.Registry.AP_ReadAppList();
    programTitle_ = Text("Library Viewer", 99832);
    c.Files.ProgramTitle = programTitle_;
    {
        // The guard lives in a block of its own that ends before show(), so the busy cursor does
        // not outlast the loading.
        const common::ui::Hourglass busy;
        if (!common::ui::GetDatabaseInfo(*this)) return false;
        common::GetIniFileName(c.Config, *c.Store);
        common::LoadSysTables(tables_);
        common::GetServerPath(c.Files, c.SeverPathText);
        common::InitUnits(c.UnitSettings, 0);
        c.Help.HelpFile = c.Files.ServerDir + "/KVXLIBSV.HLP";
        SetupPartGrid();
        FitToScreen();
        common::ui::CentreForm(this);
        c.Registry.AP_PublishState(true, -1);
        common::GetLibDir(c.Config, c.Files);
        ReinitViewer();
        // ReinitViewer leaves the panes untouched when the database is closed. Loading is given up
        // only if, besides that, the window is neither loaded nor visible.
        if (!IsLoaded() && !isVisible() && !common::DatabaseIsOpen()) return false;
        // These cursors are held until OnUnload, which hands each one to G_DelCur.
        viewCursors_ = {kernel::G_SelectCur(kernel::kCursorIdle),
                        kernel::G_SelectCur(kernel::kCursorOperation)};
        for (auto* picture : ViewPicture) picture->SetCursorKind(kernel::kCursorIdle);
        UpdateCommands();
    }
    common::ui::InstallHelpKeys(this, c.Help);
    show();
    c.Registry.AP_PublishState(true, 0);
    c.Help.SetHelpContext(0, 0, 0, 0, common::ReadAutomaticHelpFlag());
    return true;
}

// Raises the cancel flag before anything else is taken down, then closes the dependent windows
// while the state they share with this one still exists, and only then empties the read slots and
// gives up the cursors.
void LSRVLIBS::OnUnload() {
    cancelFlag_ = true;
    ClosePadWindow();
    if (padInfo_) padInfo_->close();
    // The external index window stands apart from this one, on the viewer's state: it goes first.
    if (shared_.CloseIndexUpdate) shared_.CloseIndexUpdate();
    ClearReadSlots();
    // Storing the result of G_DelCur overwrites the old handle, so the array does not keep a
    // deleted cursor.
    for (auto& cursor : viewCursors_) cursor = kernel::G_DelCur(cursor);
}

// Returns false when no scan runs, so the caller has nothing to wait for. Otherwise it only sets
// flags, and the scan is still on the stack when this returns true. Hiding Cancel also makes
// closeEvent refuse a further close without a message.
bool LSRVLIBS::StopRunningOperation() {
    if (!scanRunning_) return false;
    cancelFlag_ = true;
    hostClosing_ = true;
    M_Cancel->setVisible(false);
    return true;
}

// Closing is refused while a scan runs, because the scan still uses this window's lists and
// members. The user gets a message only while Cancel is visible, that is, not after
// StopRunningOperation has hidden it.
void LSRVLIBS::closeEvent(QCloseEvent* event) {
    if (scanRunning_) {
        // The user's close waits for the scan; the host's "EX" stops it and closes once it has
        // unwound.
        event->ignore();
        if (M_Cancel->isVisible()) Context().FileIo.ShowLibError(2, "");
        return;
    }
    ServerMainWindow::closeEvent(event);
}

bool LSRVLIBS::OnVerb(const std::string& verb, const common::TokenList& fields) {
    (void)fields;
    // Only "UP" has an effect here, and the other verbs are still answered with true. During a
    // scan the request is just noted, since ReinitViewer would clear the lists and read slots in
    // the middle of it.
    if (verb != "UP") return true;
    if (scanRunning_)
        upPending_ = true;  // the scan's end re-reads the settings
    else
        ReinitViewer();
    return true;
}

void LSRVLIBS::ClickIndexUpdate() {
    if (!shared_.ShowIndexUpdate) return;
    ClosePadWindow();
    shared_.ShowIndexUpdate();
    SetHelp(1, 6);
}

void LSRVLIBS::ClickMassUpdate(int index) {
    if (!shared_.ShowMassUpdate) return;
    if (Context().Registry.AP_CheckOthersBusy(false).Busy) return;
    SetHelp(1, index + 7);
    // Index 0 opens the window for creating templates and index 1 for updating the library. The
    // mode is set before the call because one hook serves both commands.
    shared_.TemplateMode = index == 0;
    shared_.ShowMassUpdate();
}

void LSRVLIBS::SetHelp(std::int32_t menu, std::int32_t submenu, std::int32_t tool, std::int32_t subtool) {
    Context().Help.SetHelpContext(menu, submenu, tool, subtool, common::ReadAutomaticHelpFlag());
}

void LSRVLIBS::PublishBusy(bool busy) {
    Context().Registry.AP_PublishState(true, busy ? -1 : 0);
}

// Starts the panes afresh from the current settings, dropping the chosen libraries and elements.
// With the database closed it asks for the database information and returns, leaving the panes as
// they were.
void LSRVLIBS::ReinitViewer() {
    auto& c = Context();
    setWindowTitle(controls::ToQt(Text("Zuzud32 - Library Viewer", 1282)));
    if (!common::DatabaseIsOpen()) {
        (void)common::ui::GetDatabaseInfo(*this);
        return;
    }
    F_Pinfo->setVisible(true);
    for (int pane = 0; pane < 3; ++pane) SetupPane(pane);
    // The entry number is shifted for the kernel but used unshifted for the table: kernel colour
    // 95 takes the colour of entry 63 here, and kernel colour 63 takes that of entry 31 below.
    ViewPicture[1]->SetBackgroundColour(
        kFirstMapIndex + kLayoutBackground,
        static_cast<std::uint32_t>(tables_.ViewColourMap[kLayoutBackground].Colour));
    ViewPicture[0]->SetBackgroundColour(
        kFirstMapIndex + kSchematicBackground,
        static_cast<std::uint32_t>(tables_.ViewColourMap[kSchematicBackground].Colour));
    selectName_.clear();
    ClearReadSlots();
    common::ReadLibLists(c.Config, c.Files);
}

// Empties the pictures along with the kernel slots they draw from, so that no picture refers to an
// emptied slot. previewName_ and previewLibPath_ are kept on purpose: RereadPreviews needs them to
// load the same elements again.
void LSRVLIBS::ClearReadSlots() {
    for (int i = 0; i < 2; ++i) {
        ViewPicture[i]->Clear();
        previewSlot_[i] = 0;
    }
    // The qualification is needed: inside the class the plain name means this method, which would
    // then call itself without end.
    viewer::ClearReadSlots();
}

std::filesystem::path LSRVLIBS::PaneFolderPath(int pane) const {
    return PaneFolder(config_.LibFolders[static_cast<std::size_t>(pane)]);
}

// The files come in row order, so an index that FindLibFile returns for this vector is also the
// row to select in ShowInPane.
std::vector<std::filesystem::path> LSRVLIBS::PaneFiles(int pane) const {
    std::vector<std::filesystem::path> files;
    for (int r = 0; r < F_Files[pane]->count(); ++r) files.push_back(F_Files[pane]->FileAt(r));
    return files;
}

// Points the pane at its configured folder and forgets the library and element it showed. The
// caption and the file pattern depend on padstackMode_, so a change of mode must be made before
// this call. The caller also has to restore the other panes' previews if it emptied the read
// slots.
void LSRVLIBS::SetupPane(int pane) {
    auto& c = Context();
    const std::string captions[] = {
        Text("Part Libs:", 99552), Text("Symbol Libs:", 991158),
        padstackMode_ ? Text("Padstack Libs:", 12154) : Text("Package libs:", 99817)};
    F_SelFrame[pane]->setTitle(controls::ToQt(captions[pane] + " ") +
                               controls::PathToQt(c.Config.LibFolders[static_cast<std::size_t>(pane)]));
    // A longer folder widens the pane, and the window with it.
    FitToScreen();
    const std::filesystem::path folder = PaneFolderPath(pane);
    F_Lib[pane]->clear();
    F_Count[pane]->clear();
    F_Sname[pane]->clear();
    F_BrowseList[pane]->clear();
    if (pane == kPartPane) {
        F_LaySmb->clear();
        ResetPartGrid();
        shared_.CurPartName.clear();
        shared_.PartLibPath.clear();
    } else {
        const int i = pane - 1;
        previewName_[i].clear();
        previewLibPath_[i].clear();
        previewSlot_[i] = 0;
        ViewPicture[i]->Clear();
    }
    F_Files[pane]->SetPattern("*.");
    // SetPath gives a value that tests true when it fails. The pane's real pattern is set only
    // after success, so a failed folder keeps the provisional one.
    if (F_Files[pane]->SetPath(folder)) {
        // A folder that vanished leaves the pane empty; one that is there but can't be listed, such
        // as a loop of links, says so, once for the panes that share it.
        std::error_code ignored;
        if (std::filesystem::symlink_status(folder, ignored).type() !=
                std::filesystem::file_type::not_found &&
            folder != unreadableFolder_)
            c.FileIo.ShowReadError(base::PathForMessage(folder));
        // With one unreadable folder set for all panes, the first pane reports it and the next two
        // find it here and stay silent.
        unreadableFolder_ = folder;
        return;
    }
    // A folder that opens resets the memory, so the same unreadable folder is reported again if it
    // is met later.
    unreadableFolder_.clear();
    F_Files[pane]->SetPattern(PanePattern(pane, padstackMode_));
    // The simulation models come from the symbol folder, so the table is rebuilt only when that
    // pane is set up.
    if (pane == kSymbolPane) shared_.SimModels = common::BuildSimModelTable(c.FileIo, folder);
}

// With no current row the name becomes empty, and ListLibrary then clears the pane and stops.
void LSRVLIBS::ClickFiles(int pane) {
    const int row = F_Files[pane]->currentRow();
    F_Lib[pane]->setText(row >= 0 ? F_Files[pane]->item(row)->text() : QString());
    ListLibrary(pane);
}

// Forgets the old element first, then reads the names, stores the library's path and shows the
// first element. Every early return therefore leaves the pane without an element, not with one
// from the previous library.
void LSRVLIBS::ListLibrary(int pane) {
    auto& c = Context();
    // The library's name is the file system's own (UTF-8); only the entries are in the code page.
    const std::filesystem::path file = controls::PathFromQt(F_Lib[pane]->text());
    F_BrowseList[pane]->clear();
    // An empty or unreadable library also forgets the element the pane showed, so that no command
    // acts on the previous library's element.
    F_Sname[pane]->clear();
    if (pane == kPartPane) {
        shared_.CurPartName.clear();
    } else {
        const int i = pane - 1;
        previewName_[i].clear();
        previewSlot_[i] = 0;
        previewLibPath_[i].clear();
        ViewPicture[i]->Clear();
    }
    if (file.string().find_first_not_of(' ') == std::string::npos) return;
    const std::filesystem::path library = PaneFolderPath(pane) / file;
    c.Files.CurrentFile = library.string();
    std::optional<PaneNames> names;
    {
        const common::ui::Hourglass busy;
        // The wanted name is handed to the listing, not looked up in the list afterwards. Row 0 is
        // what gets selected below, so the listing decides which element is shown.
        names = ListPaneNames(library, pane, panePattern_[static_cast<std::size_t>(pane)], selectName_);
    }
    // No value means that the library could not be read; an empty list of names is a valid library
    // with nothing to show and passes on without a message.
    if (!names) {
        if (pane == kPartPane) shared_.PartLibPath.clear();
        // A damaged library, such as one cut short, is not shown as an empty one.
        c.FileIo.ShowReadError(base::PathForMessage(library));
        return;
    }
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(names->Names.size()));
    for (const auto& name : names->Names) labels.push_back(controls::ToQt(name));
    controls::AddUniformRows(*F_BrowseList[pane], labels);
    F_Count[pane]->setText(controls::ToQt(base::WholeNumberText(static_cast<long long>(names->Names.size())) +
                                          Text(" item(s)", 99791)));
    // The path has to be stored before ClickElement runs: it loads from this path, and for symbols
    // and packages it returns at once while the path is empty.
    if (pane == kPartPane)
        shared_.PartLibPath = library.string();
    else
        previewLibPath_[static_cast<std::size_t>(pane - 1)] = library.string();
    if (!names->Names.empty()) {
        F_BrowseList[pane]->setCurrentRow(0);
        ClickElement(pane);
    }
    // The wanted name serves one listing only. The early returns above do not reach this line,
    // which is why ShowInPane clears it as well.
    selectName_.clear();
}

// Shows the current element of a pane. A part goes to ListPartGroups, which may in turn change the
// other two panes; a symbol or package is loaded into its own fixed slot and drawn. A blank name
// only clears the label.
void LSRVLIBS::ClickElement(int pane) {
    QListWidgetItem* current = F_BrowseList[pane]->currentItem();
    const std::string name = current ? controls::FromQt(current->text()) : std::string();
    F_Sname[pane]->setText(controls::ToQt(name));
    if (name.find_first_not_of(' ') == std::string::npos) return;
    if (pane == kPartPane) {
        if (!F_Lib[0]->text().isEmpty()) {
            shared_.CurPartName = name;
            ListPartGroups();
        }
        return;
    }
    const int i = pane - 1;
    if (previewLibPath_[i].empty()) return;
    {
        const common::ui::Hourglass busy;
        previewSlot_[i] = i == 0 ? kSymbolSlot : kPackageSlot;
        // ShowPreview takes its slot, name and library from these members, so they are set before
        // the call. On failure the name is dropped too, otherwise RereadPreviews would try the
        // same element again.
        previewName_[i] = name;
        if (!ShowPreview(i)) {
            previewSlot_[i] = 0;
            previewName_[i].clear();
        }
        // A failed load stores 0 here, so the other windows see that there is no current element.
        shared_.CurElementSlot = previewSlot_[i];
    }
    // The pad window belongs to the package shown before, so an open one is closed and built again
    // for the new package. The flag is tested first because ClosePadWindow clears it.
    if (pane == kPackagePane && shared_.PadInfoShown) {
        ClosePadWindow();
        ShowPadWindow();
    }
}

void LSRVLIBS::SetupPartGrid() {
    auto& model = F_Device->Model();
    model.SetHeading(true);
    model.SetCols(2);
    model.SetColWidth(0, 900);
    model.SetColWidth(1, 3000);
    model.SetColAlign(0, controls::CellAlign::Centre);
    model.SetColAlign(1, controls::CellAlign::Left);
    ResetPartGrid();
}

// Leaves the heading and one blank row. That blank row is why ClickPartGrid(1) is valid even for a
// part without any groups.
void LSRVLIBS::ResetPartGrid() {
    auto& model = F_Device->Model();
    model.SetRows(2);
    model.setCell(0, 0, Text("Group", 99732));
    model.setCell(0, 1, Text("Symbol", 991150));
    model.setCell(1, 0, "");
    model.setCell(1, 1, "");
    F_Device->Refresh();
}

// Loads the current part and fills the grid from its groups. The read slots are emptied first,
// which also blanks both previews; selecting the first group then loads the package and symbol it
// finds, and RereadPreviews brings back what is still missing. On failure it reports the part and
// returns before the grid is filled.
bool LSRVLIBS::ListPartGroups() {
    auto& c = Context();
    ResetPartGrid();
    ClearReadSlots();
    F_Sname[0]->clear();
    F_LaySmb->clear();
    shared_.GroupPackageName.clear();
    shared_.GroupSymbolName.clear();
    kernel::DeviceId slot = kPartSlot;
    if (!common::LoadDevFromLib(slot, shared_.PartLibPath, shared_.CurPartName)) {
        c.FileIo.ShowLibError(15, shared_.CurPartName);
        return false;
    }
    const auto groups = ReadPartGroups(kPartSlot);
    if (!groups) {
        c.FileIo.ShowLibError(14, shared_.CurPartName);
        return false;
    }
    shared_.CurElementSlot = kPartSlot;
    F_Sname[0]->setText(controls::ToQt(shared_.CurPartName));
    F_LaySmb->setText(controls::ToQt(groups->Package));
    shared_.GroupPackageName = groups->Package;
    auto& model = F_Device->Model();
    // One row more than there are symbols, for the heading: three symbols give four rows, with
    // groups 1 to 3 in rows 1 to 3. Without symbols the blank row from ResetPartGrid stays.
    if (!groups->Symbols.empty()) model.SetRows(static_cast<int>(groups->Symbols.size()) + 1);
    for (std::size_t g = 0; g < groups->Symbols.size(); ++g) {
        const int row = static_cast<int>(g) + 1;
        model.setCell(row, 0, base::WholeNumberText(row));
        model.setCell(row, 1, groups->Symbols[g]);
    }
    F_Device->Refresh();
    ClickPartGrid(1);
    // Covers the panes that the first group did not refresh, for example when no listed library
    // holds its package: the pane still names its earlier element and gets that picture back.
    RereadPreviews();
    return true;
}

// Selects a group and brings its package and symbol up in their panes. The heading row and rows
// past the end are ignored.
void LSRVLIBS::ClickPartGrid(int row) {
    auto& model = F_Device->Model();
    if (row < 1 || row >= model.Rows()) return;
    gridRow_ = row;
    model.SetCurrent(row, 1);
    model.SetSelection({row, 0, row, 1});
    F_Device->Refresh();
    const std::string symbol = model.cell(row, 1);
    // A row without a symbol ends here, before the package is looked up, so both other panes stay
    // as they are.
    if (symbol.empty()) {
        shared_.GroupSymbolName.clear();
        model.SetCurrent(row, 0);
        return;
    }
    shared_.GroupSymbolName = symbol;
    const common::ui::Hourglass busy;
    const std::string package = shared_.GroupPackageName;
    // Each name is searched for in the files its pane lists now. One that is not found leaves its
    // pane unchanged and does not stop the search for the other.
    if (const auto index = FindLibFile(PaneFiles(kPackagePane), kPackagePane, package))
        ShowInPane(kPackagePane, *index, package);
    if (const auto index = FindLibFile(PaneFiles(kSymbolPane), kSymbolPane, symbol))
        ShowInPane(kSymbolPane, *index, symbol);
}

void LSRVLIBS::ShowInPane(int pane, std::size_t fileIndex, const std::string& name) {
    selectName_ = name;
    {
        // Blocking the signals keeps the change of row from reaching the connected handlers; the
        // call to ClickFiles below lists the library, once.
        const QSignalBlocker block(F_Files[pane]);
        F_Files[pane]->setCurrentRow(static_cast<int>(fileIndex));
    }
    ClickFiles(pane);
    selectName_.clear();
}

// Loads the element named by previewName_ from previewLibPath_ into the slot in previewSlot_, and
// draws it. The caller sets all three beforehand; slot 0 stands for no element and counts as a
// failure.
bool LSRVLIBS::ShowPreview(int i) {
    auto& c = Context();
    const auto index = static_cast<std::size_t>(i);
    F_Sname[i + 1]->clear();
    ViewPicture[i]->Clear();
    kernel::SymbolId slot = previewSlot_[index];
    // The first test skips the load when no slot is set. The slot is tested again afterwards
    // because the load may report success and still leave it at 0.
    if (slot == 0 || !common::LoadSymFromLib(slot, previewLibPath_[index], previewName_[index]) ||
        slot == 0) {
        previewSlot_[index] = 0;
        c.FileIo.ShowLibError(5, previewName_[index]);
        return false;
    }
    previewSlot_[index] = slot;
    F_Sname[i + 1]->setText(controls::ToQt(previewName_[index]));
    RepaintPreview(i);
    return true;
}

void LSRVLIBS::RepaintPreview(int i) {
    auto* picture = ViewPicture[i];
    // Only the package picture in padstack mode gets the hole drawn over it. The other branch sets
    // empty marks, since those of an earlier padstack would otherwise remain after the mode
    // changes.
    if (i == 1 && padstackMode_)
        picture->SetMarks([this] { DrawHole(); });
    else
        picture->SetMarks({});
    picture->ShowSymbol(previewSlot_[static_cast<std::size_t>(i)]);
}

// Draws the hole of the padstack shown as a circle around the origin. It takes the first object of
// the symbol's padstack map, and draws nothing if there is none or it can't be read.
void LSRVLIBS::DrawHole() {
    const kernel::SymbolId slot = previewSlot_[1];
    const kernel::Map map = kernel::S_SymbolPadStackMap(slot);
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    const kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0);
    kernel::PadStackRec hole;
    if (!key || kernel::S_ReadPadStack(kernel::OM_Object(map, key), hole) == 0) return;
    // Dividing by 2.0 keeps the half that an integer division would lose, and the rounding settles
    // it to the even neighbour: a diameter of 27 gives 13.5 and a radius of 14, while 25 gives
    // 12.5 and 12. A diameter of 1 ends as 0 and is not drawn.
    const std::int32_t r = base::RoundHalfEven<std::int32_t>(hole.HoleDiameter / 2.0).value_or(0);
    if (r <= 0) return;
    kernel::G_SetDrawMode(4);
    kernel::G_SetStyle(16);
    kernel::G_SetColor(15);
    kernel::G_SetWidth(1);
    kernel::G_Circle(0, 0, r);
}

void LSRVLIBS::RereadPreviews() {
    // The read slots were emptied under the previews: each pane that still names an element reads
    // it again, so that its name and its picture agree.
    for (int i = 0; i < 2; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A slot other than 0 is still loaded and needs no second read. An empty name or path
        // means that the pane shows no element, as after SetupPane.
        if (previewSlot_[index] != 0 || previewName_[index].empty() || previewLibPath_[index].empty())
            continue;
        previewSlot_[index] = i == 0 ? kSymbolSlot : kPackageSlot;
        if (!ShowPreview(i)) {
            previewName_[index].clear();
            F_Sname[i + 1]->clear();
        }
    }
}

// Lets the user change the folder of one pane, or of all three. Cancelling the dialog changes
// neither the folders nor the remembered choice to change all.
void LSRVLIBS::ClickFolders(int pane) {
    auto& c = Context();
    SetHelp(1, pane + 1);
    LSRVDIRS dialog(c, this, c.Config.LibFolders[static_cast<std::size_t>(pane)], folderChangeAll_);
    runner_->ShowDialog(dialog);
    if (!dialog.Accepted()) return;
    folderChangeAll_ = dialog.ChangeAll();
    if (folderChangeAll_)
        c.Config.LibFolders.fill(dialog.Folder());
    else
        c.Config.LibFolders[static_cast<std::size_t>(pane)] = dialog.Folder();
    // The read slots are emptied for both pictures, even if only one pane moves. SetupPane then
    // clears the names of the panes that changed, so RereadPreviews restores just the others:
    // after a new package folder, the symbol comes back and the package does not.
    ClearReadSlots();
    for (int p = 0; p < 3; ++p)
        if (folderChangeAll_ || p == pane) SetupPane(p);
    RereadPreviews();
}

void LSRVLIBS::ClickViewPadstacks() {
    auto& c = Context();
    // The mode changes before the calls below because EnableForMode and SetupPane both read it,
    // the latter for the caption and the file pattern.
    padstackMode_ = !padstackMode_;
    if (padstackMode_)
        SetHelp(1, 4);
    else
        c.Help.CloseHelp();
    ClosePadWindow();
    shared_.SchematicViewFlag = 0;
    F_Pinfo->setVisible(true);
    // Qt toggles the item itself when it is clicked; setting it from padstackMode_ keeps the tick
    // and the mode in step however the method is reached.
    M_ViewPads->setChecked(padstackMode_);
    ClearReadSlots();
    EnableForMode();
    SetupPane(kPackagePane);
    RereadPreviews();
}

// Padstack mode leaves only the package pane in use, so the part and symbol panes, the search and
// prefix menus and the package usage scan are disabled, and the package pane's Load button is
// hidden.
void LSRVLIBS::EnableForMode() {
    const bool packages = !padstackMode_;
    F_SelFrame[0]->setEnabled(packages);
    F_SelFrame[1]->setEnabled(packages);
    M_USG[1]->setEnabled(packages);
    prefixMenu_->setEnabled(packages);
    searchMenu_->setEnabled(packages);
    F_Load[2]->setVisible(packages);
}

// Goes by the selection, not the current row, as several elements can be selected at once. The
// names come in list order, without empty ones.
std::vector<std::string> LSRVLIBS::SelectedNames(int pane) const {
    std::vector<std::string> names;
    for (int r = 0; r < F_BrowseList[pane]->count(); ++r) {
        QListWidgetItem* item = F_BrowseList[pane]->item(r);
        if (!item->isSelected()) continue;
        std::string name = controls::FromQt(item->text());
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

void LSRVLIBS::ShowPadWindow() {
    auto& c = Context();
    padWindow_ = new LSRPADIF(c, shared_, *this, padInfo_);
    // Qt deletes the window once it has closed, so each call here creates a new one.
    padWindow_->setAttribute(Qt::WA_DeleteOnClose);
    padWindow_->show();
    padWindow_->raise();
    shared_.PadInfoShown = true;
}

// Clears the flag even when no window is open. Code that means to reopen the window must read
// PadInfoShown before calling this.
void LSRVLIBS::ClosePadWindow() {
    if (padWindow_) padWindow_->Unload();
    shared_.PadInfoShown = false;
}

}  // namespace viewer::ui
