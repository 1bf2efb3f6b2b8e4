// Clipping in pixels, in doubles, before anything reaches the rasteriser.
#pragma once

#include <QPointF>
#include <vector>

namespace kernel::impl {

/// The view grown by a margin, in pixels.
struct PixelBox {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Misses(double xmin, double ymin, double xmax, double ymax) const {
        return xmax < X0 || ymax < Y0 || xmin > X1 || ymin > Y1;
    }
    bool Holds(double xmin, double ymin, double xmax, double ymax) const {
        return xmin >= X0 && ymin >= Y0 && xmax <= X1 && ymax <= Y1;
    }
};

/// Cuts the segment to the box (Liang-Barsky). False when it misses; `t0` is where the kept part
/// starts along the uncut segment, from 0 to 1.
bool ClipSegment(QPointF& a, QPointF& b, const PixelBox& box, double& t0);
/// Cuts a polygon to the box (Sutherland-Hodgman); it may become empty.
void ClipPolygon(std::vector<QPointF>& pts, const PixelBox& box);

struct AngleRange {
    double From = 0, To = 0;
};

/// The parts of an arc of a circle far larger than the box that can reach it, as world angle ranges
/// (counter-clockwise, with pixels' y downwards). With none, `boxInside` tells whether the box lies
/// wholly inside the circle.
std::vector<AngleRange> VisibleArcRanges(QPointF centre, double r, double start, double sweep,
                                         const PixelBox& box, bool& boxInside);

}  // namespace kernel::impl
