/*
 * Shapes arrive in world units and leave as DevicePrim values in pixels, passed to the sink in
 * drawing order. What misses the view is dropped, and what reaches too far is cut to the view's
 * box first; very large circles and arcs become chords along their visible angles. Lines, polygons
 * and ordinary circles share scratch_, while the other paths build their own primitive. Either way
 * the primitive holds its content only during the sink's call, so a sink that stores one must copy
 * it.
 */
#include "platform/kernel/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/kernel/render/clip.h"

namespace kernel::impl {

namespace {

// Shapes nearer the view than this many pixels go to the rasteriser whole.
constexpr double kNear = 1e5;
// Pens wider than this many pixels are not given to the rasteriser: a wide line becomes its filled
// outline, clipped like any polygon, and other outlines are held to this width.
constexpr double kWidestPen = 8192;

Ink Held(const Ink& ink) {
    Ink held = ink;
    held.Width = std::min(ink.Width, kWidestPen);
    return held;
}

/// The angle step of a polygon whose chords stray at most a fifth of a pixel from the circle.
double Step(double radius) {
    // A chord over angle t strays about r * t * t / 8 from its arc, which this step makes 0.2.
    // Radius 1000 gives 2 * sqrt(0.0004) = 0.04 radians; the floor of 0.4 avoids dividing by zero.
    return 2 * std::sqrt(0.4 / std::max(radius, 0.4));
}

}  // namespace

// The font is held by reference and must outlive the canvas. A scale below 1 counts as 1, so
// divisions by scale_ never meet zero.
Canvas::Canvas(const ViewPortRec& view, const StrokeFont& font, Sink sink)
    : view_(view), scale_(std::max(view.Scale, 1)), font_(font), sink_(std::move(sink)) {}

// The origin lands in the middle of the view and y is flipped. With scale 100, origin 0 and an 800
// by 600 view, world (1000, 1000) becomes (410, 290).
QPointF Canvas::ToDevice(Vec w) const {
    return {(w.X - view_.OriginX) / scale_ + view_.Width / 2.0,
            view_.Height / 2.0 - (w.Y - view_.OriginY) / scale_};
}

bool Canvas::OutsideView(double xmin, double ymin, double xmax, double ymax, double margin) const {
    return Box(margin).Misses(xmin, ymin, xmax, ymax);
}

// The next call overwrites the same object, so emit one primitive before asking for another.
DevicePrim& Canvas::Scratch(DevicePrim::Kind kind, const Ink& ink, bool fill) {
    scratch_.Shape = kind;
    scratch_.Points.clear();
    scratch_.Radius = 0;
    scratch_.Colour = ink.Colour;
    scratch_.Width = ink.Width;
    scratch_.Dash = ink.Dash;
    scratch_.DashOffset = 0;
    scratch_.Fill = fill;
    return scratch_;
}

void Canvas::Emit(DevicePrim& prim) {
    if (!prim.Points.empty()) sink_(prim);
}

PixelBox Canvas::Box(double margin) const {
    return {-margin, -margin, view_.Width + margin, view_.Height + margin};
}

void Canvas::ClippedLine(QPointF a, QPointF b, const Ink& ink, double margin, std::vector<QPointF>& out,
                         double* dashOffset) const {
    const QPointF start = a;
    double t0 = 0;
    if (!ClipSegment(a, b, Box(margin), t0)) return;
    out.push_back(a);
    out.push_back(b);
    // Qt counts dash offsets in pen widths: 30 pixels cut from the start at width 3 give 10. This
    // keeps the pattern in place on the line however much of it is cut off.
    if (dashOffset) *dashOffset = std::hypot(a.x() - start.x(), a.y() - start.y()) / std::max(ink.Width, 1.0);
}

void Canvas::Draw(const Shape& s, const Ink& ink) {
    switch (s.Kind) {
        case ShapeKind::Polyline:
            // Each segment is a primitive of its own, so dashes start afresh at every corner.
            for (int i = 0; i + 1 < s.Count; ++i)
                Line(s.Points[static_cast<std::size_t>(i)], s.Points[static_cast<std::size_t>(i + 1)], ink);
            break;
        case ShapeKind::Polygon:
            Polygon(s.Points.data(), s.Count, ink);
            break;
        case ShapeKind::Circle:
            Circle(s.Centre, s.Radius, ink);
            break;
        case ShapeKind::Arc:
            Arc(s.Centre, s.Radius, s.Start, s.Sweep, ink);
            break;
        case ShapeKind::Text:
            Text(s.Points[0], s.U, s.V, s.Text, ink);
            break;
    }
}

void Canvas::Line(Vec a, Vec b, const Ink& ink) {
    if (ink.Width > kWidestPen) {
        const QPointF da = ToDevice(a), db = ToDevice(b);
        QPointF along = db - da;
        const double length = std::hypot(along.x(), along.y());
        // Half the pen's width along the line, so the quad reaches that far past both ends. A line
        // of no length takes the x direction and becomes a square.
        along = length > 0 ? along * (ink.Width / 2 / length) : QPointF(ink.Width / 2, 0);
        const QPointF across(-along.y(), along.x());
        std::vector<QPointF> quad{da - along - across, db + along - across, db + along + across,
                                  da - along + across};
        Ink fill = ink;
        fill.Width = 1;
        DevicePolygon(quad, fill);
        return;
    }
    Scratch(DevicePrim::Kind::Lines, ink, false);
    // The margin puts a cut end far enough outside the view that its cap stays out of sight.
    ClippedLine(ToDevice(a), ToDevice(b), ink, ink.Width / 2 + 2, scratch_.Points, &scratch_.DashOffset);
    Emit(scratch_);
}

void Canvas::Polygon(const Vec* corners, int count, const Ink& wide) {
    const Ink ink = Held(wide);
    if (count < 2) return;
    // The corners go into reused buffers: a package draws many thousands of pads a view.
    std::vector<QPointF>& pts = corners_;
    pts.clear();
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < count; ++i) {
        const QPointF p = ToDevice(corners[i]);
        pts.push_back(p);
        x0 = std::min(x0, p.x()), y0 = std::min(y0, p.y()), x1 = std::max(x1, p.x()),
        y1 = std::max(y1, p.y());
    }
    const double margin = ink.Width / 2 + 2;
    if (OutsideView(x0, y0, x1, y1, margin)) return;
    DevicePrim& prim = Scratch(DevicePrim::Kind::Polygon, ink, ink.Fill);
    if (Box(margin).Holds(x0, y0, x1, y1)) {
        // Swapping lets both buffers keep their storage for the next polygon.
        std::swap(prim.Points, pts);
    } else if (ink.Fill) {
        ClipPolygon(pts, Box(margin));
        std::swap(prim.Points, pts);
    } else {
        // An outline alone is cut side by side, the modulo adding the closing side. One primitive
        // has a single dash offset, so these many segments pass none.
        prim.Shape = DevicePrim::Kind::Lines;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            ClippedLine(pts[i], pts[(i + 1) % pts.size()], ink, margin, prim.Points, nullptr);
        }
    }
    Emit(prim);
}

void Canvas::Circle(Vec centre, double radius, const Ink& wide) {
    const Ink ink = Held(wide);
    const QPointF c = ToDevice(centre);
    const double r = radius / scale_, margin = ink.Width / 2 + 2;
    if (OutsideView(c.x() - r, c.y() - r, c.x() + r, c.y() + r, margin)) return;
    // Radius and centre must both be moderate, since either can produce huge coordinates. A radius
    // of 150000 pixels goes to DeviceArc even with its centre in view.
    if (r < kNear && !OutsideView(c.x(), c.y(), c.x(), c.y(), kNear)) {
        DevicePrim& prim = Scratch(DevicePrim::Kind::Ellipse, ink, ink.Fill);
        prim.Points.push_back(c);
        prim.Radius = r;
        Emit(prim);
        return;
    }
    DeviceArc(c, r, 0, 2 * kPi, ink.Fill, ink);
}

void Canvas::Arc(Vec centre, double radius, double start, double sweep, const Ink& wide) {
    const Ink ink = Held(wide);
    const QPointF c = ToDevice(centre);
    const double r = radius / scale_;
    if (OutsideView(c.x() - r, c.y() - r, c.x() + r, c.y() + r, ink.Width / 2 + 2)) return;
    DeviceArc(c, r, start, std::min(sweep, 2 * kPi), false, ink);
}

void Canvas::DeviceArc(QPointF c, double r, double start, double sweep, bool closed, const Ink& ink) {
    const double margin = ink.Width / 2 + 2;
    // World angles run counter-clockwise; pixels have y downwards.
    auto at = [&](double t) { return QPointF(c.x() + r * std::cos(t), c.y() - r * std::sin(t)); };
    std::vector<AngleRange> ranges{{start, start + sweep}};
    // r * sweep is the arc's length in pixels. Long arcs spend their chords on the visible angles
    // only: a full circle of radius 1000000 would need about 4970, more than the cap of 4096
    // below.
    if (r * sweep > 20000) {
        bool boxInside = false;
        ranges = VisibleArcRanges(c, r, start, sweep, Box(margin), boxInside);
        // The circle's line passes outside the box while its disc covers it, so the fill is the
        // box itself.
        if (ranges.empty() && closed && boxInside) {
            const PixelBox box = Box(margin);
            std::vector<QPointF> whole{
                {box.X0, box.Y0}, {box.X1, box.Y0}, {box.X1, box.Y1}, {box.X0, box.Y1}};
            DevicePolygon(whole, ink);
        }
    }
    for (const auto& [from, to] : ranges) {
        // A quarter turn at radius 1000 has a step of 0.04 and gets ceil(39.3) = 40 chords.
        const int n = static_cast<int>(std::clamp(std::ceil((to - from) / Step(r)), 8.0, 4096.0));
        std::vector<QPointF> pts;
        pts.reserve(static_cast<std::size_t>(n) + 2);
        for (int i = 0; i <= n; ++i) pts.push_back(at(from + (to - from) * i / n));
        if (closed) {
            if (to - from < 2 * kPi - 1e-9) pts.push_back(c);
            DevicePolygon(pts, ink);
            continue;
        }
        DevicePrim prim{DevicePrim::Kind::Polyline, {}, 0, ink.Colour, ink.Width, ink.Dash, 0, false};
        bool near = true;
        // One polyline keeps the joins and runs dashes on through the corners, so separate
        // segments are used only when some point is too far off.
        for (const QPointF& p : pts) near = near && !OutsideView(p.x(), p.y(), p.x(), p.y(), kNear);
        if (near) {
            prim.Points = std::move(pts);
        } else {
            prim.Shape = DevicePrim::Kind::Lines;
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                ClippedLine(pts[i], pts[i + 1], ink, margin, prim.Points, nullptr);
            }
        }
        Emit(prim);
    }
}

// Moves the points out of pts, so callers must not rely on them afterwards. The result is filled
// whatever ink.Fill says.
void Canvas::DevicePolygon(std::vector<QPointF>& pts, const Ink& ink) {
    const double margin = ink.Width / 2 + 2;
    ClipPolygon(pts, Box(margin));
    DevicePrim prim{DevicePrim::Kind::Polygon, std::move(pts), 0, ink.Colour, ink.Width, ink.Dash, 0, true};
    Emit(prim);
}

void Canvas::Text(Vec origin, Vec u, Vec v, std::string_view text, const Ink& wide) {
    const Ink ink = Held(wide);
    const QPointF o = ToDevice(origin);
    // Directions are scaled and flipped but not shifted by the origin. u is both a cell's width
    // and the step to the next character.
    const QPointF du(u.X / scale_, -u.Y / scale_), dv(v.X / scale_, -v.Y / scale_);
    const double margin = ink.Width / 2 + 2;
    DevicePrim prim{DevicePrim::Kind::Lines, {}, 0, ink.Colour, ink.Width, ink.Dash, 0, false};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const QPointF cell = o + du * static_cast<double>(i);
        const QPointF corners[3] = {cell + du, cell + dv, cell + du + dv};
        double x0 = cell.x(), y0 = cell.y(), x1 = cell.x(), y1 = cell.y();
        for (const QPointF& p : corners) {
            x0 = std::min(x0, p.x()), y0 = std::min(y0, p.y()), x1 = std::max(x1, p.x()),
            y1 = std::max(y1, p.y());
        }
        // Later cells may still be in view, so the loop goes on.
        if (OutsideView(x0, y0, x1, y1, margin)) continue;
        for (const Stroke& stroke : font_.Of(static_cast<unsigned char>(text[i]))) {
            if (stroke.size() == 1) {
                const QPointF p = cell + du * stroke[0].X + dv * stroke[0].Y;
                // A stroke of one point is a dot, kept as a segment of no length.
                ClippedLine(p, p, ink, margin, prim.Points, nullptr);
            }
            for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
                ClippedLine(cell + du * stroke[k].X + dv * stroke[k].Y,
                            cell + du * stroke[k + 1].X + dv * stroke[k + 1].Y, ink, margin, prim.Points,
                            nullptr);
            }
        }
    }
    Emit(prim);
}

// half and ring are never divided by the scale, so markers keep their size at any zoom. No
// clipping is needed, as a marker passing the bounds test lies close to the view.
void Canvas::Marker(Vec at, double half, double ring, const Ink& wide) {
    const Ink ink = Held(wide);
    const QPointF c = ToDevice(at);
    const double reach = std::max(half, ring);
    if (OutsideView(c.x() - reach, c.y() - reach, c.x() + reach, c.y() + reach, ink.Width / 2 + 2)) return;
    DevicePrim cross{DevicePrim::Kind::Lines,
                     {c - QPointF(half, 0), c + QPointF(half, 0), c - QPointF(0, half), c + QPointF(0, half)},
                     0,
                     ink.Colour,
                     ink.Width,
                     0,
                     0,
                     false};
    Emit(cross);
    if (ring > 0) {
        DevicePrim circle{DevicePrim::Kind::Ellipse, {c}, ring, ink.Colour, ink.Width, 0, 0, false};
        Emit(circle);
    }
}

}  // namespace kernel::impl
