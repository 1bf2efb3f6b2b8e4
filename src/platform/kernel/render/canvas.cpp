#include "platform/kernel/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

double Step(double radius) {
    return 2 * std::sqrt(0.4 / std::max(radius, 0.4));
}

/// Sutherland-Hodgman against an axis-aligned box.
void ClipPolygon(std::vector<QPointF>& pts, double x0, double y0, double x1, double y1) {
    std::vector<QPointF> out;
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
    pass([&](QPointF p) { return p.x() >= x0; }, atX(x0));
    if (!pts.empty()) pass([&](QPointF p) { return p.x() <= x1; }, atX(x1));
    if (!pts.empty()) pass([&](QPointF p) { return p.y() >= y0; }, atY(y0));
    if (!pts.empty()) pass([&](QPointF p) { return p.y() <= y1; }, atY(y1));
}

}  // namespace

Canvas::Canvas(const ViewPortRec& view, const StrokeFont& font, Sink sink)
    : view_(view), scale_(std::max(view.Scale, 1)), font_(font), sink_(std::move(sink)) {}

QPointF Canvas::ToDevice(Vec w) const {
    return {(w.X - view_.OriginX) / scale_ + view_.Width / 2.0,
            view_.Height / 2.0 - (w.Y - view_.OriginY) / scale_};
}

bool Canvas::OutsideView(double xmin, double ymin, double xmax, double ymax, double margin) const {
    return xmax < -margin || ymax < -margin || xmin > view_.Width + margin || ymin > view_.Height + margin;
}

void Canvas::Emit(DevicePrim& prim) {
    if (!prim.Points.empty()) sink_(prim);
}

void Canvas::ClippedLine(QPointF a, QPointF b, const Ink& ink, double margin, std::vector<QPointF>& out,
                         double* dashOffset) const {
    // Liang-Barsky in doubles.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() + margin, view_.Width + margin - a.x(), a.y() + margin,
                         view_.Height + margin - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return;
    }
    out.emplace_back(a.x() + dx * t0, a.y() + dy * t0);
    out.emplace_back(a.x() + dx * t1, a.y() + dy * t1);
    if (dashOffset) *dashOffset = t0 * std::hypot(dx, dy) / std::max(ink.Width, 1.0);
}

void Canvas::Draw(const Shape& s, const Ink& ink) {
    switch (s.Kind) {
        case ShapeKind::Polyline:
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
        along = length > 0 ? along * (ink.Width / 2 / length) : QPointF(ink.Width / 2, 0);
        const QPointF across(-along.y(), along.x());
        std::vector<QPointF> quad{da - along - across, db + along - across, db + along + across,
                                  da - along + across};
        Ink fill = ink;
        fill.Width = 1;
        DevicePolygon(quad, fill);
        return;
    }
    scratch_ = DevicePrim{DevicePrim::Kind::Lines, {}, 0, ink.Colour, ink.Width, ink.Dash, 0, false};
    ClippedLine(ToDevice(a), ToDevice(b), ink, ink.Width / 2 + 2, scratch_.Points, &scratch_.DashOffset);
    Emit(scratch_);
}

void Canvas::Polygon(const Vec* corners, int count, const Ink& wide) {
    const Ink ink = Held(wide);
    if (count < 2) return;
    std::vector<QPointF> pts;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < count; ++i) {
        const QPointF p = ToDevice(corners[i]);
        pts.push_back(p);
        x0 = std::min(x0, p.x()), y0 = std::min(y0, p.y()), x1 = std::max(x1, p.x()),
        y1 = std::max(y1, p.y());
    }
    const double margin = ink.Width / 2 + 2;
    if (OutsideView(x0, y0, x1, y1, margin)) return;
    DevicePrim prim{DevicePrim::Kind::Polygon, {}, 0, ink.Colour, ink.Width, ink.Dash, 0, ink.Fill};
    if (x0 >= -margin && y0 >= -margin && x1 <= view_.Width + margin && y1 <= view_.Height + margin) {
        prim.Points = std::move(pts);
    } else if (ink.Fill) {
        ClipPolygon(pts, -margin, -margin, view_.Width + margin, view_.Height + margin);
        prim.Points = std::move(pts);
    } else {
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
    if (r < kNear && !OutsideView(c.x(), c.y(), c.x(), c.y(), kNear)) {
        scratch_ =
            DevicePrim{DevicePrim::Kind::Ellipse, {c}, r, ink.Colour, ink.Width, ink.Dash, 0, ink.Fill};
        Emit(scratch_);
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
    const double x0 = -margin, y0 = -margin, x1 = view_.Width + margin, y1 = view_.Height + margin;
    // World angles run counter-clockwise; pixels have y downwards.
    auto at = [&](double t) { return QPointF(c.x() + r * std::cos(t), c.y() - r * std::sin(t)); };
    std::vector<std::pair<double, double>> ranges{{start, start + sweep}};
    if (r * sweep > 20000) {
        // A huge circle crosses the view almost straight: only the angles where it meets the box's edges
        // matter. Angles are unwrapped about the direction of the box's centre.
        const double mid = std::atan2(-((y0 + y1) / 2 - c.y()), (x0 + x1) / 2 - c.x());
        double lo = 1e300, hi = -1e300;
        auto cross = [&](double px, double py) {
            const double t = std::remainder(std::atan2(-(py - c.y()), px - c.x()) - mid, 2 * kPi);
            lo = std::min(lo, t), hi = std::max(hi, t);
        };
        for (double x : {x0, x1}) {
            const double d = r * r - (x - c.x()) * (x - c.x());
            if (d < 0) continue;
            for (double y : {c.y() - std::sqrt(d), c.y() + std::sqrt(d)}) {
                if (y >= y0 && y <= y1) cross(x, y);
            }
        }
        for (double y : {y0, y1}) {
            const double d = r * r - (y - c.y()) * (y - c.y());
            if (d < 0) continue;
            for (double x : {c.x() - std::sqrt(d), c.x() + std::sqrt(d)}) {
                if (x >= x0 && x <= x1) cross(x, y);
            }
        }
        if (lo > hi) {
            // No crossing: the box is wholly inside or wholly outside the circle.
            const double dxc = (x0 + x1) / 2 - c.x(), dyc = (y0 + y1) / 2 - c.y();
            if (closed && dxc * dxc + dyc * dyc < r * r) {
                std::vector<QPointF> box{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                DevicePolygon(box, ink);
            }
            return;
        }
        ranges.clear();
        if (sweep >= 2 * kPi - 1e-12) {
            ranges.emplace_back(mid + lo, mid + hi);
        } else {
            const double s = std::remainder(start - mid, 2 * kPi);
            for (double shift : {0.0, -2 * kPi, 2 * kPi}) {
                const double a = std::max(lo, s + shift), b = std::min(hi, s + shift + sweep);
                if (a < b) ranges.emplace_back(mid + a, mid + b);
            }
        }
    }
    for (const auto& [from, to] : ranges) {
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

void Canvas::DevicePolygon(std::vector<QPointF>& pts, const Ink& ink) {
    const double margin = ink.Width / 2 + 2;
    ClipPolygon(pts, -margin, -margin, view_.Width + margin, view_.Height + margin);
    DevicePrim prim{DevicePrim::Kind::Polygon, std::move(pts), 0, ink.Colour, ink.Width, ink.Dash, 0, true};
    Emit(prim);
}

void Canvas::Text(Vec origin, Vec u, Vec v, std::string_view text, const Ink& wide) {
    const Ink ink = Held(wide);
    const QPointF o = ToDevice(origin);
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
        if (OutsideView(x0, y0, x1, y1, margin)) continue;
        for (const Stroke& stroke : font_.Of(static_cast<unsigned char>(text[i]))) {
            if (stroke.size() == 1) {
                const QPointF p = cell + du * stroke[0].X + dv * stroke[0].Y;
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
