/*
 * Splits a text into lines, measures the block they make and adds one text item per line that is
 * not blank. Measuring and placing share SplitLines and LineStep, so for the same character size
 * and gap they agree on the number of lines and their spacing. Both report a refusal as an empty
 * optional.
 */
#include "editor/engine/text_lines.h"

#include <algorithm>

#include "editor/engine/plane.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/graphics.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

std::int32_t TextWidth(std::int32_t charWidth, std::int32_t charHeight, std::size_t length) {
    kernel::TextExtentRec extent{};
    // Only the number of characters is passed on, not the letters, and it is capped: a line of 300
    // characters measures like one of 255.
    kernel::G_GetTextSize(charWidth, charHeight,
                          static_cast<std::int32_t>(std::min<std::size_t>(length, 255)), extent);
    return extent.Width;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // Skips the LF of a CR LF pair, which would otherwise count as an extra blank line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // A line end that closes the text opens no further line, while two in a row within it do give
    // a blank one.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

double LineStep(std::int32_t charWidth, std::int32_t charHeight, std::int32_t lineGap) {
    kernel::TextExtentRec extent{};
    kernel::G_GetTextSize(charWidth, charHeight, 1, extent);
    return static_cast<double>(extent.Height) + lineGap;
}

std::optional<TextBlockSize> MeasureMultiLineText(std::string_view text, std::int32_t charWidth,
                                                  std::int32_t charHeight, std::int32_t lineGap) {
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty() || charWidth <= 0 || charHeight <= 0) return std::nullopt;
    TextBlockSize size;
    for (const std::string& line : lines)
        size.Width = std::max(size.Width, static_cast<double>(TextWidth(charWidth, charHeight, line.size())));
    // Blank lines count too: three lines at a step of 100 give -300.
    size.Height = -LineStep(charWidth, charHeight, lineGap) * static_cast<double>(lines.size());
    if (!InWorld(size.Width, size.Height)) return std::nullopt;
    return size;
}

std::optional<std::vector<std::int32_t>> PlaceMultiLineText(kernel::SymbolId symbol, std::string_view text,
                                                            const TextPlacement& at) {
    const std::vector<std::string> lines = SplitLines(text);
    const double step = LineStep(at.CharWidth, at.CharHeight, at.LineGap);
    const std::int32_t angle = kernel::G_AngleAdj(Round32(1000 * at.Angle));
    std::vector<std::int32_t> added;
    auto undo = [&] {
        // Newest first, so that no deletion can shift the number of an item still to be deleted.
        for (auto it = added.rbegin(); it != added.rend(); ++it)
            kernel::OA_Delete(kernel::S_SymbolItemArray(symbol), *it);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double d = step * static_cast<double>(i + 1);
        // The way down, turned by the angle: at a step of 100 the second line lies 200 below the
        // origin at 0 degrees and 200 to its right at 90.
        const double x = at.X + d * SinDeg(at.Angle);
        const double y = at.Y - d * CosDeg(at.Angle);
        // A blank line adds no item, but i has counted it, so its space stays.
        if (lines[i].empty()) continue;
        if (!InWorld(x, y)) return undo();
        kernel::ItemRec rec{};
        rec.Type = kernel::kItemText;
        rec.Stat = at.Status;
        rec.X = Round32(x);
        rec.Y = Round32(y);
        rec.Angle = angle;
        rec.P1 = at.CharWidth;
        rec.P2 = at.CharHeight;
        rec.Width = at.LineWidth;
        rec.Layer = static_cast<std::uint8_t>(at.Layer);
        const auto n = AddItemToOwner(OwnerKind::Symbol, symbol, rec, lines[i]);
        if (!n) return undo();
        added.push_back(*n);
    }
    // A text of blank lines alone ends here and counts as refused, though it can be measured.
    if (added.empty()) return std::nullopt;
    return added;
}

}  // namespace editor::engine
