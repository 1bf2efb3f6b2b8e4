// The part editor's logic: opening a part of the design into its tables, the package and group
// symbol it shows, the name fields and the commands that store, copy and delete parts. The
// window mirrors this state and passes the user's choices on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/command_lists.h"
#include "common/part_build.h"
#include "common/part_tables.h"
#include "editor/parts/part_text_reader.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

namespace common {
struct Configuration;
struct FileState;
}  // namespace common

namespace editor::parts {

inline constexpr kernel::SymbolId kPackageScratch = -1;
inline constexpr kernel::SymbolId kGroupSymbolScratch = -2;

enum Preview : std::size_t { kPackagePreview = 0, kSymbolPreview = 1 };

struct PartEditState {
    common::PartTables Tables;
    common::PartInfoList Info;
    std::string SourcePartName;
    kernel::DeviceId SourcePartId = 0;
    kernel::DeviceId PartEditId = 0;
    std::string PartEditName;
    bool IsNewPart = false;
    /// The group shown, from 1; 0 when there is none.
    std::int32_t CurGroup = 0;
    std::array<std::string, 2> ViewSymbolNames;
    std::array<kernel::SymbolId, 2> ViewSymbolIds{};
    /// The shown group's pins do not match its symbol.
    bool MatchFailed = false;
    /// The symbol shown was chosen for a group still to be added.
    bool NewGroupPending = false;

    [[nodiscard]] bool PartOpen() const { return PartEditId != 0; }
};

enum class EndEditResult { Stored, Declined, Incomplete, Failed };

/// The warning shown when a package's pad count differs from the pin table.
using WarningBox = std::function<void(std::string_view text)>;

class PartEditor {
  public:
    PartEditor(EditorPrompts& prompts, const common::Configuration& config, common::FileState& files,
               WarningBox warning);

    [[nodiscard]] const PartEditState& State() const { return state_; }
    [[nodiscard]] common::PartTables& Tables() { return state_.Tables; }

    /// Back to no part open; the work objects are deleted. The source part is kept for Restore.
    void ResetEditor();
    /// Opens the source part through a work copy, or the work part New or the text made.
    bool BeginPartEdit();
    /// Opens a part of the design by name, as a click in the part list does.
    bool OpenPart(std::string_view name);
    /// Shows group `row`, or no group when there is no such row.
    void SelectGroup(std::int32_t row);
    /// Fetches the shown package and symbol again; a nested load dialog may have replaced them.
    void RefetchPreviews();

    bool CommitPartName(std::string_view typed);
    bool CommitPackage(std::string_view typed);
    bool CommitPrefix(std::string_view typed);
    bool CommitGroupSymbol(std::string_view typed);
    /// A symbol or package chosen from a list: looked up in the design only.
    bool ChooseSymbol(std::string_view name);
    bool ChoosePackage(std::string_view name);

    EndEditResult EndEdit();
    /// New: reads a header line "name,prefix,package[,groups,symbol]" from the input box.
    bool NewPart();
    void Restore();
    bool CopyPart();
    bool DeletePart();
    std::int32_t DeleteUnused();
    void EditInfo(int index, std::string_view answer);

    /// The part under edit as part text.
    [[nodiscard]] std::string PartText() const;
    /// Whether a name from a part text belongs to a part other than the one under edit.
    [[nodiscard]] bool NameTakenByOther(std::string_view name) const;
    /// Builds the part an accepted text describes and opens it. On failure the part under edit
    /// stays as it was.
    bool ApplyPartText(const PartTextResult& text);

    /// The caption of the window while a part is open: "Part: " name and information strings.
    [[nodiscard]] std::string PartCaption() const;
    /// The pin's name in the shown package: row and column on a pin-grid package.
    [[nodiscard]] std::string PinName(std::int32_t pin) const;
    /// The pin a typed pin name stands for in the shown package.
    [[nodiscard]] std::int32_t PinNumber(std::string_view name) const;

  private:
    void LoadPartPackage();
    void LoadGroupSymbol(bool check);
    [[nodiscard]] std::optional<kernel::SymbolId> Fetch(bool package, std::string_view name);
    [[nodiscard]] bool GroupCheck(std::int32_t group, kernel::SymbolId symbol) const;
    [[nodiscard]] bool CheckGroups();
    void ReportBuildFailure(const common::BuildFailure& failure, const common::PartTables& tables);
    [[nodiscard]] std::string Local(std::string_view text, std::string_view id) const;

    EditorPrompts& prompts_;
    const common::Configuration& config_;
    common::FileState& files_;
    WarningBox warning_;
    PartEditState state_;
};

}  // namespace editor::parts
