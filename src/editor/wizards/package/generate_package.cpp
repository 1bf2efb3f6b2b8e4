/*
 * Checks the pin count, fixes the side and rotation of the pads, works out the outline offsets and
 * hands the result to the generator of the package type. The order matters, since the pad counts
 * and the generators read the sides stored in the pad table. A refusal returns a message number
 * and no layout, but may leave the pad table already changed.
 */
#include "editor/wizards/package/generate_package.h"

#include "editor/wizards/package/connector_generator.h"
#include "editor/wizards/package/dip_generator.h"
#include "editor/wizards/package/grid_array_generator.h"
#include "editor/wizards/package/package_checks.h"
#include "editor/wizards/package/pad_sides.h"
#include "editor/wizards/package/to_generator.h"
#include "editor/wizards/package/zigzag_generator.h"

namespace editor::wizards {

GenerationResult LayOutPackage(const PackageParams& params, PadTable& pads, OutlineStyle style,
                               OutlineOffsets& offsets) {
    // Pads are numbered from 1 and entry 0 is not a pad, so 8 pins need a table of at least 9
    // entries.
    if (params.PinCount < 1 || params.PinCount > kMaxPins ||
        pads.size() <= static_cast<std::size_t>(params.PinCount))
        return {std::nullopt, kMsgPinsMoreThanOne};
    AssignPadSides(params, pads);
    if (params.PackageType == kPinGridArray && !AssignGridSides(params, pads))
        return {std::nullopt, kMsgPgaShape};
    if (params.PackageType == kZigzagGridArray) AssignZigzagSides(params, pads);
    if (params.PackageType == kPlcc && params.PinCount % 4 != 0) return {std::nullopt, kMsgPinsMultipleOf4};
    NormalisePadRotations(pads, params.PinCount);
    offsets = ComputeOutlineOffsets(params, offsets);
    // Built after the last change to the pads, because CountSidePads has to see the final sides.
    const GeneratorInput input{params, pads, CountSidePads(params, pads), offsets, style};
    std::optional<PackageLayout> layout;
    switch (params.PackageType) {
        case kPinGridArray:
            layout = GenerateGridArray(input);
            break;
        case kZigzagGridArray:
            layout = GenerateZigzagGridArray(input);
            break;
        case kDConnector:
        case kDilConnector:
            layout = GenerateConnector(input);
            break;
        case kToSeries:
            layout = GenerateToPackage(input);
            break;
        default:
            layout = GenerateDipPackage(input);
            break;
    }
    // A generator that yields no layout is reported here, so callers can test Layout alone.
    if (!layout) return {std::nullopt, kMsgCantCreatePackage};
    return {std::move(layout), 0};
}

}  // namespace editor::wizards
