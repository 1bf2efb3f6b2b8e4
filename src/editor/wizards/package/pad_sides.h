// Which side of the package each pad lies on, the pads per side, and where the outline lies
// relative to pad 1.
#pragma once

#include "editor/wizards/package/package_params.h"

namespace editor::wizards {

/// Sides of the types dealt out in groups or by odd and even number; the grid arrays and T.O
/// packages are left as they are.
void AssignPadSides(const PackageParams& params, PadTable& pads);

/// The rings of a pin grid array from the bottom row inwards; false (message 123) when the rings
/// cannot hold the pads. A completely filled grid of odd size is accepted.
[[nodiscard]] bool AssignGridSides(const PackageParams& params, PadTable& pads);

void AssignZigzagSides(const PackageParams& params, PadTable& pads);

/// The PLCC's sides, and a rotation of 90 degrees for the pads of its top and bottom rows.
void AssignPlccSides(const PackageParams& params, PadTable& pads);

[[nodiscard]] SideCounts CountSidePads(const PackageParams& params, const PadTable& pads);

/// The outline corner for the types that have one; `previous` for the others.
[[nodiscard]] OutlineOffsets ComputeOutlineOffsets(const PackageParams& params, OutlineOffsets previous);

}  // namespace editor::wizards
