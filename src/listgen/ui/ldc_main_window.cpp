/*
 * Builds and drives a window that lists library files by kind. The constructor only creates the
 * widgets; OnLoad fills them, after the database check has passed. A mode click goes into
 * options_, from which the file list and the option boxes are then refreshed, while the folder
 * mode swaps the list panel for one that edits the library folders in the shared configuration.
 * MakeRequest gathers options, rows and name lists into one request for a run. While runActive_ is
 * set, closing or unloading asks that run to stop first.
 */
#include "listgen/ui/ldc_main_window.h"

#include "common/ui/hourglass.h"
#include "listgen/whole_list.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/configuration.h"
#include "common/help_context.h"
#include "common/localisation.h"
#include "common/ui/database_check.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/folder_listing.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/widget_setup.h"

namespace listgen::ui {
namespace {

using controls::Button;
using controls::IndexedName;
using controls::NameWidget;

// sizePolicy() returns a copy, so the changed policy has to be set back on the widget to take
// effect.
void KeepRoomWhenHidden(QWidget* widget) {
    QSizePolicy keepRoom = widget->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(keepRoom);
}

constexpr char kAppId[] = "KVXLIBDC";
// Indexed by ListKind, in the same order as LibFolders and the F_Chg boxes: part, symbol, package.
// A change of order has to be made in all of them.
constexpr const char* kKindPatterns[] = {"*.PART", "*.SYMBOL", "*.PACKAGE"};

// Gives bare file names without their folder. The error code stays in here, so callers receive
// just the names.
std::vector<std::string> FileNames(const std::filesystem::path& folder, const char* pattern) {
    std::vector<std::string> names;
    std::error_code error;  // a missing folder lists nothing
    for (const auto& file : controls::ListFiles(folder, pattern, error))
        names.push_back(file.filename().string());
    return names;
}

}  // namespace

// Holds references to the context's configuration and prompts, so both must outlive the window,
// and the Prompts pointer must not be null.
LDCMAIN::LDCMAIN(common::ui::ServerContext& context)
    : ServerMainWindow(context), config_(context.Config), prompts_(*context.Prompts) {
    NameWidget(this, "LDCMAIN", "3125");
    setWindowTitle("Zuzud32 - Library List Generator");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildWidgets();
}

LDCMAIN::~LDCMAIN() = default;

void LDCMAIN::BuildWidgets() {
    auto* layout = new QVBoxLayout(this);
    F_OptPan = NameWidget(new QFrame(this), "F_OptPan");
    auto* modes = new QHBoxLayout(F_OptPan);
    modes->setContentsMargins(0, 0, 0, 0);
    const char* modeTexts[][2] = {
        {"Set Directory", "3158"}, {"Part", "99547"}, {"Symbol", "991157"}, {"Package", "99816"}};
    for (int i = 0; i < 4; ++i) {
        // The shared parent F_OptPan makes the four radio buttons exclude one another.
        F_Mopt[i] = NameWidget(new QRadioButton(modeTexts[i][0], F_OptPan), IndexedName("F_Mopt", i),
                               modeTexts[i][1]);
        modes->addWidget(F_Mopt[i]);
        // Qt emits clicked for a user's click but not for setChecked, so code that checks a mode
        // itself must also call ClickMode.
        connect(F_Mopt[i], &QRadioButton::clicked, this, [this, i] { ClickMode(i); });
    }
    layout->addWidget(F_OptPan);
    layout->addWidget(F_Prn = BuildListPanel());
    layout->addWidget(F_Path = BuildFolderPanel());
    F_Path->hide();
    // Holds the window at its layout's size hint: it follows when one panel replaces the other,
    // but the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The Build calls set the members that the grid then places, so they must run before the addWidget
// lines.
QFrame* LDCMAIN::BuildListPanel() {
    auto* panel = NameWidget(new QFrame(this), "F_Prn");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    BuildSelection(panel);
    BuildFormatOptions(panel);
    BuildFileList(panel);
    BuildProgress(panel);
    QHBoxLayout* buttons = BuildButtons(panel);
    grid->addWidget(F_PrS, 0, 0);
    grid->addWidget(F_PrfO, 1, 0);
    // Spans rows 0 and 1, so the file list stands beside both option groups.
    grid->addWidget(F_Fflst, 0, 1, 2, 1);
    grid->addWidget(F_FrPrv, 2, 0, 1, 2);
    grid->addLayout(buttons, 3, 0, 1, 2);
    return panel;
}

void LDCMAIN::BuildSelection(QWidget* panel) {
    F_PrS = NameWidget(new QGroupBox("Print Selection", panel), "F_PrS", "3152");
    auto* selection = new QVBoxLayout(F_PrS);
    const char* selTexts[][2] = {{"All Files", "3111"}, {"Selected File(s)", "3157"}};
    for (int i = 0; i < 2; ++i) {
        F_Sel[i] =
            NameWidget(new QRadioButton(selTexts[i][0], F_PrS), IndexedName("F_Sel", i), selTexts[i][1]);
        selection->addWidget(F_Sel[i]);
        connect(F_Sel[i], &QRadioButton::clicked, this, [this, i] { ClickSelection(i); });
    }
}

void LDCMAIN::BuildFormatOptions(QWidget* panel) {
    F_PrfO = NameWidget(new QGroupBox("Print Format Options", panel), "F_PrfO", "3151");
    auto* formats = new QVBoxLayout(F_PrfO);
    for (int i = 0; i < 4; ++i) {
        // Created without a caption because the text depends on the mode; ShowOptions supplies it.
        F_Options[i] = NameWidget(new QCheckBox(F_PrfO), IndexedName("F_Options", i));
        // A box the mode hides keeps its room, so the window keeps its size from mode to mode.
        KeepRoomWhenHidden(F_Options[i]);
        formats->addWidget(F_Options[i]);
        connect(F_Options[i], &QCheckBox::clicked, this, [this, i] { ClickOption(i); });
    }
}

void LDCMAIN::BuildFileList(QWidget* panel) {
    F_Fflst = NameWidget(new QGroupBox("File List", panel), "F_Fflst", "3129");
    auto* files = new QVBoxLayout(F_Fflst);
    F_Files = NameWidget(new controls::FileList(F_Fflst), "F_Files");
    // Several rows may be selected at once; MakeRequest passes on the state of each.
    F_Files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    F_FPath = NameWidget(new QLabel(F_Fflst), "F_FPath");
    // Without this QLabel would guess the format and could take characters in a folder name for
    // markup.
    F_FPath->setTextFormat(Qt::PlainText);
    files->addWidget(F_Files);
    files->addWidget(F_FPath);
}

void LDCMAIN::BuildProgress(QWidget* panel) {
    F_FrPrv = NameWidget(new QGroupBox(panel), "F_FrPrv", "991075");
    auto* progress = new QVBoxLayout(F_FrPrv);
    F_Stat = NameWidget(new QProgressBar(F_FrPrv), "F_Stat");
    F_Stat->setRange(0, 100);
    // The bar's room is kept while it is hidden, so that the buttons stay where the pointer is.
    KeepRoomWhenHidden(F_Stat);
    F_Stat->hide();
    progress->addWidget(F_Stat);
}

// The returned layout has no parent yet; BuildListPanel gives it an owner by adding it to the
// grid.
QHBoxLayout* LDCMAIN::BuildButtons(QWidget* panel) {
    auto* buttons = new QHBoxLayout;
    F_Start = Button(panel, "F_Start", "&Start", "9984");
    F_Print = Button(panel, "F_Print", "&Print", "9965");
    F_Help = Button(panel, "F_Help", "&?Help", "993");
    F_Close = Button(panel, "F_Close", "&Close", "9917");
    for (auto* button : {F_Start, F_Print, F_Help, F_Close}) buttons->addWidget(button);
    connect(F_Start, &QPushButton::clicked, this, [this] { ClickStart(); });
    connect(F_Print, &QPushButton::clicked, this, [this] { ClickPrint(); });
    connect(F_Help, &QPushButton::clicked, this, [this] {
        // The path is put together at the click, not when the button is built, since OnLoad calls
        // GetServerPath only after the constructor has run.
        Context().HelpSystem->CallWinHelp(Context().Files.ServerDir + "/KVXLIBDC.HLP", common::kHelpContents,
                                          "Zuzud32");
    });
    // Goes through closeEvent, so the button is held back by an active run just as the window's
    // own close box is.
    connect(F_Close, &QPushButton::clicked, this, [this] { close(); });
    return buttons;
}

// Picking a drive, a folder or a box changes just these widgets; the configuration is written in
// ClickAccept.
QGroupBox* LDCMAIN::BuildFolderPanel() {
    auto* panel = NameWidget(new QGroupBox(" Path: ", this), "F_Path", "991019");
    auto* layout = new QGridLayout(panel);
    CurPath = NameWidget(new QLineEdit(panel), "CurPath");
    Drive1 = NameWidget(new controls::DriveList(panel), "Drive1");
    Dir1 = NameWidget(new controls::FolderList(panel), "Dir1");
    connect(Drive1, &controls::DriveList::Changed, this, [this] { ChangeDrive(); });
    // The link runs one way: a path typed into CurPath does not move the folder list, and
    // ClickAccept reads CurPath alone.
    connect(Dir1, &controls::FolderList::Changed, this, [this](const std::filesystem::path& folder) {
        CurPath->setText(QString::fromStdString(folder.string()));
    });
    auto* boxes = new QVBoxLayout;
    const char* chgTexts[][2] = {{"Directory for Parts Library", "3121"},
                                 {"Directory for Symbols Library", "3123"},
                                 {"Directory for Packages Library", "3122"}};
    for (int i = 0; i < 3; ++i) {
        F_Chg[i] = NameWidget(new QCheckBox(chgTexts[i][0], panel), IndexedName("F_Chg", i), chgTexts[i][1]);
        boxes->addWidget(F_Chg[i]);
        connect(F_Chg[i], &QCheckBox::clicked, this, [this] {
            // Accept needs at least one ticked box. Clearing the boxes by setChecked does not come
            // through here, so ShowFolderPanel disables the button itself.
            DskAccept->setEnabled(F_Chg[0]->isChecked() || F_Chg[1]->isChecked() || F_Chg[2]->isChecked());
        });
    }
    DskAccept = Button(panel, "DskAccept", "Accept", "99177");
    F_Cancel = Button(panel, "F_Cancel", "Cancel", "99388");
    connect(DskAccept, &QPushButton::clicked, this, [this] { ClickAccept(); });
    connect(F_Cancel, &QPushButton::clicked, this, [this] { ClickCancelFolders(); });
    boxes->addStretch();
    boxes->addWidget(DskAccept);
    boxes->addWidget(F_Cancel);
    layout->addWidget(CurPath, 0, 0);
    layout->addWidget(Drive1, 1, 0);
    layout->addWidget(Dir1, 2, 0);
    layout->addLayout(boxes, 0, 1, 3, 1);
    return panel;
}

// Returns false before show() is reached when the database check fails.
bool LDCMAIN::OnLoad() {
    auto& c = Context();
    c.Font = common::ui::SelectUIFont();
    common::ui::LocaliseForm(this, c.Font);
    c.Registry.AP_ReadAppList();
    ProgramTitle = Text("Library List Generator", 3141);
    c.Files.ProgramTitle = ProgramTitle;
    {
        // Lives to the end of this block, the early return included, and is gone before the window
        // is shown.
        const common::ui::Hourglass busy;
        if (!common::ui::GetDatabaseInfo(*this, common::ui::kListGeneratorTitle)) return false;
        common::GetIniFileName(c.Config, *c.Store);
        common::GetServerPath(c.Files, c.SeverPathText);
        c.Help.HelpFile = c.Files.ServerDir + "/KVXLIBDC.HLP";
        adjustSize();
        common::ui::CentreForm(this);
        // Comes after the database check, so the early return leaves no -1 published; the call
        // after show() replaces it with 0.
        c.Registry.AP_PublishState(true, -1);
        // Must run before ClickMode and ReadLibraryNames, which both read the library folders from
        // the configuration.
        common::GetLibDir(c.Config, c.Files);
        options_ = ListOptions{};
        F_Sel[0]->setChecked(true);
        F_Mopt[1]->setChecked(true);
        // Checking the button emits no clicked signal, so this call is what fills the file list
        // and the option boxes.
        ClickMode(1);
        ReadLibraryNames();
    }
    common::ui::InstallHelpKeys(this, c.Help);
    show();
    c.Registry.AP_PublishState(true, 0);
    c.Help.SetHelpContext(0, 0, 0, 0, common::ReadAutomaticHelpFlag());
    return true;
}

// Fields get whole-number values here: a field "2.5" has the value 2.
common::TokenList LDCMAIN::SplitCommand(std::string_view command) const {
    return UnpackWholeList(command);
}

// Passing true marks the window as leaving, so the unfinished listing is dropped.
void LDCMAIN::OnUnload() {
    if (runActive_) RequestStop(true);
}

// Reads runActive_ again after the request, so it returns true as long as the run has not yet
// unwound.
bool LDCMAIN::StopRunningOperation() {
    if (runActive_) RequestStop(true);
    return runActive_;
}

// During a run the close is only noted and the event ignored, so the window outlives the run.
// RequestStop is called without the leaving flag, so unlike an unload this does not drop the
// unfinished listing.
void LDCMAIN::closeEvent(QCloseEvent* event) {
    if (runActive_) {
        closeAfterRun_ = true;
        RequestStop();  // the run closes the window once it has unwound
        event->ignore();
        return;
    }
    ServerMainWindow::closeEvent(event);
}

const std::array<std::string, 3>& LDCMAIN::LibFolders() const {
    return config_.LibFolders;
}

std::string LDCMAIN::Text(std::string_view defaultText, int id) const {
    return common::GetLocalMessage(defaultText, id);
}

// The folder mode returns early and leaves options_ as it was; the others choose a kind and
// refresh the list panel. Help contexts are one above the index, so mode 1 sets context 2.
void LDCMAIN::ClickMode(int index) {
    auto& c = Context();
    c.Help.SetHelpContext(index + 1, 0, 0, 0, common::ReadAutomaticHelpFlag());
    if (index == ListOptions::kSetDirectory) {
        // The modes stay disabled until ShowListPanel enables them again.
        for (auto* mode : F_Mopt) mode->setEnabled(false);
        ShowFolderPanel();
        return;
    }
    // Has to come first, because Kind() and Boxes() are read from options_ in the two calls that
    // follow.
    options_.ChooseMode(index);
    ShowKindFiles(options_.Kind());
    ShowOptions();
}

void LDCMAIN::ClickOption(int index) {
    options_.SetOption(index, F_Options[index]->isChecked());
}

void LDCMAIN::ClickSelection(int index) {
    options_.ChooseSelection(index);
}

void LDCMAIN::ShowOptions() {
    const auto boxes = options_.Boxes();
    for (int i = 0; i < 4; ++i) {
        F_Options[i]->setVisible(boxes[i].Visible);
        if (boxes[i].Visible) F_Options[i]->setText(base::ToQString(Text(boxes[i].Caption, boxes[i].Id)));
        // Hidden boxes are set too, so all four match options_. setChecked emits no clicked
        // signal, so this does not call back into ClickOption.
        F_Options[i]->setChecked(options_.Option(i));
    }
}

void LDCMAIN::ShowKindFiles(ListKind kind) {
    const std::string& folder = LibFolders()[static_cast<std::size_t>(kind)];
    F_FPath->setText(QString::fromStdString(folder));
    F_Files->SetPattern(kKindPatterns[static_cast<int>(kind)]);
    if (F_Files->SetPath(folder)) F_Files->clear();  // a folder that is not there shows no files
}

// Names of all three kinds are kept, not just those of the kind on show, because every request
// carries all three lists.
void LDCMAIN::ReadLibraryNames() {
    partLibFiles_ = FileNames(LibFolders()[0], kKindPatterns[0]);
    symbolLibFiles_ = FileNames(LibFolders()[1], kKindPatterns[1]);
    packageLibFiles_ = FileNames(LibFolders()[2], kKindPatterns[2]);
}

void LDCMAIN::ShowFolderPanel() {
    F_Prn->hide();
    F_Path->show();
    F_OptPan->setEnabled(false);
    // Ticks from an earlier visit are cleared, so they cannot apply a new path to a folder the
    // user did not choose this time.
    for (auto* box : F_Chg) box->setChecked(false);
    DskAccept->setEnabled(false);
    // The panel starts at the parts folder, whichever kind was on show before.
    const std::filesystem::path folder{LibFolders()[0]};
    CurPath->setText(QString::fromStdString(folder.string()));
    // SetPath gives a true value on failure, so the folder list is visible only when the folder
    // could be read.
    Dir1->setVisible(!Dir1->SetPath(folder));
}

void LDCMAIN::ChangeDrive() {
    const std::filesystem::path root = Drive1->Drive();
    const bool ready = !Dir1->SetPath(root);
    Dir1->setVisible(ready);
    // With the folder list hidden there is nothing to click, so the drive's root is written to the
    // path edit directly.
    if (!ready) CurPath->setText(QString::fromStdString(root.string()));
}

void LDCMAIN::ClickAccept() {
    std::string folder = CurPath->text().toStdString();
    // One trailing slash is removed: "/lib/parts/" becomes "/lib/parts". The size test keeps a
    // lone "/" whole.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // When CheckDir refuses the folder, nothing is stored and the panel stays open with the typed
    // path.
    if (Context().FileIo.CheckDir(folder)) {
        // Every ticked box gets the same folder: with boxes 0 and 2 ticked, parts and packages
        // change and symbols keep theirs.
        for (std::size_t k = 0; k < F_Chg.size(); ++k)
            if (F_Chg[k]->isChecked()) config_.LibFolders[k] = folder;
        // Must follow the loop, since it lists the parts folder from the configuration just
        // written.
        ShowListPanel();
    }
    ReadLibraryNames();
}

void LDCMAIN::ClickCancelFolders() {
    ShowListPanel();
    ReadLibraryNames();
}

// Always comes back in Part mode, whichever kind was chosen before the folder panel opened.
void LDCMAIN::ShowListPanel() {
    F_Path->hide();
    F_Prn->show();
    F_OptPan->setEnabled(true);
    for (auto* mode : F_Mopt) mode->setEnabled(true);
    F_Mopt[1]->setChecked(true);
    ClickMode(1);
}

bool LDCMAIN::CheckSelection() const {
    return !F_Files->selectedItems().isEmpty();
}

ListingRequest LDCMAIN::MakeRequest() const {
    ListingRequest request;
    request.Kind = options_.Kind();
    request.OptionChecked = options_.OptionChecked();
    request.SimCodeColumn = options_.SimCodeColumn();
    request.UsedInColumn = options_.UsedInColumn();
    request.ListAllFiles = options_.ListAllFiles();
    for (std::size_t k = 0; k < 3; ++k) request.LibFolders[k] = LibFolders()[k];
    // Every row is sent with its selected flag, even when all files are to be listed; ListAllFiles
    // travels beside them.
    for (int row = 0; row < F_Files->count(); ++row)
        request.Files.push_back({F_Files->FileAt(row).filename().string(), F_Files->item(row)->isSelected()});
    request.PartLibFiles = partLibFiles_;
    request.SymbolLibFiles = symbolLibFiles_;
    request.PackageLibFiles = packageLibFiles_;
    return request;
}

}  // namespace listgen::ui
