// What the pinout window draws over a group's symbol and the part's package, in the kernel's
// open drawing context: each entry's name with its pin, a mark on every assigned pad and one on
// the entry being assigned.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/design_services.h"
#include "common/part_tables.h"
#include "common/units.h"
#include "kernel/types.h"

namespace editor::parts::ui {

inline constexpr std::int32_t kPinoutSelectedBit = 1024;
inline constexpr std::int32_t kPinoutSchematicColour = 191;
inline constexpr std::int32_t kPinoutLayoutColour = 223;
inline constexpr std::int32_t kPinoutLayoutMode = 36;

/// The name of a pin as the pin grid shows it.
using PinNameFn = std::function<std::string(std::int32_t pin)>;

/// Beside each marked entry of `symbol`, outside its frame, the entry's name and the pin of
/// `group` it is assigned to.
void DrawEntryPinLabels(kernel::SymbolId symbol, const common::PartTables& tables, std::int32_t group,
                        const common::ViewTables& viewTables, common::Units& units, const PinNameFn& pinName);
/// A square on every signal pad of `package`, a circle on every supply pad.
void DrawPinMarkers(kernel::SymbolId package, const common::PartTables& tables);
/// A square around the entry at (x, y), sized for a view of `scale`.
void DrawEntryMarker(std::int32_t x, std::int32_t y, std::int32_t scale);

}  // namespace editor::parts::ui
