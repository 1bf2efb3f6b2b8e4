// A text of several lines (separated by CR LF) placed as one text item a line, and its extent.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/workspace/selection_drawing.h"
#include "editor/workspace/symbol_services.h"

namespace editor {

struct TextBlockStyle {
    std::int32_t CharWidth = 0;
    std::int32_t CharHeight = 0;
    std::int32_t LineWidth = 0;
    /// Degrees, counter-clockwise; the lines run down the text's own vertical.
    double Angle = 0.0;
    std::uint8_t Layer = 0;
    std::int32_t Status = 0;
};

struct TextPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

/// Adds a text item for every non-empty line, one line step apart starting one step below
/// `at`, all sharing a free link, each drawn as selected. The point after the last line, or
/// nothing when the kernel refused an item (the lines before it stay).
[[nodiscard]] std::optional<TextPoint> PlaceMultiLineText(const SelectionDrawing& drawing,
                                                          const EditorSettings& settings,
                                                          std::int32_t editDomain, OwnerKind owner,
                                                          std::int32_t ownerId, TextPoint at,
                                                          const TextBlockStyle& style, std::string_view text);

struct TextBlockSize {
    /// The widest non-empty line.
    double Width = 0.0;
    /// Minus one line step for every line, empty or not.
    double Height = 0.0;
};

[[nodiscard]] TextBlockSize MeasureMultiLineText(std::string_view text, std::int32_t charWidth,
                                                 std::int32_t charHeight, std::int32_t lineGap);

}  // namespace editor
