/*
 * Lets the user pick a library, preview its entries, and load, copy or delete the one shown.
 * Choosing a library leads to `ListLibrary`, which fills the list and previews its first row;
 * everything particular to symbols or packages goes through `kind_`. `selectedName_`, `shown_` and
 * `libraryPath_` describe the current preview and are cleared before another one starts. Find
 * takes a detour: it pins a name, then chooses the library that holds it, and the listing picks
 * the pin up.
 */
#include "editor/dialogs/ui/entry_load_dialog.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_service.h"
#include "common/ui/localise_form.h"
#include "common/ui/typed_field.h"
#include "editor/dialogs/design_symbols.h"
#include "editor/dialogs/ui/entry_dialog_parts.h"
#include "editor/dialogs/ui/library_browser.h"
#include "platform/controls/prompts.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"

namespace editor::dialogs::ui {

EntryLoadDialog::EntryLoadDialog(std::unique_ptr<LibraryEntryKind>&& kind,
                                 const std::filesystem::path& libDirPath, EditorPrompts& prompts,
                                 controls::Prompts& boxes, QWidget* parent)
    : QDialog(parent), kind_(std::move(kind)), libDirPath_(libDirPath), prompts_(prompts), boxes_(boxes) {
    const EntryDialogTexts texts = kind_->LoadTexts();
    setObjectName(texts.WindowName);
    setWindowTitle(controls::ToQt(Localised(texts.Title, prompts)));

    auto* findFrame = EntryFrame(this, "F_SymbolFrame", texts.FindFrame, prompts);
    findBox_ = new QLineEdit(findFrame);
    findBox_->setObjectName("F_NewName");
    findBox_->installEventFilter(this);
    auto* find = EntryButton(findFrame, "F_NewEdit", {"Find", "99687"}, prompts);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findBox_, 1);
    findRow->addWidget(find);
    static_cast<QVBoxLayout*>(findFrame->layout())->addLayout(findRow);

    const LibraryFrame select = MakeLibraryFrame(this, boxes, {.Name = NameBox::Label}, prompts);
    browser_ = select.Browser;
    const EntryListFrame browse = MakeEntryListFrame(
        this, texts.BrowseFrame, false, [this](int row) { PreviewEntry(row); }, prompts);
    list_ = browse.List;
    count_ = browse.Count;

    pane_ = EntryFrame(this, texts.PaneName, texts.Pane, prompts);
    // The kind fills the pane before the buttons are added, which puts them below the preview.
    kind_->BuildPane(*pane_);
    auto* load = EntryButton(pane_, "F_Load", {"Load", "99844"}, prompts);
    auto* copy = EntryButton(pane_, "F_Move", {"Copy", "99491"}, prompts);
    auto* remove = EntryButton(pane_, "F_Delete", {"Delete", "99521"}, prompts);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {load, copy, remove}) buttons->addWidget(button);
    static_cast<QVBoxLayout*>(pane_->layout())->addLayout(buttons);
    const PaneColumn right = MakePaneColumn(this, pane_, prompts);

    auto* left = new QVBoxLayout;
    left->addWidget(findFrame);
    left->addWidget(select.Frame, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(browse.Frame, 1);
    layout->addLayout(right.Layout);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    // Connected before the browser gets its pattern and folder, so that a library chosen while it
    // fills is listed too.
    connect(browser_, &LibraryBrowser::LibraryChosen, this, &EntryLoadDialog::ListLibrary);
    connect(find, &QPushButton::clicked, this, &EntryLoadDialog::FindClicked);
    connect(load, &QPushButton::clicked, this, &EntryLoadDialog::Load);
    connect(copy, &QPushButton::clicked, this, &EntryLoadDialog::Copy);
    connect(remove, &QPushButton::clicked, this, &EntryLoadDialog::Delete);
    connect(right.Close, &QPushButton::clicked, this, &EntryLoadDialog::reject);

    browser_->SetPattern(kind_->Pattern());
    ShowLibraryFolder();
}

// The pane must be cleared here, while both `kind_` and the child widgets still exist: members are
// destroyed before the base class deletes the children. After `reject()` this is a second call,
// which `ClearPane` has to allow.
EntryLoadDialog::~EntryLoadDialog() {
    ClearPreview();
}

void EntryLoadDialog::ShowLibraryFolder() {
    findName_.clear();
    findBox_->clear();
    browser_->SetFolder(libDirPath_);
    Captions();
}

// Chooses the same row again to have the library read anew. This depends on the browser announcing
// a row that is already chosen.
void EntryLoadDialog::RelistLibrary() {
    browser_->ChooseRow(browser_->ChosenRow());
}

void EntryLoadDialog::ClearPreview() {
    kind_->ClearPane();
    shown_ = false;
    selectedName_.clear();
}

void EntryLoadDialog::Captions() {
    // An empty name is never looked up in the design.
    const CaptionState state{selectedName_, libraryPath_,
                             !selectedName_.empty() && kind_->InDesign(selectedName_)};
    setWindowTitle(controls::ToQt(kind_->ShowCaptions(*pane_, state, true)));
}

void EntryLoadDialog::ShowCount() {
    count_->setText(
        controls::ToQt(ItemCountText(static_cast<std::size_t>(list_->Names().Count()), prompts_)));
}

// Empties the list, path and preview first, so a library that cannot be read leaves an empty
// dialog instead of the previous library's entries.
void EntryLoadDialog::ListLibrary(const std::filesystem::path& library) {
    ClearPreview();
    list_->ClearNames();
    libraryPath_.clear();
    Captions();
    ShowCount();
    const auto names = library.empty() ? std::nullopt : kind_->ListLibrary(library);
    if (names) {
        const bool found = std::find(names->begin(), names->end(), pinnedName_) != names->end();
        // Row 0 is previewed below, so a find depends on `Assign` putting the pinned name first.
        // An unpinned listing passes an empty string.
        list_->Assign(*names, found ? pinnedName_ : std::string());
        // Must be set before `PreviewEntry`, which returns early while the path is empty.
        libraryPath_ = library;
    }
    ShowCount();
    // A pin serves one listing, whether or not its name was there.
    pinnedName_.clear();
    if (list_->Names().Count() > 0) {
        list_->SetCurrentRow(0);
        PreviewEntry(0);
    }
}

void EntryLoadDialog::PreviewEntry(int row) {
    ClearPreview();
    Captions();
    if (kind_->EmptiesFindOnPreview()) findBox_->clear();
    // Row -1, a row past the end, or a list without a library leaves the pane empty and no entry
    // selected.
    if (row < 0 || row >= list_->Names().Count() || libraryPath_.empty()) return;
    const std::string name = list_->Names().At(row);
    if (name.find_first_not_of(' ') == std::string::npos) return;
    selectedName_ = name;
    if (!kind_->ShowLibraryEntry(libraryPath_, name)) {
        // Clearing again also drops `selectedName_`, so Load, Copy and Delete do nothing for an
        // entry that could not be shown.
        ClearPreview();
        Captions();
        return prompts_.ShowEditorMessage(kind_->Messages().CantLoad, name);
    }
    // Load and Copy require this flag, which is set only after the entry was shown.
    shown_ = true;
    Captions();
}

bool EntryLoadDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findBox_) {
        const common::ui::FieldAction action = common::ui::ReadFieldEvent(*event, findTyped_);
        if (action != common::ui::FieldAction::None) CommitFindName();
        // Enter is consumed, so it does not reach the dialog and press a button as well.
        if (action == common::ui::FieldAction::Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void EntryLoadDialog::CommitFindName() {
    // Cleared before the messages below, so that events arriving while one is open do not find the
    // text still waiting.
    findTyped_ = false;
    const std::string candidate = common::FirstWord(controls::FromQt(findBox_->text()));
    if (candidate.empty()) {
        prompts_.Beep();
        // An empty box goes back to the name taken last.
        findBox_->setText(controls::ToQt(findName_));
        return;
    }
    findName_ = candidate;
    // This message only informs; the libraries are searched all the same.
    if (kind_->InDesign(candidate)) prompts_.ShowEditorMessage(kind_->Messages().AlreadyLoaded, candidate);
    Find();
    // The preview that a find leads to may have emptied the box, so the name is put back.
    findBox_->setText(controls::ToQt(findName_));
}

void EntryLoadDialog::FindClicked() {
    // A name put into the box without a key press (pasted, or set by a caller) is taken first; a
    // box that a preview emptied finds the name taken last.
    const std::string inBox = common::FirstWord(controls::FromQt(findBox_->text()));
    if (findTyped_ || (!inBox.empty() && inBox != findName_)) return CommitFindName();
    Find();
}

void EntryLoadDialog::Find() {
    if (findName_.empty()) return prompts_.Beep();
    // The result is an index into `files` that serves as a browser row, so both must have the same
    // order: a hit in `files[2]` chooses row 2.
    const auto files = browser_->Files();
    const auto found = kind_->FindInLibraries(files, findName_);
    if (!found) return prompts_.ShowEditorMessage(kind_->Messages().NotFound, findName_);
    // Set before the row is chosen, because choosing it runs `ListLibrary`, which reads the pin.
    pinnedName_ = findName_;
    browser_->ChooseRow(static_cast<int>(*found));
}

void EntryLoadDialog::Load() {
    if (!shown_) return;
    kind_->LoadIntoDesign(selectedName_);
    // The entry may now be in the design, which the captions show.
    Captions();
}

std::optional<std::filesystem::path> EntryLoadDialog::AskTarget() {
    // A `chooseTarget_` function, when set, replaces the file dialog. No value means cancelled in
    // both cases.
    if (chooseTarget_) return chooseTarget_();
    const EntryDialogTexts texts = kind_->LoadTexts();
    controls::FileRequest request;
    request.Title = "Zuzud32" + Localised(texts.CopyTitle, prompts_);
    request.Filter = texts.CopyFilter;
    request.Folder = libDirPath_;
    // The suffix goes without its dot: ".PART" gives "PART". The extension must not be empty,
    // since `substr(1)` would throw.
    request.DefaultSuffix = kind_->Extension().substr(1);
    request.Save = true;
    request.ConfirmOverwrite = false;  // an existing library takes the entry; the entry is asked about
    return boxes_.File(this, request);
}

void EntryLoadDialog::Copy() {
    if (!shown_) return;
    const auto chosen = AskTarget();
    if (!chosen) return;  // cancelled
    std::filesystem::path target = *chosen;
    // A path that ends in a separator has no file name, and adding the extension would make a file
    // called just ".PART".
    if (target.filename().empty()) return prompts_.Beep();
    // Replaces whatever follows the last dot, so "amps.old" becomes "amps.PART".
    target.replace_extension(kind_->Extension());
    kind_->CopyToLibrary(target, selectedName_);
    // The copy may have created a library that the browser does not list yet.
    browser_->RefreshFiles();
}

void EntryLoadDialog::Delete() {
    if (selectedName_.empty()) return;
    // Copied because `ClearPreview` empties `selectedName_`.
    const std::string name = selectedName_;
    int row = list_->currentRow();
    if (kind_->DeleteFromLibrary(libraryPath_, name)) {
        if (const auto at = list_->Names().Find(name)) (void)list_->RemoveAt(*at);
        // The entry that moves up into the row is shown next. Deleting the last of five gives
        // min(4, 3) = 3, and deleting the only one gives -1, which previews nothing.
        row = std::min(row, list_->Names().Count() - 1);
        ClearPreview();
        Captions();
        if (row >= 0) {
            list_->SetCurrentRow(row);
            PreviewEntry(row);
        }
    }
    ShowCount();
}

void EntryLoadDialog::reject() {
    // Close and Esc both come through here, so the preview is gone before the dialog hides.
    ClearPreview();
    QDialog::reject();
}

}  // namespace editor::dialogs::ui
