/*
 * Cuts segments, polygons and arcs to a pixel box. The first two change the caller's points in
 * place, while the arc function only returns the angles worth drawing and leaves the points to its
 * caller. Points exactly on the border count as inside.
 */
#include "platform/kernel/render/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/render/affine.h"

namespace kernel::impl {

bool ClipSegment(QPointF& a, QPointF& b, const PixelBox& box, double& t0) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t1 = 1;
    t0 = 0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.X0, box.X1 - a.x(), a.y() - box.Y0, box.Y1 - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this border, so it is either wholly outside or not limited by it. This also
        // lets segments of no length through without a division by zero.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        // Negative p enters across this border and raises t0; positive p leaves and lowers t1.
        // From x = -50 to 150 in a box from 0 to 100, t0 is 0.25 and t1 is 0.75.
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx, dy) * t0;
    b = start + QPointF(dx, dy) * t1;
    return true;
}

void ClipPolygon(std::vector<QPointF>& pts, const PixelBox& box) {
    std::vector<QPointF> out;
    // One pass per border, each working on the previous result. cut runs only when a side's ends
    // lie on different sides of the border, so its divisor is never zero.
    auto pass = [&](auto inside, auto cut) {
        out.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const QPointF a = pts[i], b = pts[(i + 1) % pts.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cut(a, b));
        }
        pts.swap(out);
    };
    auto atX = [](double x) {
        return [x](QPointF a, QPointF b) {
            return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
        };
    };
    auto atY = [](double y) {
        return [y](QPointF a, QPointF b) {
            return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
        };
    };
    pass([&](QPointF p) { return p.x() >= box.X0; }, atX(box.X0));
    if (!pts.empty()) pass([&](QPointF p) { return p.x() <= box.X1; }, atX(box.X1));
    if (!pts.empty()) pass([&](QPointF p) { return p.y() >= box.Y0; }, atY(box.Y0));
    if (!pts.empty()) pass([&](QPointF p) { return p.y() <= box.Y1; }, atY(box.Y1));
}

std::vector<AngleRange> VisibleArcRanges(QPointF c, double r, double start, double sweep, const PixelBox& box,
                                         bool& boxInside) {
    // Such a circle crosses the box almost straight, so only the angles where it meets the box's edges
    // matter. They are unwrapped about the direction of the box's centre.
    const double cx = (box.X0 + box.X1) / 2 - c.x(), cy = (box.Y0 + box.Y1) / 2 - c.y();
    const double mid = std::atan2(-cy, cx);
    double lo = 1e300, hi = -1e300;
    auto cross = [&](double px, double py) {
        // Measuring from mid keeps lo and hi clear of the jump at pi: with mid 3.1, a crossing at
        // -3.1 becomes about 0.08, not -6.2.
        const double t = std::remainder(std::atan2(-(py - c.y()), px - c.x()) - mid, 2 * kPi);
        lo = std::min(lo, t), hi = std::max(hi, t);
    };
    for (double x : {box.X0, box.X1}) {
        const double d = r * r - (x - c.x()) * (x - c.x());
        if (d < 0) continue;
        for (double y : {c.y() - std::sqrt(d), c.y() + std::sqrt(d)}) {
            if (y >= box.Y0 && y <= box.Y1) cross(x, y);
        }
    }
    for (double y : {box.Y0, box.Y1}) {
        const double d = r * r - (y - c.y()) * (y - c.y());
        if (d < 0) continue;
        for (double x : {c.x() - std::sqrt(d), c.x() + std::sqrt(d)}) {
            if (x >= box.X0 && x <= box.X1) cross(x, y);
        }
    }
    // lo > hi still holds only if no crossing was found; the distance to the box's centre then
    // tells inside from outside.
    boxInside = lo > hi && cx * cx + cy * cy < r * r;
    std::vector<AngleRange> ranges;
    if (lo > hi) return ranges;
    if (sweep >= 2 * kPi - 1e-12) {
        ranges.push_back({mid + lo, mid + hi});
        return ranges;
    }
    const double s = std::remainder(start - mid, 2 * kPi);
    // An arc may reach the visible angles a turn away, or twice. With lo -0.2, hi 0.2, s 0.1 and
    // sweep 6.2, it gives 0.1 to 0.2 and, shifted back, -0.2 to about 0.017.
    for (double shift : {0.0, -2 * kPi, 2 * kPi}) {
        const double a = std::max(lo, s + shift), b = std::min(hi, s + shift + sweep);
        if (a < b) ranges.push_back({mid + a, mid + b});
    }
    return ranges;
}

}  // namespace kernel::impl
