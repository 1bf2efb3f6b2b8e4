// The checks and writes of an entry's name, simulation name, swap level and pinout visibility, and
// the lines and codes of the simulation code list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/design_services.h"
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

/// A list line of a model: sign, blank, magnitude right-aligned in six, two blanks, name.
[[nodiscard]] std::string SimCodeLine(const common::SimModelRec& model);
/// The code of a list line, read from its first eight characters.
[[nodiscard]] std::int32_t CodeOfLine(std::string_view line);
/// A typed code from -10000 to 10000, rounded.
[[nodiscard]] std::optional<std::int32_t> ReadSimCode(std::string_view typed);

}  // namespace editor::dialogs
