// Texts of several lines: one text item a line, each one line step below the one before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/types.h"

namespace editor::engine {

/// The lines of a text, split at CR LF (or a lone LF or CR).
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);

/// A block's size: the widest line's width, and the height of all lines with their gaps, negative
/// as the block runs downwards from its origin.
struct TextBlockSize {
    double Width = 0.0;
    double Height = 0.0;
};

/// The size of the text at a character size; nothing for an empty text or an unusable size.
[[nodiscard]] std::optional<TextBlockSize> MeasureMultiLineText(std::string_view text, std::int32_t charWidth,
                                                                std::int32_t charHeight,
                                                                std::int32_t lineGap);

struct TextPlacement {
    std::int32_t X = 0, Y = 0;
    std::int32_t CharWidth = 0, CharHeight = 0, LineWidth = 0;
    double Angle = 0.0;  // degrees
    std::int32_t Layer = 0;
    std::int32_t Status = 1;
    std::int32_t LineGap = 30480;
};

/// Adds one text item per line to the symbol's items, the first one line step from the block's
/// origin. The numbers of the new items in line order; on a refusal nothing stays added.
[[nodiscard]] std::optional<std::vector<std::int32_t>> PlaceMultiLineText(kernel::SymbolId symbol,
                                                                          std::string_view text,
                                                                          const TextPlacement& at);

/// The distance from one line's origin to the next.
[[nodiscard]] double LineStep(std::int32_t charWidth, std::int32_t charHeight, std::int32_t lineGap);

}  // namespace editor::engine
