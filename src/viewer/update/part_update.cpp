/*
 * Edits a copy of a part and writes it to a library. TakeViewerPart has the part copied to a work
 * slot of the kernel and read into the tables of state_; the edit methods then change those
 * tables, not the device. Save checks the groups, builds the device from the tables and stores it.
 * The package and the selected group's symbol are loaded into two more work slots for viewing, for
 * pin names and for match tests. Restore throws the edits away and loads from the source again.
 */
#include "viewer/update/part_update.h"

#include <filesystem>

#include "base/paths.h"
#include "base/text_1252.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "common/part_build.h"
#include "common/part_info.h"
#include "common/part_table_edits.h"
#include "common/symbol_drawing.h"
#include "kernel/kernel.h"

namespace viewer::update {
namespace {

// CommitNameField takes a prefix of 7 characters and refuses one of 8.
constexpr std::size_t kPrefixFieldLimit = 7;

std::string Local(std::string_view text, std::int32_t id) {
    return common::GetLocalMessage(text, id);
}

// The read only tests whether the symbol exists; the header is thrown away.
void DeleteSymbolIfPresent(kernel::SymbolId id) {
    kernel::SymbolHeaderRec rec{};
    if (kernel::S_ReadSymbol(id, rec)) kernel::OM_Delete(kernel::DB_SymbMap(), id);
}

bool NameLength(std::string_view name, std::size_t limit) {
    return !name.empty() && name.size() <= limit;
}

// Typed names, nets and pins pass through here, so what follows the first word is dropped: "AB CD"
// becomes "AB".
std::string Typed(std::string_view text) {
    return common::FirstWord(common::TextFromDisplay(text));
}

}  // namespace

PartUpdate::PartUpdate(PartUpdatePrompts& prompts, const common::Configuration& config,
                       common::FileState& files)
    : prompts_(prompts), config_(config), files_(files) {}

// The work slots live in the kernel and would outlast this object.
PartUpdate::~PartUpdate() {
    DeleteSymbolIfPresent(kUpdatePackageSlot);
    DeleteSymbolIfPresent(kUpdateGroupSymbolSlot);
    common::DeletePartIfPresent(kUpdatePartSlot);
}

// Empties the work slots and the edit state, but keeps SourcePartId, SourcePartName and
// TargetLibFile, which Restore needs to load the part again.
void PartUpdate::Clear() {
    DeleteSymbolIfPresent(kUpdatePackageSlot);
    DeleteSymbolIfPresent(kUpdateGroupSymbolSlot);
    common::DeletePartIfPresent(kUpdatePartSlot);
    state_.ViewSymbolIds = {0, 0};
    state_.ViewSymbolNames = {"", ""};
    state_.WorkPartId = 0;
    state_.MatchFailed = false;
    state_.NewGroupPending = false;
    state_.GroupRowFilled = false;
    state_.Tables = common::PartTables{};
    state_.Info = common::PartInfoList{};
    state_.LoadedPinOrder = common::PinOrder{};
}

// The part must already be in kPartSlot, as only its name is passed. libFile is a bare file name
// that Save joins to its folder. An empty name returns false and leaves the state as it was.
bool PartUpdate::TakeViewerPart(std::string_view name, std::string_view libFile) {
    const std::string taken = common::TextFromDisplay(name);
    if (taken.empty()) return false;
    state_.SourcePartName = taken;
    state_.Tables.PartName = common::FixedField(taken, common::kPartNameWidth);
    state_.SourcePartId = kPartSlot;
    state_.TargetLibFile = std::string(libFile);
    return LoadPartToUpdate();
}

// Copies the source device to the work slot and fills the tables, the info strings and the views
// from the copy. On failure the copy and the tables are removed again, so no half-loaded part can
// be edited.
bool PartUpdate::LoadPartToUpdate() {
    kernel::DeviceRec rec{};
    bool copied = false;
    if (kernel::D_ReadDevice(state_.SourcePartId, rec)) {
        state_.WorkPartId = kUpdatePartSlot;
        common::DeletePartIfPresent(kUpdatePartSlot);
        kernel::DeviceId work = kUpdatePartSlot;
        // RebuildDevice can change the id it is given, and the copy counts only if it landed in
        // the expected slot.
        copied = common::RebuildDevice(state_.SourcePartId, work, "") && work == kUpdatePartSlot;
    }
    // A part whose groups cannot all be read is not taken: saving it would drop them.
    if (!copied || !kernel::D_ReadDevice(kUpdatePartSlot, rec) ||
        !common::ReadPartTables(kUpdatePartSlot, state_.SourcePartName, state_.Tables)) {
        prompts_.ShowLibError(62, state_.SourcePartName + Local(" (Temp)", 99120));
        common::DeletePartIfPresent(kUpdatePartSlot);
        state_.WorkPartId = 0;
        state_.Tables = common::PartTables{};
        return false;
    }
    state_.Info = common::ReadPartInfo(kUpdatePartSlot);
    // The pin order as loaded is kept because BuildPart needs it at saving.
    state_.LoadedPinOrder = common::ReadPinOrder(kUpdatePartSlot);
    state_.ViewSymbolNames[kPackageView] = common::FirstWord(state_.Tables.PartPackageName);
    LoadUpdatePackage();
    // SelectGroup sets CurrentGroup only for a group that has a symbol. Starting from 0, a part
    // without groups therefore ends with none selected.
    state_.CurrentGroup = 0;
    SelectGroup(1);
    return true;
}

// Loads the package named in ViewSymbolNames and fits the pin table to its entry count. A package
// that is not found empties the id, the name and the pin table, so the old pin data is gone even
// if the former name is typed again.
void PartUpdate::LoadUpdatePackage() {
    const std::string name = state_.ViewSymbolNames[kPackageView];
    const auto found =
        common::FindLibSymbol(config_, files_, common::SymbolKind::Package, name, kUpdatePackageSlot);
    if (!found) {
        state_.ViewSymbolIds[kPackageView] = 0;
        state_.Tables.PartPins.assign(1, common::PartPinRec{});
        prompts_.ShowLibError(6, name);
        state_.ViewSymbolNames[kPackageView].clear();
    } else {
        state_.ViewSymbolIds[kPackageView] = found->Id;
        kernel::SymbolHeaderRec header{};
        (void)kernel::S_ReadSymbol(found->Id, header);
        const auto warning = common::FitPinsToPackage(state_.Tables, header.EntryCount);
        // A differing pad count only warns; the package stays loaded.
        if (warning != common::PadCountWarning::None)
            prompts_.Warning(Local("Package: ", 991282) + name +
                             (warning == common::PadCountWarning::LessPins ? Local(" has less pins", 99741)
                                                                           : Local(" has more pins", 99742)) +
                             Local(" as defined", 99219));
    }
    // Done on both paths, so the table's package name follows the view and is blank after a failed
    // search.
    state_.Tables.PartPackageName =
        common::FixedField(state_.ViewSymbolNames[kPackageView], common::kPartNameWidth);
}

// With check set, the symbol's entry names are compared with CurrentGroup, so that must be set
// first. CommitNameField passes false, because a symbol just typed does not belong to a group yet.
// A symbol that is not found clears the name and leaves MatchFailed false.
void PartUpdate::LoadGroupSymbol(bool check) {
    state_.MatchFailed = false;
    const std::string name = state_.ViewSymbolNames[kGroupSymbolView];
    const auto found =
        common::FindLibSymbol(config_, files_, common::SymbolKind::Schematic, name, kUpdateGroupSymbolSlot);
    if (!found) {
        state_.ViewSymbolIds[kGroupSymbolView] = 0;
        prompts_.ShowLibError(6, name);
        state_.ViewSymbolNames[kGroupSymbolView].clear();
        return;
    }
    state_.ViewSymbolIds[kGroupSymbolView] = found->Id;
    if (check)
        state_.MatchFailed = !common::GroupMatchesSymbol(
            state_.Tables, state_.CurrentGroup, common::ReadEntryNames(found->Id), common::PinLookup::AnyPin);
}

// Removes the old symbol before anything else, so a row without a group shows none. Rows count
// from 1: with three groups, rows 1 to 3 can load, while 0 and 4 only clear the view and leave
// CurrentGroup unchanged.
void PartUpdate::SelectGroup(std::int32_t row) {
    state_.ViewSymbolIds[kGroupSymbolView] = 0;
    DeleteSymbolIfPresent(kUpdateGroupSymbolSlot);
    state_.NewGroupPending = false;
    state_.MatchFailed = false;
    const bool exists = state_.Loaded() && row >= 1 && row <= state_.Tables.GroupCount();
    const std::string symbol =
        exists ? common::FirstWord(state_.Tables.PartGroups[static_cast<std::size_t>(row)].Symbol) : "";
    state_.ViewSymbolNames[kGroupSymbolView] = symbol;
    state_.GroupRowFilled = !symbol.empty();
    if (symbol.empty()) return;
    // Set before the load, whose match test reads it.
    state_.CurrentGroup = row;
    LoadGroupSymbol(true);
}

// Checks the length before touching the state, so a refused text changes nothing. For a package or
// group symbol, true means only that the name was accepted; the load methods themselves report a
// symbol that is not found. A field without a case here returns true and has no effect.
bool PartUpdate::CommitNameField(int field, std::string_view text) {
    const std::string name = Typed(text);
    auto refuse = [this] {
        prompts_.Beep();
        return false;
    };
    switch (field) {
        case kPartNameField:
            if (!NameLength(name, common::kPartNameWidth)) return refuse();
            // Stored without the fixed width that TakeViewerPart and Restore use; Save brings both
            // forms to a bare word.
            state_.Tables.PartName = name;
            return true;
        case kPackageField:
            if (!NameLength(name, common::kPartNameWidth)) return refuse();
            state_.ViewSymbolNames[kPackageView] = name;
            LoadUpdatePackage();
            return true;
        case kPrefixField:
            if (!NameLength(name, kPrefixFieldLimit)) return refuse();
            state_.Tables.PartPrefix = name;
            return true;
        case kGroupSymbolField:
            if (!NameLength(name, common::kPartNameWidth)) return refuse();
            state_.ViewSymbolIds[kGroupSymbolView] = 0;
            state_.ViewSymbolNames[kGroupSymbolView] = name;
            LoadGroupSymbol(false);
            // The symbol is only viewed so far. AddGroup, InsertGroup or ChangeGroup puts one into
            // the tables, and their SelectGroup call clears this mark.
            state_.NewGroupPending = true;
            return true;
        default:
            return true;
    }
}

// The pin is typed by name and turned into a number through the loaded package. A pin already in
// use gets message 52 with its number, any other refusal a beep.
bool PartUpdate::AddSupplyPin(std::string_view pinText, std::string_view net) {
    const std::int32_t pin = PinNumber(Typed(pinText));
    switch (common::AddSupplyPin(state_.Tables, pin, Typed(net))) {
        case common::EditResult::Done:
            return true;
        case common::EditResult::AlreadyAssigned:
            prompts_.ShowLibError(52, common::WithBlank(pin));
            return false;
        case common::EditResult::Refused:
            break;
    }
    prompts_.Beep();
    return false;
}

bool PartUpdate::ChangeSupplyPin(std::int32_t pin, std::string_view net) {
    return common::ChangeSupplyPin(state_.Tables, pin, Typed(net)) == common::EditResult::Done;
}

bool PartUpdate::DeleteSupplyPin(std::int32_t pin) {
    return common::DeleteSupplyPin(state_.Tables, pin) == common::EditResult::Done;
}

// The window counts as four rows from topRow: with topRow 5, groups 5 to 8 are visible. A
// CurrentGroup of 0 is never visible.
bool PartUpdate::GroupVisible(std::int32_t topRow) const {
    const std::int32_t offset = state_.CurrentGroup - topRow;
    return state_.CurrentGroup >= 1 && offset >= 0 && offset <= 3;
}

// A result of 0 from common::AddGroup means refusal, as groups count from 1.
bool PartUpdate::AddGroup(std::string_view name, std::string_view symbol) {
    const std::int32_t group = common::AddGroup(state_.Tables, Typed(name), Typed(symbol));
    if (group == 0) {
        prompts_.Beep();
        return false;
    }
    // SelectGroup would leave CurrentGroup on the old group if the new one had an empty symbol.
    state_.CurrentGroup = group;
    SelectGroup(group);
    return true;
}

bool PartUpdate::InsertGroup(std::string_view name, std::string_view symbol, std::int32_t topRow) {
    // Visibility is tested first, so the tables stay untouched when the selected group is scrolled
    // out of view.
    if (!GroupVisible(topRow) || common::InsertGroup(state_.Tables, state_.CurrentGroup, Typed(name),
                                                     Typed(symbol)) != common::EditResult::Done) {
        prompts_.Beep();
        return false;
    }
    SelectGroup(state_.CurrentGroup);
    return true;
}

bool PartUpdate::ChangeGroup(std::string_view name, std::string_view symbol, std::int32_t topRow) {
    if (!GroupVisible(topRow) || common::ChangeGroup(state_.Tables, state_.CurrentGroup, Typed(name),
                                                     Typed(symbol)) != common::EditResult::Done) {
        prompts_.Beep();
        return false;
    }
    SelectGroup(state_.CurrentGroup);
    return true;
}

// Refuses with a beep when the selected group is out of view, and otherwise moves the selection to
// a row that still exists.
bool PartUpdate::DeleteGroup(std::int32_t topRow) {
    if (!GroupVisible(topRow) ||
        common::DeleteGroup(state_.Tables, state_.CurrentGroup) != common::EditResult::Done) {
        prompts_.Beep();
        return false;
    }
    // Deleting the last of four groups leaves three, so CurrentGroup becomes 3. Deleting the only
    // group makes it 0, and SelectGroup(1) then just clears the view.
    if (state_.CurrentGroup > state_.Tables.GroupCount()) state_.CurrentGroup = state_.Tables.GroupCount();
    SelectGroup(state_.CurrentGroup == 0 ? 1 : state_.CurrentGroup);
    return true;
}

std::string PartUpdate::InfoValue(int index) const {
    if (index < 1 || index > state_.Info.Count()) return {};
    return std::string(base::TrimBlanks(state_.Info.Info(index)));
}

// Index counts from 1. A blank answer is ignored, so a string can be replaced but not erased here.
bool PartUpdate::SetInfo(int index, std::string_view answer) {
    const std::string value{base::TrimBlanks(answer)};
    if (index < 1 || value.empty()) return false;
    // The separator inside a string would split it into two when the part is read again.
    if (value.find(common::kInfoSeparator) != std::string::npos) {
        prompts_.Beep();
        return false;
    }
    common::PartInfoList& info = state_.Info;
    if (info.Count() < index) {
        // Element 0 stays unused, hence the size of index + 1: setting string 5 makes six
        // elements, and any skipped ones are blank. Both vectors grow together to keep their
        // indexes matched.
        info.PartInfo.resize(static_cast<std::size_t>(index) + 1);
        info.PartInfoValues.resize(static_cast<std::size_t>(index) + 1, 0.0F);
    }
    info.PartInfo[static_cast<std::size_t>(index)] = value;
    return true;
}

// Runs the shared check with this object's prompts and symbol search. It reuses the slot of the
// group symbol on view, so a caller has to select the group again afterwards, as Save does.
bool PartUpdate::CheckGroups() {
    // The check loads each group's symbol under the preview's work id.
    if (state_.ViewSymbolIds[kGroupSymbolView] == kUpdateGroupSymbolSlot)
        state_.ViewSymbolIds[kGroupSymbolView] = 0;
    // The hooks are matched by position: load a symbol, show an error, ask a question, translate a
    // text.
    const common::GroupCheckHooks hooks{
        [this](const std::string& symbol) -> std::optional<kernel::SymbolId> {
            const auto found = common::FindLibSymbol(config_, files_, common::SymbolKind::Schematic, symbol,
                                                     kUpdateGroupSymbolSlot);
            if (!found) return std::nullopt;
            return found->Id;
        },
        [this](std::int32_t code, const std::string& text) { prompts_.ShowLibError(code, text); },
        [this](const std::string& question) { return prompts_.ConfirmYesNo(question); },
        [](std::string_view text, std::string_view id) { return common::GetLocalMessage(text, id); }};
    return common::CheckGroupSymbols(state_.Tables, common::PinLookup::AnyPin, hooks) ==
           common::GroupCheck::Passed;
}

// Incomplete and Failed keep the edits so that the user can go on; Closed means the work state was
// cleared. Closed alone does not tell that a library was written: WrittenLibrary and WrittenName
// are filled only then.
SaveResult PartUpdate::Save(const std::string& folder) {
    SaveResult result;
    common::PartTables& t = state_.Tables;
    // Loading pads names to a fixed width; they are cut to bare words before the empty test and
    // before use as library keys.
    t.PartName = common::FirstWord(t.PartName);
    t.PartPackageName = common::FirstWord(t.PartPackageName);
    t.PartPrefix = common::FirstWord(t.PartPrefix);
    for (const auto& [field, value] :
         {std::pair{kPartNameField, &t.PartName}, std::pair{kPackageField, &t.PartPackageName},
          std::pair{kPrefixField, &t.PartPrefix}}) {
        if (!value->empty()) continue;
        prompts_.Beep();
        result.EmptyFields.push_back(field);
    }
    const std::int32_t shown = state_.CurrentGroup;
    const bool ok = CheckGroups();
    // The check replaced the group symbol shown; the selected group is shown again.
    if (shown >= 1 && shown <= t.GroupCount()) SelectGroup(shown);
    if (!ok) {
        prompts_.ShowLibError(55, "");
        result.Outcome = SaveOutcome::Incomplete;
        return result;
    }
    // From here the work slot holds the edited part instead of the loaded copy.
    const common::BuildFailure failure =
        common::BuildPart(t, state_.Info, kUpdatePartSlot, state_.LoadedPinOrder);
    if (failure.Failed()) {
        const common::BuildMessage message =
            common::BuildFailureMessage(failure, t, t.PartName, Local("(Temp)", 99120));
        prompts_.ShowLibError(message.Code, message.Text);
        result.Outcome = SaveOutcome::Failed;
        return result;
    }
    if (state_.TargetLibFile.empty()) {
        Clear();
        result.Outcome = SaveOutcome::Closed;
        return result;
    }
    const std::filesystem::path library = std::filesystem::path(folder) / state_.TargetLibFile;
    const std::string path = base::PathText(library);
    // Asked only when the library already has a part of this name. A refusal also clears the
    // edits.
    if (common::DevEntryExists(library, t.PartName) &&
        !prompts_.ConfirmYesNo(Local("Overwrite Part: ", 99988) + t.PartName + Local(" in library: ", 99766) +
                               base::PathForMessage(library))) {
        Clear();
        result.Outcome = SaveOutcome::Closed;
        return result;
    }
    // The device takes the edited name before it is stored under that name.
    kernel::O_Rename(kernel::D_Device(kUpdatePartSlot), t.PartName);
    if (!common::SaveDevToLib(library, kUpdatePartSlot, t.PartName)) {
        prompts_.ShowLibError(20, t.PartName + Local(" in lib: ", 99765) + base::PathForMessage(library));
        result.Outcome = SaveOutcome::Failed;
        return result;
    }
    // Filled before Clear, which empties the tables that t refers to.
    result.WrittenLibrary = path;
    result.WrittenName = t.PartName;
    Clear();
    result.Outcome = SaveOutcome::Closed;
    return result;
}

// Loads from the source slot again, so that slot must still hold the part. The name is put back
// first because Clear emptied the tables.
bool PartUpdate::Restore() {
    Clear();
    state_.Tables.PartName = common::FixedField(state_.SourcePartName, common::kPartNameWidth);
    return LoadPartToUpdate();
}

std::string PartUpdate::Caption() const {
    if (!state_.Loaded()) return Local("Zuzud32 - Edit Part", 99619);
    std::string caption = Local("Part: ", 99562) + state_.Tables.PartName;
    // Appends each info string after a blank, giving for example "Part: R1 10k 5%".
    for (int k = 1; k <= state_.Info.Count(); ++k) {
        caption += ' ';
        caption += base::TrimBlanks(state_.Info.Info(k));
    }
    return caption;
}

std::string PartUpdate::PinName(std::int32_t pin) const {
    return common::EntryToPinName(0, state_.ViewSymbolIds[kPackageView], pin);
}

// The reverse of PinName. Both depend on the package on view, so a typed pin name is resolved
// against the package loaded at that moment.
std::int32_t PartUpdate::PinNumber(std::string_view name) const {
    return common::PinNameToEntry(0, state_.ViewSymbolIds[kPackageView], name);
}

}  // namespace viewer::update
