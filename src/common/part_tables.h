// The tables of a part under edit: its groups and, per package pin, what the pin carries. The
// part editor, its text and pinout windows and the viewer's part update window all work on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/types.h"

namespace common {

inline constexpr std::size_t kPartNameWidth = 15;
inline constexpr std::size_t kPrefixWidth = 8;
inline constexpr std::size_t kGroupNameLimit = 8;
inline constexpr std::size_t kSupplyNameLimit = 8;
/// The most pins a part may have. A pin number above it, from a library or a typed text, is
/// refused rather than sizing the table.
inline constexpr std::int32_t kMaxPartPins = 100000;

/// The name of the pseudo-group that holds the supply pins.
inline constexpr std::string_view kSupplyGroupName = "Gnd/Vcc";

enum PinKindBits : std::int32_t { kSignalPin = 1, kSupplyPin = 2 };

struct PartGroupRec {
    std::string Name;
    std::string Symbol;
    std::int32_t PinCount = 0;
};

struct PartPinRec {
    std::int32_t Kind = 0;
    std::int32_t Group = 0;
    std::string EntryName;
    std::string SupplyName;
};

/// Element 0 of both arrays is a placeholder: groups and pins count from 1, and the index of a
/// pin record is its package pad number.
struct PartTables {
    std::string PartName;
    std::string PartPrefix;
    std::string PartPackageName;
    std::vector<PartGroupRec> PartGroups{PartGroupRec{std::string(kSupplyGroupName), {}, 0}};
    std::vector<PartPinRec> PartPins{PartPinRec{}};

    [[nodiscard]] std::int32_t GroupCount() const { return static_cast<std::int32_t>(PartGroups.size()) - 1; }
    [[nodiscard]] std::int32_t PinCount() const { return static_cast<std::int32_t>(PartPins.size()) - 1; }
    /// Drops every group and pin.
    void Clear();
    /// The record of pin `number`, the table grown to it; nothing for a number out of range.
    [[nodiscard]] PartPinRec* GrowTo(std::int32_t number);
};

/// A number as the tables show it: one blank before a non-negative value.
[[nodiscard]] std::string WithBlank(std::int32_t value);

/// A fixed-width field's text: cut to its width.
[[nodiscard]] std::string FixedField(std::string_view text, std::size_t width);

/// Which pins count as a group's when an entry's pin is looked up. The editor looks at signal
/// pins only; the viewer takes any pin that carries something.
enum class PinLookup { SignalPins, AnyPin };

/// The first pin of group `group` assigned to entry `name` (case counts); 0 when none.
[[nodiscard]] std::int32_t FindPartPin(const PartTables& tables, std::int32_t group, std::string_view name,
                                       PinLookup lookup = PinLookup::SignalPins);

/// How a package's pad count compared with the pin table when the table was fitted to it.
enum class PadCountWarning { None, LessPins, MorePins };

/// Resizes the pin table to the package's pads, keeping the records up to it. A warning is due
/// only when the table held pins before.
[[nodiscard]] PadCountWarning FitPinsToPackage(PartTables& tables, std::int32_t padCount);

/// The group check: every entry of the symbol has a pin of the group. An unreadable entry
/// (nullopt) fails it.
[[nodiscard]] bool GroupMatchesSymbol(const PartTables& tables, std::int32_t group,
                                      const std::vector<std::optional<std::string>>& entryNames,
                                      PinLookup lookup = PinLookup::SignalPins);

/// What a pin number below 1 or above `kMaxPartPins` does to a read: the pin is passed over, or the
/// whole part counts as one that cannot be read.
enum class PinRange { SkipOutside, RefuseOutside };

/// Reads a part of the design into the tables, named `name`; false, with the tables empty, when
/// the kernel has no such part, or it has a pin out of range and `range` refuses that.
[[nodiscard]] bool ReadPartTables(kernel::DeviceId part, std::string_view name, PartTables& tables,
                                  PinRange range = PinRange::SkipOutside);

/// The order in which a stored part holds its pins: the pin numbers of its supply pins, and those
/// of every group's signal pins one group after the other.
struct PinOrder {
    std::vector<std::int32_t> Supply;
    std::vector<std::int32_t> Signal;
};

/// The pin order of a part of the design; empty when the kernel has no such part.
[[nodiscard]] PinOrder ReadPinOrder(kernel::DeviceId part);

/// The names of a symbol's entries 1 .. count; nullopt for an entry the kernel cannot read.
[[nodiscard]] std::vector<std::optional<std::string>> ReadEntryNames(kernel::SymbolId symbol);

}  // namespace common
