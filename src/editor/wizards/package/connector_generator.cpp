/*
 * Lays out connector pads in two columns or two rows. The sides are walked in turn, and a pad
 * takes the next place on the side it was assigned beforehand.
 */
#include "editor/wizards/package/connector_generator.h"

namespace editor::wizards {

std::optional<PackageLayout> GenerateConnector(const GeneratorInput& input) {
    const PackageParams& params = input.Params;
    const std::int32_t n = params.PinCount;
    const double p = params.PadPitch;
    const double q = params.RowPitch;
    const bool odd = n % 2 == 1;
    // A D-connector's second row sits half a pitch along, between the pads of the first.
    const struct {
        // Columns step by p and stand q apart; rows step by q and stand p apart. With 9 pins and p
        // = 100 the right column starts at -50.
        double X, Y, StepX, StepY;
    } starts[] = {
        {0, 0, 0, -p},
        {q, odd ? -static_cast<double>(RoundWhole(p / 2)) : 0, 0, -p},
        {odd ? static_cast<double>(RoundWhole(q / 2)) : 0, p, q, 0},
        {0, 0, q, 0},
    };
    LayoutBuilder builder(input);
    for (std::int32_t side = kLeftColumn; side <= kBottomRow; ++side) {
        double x = starts[side - 1].X;
        double y = starts[side - 1].Y;
        for (std::int32_t i = 1; i <= n; ++i) {
            // Pads of other sides do not advance the place.
            if (input.Pads[i].PadSide != side) continue;
            builder.Place(i, x, y, input.Pads[i].PadRotation);
            x += starts[side - 1].StepX;
            y += starts[side - 1].StepY;
        }
    }
    return builder.Take();
}

}  // namespace editor::wizards
