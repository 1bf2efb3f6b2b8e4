/*
 * Places a block of text as separate kernel text items, one for each non-empty line, or measures
 * the block without placing it. Both ways split the text with SplitTextLines and take their line
 * distance from LineStep. PlaceMultiLineText fills one item record with the shared style, then
 * changes only its position as Advance moves down the block.
 */
#include "editor/workspace/multiline_text.h"

#include <algorithm>
#include <cmath>

#include "editor/workspace/drawing_math.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/number_text.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

// Schematic texts carry this in the low byte of their status.
constexpr std::int32_t kSchematicTextBit = 0x80;

double TextWidth(std::int32_t charWidth, std::int32_t charHeight, std::size_t count) {
    kernel::TextExtentRec extent;
    kernel::G_GetTextSize(charWidth, charHeight,
                          static_cast<std::int32_t>(std::min<std::size_t>(count, INT32_MAX)), extent);
    return extent.Width;
}

// The height is measured on a single character, so the step is the same for every line whatever
// its length.
double LineStep(std::int32_t charWidth, std::int32_t charHeight, std::int32_t lineGap) {
    kernel::TextExtentRec extent;
    kernel::G_GetTextSize(charWidth, charHeight, 1, extent);
    return static_cast<double>(extent.Height) + lineGap;
}

/// One step down the text's vertical; nothing when the point would leave 32 bits.
std::optional<TextPoint> Advance(TextPoint at, double step, double radians) {
    // At angle 0 a step of 100 takes (0, 0) to (0, -100); at 90 degrees it leads to (100, 0).
    const auto x = RoundToInt32(at.X + step * std::sin(radians));
    const auto y = RoundToInt32(at.Y - step * std::cos(radians));
    if (!x || !y) return std::nullopt;
    return TextPoint{*x, *y};
}

}  // namespace

std::optional<TextPoint> PlaceMultiLineText(const SelectionDrawing& drawing, const EditorSettings& settings,
                                            std::int32_t editDomain, OwnerKind owner, std::int32_t ownerId,
                                            TextPoint at, const TextBlockStyle& style,
                                            std::string_view text) {
    const double radians = settings.DegToRad * style.Angle;
    // The kernel item takes the angle as a whole number of thousandths of a degree, so 45.5
    // becomes 45500.
    const auto angle = RoundToInt32(style.Angle * 1000.0);
    if (!angle) return std::nullopt;
    kernel::ItemRec rec;
    rec.Type = kernel::kItemText;
    rec.Stat = style.Status;
    // The bit is added within the low byte and the upper bytes are kept: 0x103 becomes 0x183.
    if (editDomain == kDomainSchematic)
        rec.Stat = (rec.Stat & ~0xFF) | ((rec.Stat + kSchematicTextBit) & 0xFF);
    // Fetched once, before any item is added, so that all lines get the same link.
    rec.Link = kernel::IA_FindFreeLink(kernel::S_SymbolItemArray(ownerId));
    rec.Layer = style.Layer;
    rec.Width = style.LineWidth;
    rec.Angle = kernel::G_AngleAdj(*angle);
    rec.P1 = style.CharWidth;
    rec.P2 = style.CharHeight;
    const double step = LineStep(style.CharWidth, style.CharHeight, settings.TextLineGap);
    std::optional<TextPoint> point = Advance(at, step, radians);
    for (const std::string_view line : SplitTextLines(text)) {
        // Tested at the start of each line because the step before it may have left the 32-bit
        // range. Lines already placed stay.
        if (!point) return std::nullopt;
        if (!line.empty()) {
            rec.X = point->X;
            rec.Y = point->Y;
            const auto item = AddItemToOwner(owner, ownerId, rec, line);
            if (!item) return std::nullopt;
            drawing.DrawObjectSelected(ownerId, *item, drawing.DrawModeBase(), kernel::kItemText);
        }
        // Outside the test for empty lines, so a blank line still takes up its space.
        point = Advance(*point, step, radians);
    }
    return point;
}

TextBlockSize MeasureMultiLineText(std::string_view text, std::int32_t charWidth, std::int32_t charHeight,
                                   std::int32_t lineGap) {
    TextBlockSize size;
    const double step = LineStep(charWidth, charHeight, lineGap);
    for (const std::string_view line : SplitTextLines(text)) {
        if (!line.empty()) size.Width = std::max(size.Width, TextWidth(charWidth, charHeight, line.size()));
        // Height runs downwards and is negative: three lines with a step of 120 give -360.
        size.Height -= step;
    }
    return size;
}

}  // namespace editor
