// What the pinout windows draw over a group's symbol and the part's package, in the kernel's
// open drawing context: each entry's pin beside it, a mark on every assigned pad and one on the
// entry being assigned.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/design_services.h"
#include "common/part_tables.h"
#include "common/pinout_assignment.h"
#include "common/units.h"
#include "kernel/types.h"

namespace common {

inline constexpr std::int32_t kPinoutSelectedBit = 1024;
inline constexpr std::int32_t kPinoutSchematicColour = 191;
inline constexpr std::int32_t kPinoutLayoutColour = 223;
inline constexpr std::int32_t kPinoutLayoutMode = 36;

/// The name of a pin as the pin grid shows it.
using PinNameFn = std::function<std::string(std::int32_t pin)>;

/// What an entry's label says: its number and name with its pin ("[Lp:12]Se:#3(CLK)"), or only
/// the pin ("[12]"), nothing for an entry without one.
enum class EntryLabels { NameAndPin, PinOnly };

/// Beside each marked entry of `symbol`, outside its frame, its label for the pin of `group`.
void DrawEntryPinLabels(kernel::SymbolId symbol, const PartTables& tables, std::int32_t group,
                        const ViewTables& viewTables, Units& units, const PinNameFn& pinName,
                        EntryLabels labels = EntryLabels::NameAndPin,
                        PinLookup lookup = PinLookup::SignalPins);
/// A square on every signal pad of `package`, a circle on every supply pad.
void DrawPinMarkers(kernel::SymbolId package, const PartTables& tables);
/// A square around the entry at (x, y), sized for a view of `scale`.
void DrawEntryMarker(std::int32_t x, std::int32_t y, std::int32_t scale);

}  // namespace common
