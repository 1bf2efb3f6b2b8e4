/*
 * Lists the design's entries beside a folder browser and writes the marked ones, or all, into one
 * library. The kind supplies the texts, names, preview and writing; the dialog keeps the target's
 * file name and the name of the entry previewed. The target name follows the browser's signals,
 * whether a file is chosen or a name typed, and Save joins it to the browser's folder only when it
 * writes. The preview is emptied before another entry is shown and again when the dialog closes.
 */
#include "editor/dialogs/ui/entry_save_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "editor/dialogs/design_symbols.h"
#include "editor/dialogs/symbol_saving.h"
#include "editor/dialogs/ui/entry_dialog_parts.h"
#include "editor/dialogs/ui/library_browser.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"

namespace editor::dialogs::ui {

EntrySaveDialog::EntrySaveDialog(std::unique_ptr<LibraryEntryKind>&& kind,
                                 const std::filesystem::path& libDirPath, EditorPrompts& prompts,
                                 controls::Prompts& boxes, QWidget* parent)
    : QDialog(parent), kind_(std::move(kind)), libDirPath_(libDirPath), prompts_(prompts) {
    const EntryDialogTexts texts = kind_->SaveTexts();
    setObjectName(texts.WindowName);
    setWindowTitle(controls::ToQt(Localised(texts.Title, prompts)));

    // Made in the order of the tab key: the library, the entries, the preview.
    const LibraryFrame select =
        MakeLibraryFrame(this, boxes, {.Name = NameBox::Typed, .RestorePlace = true}, prompts);
    browser_ = select.Browser;
    const EntryListFrame browse = MakeEntryListFrame(
        this, texts.BrowseFrame, true, [this](int row) { PreviewEntry(row); }, prompts);
    list_ = browse.List;
    count_ = browse.Count;
    auto* saveSel = EntryButton(browse.Frame, "F_SaveSel", {"Save Sel.", "991133"}, prompts);
    auto* saveAll = EntryButton(browse.Frame, "F_SaveAll", {"Save All", "991129"}, prompts);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(saveSel);
    saveRow->addWidget(saveAll);
    // The cast is unchecked, so MakeEntryListFrame has to give its frame a QVBoxLayout.
    auto* browseLayout = static_cast<QVBoxLayout*>(browse.Frame->layout());
    browseLayout->setStretchFactor(list_, 1);
    browseLayout->addLayout(saveRow);

    pane_ = EntryFrame(this, texts.PaneName, texts.Pane, prompts);
    kind_->BuildPane(*pane_);
    const PaneColumn right = MakePaneColumn(this, pane_, prompts);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(select.Frame, 1);
    layout->addWidget(browse.Frame, 1);
    layout->addLayout(right.Layout);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    // With no library chosen the path is empty, and so is the name taken from it, which Save
    // refuses.
    connect(browser_, &LibraryBrowser::LibraryChosen, this,
            [this](const std::filesystem::path& library) { libName_ = library.filename().string(); });
    connect(browser_, &LibraryBrowser::NameTyped, this,
            [this](const std::string& typed) { CommitLibName(typed); });
    connect(saveSel, &QPushButton::clicked, this, [this] { Save(false); });
    connect(saveAll, &QPushButton::clicked, this, [this] { Save(true); });
    connect(right.Close, &QPushButton::clicked, this, &EntrySaveDialog::reject);

    // The signals are connected by now, because showing the folder already reports its first
    // library, and that fills libName_. The pattern is set first so that this listing uses it.
    browser_->SetPattern(kind_->Pattern());
    ShowLibraryFolder();
}

EntrySaveDialog::~EntrySaveDialog() {
    // The kind and the pane both still exist here; members and child widgets are destroyed only
    // after this body.
    kind_->ClearPane();
}

void EntrySaveDialog::ShowLibraryFolder() {
    browser_->SetFolder(libDirPath_);
    FillList();
}

void EntrySaveDialog::FillList() {
    const std::vector<std::string> names = kind_->DesignNames();
    list_->ClearNames();
    list_->Assign(names);
    count_->setText(controls::ToQt(ItemCountText(names.size(), prompts_)));
    // Row -1 fails the range check in PreviewEntry after the old preview is gone, which leaves an
    // empty pane with matching captions.
    if (names.empty()) return PreviewEntry(-1);
    list_->SetCurrentRow(0);
    // Marked as well as current, so that Save Sel. has an entry to write before the user marks
    // one.
    list_->SetMarked(0, true);
    PreviewEntry(0);
}

void EntrySaveDialog::Captions() {
    // Entries shown here come from the design itself, so having a name is enough to count as in
    // the design.
    const CaptionState state{selectedName_, {}, !selectedName_.empty()};
    setWindowTitle(controls::ToQt(kind_->ShowCaptions(*pane_, state, false)));
}

void EntrySaveDialog::PreviewEntry(int row) {
    kind_->ClearPane();
    // The name goes before the checks, so each early return leaves the captions of an empty
    // preview. It is set again only once the entry is shown.
    selectedName_.clear();
    Captions();
    if (row < 0 || row >= list_->Names().Count()) return;
    const std::string name = list_->Names().At(row);
    if (name.empty()) return;
    if (!kind_->ShowDesignEntry(name)) {
        kind_->ClearPane();
        return prompts_.ShowEditorMessage(kind_->Messages().NotInDesign, name);
    }
    selectedName_ = name;
    Captions();
}

bool EntrySaveDialog::CommitLibName(const std::string& typed) {
    const auto name = LibraryFileName(typed, kind_->Extension());
    if (!name) prompts_.Beep();
    if (name) libName_ = *name;
    // Runs for a refused name too: the box then returns to the name still in force. An accepted
    // one is shown as LibraryFileName spelt it.
    browser_->ShowName(libName_);
    return name.has_value();
}

void EntrySaveDialog::Save(bool all) {
    // Text still pending in the name box reaches CommitLibName through this call, so libName_ is
    // up to date for the test below.
    browser_->TakeTypedName();
    if (libName_.empty()) return prompts_.Beep();
    std::vector<std::string> names;
    for (int row = 0; row < list_->Names().Count(); ++row)
        if (all || list_->Marked(row)) names.push_back(list_->Names().At(row));
    const std::filesystem::path target = browser_->Folder() / libName_;
    kind_->SaveToLibrary(target, names);
    // The library saved into is the one marked, a new one as well.
    browser_->RefreshFiles(target);
}

void EntrySaveDialog::reject() {
    kind_->ClearPane();
    QDialog::reject();
}

}  // namespace editor::dialogs::ui
