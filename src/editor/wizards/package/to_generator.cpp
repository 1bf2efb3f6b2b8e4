/*
 * Places the leads on the pad circle, then adds the case circle and the outline, and takes the
 * layout from the builder.
 */
#include "editor/wizards/package/to_generator.h"

#include <cmath>
#include <numbers>

namespace editor::wizards {

std::optional<PackageLayout> GenerateToPackage(const GeneratorInput& input) {
    const PackageParams& params = input.Params;
    const double step = params.PadAngleStep * std::numbers::pi / 180.0;
    const double radius = params.PadCircleRadius;
    LayoutBuilder builder(input);
    for (std::int32_t i = 1; i <= params.PinCount; ++i) {
        // Pad 1 is at angle 0; with a step of 90 degrees, pad 2 lies at (0, radius).
        const double angle = (i - 1) * step;
        builder.Place(i, radius * std::cos(angle), radius * std::sin(angle), input.Pads[i].PadRotation);
    }
    builder.AddCircle(params.CaseDiameter / 2.0);
    builder.AddOutline(input);
    builder.SetReference(radius, 0);
    return builder.Take();
}

}  // namespace editor::wizards
