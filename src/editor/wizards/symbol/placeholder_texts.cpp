/*
 * Measures the symbol's frame and an eight-character text through the sink, then writes up to two
 * centred texts through the builder. The frame is read at the time of the call, so what is drawn
 * afterwards has no influence on the placement.
 */
#include "editor/wizards/symbol/placeholder_texts.h"

#include <optional>

namespace editor::wizard {
namespace {

constexpr std::int32_t kDescStat = 132;
constexpr std::uint8_t kDescLayer = 34;
constexpr std::int32_t kNameStat = 130;
constexpr std::uint8_t kNameLayer = 33;

// The text's y for a place, `lines` text heights away from the frame (0 lines: the middle line).
std::optional<std::int64_t> PlaceY(std::int32_t place, const kernel::ExtentRec& f, std::int64_t h8,
                                   std::int64_t lines, std::int64_t middleDrop) {
    // For a frame from 0 to 1000 and a text height of 100, the description lands at 1400, -400 or
    // 500 and the name at 1200, -200 or 300 for top, bottom and middle.
    switch (place) {
        case 0:
            return f.Ymax + lines * h8;
        case 1:
            return f.Ymin - lines * h8;
        case 2:
            return RoundHalf(f.Ymax - (static_cast<double>(f.Ymax) - f.Ymin) / 2) - middleDrop * h8;
        default:
            return std::nullopt;
    }
}

}  // namespace

void AddPlaceholders(SymbolSink& sink, ItemBuilder& out, const kernel::TextSizeRec& size,
                     PlaceholderPlaces places) {
    const kernel::ExtentRec frame = sink.Frame();
    const kernel::TextExtentRec eight = sink.TextSize(size.CharWidth, size.CharHeight, 8);
    // One x serves both texts because each has eight characters.
    const std::int64_t x =
        RoundHalf(frame.Xmin + (static_cast<double>(frame.Xmax) - frame.Xmin) / 2 - eight.Width / 2.0);
    if (const auto y = PlaceY(places.Desc, frame, eight.Height, 4, 0))
        out.Text(x, *y, 0, size, kDescStat, kDescLayer, "COMPDESC");
    if (const auto y = PlaceY(places.Name, frame, eight.Height, 2, 2))
        out.Text(x, *y, 0, size, kNameStat, kNameLayer, "COMPNAME");
}

}  // namespace editor::wizard
