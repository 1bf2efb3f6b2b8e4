/*
 * Edits one part at a time on a work copy in the kernel and replaces the stored part only when
 * EndEdit succeeds. Opening a part copies its device to a work id, reads that into the tables and
 * info, and fetches the package and the first group's symbol for the previews. The Commit and
 * Choose methods then change the tables and previews, not the stored part. EndEdit checks the
 * groups, builds a staging device from the tables and stores that. ResetEditor drops the work
 * objects and tables but keeps the source name and id, on which reopening depends.
 */
#include "editor/parts/part_editor.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "base/text_1252.h"
#include "common/configuration.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/part_info.h"
#include "common/symbol_drawing.h"
#include "editor/parts/part_store.h"
#include "editor/parts/part_text_writer.h"
#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/layers.h"
#include "kernel/kernel.h"

namespace editor::parts {

namespace {

constexpr std::size_t kPrefixFieldLimit = 7;
// Upper bound on the group count that NewPart accepts from the typed header.
constexpr std::int32_t kMaxNewGroups = 512;
constexpr std::int32_t kVisibleLayersTable = 11;

// Reads the header first, so the delete is asked only for an id that exists. Callers can use it
// without knowing whether the scratch symbol was ever loaded.
void DeleteSymbolIfPresent(kernel::SymbolId id) {
    kernel::SymbolHeaderRec rec{};
    if (kernel::S_ReadSymbol(id, rec)) kernel::OM_Delete(kernel::DB_SymbMap(), id);
}

/// The kernel draws the layers the package uses, so that its preview shows all of it.
void PublishPackageLayers(kernel::SymbolId package) {
    const auto used = UsedLayers(package);
    // Without layer information the kernel's table keeps its present masks.
    if (!used) return;
    const LayerMasks masks = MasksFromFlags(*used);
    // The table entry is two 16-bit masks side by side: component in bytes 0 and 1, solder in
    // bytes 2 and 3.
    std::array<std::byte, 4> bytes{};
    std::memcpy(bytes.data(), &masks.Component, 2);
    std::memcpy(bytes.data() + 2, &masks.Solder, 2);
    kernel::E_MemCopy(kernel::E_SysTable(kVisibleLayersTable), bytes);
}

// An empty name fails, and the limit itself still passes: with limit 7, seven characters are
// accepted and eight are refused.
bool NameLength(std::string_view name, std::size_t limit) {
    return !name.empty() && name.size() <= limit;
}

std::string Trimmed(std::string_view text) {
    return std::string(base::TrimBlanks(text));
}

}  // namespace

PartEditor::PartEditor(EditorPrompts& prompts, const common::Configuration& config, common::FileState& files,
                       WarningBox warning)
    : prompts_(prompts), config_(config), files_(files), warning_(std::move(warning)) {}

std::string PartEditor::Local(std::string_view text, std::string_view id) const {
    return prompts_.Local(text, id);
}

void PartEditor::ResetEditor() {
    // The preview ids go to zero before the symbols are deleted, so that no preview refers to a
    // deleted symbol. SourcePartName, SourcePartId and IsNewPart are deliberately not reset here,
    // because Restore reopens from them.
    state_.ViewSymbolIds = {0, 0};
    DeleteSymbolIfPresent(kPackageScratch);
    DeleteSymbolIfPresent(kGroupSymbolScratch);
    DeletePartIfPresent(kWorkPartId);
    state_.ViewSymbolNames = {"", ""};
    state_.PartEditName.clear();
    state_.PartEditId = 0;
    state_.CurGroup = 0;
    state_.MatchFailed = false;
    state_.NewGroupPending = false;
    state_.Tables = common::PartTables{};
    state_.Info = common::PartInfoList{};
}

// Opens from one of two starting points. With a source id, the stored part is copied to the work
// id. With source id 0, the caller has already made the work device and set PartEditId and
// PartEditName, as NewPart and ApplyPartText do.
bool PartEditor::BeginPartEdit() {
    kernel::DeviceRec rec{};
    bool copied = true;
    if (state_.SourcePartId != 0 && kernel::D_ReadDevice(state_.SourcePartId, rec)) {
        state_.PartEditId = kWorkPartId;
        DeletePartIfPresent(kWorkPartId);
        kernel::DeviceId work = kWorkPartId;
        // The copy is made with an empty name; the part's real name is carried in PartEditName
        // until it is stored.
        copied = common::RebuildDevice(state_.SourcePartId, work, "");
        state_.PartEditName = state_.SourcePartName;
    }
    // A part whose groups cannot all be read is not opened: storing it again would drop them.
    if (!copied || state_.PartEditId == 0 || !kernel::D_ReadDevice(state_.PartEditId, rec) ||
        !common::ReadPartTables(state_.PartEditId, state_.PartEditName, state_.Tables)) {
        prompts_.ShowEditorMessage(62, state_.SourcePartName + Local(" (Temp)", "99120"));
        // Id and name are cleared so that the part does not count as open after the refusal.
        state_.PartEditId = 0;
        state_.PartEditName.clear();
        return false;
    }
    state_.Info = common::ReadPartInfo(state_.PartEditId);
    // LoadPartPackage takes its package from this preview name, so the name has to be set first.
    state_.ViewSymbolNames[kPackagePreview] = state_.Tables.PartPackageName;
    LoadPartPackage();
    SelectGroup(1);
    return true;
}

bool PartEditor::OpenPart(std::string_view name) {
    if (name.empty()) return false;
    // The lookup comes before the reset, so an unknown name leaves the part being edited
    // untouched.
    const auto id = common::FindDeviceId(name);
    if (!id) {
        prompts_.ShowEditorMessage(13, name);
        return false;
    }
    ResetEditor();
    state_.SourcePartName = std::string(name);
    state_.SourcePartId = *id;
    state_.IsNewPart = false;
    return BeginPartEdit();
}

std::optional<kernel::SymbolId> PartEditor::Fetch(bool package, std::string_view name) {
    const auto kind = package ? common::SymbolKind::Package : common::SymbolKind::Schematic;
    // There is one scratch id per kind, so a fetch can replace the symbol that an earlier fetch of
    // that kind put there. A caller that only tries a name must fetch the shown symbol again if it
    // keeps it.
    const auto found = common::FindLibSymbol(config_, files_, kind, common::FirstWord(name),
                                             package ? kPackageScratch : kGroupSymbolScratch);
    if (!found) return std::nullopt;
    return found->Id;
}

void PartEditor::LoadPartPackage() {
    const std::string name = state_.ViewSymbolNames[kPackagePreview];
    const auto id = Fetch(true, name);
    state_.ViewSymbolIds[kPackagePreview] = id.value_or(0);
    if (!id) {
        // A missing package cuts the pin table down to one blank record, which loses all pin
        // assignments. CommitPackage and ChoosePackage therefore look the name up before they come
        // here.
        state_.Tables.PartPins.assign(1, common::PartPinRec{});
        prompts_.ShowEditorMessage(6, name);
        state_.ViewSymbolNames[kPackagePreview].clear();
    } else {
        kernel::SymbolHeaderRec header{};
        (void)kernel::S_ReadSymbol(*id, header);
        // The pin table is fitted to the package's pad count. A difference only produces a
        // warning, and the package is kept.
        const auto warning = common::FitPinsToPackage(state_.Tables, header.EntryCount);
        if (warning != common::PadCountWarning::None && warning_) {
            warning_(Local("Package: ", "991282") + name +
                     (warning == common::PadCountWarning::LessPins ? Local(" has less pins", "99741")
                                                                   : Local(" has more pins", "99742")) +
                     Local(" as defined", "99219"));
        }
        PublishPackageLayers(*id);
    }
    // Runs on both paths: after a failed fetch the preview name is empty, and so the tables lose
    // their package name too.
    state_.Tables.PartPackageName =
        common::FixedField(state_.ViewSymbolNames[kPackagePreview], common::kPartNameWidth);
}

bool PartEditor::GroupCheck(std::int32_t group, kernel::SymbolId symbol) const {
    return common::GroupMatchesSymbol(state_.Tables, group, common::ReadEntryNames(symbol));
}

// With check false the pins are not compared, because a symbol just typed in does not belong to
// the current group yet.
void PartEditor::LoadGroupSymbol(bool check) {
    const std::string name = state_.ViewSymbolNames[kSymbolPreview];
    const auto id = Fetch(false, name);
    state_.ViewSymbolIds[kSymbolPreview] = id.value_or(0);
    state_.MatchFailed = false;
    if (!id) {
        prompts_.ShowEditorMessage(6, name);
        state_.ViewSymbolNames[kSymbolPreview].clear();
        return;
    }
    if (check) state_.MatchFailed = !GroupCheck(state_.CurGroup, *id);
}

void PartEditor::SelectGroup(std::int32_t row) {
    // The id is cleared before the scratch symbol is deleted, so that the preview never points at
    // a deleted symbol.
    state_.ViewSymbolIds[kSymbolPreview] = 0;
    DeleteSymbolIfPresent(kGroupSymbolScratch);
    state_.NewGroupPending = false;
    state_.MatchFailed = false;
    // Groups count from 1. With three groups, rows 1 to 3 exist, while 0 and 4 clear the selection
    // and the symbol preview.
    const bool exists = row >= 1 && row <= state_.Tables.GroupCount();
    const std::string symbol =
        exists ? common::FirstWord(state_.Tables.PartGroups[static_cast<std::size_t>(row)].Symbol) : "";
    if (symbol.empty()) {
        state_.CurGroup = 0;
        state_.ViewSymbolNames[kSymbolPreview].clear();
        return;
    }
    // CurGroup is set before the load because the pin check reads it. The row stays selected even
    // if its symbol is not found.
    state_.CurGroup = row;
    state_.ViewSymbolNames[kSymbolPreview] = symbol;
    LoadGroupSymbol(true);
}

void PartEditor::RefetchPreviews() {
    if (!state_.PartOpen()) return;
    for (const bool package : {true, false}) {
        const std::size_t i = package ? kPackagePreview : kSymbolPreview;
        if (state_.ViewSymbolNames[i].empty()) continue;
        // The name is kept when the fetch fails and only the id becomes 0, so a later call can
        // find the symbol again.
        state_.ViewSymbolIds[i] = Fetch(package, state_.ViewSymbolNames[i]).value_or(0);
    }
}

bool PartEditor::CommitPartName(std::string_view typed) {
    const std::string name = common::FirstWord(typed);
    if (!NameLength(name, common::kPartNameWidth)) {
        prompts_.Beep();
        return false;
    }
    // Tested before anything is written, so a refused name leaves the old one in both the state
    // and the tables.
    if (NameTakenByOther(name)) {
        prompts_.ShowEditorMessage(3, name);
        return false;
    }
    state_.PartEditName = name;
    state_.Tables.PartName = name;
    return true;
}

bool PartEditor::NameTakenByOther(std::string_view name) const {
    const auto id = common::FindDeviceId(name);
    // The part's own source does not count, so its present name can be typed again. A new part has
    // source id 0, and for it every existing name is taken.
    return id && (state_.SourcePartId == 0 || *id != state_.SourcePartId);
}

bool PartEditor::CommitPackage(std::string_view typed) {
    const std::string name = common::FirstWord(typed);
    if (!NameLength(name, common::kPartNameWidth)) {
        prompts_.Beep();
        return false;
    }
    // A name that is found nowhere keeps the package and every pin assignment.
    if (!Fetch(true, name)) {
        prompts_.ShowEditorMessage(6, name);
        // The failed attempt may have disturbed the package scratch id, so the package still in
        // use is fetched again for its preview.
        state_.ViewSymbolIds[kPackagePreview] =
            Fetch(true, state_.ViewSymbolNames[kPackagePreview]).value_or(0);
        return false;
    }
    state_.ViewSymbolNames[kPackagePreview] = name;
    LoadPartPackage();
    return true;
}

bool PartEditor::CommitPrefix(std::string_view typed) {
    const std::string prefix = common::FirstWord(typed);
    if (!NameLength(prefix, kPrefixFieldLimit)) {
        prompts_.Beep();
        return false;
    }
    state_.Tables.PartPrefix = prefix;
    return true;
}

bool PartEditor::CommitGroupSymbol(std::string_view typed) {
    const std::string name = common::FirstWord(typed);
    if (!NameLength(name, common::kPartNameWidth)) {
        prompts_.Beep();
        return false;
    }
    // Removed first, so that the previous symbol cannot be taken for the new one under the same
    // scratch id.
    DeleteSymbolIfPresent(kGroupSymbolScratch);
    state_.ViewSymbolNames[kSymbolPreview] = name;
    LoadGroupSymbol(false);
    // Marks the shown symbol as not yet one of the part's groups. SelectGroup and ResetEditor
    // clear the mark.
    state_.NewGroupPending = true;
    return true;
}

bool PartEditor::ChooseSymbol(std::string_view name) {
    // Kind 1 is a schematic symbol here; ChoosePackage passes 0 for a package.
    const auto id = common::FindSymbol(1, name);
    if (!id) {
        prompts_.ShowEditorMessage(6, name);
        return false;
    }
    state_.ViewSymbolNames[kSymbolPreview] = std::string(name);
    // The preview shows the found symbol under the id returned by the lookup, without a fetch into
    // the scratch id.
    state_.ViewSymbolIds[kSymbolPreview] = *id;
    state_.MatchFailed = false;
    state_.NewGroupPending = true;
    return true;
}

bool PartEditor::ChoosePackage(std::string_view name) {
    if (!common::FindSymbol(0, name)) {
        prompts_.ShowEditorMessage(6, name);
        return false;
    }
    state_.ViewSymbolNames[kPackagePreview] = std::string(name);
    LoadPartPackage();
    return true;
}

bool PartEditor::CheckGroups() {
    // The check reuses the group symbol's work id; the preview must not draw what it replaces.
    if (state_.ViewSymbolIds[kSymbolPreview] == kGroupSymbolScratch) state_.ViewSymbolIds[kSymbolPreview] = 0;
    const common::GroupCheckHooks hooks{
        [this](const std::string& symbol) {
            // Each group's symbol is fetched into an emptied scratch id, so that one group is not
            // checked against the symbol of the group before.
            DeleteSymbolIfPresent(kGroupSymbolScratch);
            return Fetch(false, symbol);
        },
        [this](std::int32_t code, const std::string& text) { prompts_.ShowEditorMessage(code, text); },
        [this](const std::string& question) { return prompts_.AskYesNo(question); },
        [this](std::string_view text, std::string_view id) { return Local(text, id); }};
    bool mismatch = false;
    const common::GroupCheck result =
        common::CheckGroupSymbols(state_.Tables, common::PinLookup::SignalPins, hooks, &mismatch);
    // A mismatch only sets the mark; a check without one leaves an earlier mark standing.
    if (mismatch) state_.MatchFailed = true;
    return result == common::GroupCheck::Passed;
}

void PartEditor::ReportBuildFailure(const BuildFailure& failure, const common::PartTables& tables) {
    const common::BuildMessage message =
        common::BuildFailureMessage(failure, tables, state_.PartEditName, Local("(Temp)", "99120"));
    prompts_.ShowEditorMessage(message.Code, message.Text);
}

EndEditResult PartEditor::EndEdit() {
    // A reference to the live tables, not a copy: it sees what the checks change, and it is empty
    // after ResetEditor.
    const common::PartTables& t = state_.Tables;
    if (common::FirstWord(state_.PartEditName).empty()) prompts_.Beep();
    if (common::FirstWord(t.PartPackageName).empty()) prompts_.Beep();
    if (common::FirstWord(t.PartPrefix).empty()) prompts_.Beep();

    // Looked up by the edited name, so it finds the stored part that this edit would replace. If
    // the design uses that part, the user has to agree first.
    const auto existing = common::FindDeviceId(state_.PartEditName);
    if (existing && common::FindDeviceInDesign(*existing).Component != 0) {
        const std::string question = Local("Part: ", "99562") + state_.PartEditName +
                                     Local(" already in use.", "1124") + "\r\n" +
                                     Local("Updating this part may cause netlist corruption.", "11143") +
                                     "\r\n" + Local("       Update anyway ?", "11141");
        if (!prompts_.AskYesNo(question)) return EndEditResult::Declined;
    }
    // Remembered because the failure paths select groups again and the check has used up the
    // scratch symbol of the preview.
    const std::int32_t shown = state_.CurGroup;
    if (!CheckGroups()) {
        // Each group is shown in turn with its own check, so the last one stays shown.
        if (shown > 0)
            for (std::int32_t g = 1; g <= t.GroupCount(); ++g) SelectGroup(g);
        prompts_.ShowEditorMessage(55, "");
        return EndEditResult::Incomplete;
    }
    // Built under the staging id, so that a build failure leaves the stored part as it was.
    const BuildFailure failure = BuildPart(t, state_.Info, kStagingPartId);
    if (failure.Failed()) {
        ReportBuildFailure(failure, t);
        // Fetches the shown group's symbol again, since the group check dropped the preview's
        // scratch copy.
        SelectGroup(shown);
        return EndEditResult::Failed;
    }
    // An id of 0 says that there is no stored part to replace.
    const StoreResult stored = StorePart(kStagingPartId, state_.PartEditName, existing.value_or(0));
    if (stored.Id == 0) {
        DeletePartIfPresent(kStagingPartId);
        prompts_.ShowEditorMessage(66, state_.PartEditName);
        // The second message tells the user that the stored part is gone as well, not just that
        // the new one was not stored.
        if (stored.PartLost) prompts_.ShowEditorMessage(13, state_.PartEditName);
        SelectGroup(shown);
        return EndEditResult::Failed;
    }
    DeletePartIfPresent(kStagingPartId);
    // The last step of a successful store: it empties the tables and the edit name, so nothing
    // after it may rely on them.
    ResetEditor();
    return EndEditResult::Stored;
}

bool PartEditor::NewPart() {
    const auto answer = prompts_.InputBox(
        Local("Type in Part header:", "11139") + "\r\nname,prefix,lay.symb\r\n[,groups,grp.symb]", "");
    if (!answer || answer->empty()) return false;
    const CommaList fields = ParseCommaTokens(*answer);
    const std::size_t count = fields.Count();
    // Tokens count from 1. In "R100,R,0805,2,RES" field 1 is the name, 2 the prefix, 3 the
    // package, 4 the group count and 5 the group symbol.
    auto field = [&](std::size_t i) -> const std::string& { return fields.CommaTokens[i]; };
    bool valid = count >= 3 && NameLength(field(1), common::kPartNameWidth) &&
                 NameLength(field(2), common::kPrefixWidth) && NameLength(field(3), common::kPartNameWidth);
    std::int32_t groups = 0;
    if (valid && count == 5) {
        const double value = fields.CommaValues[4];
        // The range is tested while the value is still a double, so a huge number is refused
        // before the cast could overflow. A fraction is cut off: 2.7 makes two groups.
        valid = value >= 1 && value <= kMaxNewGroups && NameLength(field(5), common::kPartNameWidth);
        groups = valid ? static_cast<std::int32_t>(value) : 0;
    }
    if (!valid) {
        prompts_.Beep();
        return false;
    }
    // A name that already exists is not created again; after a message, the stored part is opened
    // for editing.
    if (const auto id = common::FindDeviceId(field(1))) {
        prompts_.ShowEditorMessage(17, field(1));
        ResetEditor();
        state_.SourcePartName = field(1);
        state_.SourcePartId = *id;
        state_.IsNewPart = false;
        return BeginPartEdit();
    }
    ResetEditor();
    // Shared exit for a failed creation: it removes the half-built work device so that nothing of
    // it stays behind.
    auto refuse = [&] {
        prompts_.ShowEditorMessage(62, *answer + Local("(Temp)", "99120"));
        DeletePartIfPresent(kWorkPartId);
        state_.PartEditId = 0;
        return false;
    };
    if (kernel::D_CreateDevice(kWorkPartId, "", field(2), field(3)) != kWorkPartId) return refuse();
    // The groups are named "1", "2" and so on, and all start with the same symbol.
    for (std::int32_t w = 1; w <= groups; ++w)
        if (kernel::D_AddGroup(kWorkPartId, std::to_string(w), common::FirstWord(field(5))) == 0)
            return refuse();
    state_.PartEditId = kWorkPartId;
    state_.SourcePartName.clear();
    // ResetEditor keeps the old source, so it is cleared here. Otherwise BeginPartEdit would copy
    // the earlier part over the new work device.
    state_.SourcePartId = 0;
    state_.PartEditName = field(1);
    state_.IsNewPart = true;
    return BeginPartEdit();
}

void PartEditor::Restore() {
    // Drops all edits and then reads the source part again. A new part has no source, so for it
    // the editor just ends up empty.
    ResetEditor();
    if (state_.SourcePartId != 0) (void)BeginPartEdit();
}

bool PartEditor::CopyPart() {
    if (state_.SourcePartId == 0) return false;
    // Looked up again by name, since the stored part may have gone since it was opened.
    const auto source = common::FindDeviceId(state_.SourcePartName);
    if (!source || *source < 1) return false;
    const auto answer = prompts_.InputBox(Local("Copy Part ", "1134") + state_.SourcePartName, "");
    if (!answer || !NameLength(*answer, common::kPartNameWidth)) {
        prompts_.Beep();
        return false;
    }
    if (common::FindDeviceId(*answer)) {
        prompts_.ShowEditorMessage(61, *answer);
        return false;
    }
    kernel::DeviceId id = 0;
    // The copy is made from the stored part, so edits not yet stored are not in it.
    if (!common::RebuildDevice(*source, id, *answer)) {
        prompts_.ShowEditorMessage(62, *answer);
        return false;
    }
    ResetEditor();
    return true;
}

bool PartEditor::DeletePart() {
    // A part that has not been stored under this name is not found, and nothing is deleted.
    const auto id = common::FindDeviceId(state_.PartEditName);
    if (!id || *id < 1) return false;
    const common::DesignUse use = common::FindDeviceInDesign(*id);
    // A part used in the design is kept, and the message names the hierarchy that uses it.
    if (use.Component != 0) {
        prompts_.ShowEditorMessage(60, use.HierarchyName);
        return false;
    }
    if (!prompts_.AskYesNo(Local("Delete ", "99521") + state_.PartEditName)) return false;
    kernel::OM_Delete(kernel::DB_DeviceMap(), *id);
    ResetEditor();
    return true;
}

std::int32_t PartEditor::DeleteUnused() {
    if (!prompts_.AskYesNo(Local("Delete all unused Parts", "1141"))) return 0;
    std::int32_t deleted = 0;
    // The search starts afresh after each deletion, because the cursor is not relied on once the
    // map has changed. With parts 4, 5 and 6 and only 5 in use, the first pass deletes 4, the
    // second deletes 6, and the third finds nothing and ends the loop.
    for (bool again = true; again;) {
        again = false;
        kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_DeviceMap());
        while (const kernel::Key key = kernel::OM_SearchMask(kernel::DB_DeviceMap(), cursor, 0, 0)) {
            // Keys below 1 are passed over, as are parts with a component in the design.
            if (key < 1 || common::FindDeviceInDesign(key).Component != 0) continue;
            kernel::OM_Delete(kernel::DB_DeviceMap(), key);
            ++deleted;
            again = true;
            break;
        }
    }
    return deleted;
}

void PartEditor::EditInfo(int index, std::string_view answer) {
    // There are three info lines, numbered from 1. An empty answer keeps the old text, so a line
    // cannot be blanked this way.
    if (index < 1 || index > 3 || answer.empty()) return;
    auto& info = state_.Info;
    if (info.Count() < index) {
        info.PartInfo.resize(static_cast<std::size_t>(index) + 1);
        info.PartInfoValues.resize(static_cast<std::size_t>(index) + 1, 0.0F);
    }
    info.PartInfo[static_cast<std::size_t>(index)] = Trimmed(answer);
}

std::string PartEditor::PartText() const {
    return WritePartText(state_.Tables, state_.PartEditName, state_.Info);
}

bool PartEditor::ApplyPartText(const PartTextResult& text) {
    if (!text.Accepted()) return false;
    common::PartTables tables = TablesOf(text.Part);
    // The text is first built under the staging id, so text that cannot be built leaves the open
    // part and its edits alone.
    const BuildFailure failure = BuildPart(tables, text.Part.Info, kStagingPartId);
    if (failure.Failed()) {
        ReportBuildFailure(failure, tables);
        prompts_.ShowEditorMessage(54, "");
        return false;
    }
    // The source is set aside because BeginPartEdit would otherwise copy the stored part over the
    // work device made from the text.
    const std::string source = state_.SourcePartName;
    const kernel::DeviceId sourceId = state_.SourcePartId;
    const bool isNew = state_.IsNewPart;
    ResetEditor();
    // The staging device becomes the new work device and is deleted afterwards, which frees its id
    // for the next build.
    kernel::DeviceId work = kWorkPartId;
    const bool copied = common::RebuildDevice(kStagingPartId, work, "");
    DeletePartIfPresent(kStagingPartId);
    state_.SourcePartName.clear();
    state_.SourcePartId = 0;
    state_.PartEditId = copied ? kWorkPartId : 0;
    state_.PartEditName = text.Part.PartName;
    const bool opened = copied && BeginPartEdit();
    // Put back whether or not the part opened, so that Restore returns to the stored part and its
    // own name does not count as taken.
    state_.SourcePartName = source;
    state_.SourcePartId = sourceId;
    state_.IsNewPart = isNew;
    return opened;
}

std::string PartEditor::PartCaption() const {
    std::string caption = Local("Part: ", "99562") + state_.PartEditName;
    for (int k = 1; k <= state_.Info.Count(); ++k) {
        caption += ' ';
        caption += Trimmed(state_.Info.Info(k));
    }
    return caption;
}

std::string PartEditor::PinName(std::int32_t pin) const {
    // Names come from the package now in the preview; the id is 0 while no package is loaded.
    return common::EntryToPinName(0, state_.ViewSymbolIds[kPackagePreview], pin);
}

std::int32_t PartEditor::PinNumber(std::string_view name) const {
    return common::PinNameToEntry(0, state_.ViewSymbolIds[kPackagePreview], name);
}

}  // namespace editor::parts
