/*
 * Measures placed shapes in doubles: how much room they take and whether a point touches them.
 * ShapeBox and ShapeHit branch on the shape's kind, hand arcs, outlines and polygons to small
 * helpers, and widen the outline by HalfWidth. ItemsBox places items one at a time and merges
 * their boxes through AddBox; PadFrameCorners builds on it. An empty optional means nothing to
 * measure, so an empty shape or list does not pass for a box at the origin.
 */
#include "platform/kernel/render/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kernel::impl {

// The box must already hold something: a default BoxD is the point (0, 0), which would stay inside
// however it grows.
void BoxD::Add(Vec p, double grow) {
    Xmin = std::min(Xmin, p.X - grow);
    Ymin = std::min(Ymin, p.Y - grow);
    Xmax = std::max(Xmax, p.X + grow);
    Ymax = std::max(Ymax, p.Y + grow);
}

void BoxD::Add(const BoxD& b) {
    Xmin = std::min(Xmin, b.Xmin);
    Ymin = std::min(Ymin, b.Ymin);
    Xmax = std::max(Xmax, b.Xmax);
    Ymax = std::max(Ymax, b.Ymax);
}

namespace {

BoxD PointBox(Vec p, double grow) {
    return {p.X - grow, p.Y - grow, p.X + grow, p.Y + grow};
}

bool AngleInSweep(double angle, double start, double sweep) {
    // fmod keeps the sign of its first operand, so a negative difference is moved up one turn.
    // With start 3 pi / 2, sweep pi and angle 0 it becomes pi / 2, which is inside.
    double d = std::fmod(angle - start, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    return d <= sweep;
}

BoxD ArcBox(const Shape& s) {
    BoxD box = PointBox(s.ArcPoint(s.Start), s.HalfWidth);
    box.Add(s.ArcPoint(s.Start + s.Sweep), s.HalfWidth);
    const Vec axes[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Between its ends an arc reaches furthest where it crosses an axis direction. One from 45
    // degrees sweeping 90 crosses just +Y, so its top is Centre.Y + Radius, above both ends.
    for (int i = 0; i < 4; ++i) {
        if (AngleInSweep(i * kPi / 2, s.Start, s.Sweep)) box.Add(s.Centre + axes[i] * s.Radius, s.HalfWidth);
    }
    return box;
}

template <std::size_t N>
bool InsidePolygon(const std::array<Vec, N>& pts, int count, Vec p) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Vec a = pts[static_cast<std::size_t>(i)], b = pts[static_cast<std::size_t>(j)];
        // Even-odd rule: an edge crossed to the right of p flips the answer. Its ends must lie on
        // different sides of p.Y, which skips level edges and keeps the divisor from being zero.
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}

template <std::size_t N>
double OutlineDistance(const std::array<Vec, N>& pts, int count, bool closed, Vec p) {
    double best = std::numeric_limits<double>::infinity();
    // An open line of one point has no edges, so its distance would otherwise stay infinite.
    if (count == 1) return Length(p - pts[0]);
    const int edges = closed ? count : count - 1;
    for (int i = 0; i < edges; ++i) {
        best = std::min(best, SegmentDistance(p, pts[static_cast<std::size_t>(i)],
                                              pts[static_cast<std::size_t>((i + 1) % count)]));
    }
    return best;
}

double ArcDistance(const Shape& s, Vec p) {
    const Vec d = p - s.Centre;
    // Within the sweep the distance is radial; outside it the nearer end point counts.
    if (s.FullTurn() || AngleInSweep(std::atan2(d.Y, d.X), s.Start, s.Sweep))
        return std::abs(Length(d) - s.Radius);
    return std::min(Length(p - s.ArcPoint(s.Start)), Length(p - s.ArcPoint(s.Start + s.Sweep)));
}

}  // namespace

double SegmentDistance(Vec p, Vec a, Vec b) {
    const Vec ab = b - a;
    const double len2 = Dot(ab, ab);
    // From (0, 0) to (10, 0), p = (13, 4) gives 1.3, clamped to 1, and so a distance of 5. A
    // segment of no length is measured from a.
    const double t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return Length(p - (a + ab * t));
}

std::optional<BoxD> ShapeBox(const Shape& s) {
    switch (s.Kind) {
        case ShapeKind::Polyline:
        case ShapeKind::Polygon: {
            if (s.Count == 0) return std::nullopt;
            BoxD box = PointBox(s.Points[0], s.HalfWidth);
            for (int i = 1; i < s.Count; ++i) box.Add(s.Points[static_cast<std::size_t>(i)], s.HalfWidth);
            return box;
        }
        case ShapeKind::Circle:
            return PointBox(s.Centre, s.Radius + s.HalfWidth);
        case ShapeKind::Arc:
            return ArcBox(s);
        case ShapeKind::Text: {
            const auto corners = s.TextBox();
            BoxD box = PointBox(corners[0], s.HalfWidth);
            for (const Vec& c : corners) box.Add(c, s.HalfWidth);
            return box;
        }
    }
    return std::nullopt;
}

bool ShapeHit(const Shape& s, Vec p, double tolerance) {
    const double reach = tolerance + s.HalfWidth;
    switch (s.Kind) {
        case ShapeKind::Polyline:
            return s.Count > 0 && OutlineDistance(s.Points, s.Count, false, p) <= reach;
        case ShapeKind::Polygon:
            if (s.Count == 0) return false;
            return OutlineDistance(s.Points, s.Count, true, p) <= reach ||
                   (s.Filled && InsidePolygon(s.Points, s.Count, p));
        case ShapeKind::Circle: {
            const double d = Length(p - s.Centre);
            return std::abs(d - s.Radius) <= reach || (s.Filled && d <= s.Radius);
        }
        case ShapeKind::Arc:
            return ArcDistance(s, p) <= reach;
        case ShapeKind::Text: {
            const auto box = s.TextBox();
            // Text is hit anywhere in its box whatever Filled says, so gaps between strokes count
            // too.
            return InsidePolygon(box, 4, p) || OutlineDistance(box, 4, true, p) <= reach;
        }
    }
    return false;
}

void AddBox(std::optional<BoxD>& frame, const std::optional<BoxD>& box) {
    if (!box) return;
    if (frame) {
        frame->Add(*box);
    } else {
        frame = box;
    }
}

std::optional<BoxD> ItemsBox(const ObjArray<Item>& items, std::int32_t mask, const Affine& place,
                             std::uint32_t visibleLayers, bool skipRelief) {
    std::optional<BoxD> frame;
    for (const auto& item : items.Elements) {
        if (!MatchesMask(item->Status, mask) || !LayerVisible(item->Rec.Layer, visibleLayers)) continue;
        if (skipRelief && IsReliefItem(*item)) continue;
        AddBox(frame, ShapeBox(PlaceItem(*item, place)));
    }
    return frame;
}

std::optional<std::array<Vec, 4>> PadFrameCorners(const Symbol& symbol, const Entry& pad, const Affine& place,
                                                  std::uint32_t visibleLayers) {
    const PadStack* stack = PadStackOf(symbol, pad);
    if (!stack) return std::nullopt;
    // Measured in the padstack's own axes and turned afterwards: a 10 by 2 pad turned 45 degrees
    // keeps a 10 by 2 frame, not a square of about 8.5.
    const auto box = ItemsBox(stack->Items, -1, Affine{}, visibleLayers, true);
    if (!box) return std::nullopt;
    const Affine at = PadPlacement(pad, place);
    return std::array<Vec, 4>{at.Apply({box->Xmin, box->Ymin}), at.Apply({box->Xmax, box->Ymin}),
                              at.Apply({box->Xmax, box->Ymax}), at.Apply({box->Xmin, box->Ymax})};
}

ExtentRec ToExtent(const BoxD& box) {
    // A hair of slack keeps rounding noise of turned shapes from adding a unit.
    constexpr double lo = std::numeric_limits<std::int32_t>::min(),
                     hi = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, since converting a double beyond the 32-bit range is undefined.
    // Bounds round outwards: -0.5 to 10.2 becomes -1 to 11.
    auto down = [&](double v) { return static_cast<std::int32_t>(std::clamp(std::floor(v + 1e-6), lo, hi)); };
    auto up = [&](double v) { return static_cast<std::int32_t>(std::clamp(std::ceil(v - 1e-6), lo, hi)); };
    return {down(box.Xmin), down(box.Ymin), up(box.Xmax), up(box.Ymax)};
}

}  // namespace kernel::impl
