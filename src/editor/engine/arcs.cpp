/*
 * Computes circle arcs in drawing coordinates, either through three points or over a chord with a
 * given angle. Both functions find the centre first, then the angles, and return nothing when no
 * usable circle exists.
 */
#include "editor/engine/arcs.h"

#include <cmath>
#include <utility>

#include "editor/workspace/drawing_math.h"

namespace editor::engine {

// For (0,0), (10,10) and (20,0) the middle point gives cross -200, midpoints (5,5) and (15,5),
// centre (10,0) and radius 10.
std::optional<ArcFit> ArcThroughPoint(Point a, Point b, Point through) {
    const double d1x = static_cast<double>(through.X) - a.X, d1y = static_cast<double>(through.Y) - a.Y;
    const double d2x = static_cast<double>(b.X) - through.X, d2y = static_cast<double>(b.Y) - through.Y;
    const double cross = d1x * d2y - d2x * d1y;
    // Zero means that the points lie on one line or that two neighbours coincide; the division
    // below needs it non-zero.
    if (cross == 0.0) return std::nullopt;
    const double m1x = Round32(a.X + d1x / 2), m1y = Round32(a.Y + d1y / 2);
    const double m2x = Round32(through.X + d2x / 2), m2y = Round32(through.Y + d2y / 2);
    // Each bisector is d.x * x + d.y * y = d . m; the two are solved by Cramer's rule.
    const double c1 = d1x * m1x + d1y * m1y, c2 = d2x * m2x + d2y * m2y;
    const ArcFit base{{(c1 * d2y - c2 * d1y) / cross, (d1x * c2 - d2x * c1) / cross}};
    ArcFit fit = base;
    fit.Radius = VectorLength(through.X - fit.Centre.X, through.Y - fit.Centre.Y);
    if (fit.Radius == 0.0 || !std::isfinite(fit.Radius)) return std::nullopt;
    double a1 = VectorAngle(a.X - fit.Centre.X, a.Y - fit.Centre.Y);
    double a2 = VectorAngle(b.X - fit.Centre.X, b.Y - fit.Centre.Y);
    const double at = VectorAngle(through.X - fit.Centre.X, through.Y - fit.Centre.Y);
    if (a1 > a2) std::swap(a1, a2);
    if (a1 <= at && at <= a2) {
        fit.StartAngle = a1;
        fit.Sweep = a2 - a1;
    } else {
        // The arc crosses angle zero, so it starts at the larger angle: ends at 30 and 300 with
        // the point at 350 give start 300 and sweep 90.
        fit.StartAngle = a2;
        fit.Sweep = 360.0 - (a2 - a1);
    }
    if (fit.Sweep == 0.0) return std::nullopt;
    if (fit.Radius > kWorld || std::abs(fit.Centre.X) > kWorld || std::abs(fit.Centre.Y) > kWorld)
        return std::nullopt;
    return fit;
}

std::optional<ArcFit> ArcFromChord(Point start, Point end, double included, bool endMoved) {
    double dx = static_cast<double>(end.X) - start.X, dy = static_cast<double>(end.Y) - start.Y;
    const double chord = VectorLength(dx, dy);
    if (chord == 0.0) return std::nullopt;
    const double mx = Round32(start.X + dx / 2), my = Round32(start.Y + dy / 2);
    // A zero angle makes this infinite. The negated range test below rejects that, and NaN as
    // well.
    const double radius = std::abs((chord / 2) / SinDeg(std::abs(included) / 2));
    if (!(radius > 0.0 && radius < kWorld)) return std::nullopt;
    // Distance from chord to centre; near 180 degrees rounding could make the difference negative,
    // hence the abs.
    const double h = std::sqrt(std::abs(radius * radius - (chord / 2) * (chord / 2)));
    if (endMoved) {
        dx = -dx;
        dy = -dy;
    }
    double u = std::copysign(h * std::abs(dy) / chord, dy);
    double v = std::copysign(h * std::abs(dx) / chord, dx);
    // Beyond a half circle the centre lies on the other side of the chord.
    if (std::abs(included) > 180.0) {
        u = -u;
        v = -v;
    }
    ArcFit fit{{mx + u, my - v}, radius};
    if (std::abs(fit.Centre.X) >= kWorld || std::abs(fit.Centre.Y) >= kWorld) return std::nullopt;
    const double e = VectorAngle(end.X - fit.Centre.X, end.Y - fit.Centre.Y);
    fit.StartAngle = endMoved ? e - included : e;
    fit.Sweep = included;
    return fit;
}

}  // namespace editor::engine
