// Arcs from three points and from a chord with its included angle.
#pragma once

#include <optional>

#include "editor/engine/plane.h"

namespace editor::engine {

struct ArcFit {
    PointD Centre;
    double Radius = 0.0;
    /// Degrees; the arc runs counter-clockwise from `StartAngle` over `Sweep`.
    double StartAngle = 0.0;
    double Sweep = 0.0;
};

/// The arc from `a` to `b` that passes through `through`; empty for points on one line, a zero
/// radius or sweep, or a circle beyond the world.
[[nodiscard]] std::optional<ArcFit> ArcThroughPoint(Point a, Point b, Point through);

/// The arc over the chord from `start` to `end` that spans `included` degrees. With `endMoved` the
/// arc runs from start to end, otherwise from end to start. Empty for a zero chord or angle, or a
/// circle reaching the world's edge.
[[nodiscard]] std::optional<ArcFit> ArcFromChord(Point start, Point end, double included, bool endMoved);

}  // namespace editor::engine
