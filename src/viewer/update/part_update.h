// The part update's logic: a part of the viewer's part pane copied into the tables, its package and
// group symbol fetched for the previews, the name fields, the supply pin and group edits, the
// optional part information, and the save back into the library the part was shown from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_lists.h"
#include "common/part_tables.h"
#include "kernel/types.h"
#include "viewer/read_slots.h"

namespace common {
struct Configuration;
struct FileState;
}  // namespace common

namespace viewer::update {

enum PartView : std::size_t { kPackageView = 0, kGroupSymbolView = 1 };

/// The name fields of the window, F_Name(0) to F_Name(6).
enum NameField : int {
    kPartNameField = 0,
    kPackageField = 1,
    kPrefixField = 2,
    kSupplyNameField = 3,
    kSupplyPinField = 4,
    kGroupNameField = 5,
    kGroupSymbolField = 6,
};

/// How the update tells and asks the user.
class PartUpdatePrompts {
  public:
    virtual ~PartUpdatePrompts() = default;
    /// A message of the numbered table with its text.
    virtual void ShowLibError(std::int32_t code, std::string_view text) = 0;
    virtual void Beep() = 0;
    /// The warning box (OK only).
    virtual void Warning(std::string_view text) = 0;
    [[nodiscard]] virtual bool ConfirmYesNo(std::string_view question) = 0;
};

struct PartUpdateState {
    common::PartTables Tables;
    common::PartInfoList Info;
    /// The order the loaded part held its pins in, which Save keeps.
    common::PinOrder LoadedPinOrder;
    /// The work part while a part is loaded; 0 while the window is empty.
    kernel::DeviceId WorkPartId = 0;
    kernel::DeviceId SourcePartId = kPartSlot;
    std::string SourcePartName;
    std::string TargetLibFile;
    std::array<std::string, 2> ViewSymbolNames;
    std::array<kernel::SymbolId, 2> ViewSymbolIds{};
    /// The selected group row, from 1; 0, or a number above the group count, is no selection.
    std::int32_t CurrentGroup = 0;
    /// The shown group's pins and its symbol's entries disagree.
    bool MatchFailed = false;
    /// A symbol typed for a group still to be added, inserted or changed is shown.
    bool NewGroupPending = false;
    /// The group row last selected names a symbol.
    bool GroupRowFilled = false;

    [[nodiscard]] bool Loaded() const { return WorkPartId != 0; }
    /// A group row with its symbol is selected and no new group's symbol typed since.
    [[nodiscard]] bool GroupShown() const {
        return Loaded() && GroupRowFilled && !NewGroupPending && CurrentGroup >= 1 &&
               CurrentGroup <= Tables.GroupCount();
    }
};

enum class SaveOutcome {
    /// The checks failed: the window stays with every edit.
    Incomplete,
    /// Building or writing failed: the window stays with every edit, nothing was written.
    Failed,
    /// The part was written, or the user declined to overwrite it: the window ends.
    Closed,
};

struct SaveResult {
    SaveOutcome Outcome = SaveOutcome::Incomplete;
    /// Fields whose value was empty at the save, in field order.
    std::vector<int> EmptyFields;
    /// The library and name written, after a good write.
    std::string WrittenLibrary;
    std::string WrittenName;
};

class PartUpdate {
  public:
    PartUpdate(PartUpdatePrompts& prompts, const common::Configuration& config, common::FileState& files);
    PartUpdate(const PartUpdate&) = delete;
    PartUpdate& operator=(const PartUpdate&) = delete;
    ~PartUpdate();

    [[nodiscard]] const PartUpdateState& State() const { return state_; }
    [[nodiscard]] common::PartTables& Tables() { return state_.Tables; }

    /// Empties the window's state and deletes its work objects. The source part, its name and the
    /// target library stay for Restore.
    void Clear();
    /// Takes the part the viewer holds under its part slot: `name`, from the library file `libFile`.
    /// An empty name leaves the window empty.
    bool TakeViewerPart(std::string_view name, std::string_view libFile);
    /// Copies the source part under the work id and reads it into the tables; false, the window
    /// empty, when it cannot be copied.
    bool LoadPartToUpdate();
    /// Fetches the package named in the package view and fits the pin table to its pads.
    void LoadUpdatePackage();
    /// The group row selection: shows and checks group `row`.
    void SelectGroup(std::int32_t row);
    /// Takes a name field's text; false when it was refused (with a beep). Fields 3 to 5 are
    /// read by the editing commands and take nothing here.
    bool CommitNameField(int field, std::string_view text);

    /// Supply pins. `pinText` is a typed pin name or number; `pin` a pin number of the list.
    bool AddSupplyPin(std::string_view pinText, std::string_view net);
    bool ChangeSupplyPin(std::int32_t pin, std::string_view net);
    bool DeleteSupplyPin(std::int32_t pin);

    /// Groups. `topRow` is the group list's top visible row; Insert, Change and Delete act only
    /// on a selected group among the four rows shown. False (after a beep) when refused.
    bool AddGroup(std::string_view name, std::string_view symbol);
    bool InsertGroup(std::string_view name, std::string_view symbol, std::int32_t topRow);
    bool ChangeGroup(std::string_view name, std::string_view symbol, std::int32_t topRow);
    bool DeleteGroup(std::int32_t topRow);
    [[nodiscard]] bool GroupVisible(std::int32_t topRow) const;

    /// Sets information string `index` (1 full name, 2 external index code, 3 simulation
    /// reference). An empty answer changes nothing; one holding the strings' separator is refused
    /// with a beep. True when the string changed.
    bool SetInfo(int index, std::string_view answer);
    /// The current value of information string `index`, trimmed.
    [[nodiscard]] std::string InfoValue(int index) const;

    /// Checks the part, builds it and writes it into `folder`/TargetLibFile.
    SaveResult Save(const std::string& folder);
    /// Throws every edit away and loads the source part again.
    bool Restore();

    /// "Part: ", the name and the information strings; the empty-window caption when empty.
    [[nodiscard]] std::string Caption() const;
    [[nodiscard]] std::string PinName(std::int32_t pin) const;
    [[nodiscard]] std::int32_t PinNumber(std::string_view name) const;

  private:
    void LoadGroupSymbol(bool check);
    [[nodiscard]] bool CheckGroups();

    PartUpdatePrompts& prompts_;
    const common::Configuration& config_;
    common::FileState& files_;
    PartUpdateState state_;
};

}  // namespace viewer::update
