/*
 * Lets the user pick a kind of legacy library, a folder, a file and items in it, then converts the
 * selected items into a new library file. A click in the tree sets the current kind and refreshes
 * the file list; the first matching file is chosen and its item names are read through the legacy
 * kernel. The tree nodes, the kind table and the result lists share one index, the numeric value
 * of LibKind. Convert renews the work databases, asks for the target and hands the tab itself to
 * the conversion as its LibraryPanel, through which the run reads the selection and reports
 * progress, questions and results.
 */
#include "converter/ui/library_tab.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/paths.h"
#include "base/qt_text.h"
#include "common/localisation.h"
#include "common/ui/localise_form.h"
#include "converter/conv_errors.h"
#include "converter/dbase_info.h"
#include "converter/work_databases.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/uniform_rows.h"
#include "platform/controls/widget_setup.h"
#include "platform/legacy16/legacy_library.h"
#include "platform/q32/kernel_file_dialog.h"

namespace converter::ui {
namespace {

// Key is stored in the tree node and compared when it is clicked. Tag goes to the legacy kernel
// when a library is opened, while SaveTitle and Filter serve the Save As dialog.
struct KindRow {
    const char* Key;
    common::Msg Node;
    const char* Pattern;
    std::string_view Tag;
    common::Msg SaveTitle;
    const char* Filter;
};

// The row order is a contract: a row's index is cast to LibKind and back, and also selects the
// result list. A new kind needs its row at the position of its LibKind value, a larger array here
// and in lstResult_, and a case in LibFile16.
const std::array<KindRow, 6> kKinds{{
    {"QDLCHILD",
     {"Device Libraries", 45151},
     "*.qdl",
     kvxkern16to32::kPartLibraryTag,
     {"Save Part Library As", 45159},
     "(*.PART)|*.PART"},
    {"QSLCHILD",
     {"Schematic Libraries", 45152},
     "*.qsl",
     kvxkern16to32::kSymbolLibraryTag,
     {"Save Symbol Library As", 45160},
     "(*.SYMBOL)|*.SYMBOL"},
    {"QLLCHILD",
     {"Layout Libraries", 45153},
     "*.qll",
     kvxkern16to32::kSymbolLibraryTag,
     {"Save Package Library As", 45161},
     "(*.PACKAGE)|*.PACKAGE"},
    {"QPLCHILD",
     {"Padstack Libraries", 45154},
     "*.qpl",
     kvxkern16to32::kSymbolLibraryTag,
     {"Save Padstack Library As", 45162},
     "(*.PADSTACK)|*.PADSTACK"},
    {"SMLCHILD",
     {"Spice Model Libraries", 45155},
     "*.sml",
     kvxkern16to32::kSymbolLibraryTag,
     {"Save SPARAM Library As", 45163},
     "(*.SPARAM)|*.SPARAM"},
    {"MPLCHILD",
     {"Mixed Mode Parameter Libraries", 45156},
     "*.mpl",
     kvxkern16to32::kSymbolLibraryTag,
     {"Save MPARAM Library As", 45164},
     "(*.MPARAM)|*.MPARAM"},
}};

// Does no range check, so the kind must have a row in the table.
const KindRow& RowOf(LibKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char above 127 can have.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The host must supply Help, Close, SetStatus, BeginConversion, EndConversion and Overwrite, since
// they are used without a test; WorkDatabasesReplaced may be left empty. The widgets get parents
// here, so Qt deletes them with the tab.
LibraryTab::LibraryTab(ConversionEngine& engine, controls::Prompts& prompts, LibraryTabHost host,
                       QWidget* parent)
    : QWidget(parent), engine_(engine), prompts_(prompts), host_(std::move(host)) {
    controls::NameWidget(this, "tabLibrary");
    // The window keeps the size that the other tabs ask for; the lists here take what is left.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    treeselec_ = new QTreeWidget(this);
    controls::NameWidget(treeselec_, "Treeselec");
    treeselec_->header()->hide();
    treeselec_->setRootIsDecorated(true);
    top->addWidget(treeselec_, 1);
    top->addWidget(BuildPickers(), 1);
    layout->addLayout(top, 3);

    auto* items = new QHBoxLayout;
    lstKelvo16_ = new QListWidget(this);
    controls::NameWidget(lstKelvo16_, "lstKelvo16");
    lstKelvo16_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    controls::UseUniformRows(*lstKelvo16_);  // one line an item, however many the library holds
    items->addWidget(lstKelvo16_, 1);
    auto* results = new QVBoxLayout;
    auto* resultsLabel = new QLabel("Converted Zuzud32 Libraries", this);
    controls::NameWidget(resultsLabel, "lblResult", "4521");
    results->addWidget(resultsLabel);
    // One list per kind, stacked in the same place with a single one visible. List 0 shows first,
    // in step with kind_ starting as Device.
    for (std::size_t i = 0; i < lstResult_.size(); ++i) {
        lstResult_[i] = new QListWidget(this);
        const std::string name = "lstResult(" + std::to_string(i) + ")";
        controls::NameWidget(lstResult_[i], name.c_str());
        lstResult_[i]->setVisible(i == 0);
        results->addWidget(lstResult_[i]);
    }
    items->addLayout(results, 1);
    layout->addLayout(items, 2);

    lblnItems_ = new QLabel(this);
    controls::NameWidget(lblnItems_, "lblnItems");
    layout->addWidget(lblnItems_);
    prgbar_ = new QProgressBar(this);
    controls::NameWidget(prgbar_, "prgbar");
    prgbar_->setVisible(false);
    layout->addWidget(prgbar_);

    auto* row = new QHBoxLayout;
    cmdConvert_ = controls::Button(this, "cmdConvert", "Convert", "457");
    auto* help = controls::Button(this, "cmdHelp(0)", "Help", "4513");
    cmdClose_ = controls::Button(this, "cmdKelvo16Exit", "Close", "99422");
    row->addWidget(cmdConvert_);
    row->addStretch();
    row->addWidget(help);
    row->addWidget(cmdClose_);
    layout->addLayout(row);

    connect(treeselec_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { ClickNode(node); });
    connect(cmdConvert_, &QPushButton::clicked, this, &LibraryTab::ClickConvert);
    connect(help, &QPushButton::clicked, this, [this] { host_.Help(); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { host_.Close(); });
}

QWidget* LibraryTab::BuildPickers() {
    auto* frame = new QGroupBox("Set Kelvo Library Path", this);
    controls::NameWidget(frame, "frameSourcepath", "4520");
    auto* layout = new QVBoxLayout(frame);
    drvPath_ = new controls::DriveList(frame);
    controls::NameWidget(drvPath_, "drvPath");
    dirPath_ = new controls::FolderList(frame);
    controls::NameWidget(dirPath_, "dirPath");
    filKelvo16_ = new controls::FileList(frame);
    controls::NameWidget(filKelvo16_, "filKelvo16");
    filKelvo16_->SetPattern(RowOf(LibKind::Device).Pattern);
    // Kept equal to the pattern of the file list, so that GetLib can tell a change of kind from a
    // refresh of the same one.
    pattern_ = RowOf(LibKind::Device).Pattern;
    layout->addWidget(drvPath_);
    layout->addWidget(dirPath_, 1);
    layout->addWidget(filKelvo16_, 1);
    connect(drvPath_, &controls::DriveList::Changed, this, [this] {
        // SetPath gives true when the folder can't be opened. Message 53 then shows and the listed
        // items stay as they were.
        if (dirPath_->SetPath(drvPath_->Drive())) {
            ShowConvError(engine_.Boxes, 53, "");
            return;
        }
        ChangeFolder();
    });
    connect(dirPath_, &controls::FolderList::Changed, this, &LibraryTab::ChangeFolder);
    connect(dirPath_, &controls::FolderList::Failed, this, [this] { ShowConvError(engine_.Boxes, 53, ""); });
    connect(filKelvo16_, &controls::FileList::Clicked, this, &LibraryTab::ClickFile);
    return frame;
}

// A refused folder leaves libFolder16_ and the file list unchanged. The path is read back from the
// folder list, so both hold what that list really shows.
void LibraryTab::SetLibFolder(const std::filesystem::path& folder) {
    if (dirPath_->SetPath(folder)) return;
    libFolder16_ = dirPath_->Path();
    (void)filKelvo16_->SetPath(libFolder16_);
}

// Rebuilds the tree from nothing, so it can be called again, for instance to show other texts.
// With FormLoading set, the tree and kind are prepared but no library is opened.
void LibraryTab::Filltree(bool FormLoading) {
    treeselec_->clear();
    auto* root = new QTreeWidgetItem(treeselec_);
    root->setText(0, base::ToQString(common::GetLocalMessage("Library Elements", 45157)));
    // This key matches no row of the kind table, so a click on the root changes nothing.
    root->setData(0, Qt::UserRole, QStringLiteral("LIBNode"));
    for (const KindRow& row : kKinds) {
        auto* node = new QTreeWidgetItem(root);
        node->setText(0, base::ToQString(common::GetLocalMessage(row.Node)));
        node->setData(0, Qt::UserRole, QString::fromLatin1(row.Key));
    }
    root->setExpanded(true);
    ShowResults(LibKind::Device);
    // Must come before GetLib, which ends in ClickFile, and that works on kind_ rather than on a
    // parameter.
    kind_ = LibKind::Device;
    if (!FormLoading) GetLib(LibKind::Device);
    // Moves the highlight without a click signal, so ClickNode does not run and the library is not
    // listed a second time.
    treeselec_->setCurrentItem(root->child(0));
}

// Gives a reference to the field itself: ClickFile writes the chosen name through it and FillList
// reads it back. Mpl leaves the switch and shares the final return, which keeps a return on every
// path.
std::string& LibraryTab::LibFile16(LibKind kind) {
    switch (kind) {
        case LibKind::Device:
            return DevLibFile16;
        case LibKind::Schematic:
            return SchLibFile16;
        case LibKind::Layout:
            return LayLibFile16;
        case LibKind::Padstack:
            return PadLibFile16;
        case LibKind::Sml:
            return SmlLibFile16;
        case LibKind::Mpl:
            break;
    }
    return MplLibFile16;
}

void LibraryTab::ShowResults(LibKind kind) {
    for (std::size_t i = 0; i < lstResult_.size(); ++i)
        lstResult_[i]->setVisible(i == static_cast<std::size_t>(kind));
}

// Finds the row by the key in the node, not by its text, which depends on the language. With
// "QPLCHILD" the match is row 3, so kind_ becomes the LibKind of value 3, result list 3 shows and
// the files are filtered by "*.qpl".
void LibraryTab::ClickNode(QTreeWidgetItem* node) {
    if (!node) return;
    const QString key = node->data(0, Qt::UserRole).toString();
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (key != QLatin1String(kKinds[i].Key)) continue;
        kind_ = static_cast<LibKind>(i);
        ShowResults(kind_);
        GetLib(kind_);
        return;
    }
}

void LibraryTab::GetLib(LibKind kind) {
    (void)filKelvo16_->SetPath(dirPath_->Path());
    const std::string pattern = RowOf(kind).Pattern;
    // Items of another kind must not stay listed when the new pattern finds no file. With the same
    // pattern they are kept here, and FillList replaces them if there is a file to choose.
    if (Upper(pattern_) != Upper(pattern)) lstKelvo16_->clear();
    filKelvo16_->SetPattern(pattern);
    pattern_ = pattern;
    (void)filKelvo16_->SetPath(dirPath_->Path());
    // Selecting the first file lists its items, as a click would.
    if (filKelvo16_->count() == 0) return;
    filKelvo16_->setCurrentRow(0);
    ClickFile(0);
}

// Clears the items first, because they belong to a file of the folder just left and would
// otherwise remain when the new folder has no matching file.
void LibraryTab::ChangeFolder() {
    lstKelvo16_->clear();
    (void)filKelvo16_->SetPath(dirPath_->Path());
    libFolder16_ = dirPath_->Path();
    if (filKelvo16_->count() == 0) return;
    filKelvo16_->setCurrentRow(0);
    ClickFile(0);
}

// Stores the bare file name; FillList joins it to the current folder again. The wait cursor covers
// the reading of the library.
void LibraryTab::ClickFile(int row) {
    LibFile16(kind_) = filKelvo16_->FileAt(row).filename().string();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FillList();
    QApplication::restoreOverrideCursor();
}

void LibraryTab::FillList() {
    // Disabled until the names are in. The early returns below leave it empty and disabled, so
    // nothing can be selected from a library that was not read.
    lstKelvo16_->setEnabled(false);
    lstKelvo16_->clear();
    itemNames_.clear();
    const std::string& file = LibFile16(kind_);
    // Catches an empty name as well as one of blanks, since the search finds nothing in either.
    if (file.find_first_not_of(' ') == std::string::npos) return;
    const std::string path = (dirPath_->Path() / file).string();
    auto& k16 = engine_.K16;
    const kvxkern16to32::Handle library = k16.E_OpenLibrary(path, RowOf(kind_).Tag, 0);
    if (library == 0) {
        ShowConvError(engine_.Boxes, 44, base::PathForMessage(path));
        return;
    }
    QStringList names;
    // The library is not asked for a count: names are fetched from index 0 until one is missing. A
    // library of three items gives names for 0, 1 and 2, and the call for 3 ends the loop.
    for (kvxkern16to32::Id16 i = 0;; ++i) {
        auto name = k16.E_GetLibDirName(library, i);
        if (!name) break;
        // The Qt copy has to be made before the next line moves the string away.
        names.push_back(base::ToQString(*name));
        itemNames_.push_back(std::move(*name));
    }
    k16.E_CloseLibrary(library);
    const auto count = names.size();
    controls::AddUniformRows(*lstKelvo16_, names);
    lstKelvo16_->setEnabled(true);
    // The space before the word is part of the message: 12 items read "12  Item(s)" in the
    // built-in wording.
    lblnItems_->setText(
        base::ToQString(std::to_string(count) + common::GetLocalMessage("  Item(s)", "4585")));
}

// Works for the current kind. No proposed name, a cancelled dialog and an empty answer all give
// nothing, which ClickConvert treats as a cancel.
std::optional<std::filesystem::path> LibraryTab::ShowcdlgSave(const std::string& fileName) {
    const auto proposed = ProposedTarget(kind_, fileName);
    if (!proposed) return std::nullopt;
    Q32_kvxKernel::KernelFileDialog dialog;
    dialog.Flags = 8196;
    dialog.CancelError = true;
    dialog.DialogTitle = common::GetLocalMessage(RowOf(kind_).SaveTitle);
    dialog.Filter = RowOf(kind_).Filter;
    dialog.FileName = *proposed;
    // The dialog opens where the legacy library was chosen, not in the program's working folder.
    dialog.InitDir = base::PathText(libFolder16_);
    if (!dialog.ShowSave(prompts_, this) || dialog.FileName.empty()) return std::nullopt;
    return std::filesystem::path(dialog.FileName);
}

// The work databases are replaced before the selection is looked at, so the host is told at once,
// even if the click then ends for lack of items.
void LibraryTab::ClickConvert() {
    NewWorkDbase16(engine_);
    GetDbaseInfo16(engine_);
    NewWorkDbase32(engine_);
    if (host_.WorkDatabasesReplaced) host_.WorkDatabasesReplaced();
    if (lstKelvo16_->count() == 0) return;
    const std::string fileName = ChosenFile();
    const int n = static_cast<int>(lstKelvo16_->selectedItems().size());
    if (n == 0) {
        ShowConvError(engine_.Boxes, 52, "");
        return;
    }
    // From here on each way out calls EndConversion, so a new early return must do so too.
    if (!host_.BeginConversion()) return;
    yieldPace_.Begin();
    progressPace_.Begin();
    // A range of 0 to 0 would be an endless busy bar.
    progressMax_ = n - 1;
    // Five selected items give progressMax_ 4 and a range of 0 to 4. One item gives progressMax_ 0
    // and a range of 0 to 1, and SetProgress then holds the bar at 0.
    prgbar_->setRange(0, std::max(progressMax_, 1));
    prgbar_->setValue(0);
    prgbar_->setVisible(true);
    // Takes off the override cursor so that it does not cover the dialog. The wait cursor is put
    // back before the answer is tested, so EndConversion meets the same cursor after a cancel as
    // after a run.
    QApplication::restoreOverrideCursor();
    const auto target = ShowcdlgSave(fileName);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!target) {
        prgbar_->setValue(0);
        host_.EndConversion();
        return;
    }
    // The run lets window events through by way of Yield, so without this a click could start a
    // second Convert or close the window in the middle of the first.
    cmdConvert_->setEnabled(false);
    cmdClose_->setEnabled(false);
    ConvertLibraryItems(engine_, *this, kind_, LibraryRun{libFolder16_, *target});
    prgbar_->setVisible(false);
    cmdConvert_->setEnabled(true);
    cmdClose_->setEnabled(true);
    prgbar_->setValue(0);
    host_.EndConversion();
}

int LibraryTab::ItemCount() const {
    return lstKelvo16_->count();
}

// A position outside the list has no item and counts as not selected.
bool LibraryTab::Selected(int position) const {
    const QListWidgetItem* item = lstKelvo16_->item(position);
    return item && item->isSelected();
}

// The stored names are trusted while their number equals the number of rows. GetLib and
// ChangeFolder can clear the list without clearing itemNames_; the sizes then differ and the text
// of the row is used, or an empty string when there is no such row.
std::string LibraryTab::ItemName(int position) const {
    // The names as listed, while the list holds what was listed: a run asks for every one of them.
    if (itemNames_.size() == static_cast<std::size_t>(lstKelvo16_->count()) && position >= 0 &&
        static_cast<std::size_t>(position) < itemNames_.size())
        return itemNames_[static_cast<std::size_t>(position)];
    const QListWidgetItem* item = lstKelvo16_->item(position);
    return item ? base::FromQString(item->text()) : std::string();
}

std::string LibraryTab::ChosenFile() const {
    return filKelvo16_->FileAt(filKelvo16_->currentRow()).filename().string();
}

void LibraryTab::ShowStatus(const std::string& text) {
    host_.SetStatus(text);
}

void LibraryTab::Yield() {
    if (yieldPace_.Due()) LetWindowEventsRun();
}

void LibraryTab::SetBusyCursor(bool busy) {
    // Swaps the cursor on top of the stack instead of pushing another, so it needs no matching
    // restore. It has an effect only while an override cursor is set, as ClickConvert does before
    // the run.
    QApplication::changeOverrideCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void LibraryTab::SetProgress(int value) {
    // The bar draws itself at once on every change it can show, so it takes the value at the pace;
    // the run hides it at its end.
    if (progressPace_.Due()) prgbar_->setValue(std::min(value, progressMax_));
}

void LibraryTab::ResetAnswers(bool alsoNo) {
    // Yes to all is always forgotten, the No answer only on request. Zero means not given, and
    // YesToAll tests for -1.
    host_.Overwrite->YesToAll = 0;
    if (alsoNo) host_.Overwrite->AnswerNo = 0;
}

bool LibraryTab::YesToAll() const {
    return host_.Overwrite->YesToAll == -1;
}

bool LibraryTab::AskOverwrite(const common::Msg& kind, const std::string& name) {
    // The ui:: prefix is needed: inside the class the plain name would find this member instead of
    // the free function.
    return ui::AskOverwrite(this, OverwriteQuestion(kind, name), common::GetLocalMessage(kOverwriteCaption),
                            *host_.Overwrite, host_.HelpState);
}

// Goes to the list of the given kind, which may be hidden at the time; the text appears once that
// kind is chosen in the tree.
void LibraryTab::AddResult(LibKind kind, const std::string& text) {
    lstResult_[static_cast<std::size_t>(kind)]->addItem(controls::PathToQt(text));
}

void LibraryTab::EnablePickers() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{treeselec_, drvPath_, dirPath_, filKelvo16_, lstKelvo16_})
        w->setEnabled(true);
}

}  // namespace converter::ui
