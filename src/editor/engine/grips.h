// Grip geometry of a picked object: its corners, its reference point and the corner under the mouse.
#pragma once

#include <array>
#include <cstdint>

#include "editor/engine/plane.h"
#include "kernel/records.h"

namespace editor::engine {

struct GripGeometry {
    std::array<PointD, 4> Corners{};
    Point GripCentre;
    Point GripPoint;
    std::int32_t GripCorner = 0;
    Point GripOpposite;
    Point GripOffset;
    double GripRadius = 0.0;
    double GripAngle = 0.0;
};

/// What the grips are computed on. A text's extent comes from the kernel's text measure; an arc's
/// angles must already be normalised.
struct GripSubject {
    std::int32_t Kind = 0;
    kernel::ItemRec Item{};
    Point EntryPosition;
    double TextWidth = 0.0;
    double TextHeight = 0.0;
};

/// Fills `grips` for the mouse point (x, y). Values a kind does not name keep what they held.
void ComputePickPoints(GripGeometry& grips, const GripSubject& subject, std::int32_t x, std::int32_t y);

}  // namespace editor::engine
