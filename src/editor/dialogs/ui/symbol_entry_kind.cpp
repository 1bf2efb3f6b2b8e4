/*
 * Gives the load and save dialogs what is particular to symbols and packages: captions, the
 * preview pane, and access to libraries and the design. The request's LoadSaveKind picks between
 * the two for the object's whole life. A library entry is previewed by loading it into the one
 * work symbol, kLoadWorkSymbol, whereas a design entry is shown under its own id. shownId_ records
 * which of them is in the pane, so that ClearPane drops only the work symbol. BuildPane must run
 * before anything is shown or captioned, because those methods use its widgets unchecked.
 */
#include "editor/dialogs/ui/symbol_entry_kind.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/library_access.h"
#include "common/ui/preview_picture.h"
#include "editor/dialogs/design_symbols.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/dialogs/symbol_saving.h"
#include "editor/dialogs/ui/entry_dialog_parts.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/text_bridge.h"

namespace editor::dialogs::ui {
namespace {

constexpr QSize kPreviewSize{173, 123};

}  // namespace

// kind_ is taken from request_, as the parameter has been moved from by then, and entries_ from
// kind_. The class must go on declaring the three in that order, since members are initialised in
// declaration order.
SymbolEntryKind::SymbolEntryKind(SymbolEntryRequest request, EditorPrompts& prompts)
    : request_(std::move(request)),
      prompts_(prompts),
      kind_(request_.LoadSaveKind == kLoadPackages ? kPackageLibraries : kSymbolLibraries),
      entries_(kind_, prompts) {}

// Every LoadSaveKind other than kLoadPackages counts as symbols.
bool SymbolEntryKind::Packages() const {
    return request_.LoadSaveKind == kLoadPackages;
}

EntryDialogTexts SymbolEntryKind::LoadTexts() const {
    const bool packages = Packages();
    return {.WindowName = "LIBSLOAD",
            .Title = {"Zuzud32 - Load Symbol(s)", "1156"},
            .FindFrame = packages ? Caption{"Find Package", "11306"} : Caption{"Find Symbol", "1165"},
            .BrowseFrame = packages ? Caption{"Package", "99816"} : Caption{"Symbol", "991150"},
            .PaneName = "F_SmbFrame",
            .Pane = packages ? Caption{"Package: ", "99804"} : Caption{"Symbol: ", "991153"},
            .CopyTitle = packages ? Caption{" - Select Target Package Library", "1118"}
                                  : Caption{" - Select Target Symbol Library", "1118"},
            .CopyFilter = packages ? "Package Libraries (*.PACKAGE)|*.PACKAGE"
                                   : "Symbol Libraries (*.SYMBOL)|*.SYMBOL"};
}

// Starts from the load texts and replaces three of them, so a change to the pane or copy captions
// in LoadTexts reaches the save dialog too.
EntryDialogTexts SymbolEntryKind::SaveTexts() const {
    EntryDialogTexts texts = LoadTexts();
    texts.WindowName = "LIBSSAVE";
    texts.Title = {"Zuzud32 - Save Symbol(s)", "1158"};
    texts.BrowseFrame = Packages() ? Caption{"Select Package", "11307"} : Caption{"Select Symbol", "991194"};
    return texts;
}

EntryMessages SymbolEntryKind::Messages() const {
    return {.CantLoad = 5, .AlreadyLoaded = Packages() ? 150 : 7, .NotFound = 16, .NotInDesign = 6};
}

std::string SymbolEntryKind::Pattern() const {
    return LibraryPattern(kind_);
}

std::string SymbolEntryKind::Extension() const {
    return "." + std::string(kind_.Extension);
}

void SymbolEntryKind::BuildPane(QGroupBox& pane) {
    name_ = new QLabel(&pane);
    name_->setObjectName("F_Slibname");
    // Plain text keeps a name with characters such as "<" from being shown as rich text.
    name_->setTextFormat(Qt::PlainText);
    preview_ = new PreviewPicture(common::PreviewKind::Symbol, {Packages() ? 4 : 0, -1, -1}, &pane);
    preview_->setFixedSize(kPreviewSize);
    preview_->SetBackgroundColour(request_.BackgroundIndex, request_.Background);
    // The pane must already have a QVBoxLayout; the cast does not check it.
    auto* layout = static_cast<QVBoxLayout*>(pane.layout());
    layout->addWidget(name_);
    layout->addWidget(preview_, 0, Qt::AlignCenter);
}

void SymbolEntryKind::ClearPane() {
    // The preview lets go of the work symbol before it is deleted.
    if (preview_ != nullptr) preview_->Clear();
    // A symbol of the design stays where it is; only the temporary work symbol is deleted. A
    // shownId_ of 0 means that nothing is shown.
    if (shownId_ == kLoadWorkSymbol) DropWorkSymbol();
    shownId_ = 0;
}

// Sets the pane's texts and returns the window title. When loading, a name already in the design
// gets a star in the pane, "*NAND" for "NAND", but not in the title.
std::string SymbolEntryKind::ShowCaptions(QGroupBox& pane, const CaptionState& state, bool load) {
    pane.setTitle(controls::ToQt(Localised(LoadTexts().Pane, prompts_)));
    name_->setText(controls::ToQt((load && state.InDesign ? "*" : "") + state.Name));
    std::string title = load ? prompts_.Local(Packages() ? "Load Package: " : "Load Symbol: ", "1181")
                             : prompts_.Local(Packages() ? "Save Package: " : "Save Symbol: ", "11115");
    title += state.Name;
    // The simulation text is read from the shown symbol, so the entry has to be shown before its
    // captions are made.
    if (!Packages() && request_.SimModels != nullptr && shownId_ != 0)
        title += " " + common::GetSimCodeText(*request_.SimModels, shownId_);
    return title;
}

std::optional<std::vector<std::string>> SymbolEntryKind::ListLibrary(const std::filesystem::path& library) {
    return ListLibraryNames(library, kind_);
}

std::optional<std::size_t> SymbolEntryKind::FindInLibraries(const std::vector<std::filesystem::path>& files,
                                                            const std::string& name) {
    // The qualifier is needed: the bare name would find this method instead of the free function.
    return dialogs::FindInLibraries(files, kind_, name);
}

bool SymbolEntryKind::InDesign(const std::string& name) {
    return FindSymbolInDatabase(Packages() ? SymbolKindFilter::Package : SymbolKindFilter::Schematic, name)
        .has_value();
}

// The layers are switched before the preview gets the symbol, so it is drawn with the package's
// own layers on.
void SymbolEntryKind::Show(kernel::SymbolId id) {
    shownId_ = id;
    if (Packages() && request_.ShowLayersOf) request_.ShowLayersOf(id);
    preview_->ShowSymbol(id);
}

bool SymbolEntryKind::ShowLibraryEntry(const std::filesystem::path& library, const std::string& name) {
    if (!LoadWorkSymbol(library, name)) {
        // Drops whatever a failed load may have left in the work symbol, and returns without
        // showing it.
        DropWorkSymbol();
        return false;
    }
    Show(kLoadWorkSymbol);
    return true;
}

void SymbolEntryKind::LoadIntoDesign(const std::string& name) {
    (void)dialogs::LoadIntoDesign(prompts_, request_.LoadSaveKind, name);
}

void SymbolEntryKind::CopyToLibrary(const std::filesystem::path& target, const std::string& name) {
    // Writes what the work symbol holds, under the entry's name. It carries that name only during
    // the save and loses it again whether or not the save succeeded, which is why the result is
    // kept until after the second rename.
    const SaveEntryFn save = [](const std::filesystem::path& library, std::string_view entry) {
        kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), entry);
        const bool saved = common::SaveSymToLib(library, kLoadWorkSymbol, entry);
        kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), "");
        return saved;
    };
    (void)entries_.CopyTo(target, name, SymbolEntryExists, save);
}

bool SymbolEntryKind::DeleteFromLibrary(const std::filesystem::path& library, const std::string& name) {
    return entries_.DeleteFrom(library, name, DeleteSymbolEntry);
}

std::vector<std::string> SymbolEntryKind::DesignNames() {
    return ListDesignSymbols(Packages() ? kDomainLayout : kDomainSchematic, "").Names;
}

// Shows the design's own symbol, not a copy. If the name is not found, the pane is left as it was.
bool SymbolEntryKind::ShowDesignEntry(const std::string& name) {
    const auto id =
        FindSymbolInDatabase(Packages() ? SymbolKindFilter::Package : SymbolKindFilter::Schematic, name);
    if (!id) return false;
    Show(*id);
    return true;
}

// Takes the symbols from the design by name, all in one call, so it does not matter which one the
// pane shows.
void SymbolEntryKind::SaveToLibrary(const std::filesystem::path& library,
                                    const std::vector<std::string>& names) {
    (void)SaveDesignSymbols(prompts_, request_.LoadSaveKind, library, names);
}

}  // namespace editor::dialogs::ui
