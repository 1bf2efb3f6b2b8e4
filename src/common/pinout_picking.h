// Picking in the pinout windows' views: an entry of the group's symbol, then a pad of the
// package, and the marks that tell the drawing which entries to label.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "kernel/types.h"

namespace common {

/// The entry waiting for a pin: its number, name and place in the symbol.
struct PinoutEntry {
    std::int32_t Index = 0;
    std::string Name;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

/// The entry of `symbol` within `aperture` of (x, y).
[[nodiscard]] std::optional<PinoutEntry> PickPinoutEntry(kernel::SymbolId symbol, std::int32_t x,
                                                         std::int32_t y, std::int32_t aperture);

/// How a pad is hit: at its position only, or also anywhere on its padstack's outline.
enum class PadHit { Position, Outline };

/// The pad of `package` within `aperture` of (x, y), drawn in `drawMode`, when the part has a pin
/// of its number.
[[nodiscard]] std::optional<std::int32_t> PickPinoutPad(kernel::SymbolId package, std::int32_t x,
                                                        std::int32_t y, std::int32_t aperture,
                                                        std::int32_t drawMode, std::int32_t pinCount,
                                                        PadHit hit = PadHit::Outline);

/// Clears `bit` on the items of each symbol and sets it on every entry, or clears it there too.
/// A symbol of 0 or one that is gone is passed over.
void MarkPinoutEntries(const std::array<kernel::SymbolId, 2>& symbols, bool on, std::int32_t bit);

}  // namespace common
