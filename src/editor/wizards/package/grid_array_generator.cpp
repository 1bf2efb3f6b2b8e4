/*
 * Places the pads of a grid array one side at a time, going through all pad numbers for each side
 * and jumping to the next ring inwards when a ring's last number is passed. The pads are then
 * named from their finished positions, and the column count and row letters are added to the
 * layout's description.
 */
#include "editor/wizards/package/grid_array_generator.h"

#include <algorithm>

#include "editor/wizards/package/grid_pad_names.h"

namespace editor::wizards {
namespace {

struct Point {
    double X = 0;
    double Y = 0;
};

// In the outer ring the top-left corner belongs to the top row, in the inner rings to the left
// column, so the outer left column starts one pitch lower.
Point SideStart(std::int32_t side, double r, double m, double p, double q) {
    // With m = 5 the outer left column runs from 3p down to p, as the top row already holds the
    // corner at 4p. In ring 1 the left column starts at the corner itself, (q, 3p).
    const bool outer = r == 0;
    switch (side) {
        case kBottomRow:
            return {r * q, r * p};
        case kRightColumn:
            return {(m - 1 - r) * q, (r + 1) * p};
        case kTopRow:
            return {(m - 1 - r) * q, (m - 1 - r) * p};
        default:
            return {r * q, outer ? (m - 2) * p : (m - 1 - r) * p};
    }
}

Point SideStep(std::int32_t side, double p, double q) {
    switch (side) {
        case kBottomRow:
            return {q, 0};
        case kRightColumn:
            return {0, p};
        case kTopRow:
            return {-q, 0};
        default:
            return {0, -p};
    }
}

// Every pad stands on a whole multiple of the pitches, so its place gives its row and column.
void NameGridPads(PackageLayout& layout, std::int32_t p, std::int32_t q) {
    // Names are added in the order of layout.Pads, so both lists share an index. A pad at X = 3q,
    // Y = p becomes "B4".
    layout.PadNames.reserve(layout.Pads.size());
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    for (const PlacedPad& pad : layout.Pads) {
        layout.PadNames.push_back(GridPadName(pad.Y / p, pad.X / q));
        rows = std::max(rows, pad.Y / p + 1);
        columns = std::max(columns, pad.X / q + 1);
    }
    layout.Description += "," + std::to_string(columns);
    // Letters run from the highest row down to A: a 3 by 3 grid adds ",3,C,B,A".
    for (std::int32_t row = rows - 1; row >= 0; --row) layout.Description += "," + GridRowLetters(row);
}

}  // namespace

std::optional<PackageLayout> GenerateGridArray(const GeneratorInput& input) {
    const PackageParams& params = input.Params;
    const std::int32_t n = params.PinCount;
    const double m = params.BottomRowPins;
    const double p = params.PadPitch;
    const double q = params.RowPitch;
    LayoutBuilder builder(input);
    for (const std::int32_t side : {kLeftColumn, kRightColumn, kTopRow, kBottomRow}) {
        double ring = 0;
        std::int64_t length = params.BottomRowPins;
        // A ring of edge length L holds 4L - 4 pads: for L = 5 pads 1 to 16, then for L = 3 pads
        // 17 to 24, which leaves pad 25 in the centre.
        std::int64_t ringEnd = 4 * length - 4;
        Point at = SideStart(side, ring, m, p, q);
        const Point step = SideStep(side, p, q);
        for (std::int32_t i = 1; i <= n; ++i) {
            if (input.Pads[i].PadSide == side) {
                builder.Place(i, at.X, at.Y, input.Pads[i].PadRotation);
                at.X += step.X;
                at.Y += step.Y;
            }
            // Tested for pads of every side, since rings are counted in pad numbers, and after
            // placing, so that the ring's last pad still uses the old ring's position.
            if (i == ringEnd) {
                ring += 1;
                at = SideStart(side, ring, m, p, q);
                length -= 2;
                ringEnd = i + 4 * length - 4;
            }
        }
    }
    builder.AddRectangle(input.Offsets.X, input.Offsets.Y, params.OutlineWidth, params.OutlineLength);
    std::optional<PackageLayout> layout = builder.Take();
    // NameGridPads divides by both pitches, so a zero pitch must not reach it; such a layout goes
    // out without pad names.
    if (layout && params.PadPitch > 0 && params.RowPitch > 0)
        NameGridPads(*layout, params.PadPitch, params.RowPitch);
    return layout;
}

}  // namespace editor::wizards
