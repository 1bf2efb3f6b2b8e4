#include "editor/wizards/package/zigzag_generator.h"

namespace editor::wizards {
namespace {

struct Point {
    double X = 0;
    double Y = 0;
};

// The j-th pad of a strip, counted from 1. The strips are shifted by half a pitch against the
// bottom one so that they interlock at the corners.
Point StripPosition(std::int32_t side, std::int64_t j, double strip, double p, double q) {
    const bool oddJ = j % 2 == 1;
    const double pairs = static_cast<double>((j - 1) / 2);
    switch (side) {
        case kBottomRow:
            return {pairs * q, oddJ ? 0 : p};
        case kRightColumn: {
            const double x2 = static_cast<double>(RoundWhole(strip / 2 * q));
            return {oddJ ? x2 : x2 - q, static_cast<double>((j + 1) / 2) * p};
        }
        case kTopRow: {
            const double x3 = static_cast<double>(RoundWhole((strip / 2 - 1) * q));
            const double y3 = static_cast<double>(RoundWhole((strip / 2 + 1) * p));
            return {x3 - pairs * q, oddJ ? y3 : y3 - p};
        }
        default: {
            const double y1 = static_cast<double>(RoundWhole(strip / 2 * p));
            return {oddJ ? -q : 0, y1 - pairs * p};
        }
    }
}

}  // namespace

std::optional<PackageLayout> GenerateZigzagGridArray(const GeneratorInput& input) {
    const PackageParams& params = input.Params;
    const std::int32_t n = params.PinCount;
    std::int64_t strip = RoundWhole(n / 4.0);
    if (strip % 2 == 0) ++strip;
    LayoutBuilder builder(input);
    for (const std::int32_t side : {kLeftColumn, kRightColumn, kTopRow, kBottomRow}) {
        std::int64_t j = 0;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (input.Pads[i].PadSide != side) continue;
            ++j;
            // Pad 1 stays where it was inserted: the bottom strip's first place.
            if (i == 1) continue;
            const Point at =
                StripPosition(side, j, static_cast<double>(strip), params.PadPitch, params.RowPitch);
            builder.Place(i, at.X, at.Y, input.Pads[i].PadRotation);
        }
    }
    builder.AddRectangle(input.Offsets.X, input.Offsets.Y, params.OutlineWidth, params.OutlineLength);
    return builder.Take();
}

}  // namespace editor::wizards
