/*
 * Supplies the part-specific half of the load and save dialogs: listing, searching, previewing,
 * loading, copying, deleting and saving parts. A library entry is first read into the work part
 * and then shown by the same ShowPart that shows a design part. ShowPart fills the group list and
 * fetches the package symbol, and PreviewGroup fetches the symbol of one group. ShowPart adds to
 * what is already in the pane, so ClearPane has to run before the next part is shown.
 */
#include "editor/parts/ui/part_load_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/paths.h"
#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/part_tables.h"
#include "common/ui/preview_picture.h"
#include "editor/dialogs/ui/entry_dialog_parts.h"
#include "editor/parts/part_library.h"
#include "editor/parts/part_store.h"
#include "kernel/kernel.h"
#include "platform/controls/prompts.h"
#include "platform/controls/widget_setup.h"

namespace editor::parts::ui {
namespace {

using controls::IndexedName;
using controls::NameWidget;

using dialogs::ui::Caption;

QString Q(std::string_view text) {
    return base::ToQString(text);
}

// Reading the header serves as the test for existence, so no delete is issued for an id that
// cannot be read.
void DeleteSymbolIfPresent(kernel::SymbolId id) {
    kernel::SymbolHeaderRec rec{};
    if (kernel::S_ReadSymbol(id, rec)) kernel::OM_Delete(kernel::DB_SymbMap(), id);
}

}  // namespace

PartEntryKind::PartEntryKind(FetchSymbolFn fetchSymbol, EditorPrompts& prompts, bool load)
    : fetchSymbol_(std::move(fetchSymbol)), prompts_(prompts), load_(load) {}

PartEntryKind::~PartEntryKind() = default;

// Made on first use and owned by the kind, so the reference is good for as long as the kind lives.
controls::Prompts& PartEntryKind::DesktopBoxes() {
    if (!desktop_) desktop_ = std::make_unique<controls::DesktopPrompts>();
    return *desktop_;
}

dialogs::ui::EntryDialogTexts PartEntryKind::LoadTexts() const {
    return {.WindowName = "LIBDLOAD",
            .Title = {"Zuzud32 - Load Part(s)", "1155"},
            .FindFrame = {"Find Part: ", "1164"},
            .BrowseFrame = {"Select Part: ", "11118"},
            .PaneName = "F_DevFrame",
            .Pane = {"Part: ", "99562"},
            .CopyTitle = {" - Select Target Part Library", "1116"},
            .CopyFilter = "Part Libraries (*.PART)|*.PART"};
}

// Starts from the load texts, so a change there reaches the save dialog too.
dialogs::ui::EntryDialogTexts PartEntryKind::SaveTexts() const {
    dialogs::ui::EntryDialogTexts texts = LoadTexts();
    texts.WindowName = "LIBDSAVE";
    texts.Title = {"Zuzud32 - Save Parts(s)", "1157"};
    return texts;
}

dialogs::ui::EntryMessages PartEntryKind::Messages() const {
    return {.CantLoad = 15, .AlreadyLoaded = 17, .NotFound = 13, .NotInDesign = 13};
}

std::string PartEntryKind::Pattern() const {
    return "*" + std::string(kPartLibraryExtension);
}

std::string PartEntryKind::Extension() const {
    return std::string(kPartLibraryExtension);
}

void PartEntryKind::BuildPane(QGroupBox& pane) {
    auto* sch = dialogs::ui::EntryFrame(&pane, "F_SchFrame", {"Groups: ", "99736"}, prompts_);
    groups_ = NameWidget(new QComboBox(sch), "F_Groups");
    pictures_[1] = new common::ui::PreviewPicture(common::PreviewKind::Symbol, {0, 1, 1}, sch);
    sch->layout()->addWidget(groups_);
    sch->layout()->addWidget(pictures_[1]);
    auto* lay = dialogs::ui::EntryFrame(&pane, "F_LayFrame", {"Package: ", "99803"}, prompts_);
    package_ = NameWidget(new QLabel(lay), "F_Slay");
    package_->setTextFormat(Qt::PlainText);
    pictures_[0] = new common::ui::PreviewPicture(common::PreviewKind::Symbol, {4, 1, 1}, lay);
    lay->layout()->addWidget(package_);
    lay->layout()->addWidget(pictures_[0]);
    // The package shows on the layers it uses, whatever the edit view has switched on.
    pictures_[0]->SetBeforeDraw([this] {
        // Read at draw time, so it follows the package shown last; without a value the active
        // layers stay as they are.
        if (packageLayers_) PublishActiveLayers(*packageLayers_);
    });
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->setObjectName(IndexedName("ViewPicture", i));
        pictures_[i]->setMinimumSize(180, 130);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(sch);
    row->addWidget(lay);
    static_cast<QVBoxLayout*>(pane.layout())->addLayout(row, 1);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, which
    // is why ShowPart calls PreviewGroup itself.
    QObject::connect(groups_, &QComboBox::activated, &pane, [this](int index) { PreviewGroup(index); });
}

void PartEntryKind::ClearPane() {
    // The pictures let go of the work symbols before they are deleted.
    for (auto* picture : pictures_)
        if (picture != nullptr) picture->Clear();
    DeleteSymbolIfPresent(-1);
    DeleteSymbolIfPresent(-2);
    // Only the load dialog reads entries into the work part; the save dialog shows the design's
    // own parts and has none to remove.
    if (load_) DeletePartIfPresent(kWorkPartId);
    info_.clear();
    // These widgets are null until BuildPane has run.
    if (groups_ != nullptr) groups_->clear();
    if (package_ != nullptr) package_->clear();
}

// Sets the pane's title and returns the window's. With the untranslated texts, loading R1 when the
// design already has it gives a pane title of "Part: *R1(" plus the library path and ")", and a
// window title of "Load Part: R1" plus info_, whose strings bring their own leading blanks.
// ShowPart must have run before, as it fills info_.
std::string PartEntryKind::ShowCaptions(QGroupBox& pane, const dialogs::ui::CaptionState& state, bool load) {
    std::string caption =
        load && state.InDesign ? prompts_.Local("Part: *", "1149") : prompts_.Local("Part: ", "99562");
    caption += state.Name;
    if (load) caption += "(" + base::PathForMessage(state.Library) + ")";
    pane.setTitle(Q(caption));
    if (state.Name.empty()) return dialogs::ui::Localised((load ? LoadTexts() : SaveTexts()).Title, prompts_);
    return (load ? prompts_.Local("Load Part: ", "1178") : prompts_.Local("Save Part: ", "11112")) +
           state.Name + info_;
}

std::optional<std::vector<std::string>> PartEntryKind::ListLibrary(const std::filesystem::path& library) {
    return parts::ListLibraryParts(library);
}

std::optional<std::size_t> PartEntryKind::FindInLibraries(const std::vector<std::filesystem::path>& files,
                                                          const std::string& name) {
    return FindPartInLibraries(files, name);
}

bool PartEntryKind::InDesign(const std::string& name) {
    return common::FindDeviceId(name).has_value();
}

// Works for the work part and for design parts alike. The first word of the part's text is the
// package name, and the info strings are split from the same text. An id that cannot be read
// leaves the pane as it was.
void PartEntryKind::ShowPart(kernel::DeviceId id) {
    kernel::DeviceRec rec{};
    if (!kernel::D_ReadDevice(id, rec)) return;
    const common::PartInfoList info = common::SplitPartInfo(common::PtrToStr(rec.Text));
    for (int k = 1; k <= info.Count(); ++k) info_ += ' ' + std::string(base::TrimBlanks(info.Info(k)));
    for (std::int32_t g = 1; g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group{};
        // PreviewGroup takes the symbol name back out of this text, so the comma between number
        // and name has to stay.
        if (kernel::D_ReadGroup(id, g, group))
            groups_->addItem(Q(common::WithBlank(g) + "," + common::PtrToStr(group.Symbol)));
    }
    const std::string package = common::FirstWord(common::PtrToStr(rec.Text));
    package_->setText(Q(package));
    // Calling an empty std::function throws, so a missing fetcher is treated like a package that
    // was not found.
    const auto found = fetchSymbol_ ? fetchSymbol_(true, package) : std::nullopt;
    // A part whose package is in no library still previews, without that picture.
    pictures_[0]->setVisible(found.has_value());
    packageLayers_ = found ? UsedLayers(*found) : std::nullopt;
    pictures_[0]->ShowSymbol(found.value_or(0));
    if (groups_->count() > 0) {
        groups_->setCurrentIndex(0);
        PreviewGroup(0);
    }
}

// The picture lets go of its symbol before that symbol is deleted and the next one fetched. An
// entry "2,NAND" yields "NAND"; the search stops at the first comma, so a name with commas of its
// own stays whole. Row -1 gives an empty text, and the method ends with the picture cleared.
void PartEntryKind::PreviewGroup(int index) {
    pictures_[1]->Clear();
    DeleteSymbolIfPresent(-2);
    const std::string entry = base::FromQString(groups_->itemText(index));
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos) return;
    const auto id = fetchSymbol_ ? fetchSymbol_(false, entry.substr(comma + 1)) : std::nullopt;
    pictures_[1]->setVisible(id.has_value());
    pictures_[1]->ShowSymbol(id.value_or(0));
}

bool PartEntryKind::ShowLibraryEntry(const std::filesystem::path& library, const std::string& name) {
    if (!LoadPreviewPart(library, name)) {
        // Removes whatever a failed load left under the work id.
        DeletePartIfPresent(kWorkPartId);
        return false;
    }
    ShowPart(kWorkPartId);
    return true;
}

void PartEntryKind::LoadIntoDesign(const std::string& name) {
    (void)LoadPartIntoDesign(prompts_, name);
}

void PartEntryKind::CopyToLibrary(const std::filesystem::path& target, const std::string& name) {
    (void)CopyPartToLibrary(prompts_, target, name);
}

// False covers both a declined question and a failed deletion; only the failure shows a message.
bool PartEntryKind::DeleteFromLibrary(const std::filesystem::path& library, const std::string& name) {
    if (!prompts_.AskYesNo(prompts_.Local("Delete:", "99539") + name +
                           prompts_.Local(" from library: ", "99710") + base::PathForMessage(library) + "?"))
        return false;
    if (common::DeleteDevEntry(library, name)) return true;
    prompts_.ShowEditorMessage(18, name);
    return false;
}

std::vector<std::string> PartEntryKind::DesignNames() {
    std::vector<std::string> names;
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_DeviceMap());
    // Key 0 ends the walk; negative keys are passed over, so only positive ids reach the list.
    while (const kernel::Key key = kernel::OM_SearchMask(kernel::DB_DeviceMap(), cursor, 0, 0))
        if (key > 0)
            names.push_back(
                common::PtrToStr(kernel::O_GetName(kernel::OM_Object(kernel::DB_DeviceMap(), key))));
    return names;
}

bool PartEntryKind::ShowDesignEntry(const std::string& name) {
    const auto id = common::FindDeviceId(name);
    if (!id) return false;
    ShowPart(*id);
    return true;
}

void PartEntryKind::SaveToLibrary(const std::filesystem::path& library,
                                  const std::vector<std::string>& names) {
    (void)SavePartsToLibrary(prompts_, library, names);
}

PartLoadDialog::PartLoadDialog(PartLoadRequest request, EditorPrompts& prompts, QWidget* parent)
    : PartLoadDialog(std::make_unique<PartEntryKind>(request.FetchSymbol, prompts, true), request, prompts,
                     parent) {}

// Takes a finished kind, because its desktop boxes are needed among the base class's arguments
// when the request names none. The downcast of Kind() holds since this constructor accepts nothing
// but a PartEntryKind.
PartLoadDialog::PartLoadDialog(std::unique_ptr<PartEntryKind>&& kind, const PartLoadRequest& request,
                               EditorPrompts& prompts, QWidget* parent)
    : EntryLoadDialog(std::move(kind), request.LibDirPath, prompts,
                      request.Boxes != nullptr ? *request.Boxes : kind->DesktopBoxes(), parent),
      kind_(static_cast<PartEntryKind&>(Kind())) {
    if (request.ChooseTarget) SetChooseTarget(request.ChooseTarget);
    // The integer arithmetic gives 1204 by 560 pixels.
    resize(9030 * 2 / 15, 4200 * 2 / 15);
}

void PartLoadDialog::ListLibraryParts() {
    RelistLibrary();
}

void PartLoadDialog::PreviewGroup(int index) {
    kind_.PreviewGroup(index);
}

}  // namespace editor::parts::ui
