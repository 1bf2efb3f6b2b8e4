// Drawing a symbol, its entry labels or its pin grid into the open kernel drawing context, and
// the pin names of pin-grid packages as the kernel holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/design_services.h"
#include "common/pin_grid.h"
#include "common/units.h"
#include "kernel/records.h"

namespace common {

/// What the symbol views share while they draw.
struct SymbolViewState {
    /// 1 while a schematic symbol is drawn, 0 for a layout package.
    std::int32_t ViewDomain = 0;
    /// Colour index of labels and grid: 191 schematic, 223 layout.
    std::int32_t DrawColor = 223;
};

/// The pin grid of a symbol's component description text, when it has one.
[[nodiscard]] std::optional<PinGrid> ReadPinGrid(kernel::SymbolId symbol);
/// The frame of all entries; all zeros when nothing is framed.
[[nodiscard]] kernel::ExtentRec EntryFrame(kernel::SymbolId symbol, std::int32_t mask = -1);
[[nodiscard]] EntryPitch GetEntryPitch(kernel::SymbolId symbol, const kernel::ExtentRec& frame);
/// The names and numbers of a symbol's entries, read once. Kind 1 takes `id` as a layout
/// component and uses its package.
[[nodiscard]] PinGridNames ReadPinGridNames(std::int32_t kind, std::int32_t id);
[[nodiscard]] std::int32_t PinNameToEntry(std::int32_t kind, std::int32_t id, std::string_view name);
[[nodiscard]] std::string EntryToPinName(std::int32_t kind, std::int32_t id, std::int32_t entry);

/// Draws a text at a size of the view tables.
void DrawGText(const ViewTables& tables, const Units& units, std::int32_t x, std::int32_t y,
               std::string_view text, std::int32_t sizeOffset, std::int32_t angle, std::int32_t colour,
               std::int32_t mode);
void DrawPinGrid(const ViewTables& tables, const Units& units, const kernel::ExtentRec& frame,
                 const PinGrid& grid, const EntryPitch& pitch, std::int32_t colour, std::int32_t mode);
/// Label mode 0 numbers the entries (with their pin names in schematic views); mode 1 marks
/// each pin's pinout text position. A layout package with a pin grid shows the grid instead.
void DrawSymbolFrame(const SymbolViewState& view, const ViewTables& tables, const Units& units,
                     kernel::SymbolId symbol, std::int32_t mode, std::int32_t labelMode, std::int32_t mask);
void PlaceSymbol(kernel::SymbolId symbol, std::int32_t x, std::int32_t y, std::int32_t angle,
                 std::int32_t mirror, std::int32_t itemMask, std::int32_t entryMask);

}  // namespace common
