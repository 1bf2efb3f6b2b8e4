/*
 * Keeps the checks of typed entry attributes apart from the writes. The checks leave the symbol as
 * it is and hand back the cleaned value; the writes test nothing, so a caller has to run the
 * checks first.
 */
#include "editor/dialogs/entry_attributes.h"

#include <cmath>

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/command_lists.h"
#include "common/file_service.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::dialogs {
namespace {

constexpr std::size_t kMaxNameLength = 14;
constexpr std::int32_t kPinTextVisible = 2;

}  // namespace

std::optional<std::string> CheckEntryName(const EntryTarget& entry, std::string_view typed) {
    const std::string name = common::FirstWord(typed);
    if (name.empty() || name.size() > kMaxNameLength) return std::nullopt;
    // The first argument picks the names compared: 0 for entry names, 1 in CheckSimName for
    // simulation names.
    if (IsEntryNameTaken(0, entry.Symbol, entry.Index, name)) return std::nullopt;
    return name;
}

SimNameCheck CheckSimName(const EntryTarget& entry, std::string_view typed, std::string& name) {
    const std::string candidate = common::FirstWord(typed);
    if (candidate.size() > kMaxNameLength) return SimNameCheck::RefusedSilently;
    if (!candidate.empty() && IsEntryNameTaken(1, entry.Symbol, entry.Index, candidate))
        return SimNameCheck::Refused;
    // Set only on acceptance, so after a refusal the caller still has its former name.
    name = candidate;
    return SimNameCheck::Accepted;
}

std::optional<std::int32_t> ReadSwapLevel(const EntryTarget& entry, std::string_view typed) {
    kernel::SymbolHeaderRec header;
    if (kernel::S_ReadSymbol(entry.Symbol, header) == 0) return std::nullopt;
    const auto level = base::RoundToInt32(common::ValText(typed));
    // With 8 entries, 8.4 rounds to 8 and passes, while 0.3 rounds to 0 and is refused.
    if (!level || *level < -1 || *level == 0 || *level > header.EntryCount) return std::nullopt;
    return level;
}

void WriteEntryAttributes(const EntryTarget& entry, std::string_view name, std::string_view simName,
                          const kernel::EntryRec& rec) {
    kernel::S_ChangeEntryAttrib(entry.Symbol, entry.Index, name, rec.SwapLevel);
    kernel::S_ChangeEntrySimName(entry.Symbol, entry.Index, simName);
    // Only the visibility bit is changed: a rec.Mask of 7 passes 2 and one of 5 passes 0.
    kernel::O_Mask(kernel::S_Entry(entry.Symbol, entry.Index), rec.Mask & kPinTextVisible, kPinTextVisible);
}

void ApplySimCode(kernel::SymbolId symbol, std::int32_t code, std::span<const common::SimModelRec> models) {
    // The code has to be set first, as CheckSimData is given the symbol but not the new code.
    kernel::S_ChangeSimCode(symbol, code);
    (void)CheckSimData(symbol, false, models);
}

}  // namespace editor::dialogs
