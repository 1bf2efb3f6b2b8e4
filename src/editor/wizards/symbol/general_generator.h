// The general symbol: a rectangular body with the entries dealt to its sides, each with its terminal,
// an optional inversion circle and pin-name text, and the two placeholder texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/wizards/symbol/symbol_sink.h"
#include "editor/wizards/symbol/wizard_records.h"
#include "kernel/records.h"

namespace editor::wizard {

enum PlaceholderPlace : std::int32_t { kPlaceTop = 0, kPlaceBottom = 1, kPlaceMiddle = 2 };

/// Extra spacing of `Pitches` pitches before the larger of two neighbouring pins of one side.
struct SpacingInsert {
    std::int32_t PinA = 0;
    std::int32_t PinB = 0;
    std::int32_t Pitches = 0;
};

struct GeneralParams {
    std::string SymbolName;
    std::int32_t Pitch = 0;
    std::int32_t TerminalPitches = 2;
    std::int32_t PinNameTexts = 1;
    std::int32_t CompNamePlace = kPlaceTop;
    std::int32_t CompDescPlace = kPlaceTop;
    std::int32_t LineWidth = 0;
    kernel::TextSizeRec TextSize;
    EntryTable Entries{1};
    std::vector<SpacingInsert> Spacing;
};

/// What the sizing steps worked out; kept for the tests and the preview.
struct GeneralLayout {
    kernel::TextExtentRec Number;  // a two-character text
    std::int64_t LeftRightTextWidth = 0;
    std::int64_t TopBottomTextWidth = 0;
    std::int32_t SideCounts[5] = {0, 0, 0, 0, 0};
    std::int32_t MaxLeftRight = 0;
    std::int32_t MaxTopBottom = 0;
    std::int64_t TerminalLength = 0;
    std::int64_t BodyX = 0, BodyY = 0, BodyWidth = 0, BodyHeight = 0;
    std::vector<WizardTextRec> PinTexts;
};

/// Entries of the spacing list whose pins no longer share a side are dropped, and their larger pin
/// loses its spacing.
void DropStaleSpacing(GeneralParams& params);

/// Builds the symbol named in the parameters. Entry names come back in their display form and the
/// spacing of every entry as the generator used it.
[[nodiscard]] GenerateResult GenerateGeneral(GeneralParams& params, SymbolSink& sink, GeneralLayout& layout,
                                             kernel::SymbolId& symbol);

}  // namespace editor::wizard
