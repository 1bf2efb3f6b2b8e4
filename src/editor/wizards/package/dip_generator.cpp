/*
 * Lays out straight-sided packages by walking the four sides in turn and stepping along a row for
 * the pads assigned to that side. The left column must come before the right one, which starts at
 * the height where the left ended. The outline and, for a PLCC, the corner marks follow the pads.
 */
#include "editor/wizards/package/dip_generator.h"

namespace editor::wizards {
namespace {

struct Row {
    double X = 0;
    double Y = 0;
    double StepX = 0;
    double StepY = 0;
};

// The PLCC's four corner marks: an L of two arms of e/2 at each corner of the pad rows.
void AddPlccCornerMarks(LayoutBuilder& builder, double k, double p, double q, double e) {
    // These repeat the rounding of the right column's x and of the top and bottom rows' y, so the
    // marks meet the pad rows exactly; a change to one needs the other.
    const double w = static_cast<double>(RoundWhole((k - 1) * q + 2 * e));
    const double h = static_cast<double>(RoundWhole((k - 1) * p + e));
    const double top = static_cast<double>(RoundWhole(e));
    const double a = static_cast<double>(RoundWhole(e / 2));
    const struct {
        double X, Y, Dx, Dy;
    } marks[] = {
        {w, top, -a, 0}, {w, top, 0, -a}, {0, top, 0, -a}, {0, top, a, 0},
        {0, -h, a, 0},   {0, -h, 0, a},   {w, -h, -a, 0},  {w, -h, 0, a},
    };
    for (const auto& m : marks) builder.AddLine(m.X, m.Y, m.Dx, m.Dy, kCornerMarkAirgap);
}

}  // namespace

std::optional<PackageLayout> GenerateDipPackage(const GeneratorInput& input) {
    const PackageParams& params = input.Params;
    const std::int32_t n = params.PinCount;
    const double p = params.PadPitch;
    const double q = params.RowPitch;
    const double e = params.CornerSpacing;
    const double k = n / 4.0;
    // Pads in a top or bottom row make the package four-sided, which changes where the right
    // column stands.
    const bool rows = input.Counts.RowPadsMax != 0;
    LayoutBuilder builder(input);

    double lastY = 0;
    for (std::int32_t side = kLeftColumn; side <= kBottomRow; ++side) {
        Row row;
        switch (side) {
            case kLeftColumn:
                row = {0, 0, 0, -p};
                break;
            case kRightColumn:
                // With 44 pins, q = 50 and e = 80, the rows run from x = 80 to 580 and this column
                // stands at 660, leaving e free at both ends. Without rows, q itself is the
                // distance between the columns.
                row = {rows ? static_cast<double>(RoundWhole((k - 1) * q + 2 * e)) : q, lastY, 0, p};
                break;
            case kTopRow:
                row = {static_cast<double>(RoundWhole((k - 1) * q + e)), static_cast<double>(RoundWhole(e)),
                       -q, 0};
                break;
            default:
                row = {static_cast<double>(RoundWhole(e)),
                       static_cast<double>(RoundWhole(-((k - 1) * p + e))), q, 0};
                break;
        }
        for (std::int32_t j = 1; j <= n; ++j) {
            if (input.Pads[j].PadSide != side) continue;
            // The reference and the text request have to be set before pad 1 is placed, while the
            // row still holds that pad's position.
            if (j == 1 && params.PackageType == kDip && side == kRightColumn) {
                builder.SetReference(row.X, row.Y);
                builder.PlaceTextsBefore(1);
            }
            builder.Place(j, row.X, row.Y, input.Pads[j].PadRotation);
            lastY = row.Y;
            row.X += row.StepX;
            row.Y += row.StepY;
        }
    }
    builder.AddOutline(input);
    // LayOutPackage has refused a PLCC whose pin count is not a multiple of 4, so k is a whole
    // number here.
    if (params.PackageType == kPlcc) AddPlccCornerMarks(builder, k, p, q, e);
    return builder.Take();
}

}  // namespace editor::wizards
