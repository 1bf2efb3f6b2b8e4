// The checks the wizard's fields and lists make before they take a value. No widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/wizards/symbol/general_generator.h"
#include "editor/wizards/symbol/transformer_generator.h"
#include "editor/wizards/symbol/wizard_records.h"
#include "editor/workspace/sim_data.h"

namespace editor::wizard {

inline constexpr std::size_t kSymbolNameLength = 15;
inline constexpr std::int32_t kMaxSpacingPitches = 10;

/// A typed count: the rounded value when it lies in lo..hi, else nothing. With `dropSign` the sign
/// of the value is ignored.
[[nodiscard]] std::optional<std::int32_t> TakeCount(std::string_view text, std::int32_t lo, std::int32_t hi,
                                                    bool dropSign = false);

/// A length already in database units, rounded: taken when it lies in 1..limit.
[[nodiscard]] std::optional<std::int32_t> TakeLength(std::optional<std::int32_t> units, std::int32_t limit);

/// The symbol name as stored: trimmed, then cut to its length and trimmed again.
[[nodiscard]] std::string SymbolNameOf(std::string_view typed);

/// A typed entry name with exactly one leading "~" for an inverted entry and none otherwise.
[[nodiscard]] std::string NormaliseEntryName(std::string_view typed, bool inverted);

/// The number of the entry whose name (or simulation name) repeats another, scanning from `row`
/// forward and then backward as the grid does; 0 when all are unique. Empty values never clash.
/// The name check trims the names it visits.
[[nodiscard]] std::int32_t FindDuplicateName(EntryTable& entries, std::int32_t row);
[[nodiscard]] std::int32_t FindDuplicateSimName(const EntryTable& entries, std::int32_t row);

/// "a , b , n": neighbouring pins of one side with 1..10 pitches, not yet listed.
[[nodiscard]] std::optional<SpacingInsert> ParseSpacingInsert(std::string_view text,
                                                              const EntryTable& entries,
                                                              const std::vector<SpacingInsert>& list);
[[nodiscard]] std::string SpacingText(const SpacingInsert& insert);
[[nodiscard]] std::optional<SpacingInsert> SpacingFromText(std::string_view text);

enum class TapCheck { Accepted, Refused, NameTaken };

/// "coil , turn , name": a turn below the coil's turns and a name no coil or listed tap has.
[[nodiscard]] TapCheck ParseTap(std::string_view text, const CoilTable& coils,
                                const std::vector<TapRec>& taps, TapRec& tap);
[[nodiscard]] std::string TapText(const TapRec& tap);

/// "start,end" for coil `coil`: two fields, and when both are named, names no other coil has.
[[nodiscard]] bool TakeCoilNames(std::string_view text, CoilTable& coils, std::int32_t coil);

/// Coil records for a new count: two turns, names n and na, the first half on the left.
[[nodiscard]] CoilTable DefaultCoils(std::int32_t count);

/// The name of the first model of that simulation code; empty when the table has none.
[[nodiscard]] std::string ModelName(std::span<const common::SimModelRec> models, std::int32_t code);

}  // namespace editor::wizard
