// The transformer: coils of half-circle turns in two columns, with taps, polarity dots, a core
// between the columns, an optional magnetic shield and the two placeholder texts above.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/wizards/symbol/symbol_sink.h"
#include "editor/wizards/symbol/wizard_records.h"
#include "kernel/records.h"

namespace editor::wizard {

enum CoreType : std::int32_t { kCoreDefault = 0, kCoreAirFixed = 1, kCoreAirVariable = 2, kCoreIron = 3 };
enum TapStyle : std::int32_t { kTapPlain = 0, kTapFilledCircle = 1, kTapCircle = 2 };

/// A tap between two turns: the entry at the top of turn `Turn` of coil `Coil`.
struct TapRec {
    std::int32_t Coil = 0;
    std::int32_t Turn = 0;
    std::string Name;
};

struct TransformerParams {
    std::string SymbolName;
    std::int32_t Pitch = 0;
    CoilTable Coils{1};
    std::vector<TapRec> Taps;
    std::int32_t CoreType = kCoreDefault;
    std::int32_t MagneticShield = 0;
    std::int32_t TapStyle = kTapPlain;
    std::int32_t AlignCoils = 0;
    std::int32_t CoilLineWidth = 0;
    std::int32_t LineWidth = 0;
    kernel::TextSizeRec TextSize;
};

struct AlignOffsets {
    std::int64_t Left = 0;
    std::int64_t Right = 0;
};

/// The upward shift that centres the shorter column against the longer.
[[nodiscard]] AlignOffsets ComputeAlignOffsets(const TransformerParams& params);

/// The height of the taller coil column in pitches: its turns plus two pitches a coil, less one.
[[nodiscard]] std::int64_t CoilColumnLength(const CoilTable& coils);

/// Drops taps whose turn is no longer below their coil's turns (or whose coil is gone) and clears
/// their names in the coils.
void DropStaleTaps(TransformerParams& params);

/// Empties every coil's tap names.
void ClearTapNames(CoilTable& coils);

[[nodiscard]] GenerateResult GenerateTransformer(TransformerParams& params, SymbolSink& sink,
                                                 kernel::SymbolId& symbol);

}  // namespace editor::wizard
