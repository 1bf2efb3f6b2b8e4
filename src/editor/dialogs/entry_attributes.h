// The checks and writes of an entry's name, simulation name, swap level and pinout visibility, and
// the setting of a symbol's simulation code.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/design_services.h"
#include "editor/workspace/sim_data.h"
#include "kernel/records.h"
#include "kernel/types.h"

namespace editor::dialogs {

/// The entry an attributes window shows: it writes there, whichever entry is picked meanwhile.
struct EntryTarget {
    kernel::SymbolId Symbol = 0;
    std::int32_t Index = 0;
};

/// A typed entry name: its first word, 1 to 14 characters, used by no other entry.
[[nodiscard]] std::optional<std::string> CheckEntryName(const EntryTarget& entry, std::string_view typed);

enum class SimNameCheck { Accepted, Refused, RefusedSilently };

/// A typed simulation name: empty removes it; 1 to 14 characters used by no other entry; longer ones
/// are refused without a sound.
[[nodiscard]] SimNameCheck CheckSimName(const EntryTarget& entry, std::string_view typed, std::string& name);

/// A typed swap level, rounded first: -1, or 1 to the symbol's present entry count.
[[nodiscard]] std::optional<std::int32_t> ReadSwapLevel(const EntryTarget& entry, std::string_view typed);

/// Writes name, swap level, simulation name and the pinout bit of `rec` to the entry.
void WriteEntryAttributes(const EntryTarget& entry, std::string_view name, std::string_view simName,
                          const kernel::EntryRec& rec);

/// Sets the code of the symbol under edit and clears the entries' simulation names that do not fit it.
void ApplySimCode(kernel::SymbolId symbol, std::int32_t code, std::span<const common::SimModelRec> models);

}  // namespace editor::dialogs
