// Checking a part's groups and building the part of the design from its tables: the part editor
// and the viewer's part update window both check and make the part they store or write this way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/command_lists.h"
#include "common/part_tables.h"
#include "kernel/types.h"

namespace common {

enum class BuildStep { None, CreatePart, SupplyPin, Group, SignalPin };

struct BuildFailure {
    BuildStep Step = BuildStep::None;
    /// The group being built at a group or signal pin step, from 1.
    std::int32_t Group = 0;

    [[nodiscard]] bool Failed() const { return Step != BuildStep::None; }
};

/// What the group check asks of its window.
struct GroupCheckHooks {
    /// The group's symbol, from the design or the search sequence; nothing when it is found nowhere.
    std::function<std::optional<kernel::SymbolId>(const std::string& symbol)> Fetch;
    /// A message of the numbered table with its text.
    std::function<void(std::int32_t code, const std::string& text)> Show;
    std::function<bool(const std::string& question)> Ask;
    /// A text by its message id, or the default.
    std::function<std::string(std::string_view text, std::string_view id)> Local;
};

enum class GroupCheck { Passed, NoPinsOrGroups, MissingSymbol, Declined };

/// Checks every group against its symbol: a symbol found nowhere fails the check (message 6); a
/// group whose pins and entries disagree is reported (message 51) and the user asked whether to go
/// on. `mismatch` tells whether any group disagreed.
[[nodiscard]] GroupCheck CheckGroupSymbols(const PartTables& tables, PinLookup lookup,
                                           const GroupCheckHooks& hooks, bool* mismatch = nullptr);

/// Deletes a part when the design has one under the id.
void DeletePartIfPresent(kernel::DeviceId id);

/// Builds the part under `id` (deleted first), with an empty name: prefix, package with the
/// information strings, supply pins and groups with their signal pins, in pin order. A failed
/// build leaves no part.
[[nodiscard]] BuildFailure BuildPart(const PartTables& tables, const PartInfoList& info, kernel::DeviceId id);

/// As above, but the pins of a part read from the design keep the order it held them in, so
/// that an unchanged pinout is stored as it was: `kept` gives that order, and pins it does not
/// name follow in pin order.
[[nodiscard]] BuildFailure BuildPart(const PartTables& tables, const PartInfoList& info, kernel::DeviceId id,
                                     const PinOrder& kept);

struct BuildMessage {
    std::int32_t Code = 0;
    std::string Text;
};

/// The message of the numbered table that tells of a failed build of part `name`; `temp` is the
/// localised mark of the work copy.
[[nodiscard]] BuildMessage BuildFailureMessage(const BuildFailure& failure, const PartTables& tables,
                                               std::string_view name, std::string_view temp);

}  // namespace common
