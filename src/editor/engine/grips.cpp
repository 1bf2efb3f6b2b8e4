/*
 * Works out, for a picked item or entry and a mouse point, which corner is nearest and where the
 * reference, centre and opposite points lie. ComputePickPoints picks a helper by kind, the helper
 * writes into the shared GripGeometry, and the offset and radius are then derived from the grip
 * point it left. Corners are kept as doubles and rounded only when stored as points, so distances
 * are compared on unrounded values. Angles in item records are in thousandths of a degree.
 */
#include "editor/engine/grips.h"

#include "editor/workspace/drawing_math.h"
#include "editor/workspace/picked_object.h"

namespace editor::engine {
namespace {

Point Rounded(PointD p) {
    return {Round32(p.X), Round32(p.Y)};
}

double Distance(PointD p, std::int32_t x, std::int32_t y) {
    return VectorLength(p.X - x, p.Y - y);
}

// P1 and P2 are the end's offset from the start, not a position.
void LineGrips(GripGeometry& g, const kernel::ItemRec& it, std::int32_t x, std::int32_t y) {
    const PointD start{static_cast<double>(it.X), static_cast<double>(it.Y)};
    const PointD end{static_cast<double>(it.X) + it.P1, static_cast<double>(it.Y) + it.P2};
    g.Corners[0] = start;
    g.Corners[1] = end;
    g.GripCentre = Rounded({it.X + it.P1 / 2.0, it.Y + it.P2 / 2.0});
    // On equal distances the end is taken, because the comparison is strict.
    const bool startNearer = Distance(start, x, y) < Distance(end, x, y);
    g.GripCorner = startNearer ? 0 : 1;
    g.GripPoint = Rounded(startNearer ? start : end);
    g.GripOpposite = Rounded(startNearer ? end : start);
    g.GripAngle = 0.0;
}

/// The centroid as the meeting point of two medians; a degenerate triangle keeps its first vertex.
PointD Centroid(const std::array<PointD, 4>& v) {
    const PointD m02{(v[0].X + v[2].X) / 2, (v[0].Y + v[2].Y) / 2};
    const PointD m01{(v[0].X + v[1].X) / 2, (v[0].Y + v[1].Y) / 2};
    // Each median is held as a*x + b*y + c = 0, through a vertex and the middle of the facing
    // side. For (0,0), (6,0), (0,6) the lines are 3, 6, -18 and -6, -3, 18; det is 27 and the
    // point 54/27 = 2 in both axes.
    double a1 = m02.Y - v[1].Y, b1 = v[1].X - m02.X, c1 = -(a1 * v[1].X + b1 * v[1].Y);
    double a2 = m01.Y - v[2].Y, b2 = v[2].X - m01.X, c2 = -(a2 * v[2].X + b2 * v[2].Y);
    if (a1 == 0.0) {
        std::swap(a1, a2);
        std::swap(b1, b2);
        std::swap(c1, c2);
    }
    const double det = a1 * b2 - a2 * b1;
    if (det == 0.0) return v[0];
    return {(b1 * c2 - b2 * c1) / det, (a2 * c1 - a1 * c2) / det};
}

// The first of equally near vertices wins. GripOpposite and GripAngle are not written here, so
// they keep their former values.
void TriangleGrips(GripGeometry& g, const kernel::ItemRec& it, std::int32_t x, std::int32_t y) {
    g.Corners[0] = {static_cast<double>(it.X), static_cast<double>(it.Y)};
    g.Corners[1] = {static_cast<double>(it.X) + it.P1, static_cast<double>(it.Y) + it.P2};
    g.Corners[2] = {static_cast<double>(it.X) + it.P3, static_cast<double>(it.Y) + it.P4};
    int grip = 0;
    for (int i = 1; i < 3; ++i)
        if (Distance(g.Corners[i], x, y) < Distance(g.Corners[grip], x, y)) grip = i;
    g.GripCorner = grip;
    g.GripPoint = Rounded(g.Corners[grip]);
    g.GripCentre = Rounded(Centroid(g.Corners));
}

// Corners run from the item's position along the height, across the diagonal and back along the
// width. Unrotated at (0,0) with w 10 and h 4 they are (0,0), (0,4), (10,4), (10,0). The order
// matters to the angles and the opposite corner below.
void BoxGrips(GripGeometry& g, const kernel::ItemRec& it, double w, double h, std::int32_t x,
              std::int32_t y) {
    const double a = it.Angle / 1000.0;
    const PointD c0{static_cast<double>(it.X), static_cast<double>(it.Y)};
    const PointD c1{c0.X + h * CosDeg(a + 90), c0.Y + h * SinDeg(a + 90)};
    const PointD c2{c1.X + w * CosDeg(a), c1.Y + w * SinDeg(a)};
    const PointD c3{c0.X + w * CosDeg(a), c0.Y + w * SinDeg(a)};
    g.Corners = {c0, c1, c2, c3};
    g.GripCentre = Rounded({(c0.X + c2.X) / 2, (c0.Y + c2.Y) / 2});
    // Directions from corner 0 to each corner, measured in the box's own frame without its
    // rotation; corner 0 has no direction and gets 0.
    const std::array<double, 4> angles{0.0, VectorAngle(0, h), VectorAngle(w, h), VectorAngle(w, 0)};
    int grip = 0;
    for (int i = 1; i < 4; ++i)
        if (Distance(g.Corners[i], x, y) < Distance(g.Corners[grip], x, y)) grip = i;
    g.GripCorner = grip;
    g.GripPoint = Rounded(g.Corners[grip]);
    // Two steps round the four corners is the diagonal one: grip 3 gives (3 + 2) % 4 = 1.
    g.GripOpposite = Rounded(g.Corners[(grip + 2) % 4]);
    g.GripAngle = angles[grip];
}

// The grip is the point on the rim in the mouse's direction, P1 being the radius; no corner is
// chosen.
void CircleGrips(GripGeometry& g, const kernel::ItemRec& it, std::int32_t x, std::int32_t y) {
    g.GripCentre = {it.X, it.Y};
    const double phi = VectorAngle(static_cast<double>(x) - it.X, static_cast<double>(y) - it.Y);
    g.GripPoint = Rounded({it.X + it.P1 * CosDeg(phi), it.Y + it.P1 * SinDeg(phi)});
}

void ArcGrips(GripGeometry& g, const kernel::ItemRec& it, std::int32_t x, std::int32_t y) {
    g.GripCentre = {it.X, it.Y};
    const double a1 = it.P2 / 1000.0;
    double a2 = a1 + it.P3 / 1000.0;
    // One subtraction is enough for normalised angles: a start of 300 and a sweep of 90 give 390,
    // which becomes 30. Exactly 360 is left as it is.
    if (a2 > 360) a2 -= 360;
    g.Corners[0] = {it.X + it.P1 * CosDeg(a1), it.Y + it.P1 * SinDeg(a1)};
    g.Corners[1] = {it.X + it.P1 * CosDeg(a2), it.Y + it.P1 * SinDeg(a2)};
    const bool endGrip = Distance(g.Corners[1], x, y) <= Distance(g.Corners[0], x, y);
    g.GripCorner = endGrip ? 1 : 0;
    g.GripPoint = Rounded(g.Corners[endGrip ? 1 : 0]);
    g.GripOpposite = Rounded(g.Corners[endGrip ? 0 : 1]);
    g.GripAngle = endGrip ? a2 - a1 : 0.0;
}

}  // namespace

// The switch must run first, because the offset is taken from the GripPoint it sets. An unknown
// kind returns early and leaves the geometry untouched.
void ComputePickPoints(GripGeometry& g, const GripSubject& s, std::int32_t x, std::int32_t y) {
    const kernel::ItemRec& it = s.Item;
    switch (s.Kind) {
        case kernel::kItemLine:
            LineGrips(g, it, x, y);
            break;
        case kernel::kItemTriangle:
            TriangleGrips(g, it, x, y);
            break;
        case kernel::kItemRectangle:
            BoxGrips(g, it, it.P1, it.P2, x, y);
            break;
        case kernel::kItemText:
            BoxGrips(g, it, s.TextWidth, s.TextHeight, x, y);
            break;
        case kernel::kItemCircle:
            CircleGrips(g, it, x, y);
            break;
        case kernel::kItemArc:
            ArcGrips(g, it, x, y);
            break;
        case kPickedEntry:
        case kPickedPad:
        case kPickedPinText:
            g.Corners[0] = {static_cast<double>(s.EntryPosition.X), static_cast<double>(s.EntryPosition.Y)};
            g.GripOpposite = s.EntryPosition;
            break;
        default:
            return;
    }
    const bool centred = s.Kind == kernel::kItemCircle || s.Kind >= kPickedEntry;
    // Offset of the grip from the item's own position. A triangle gripped at its second vertex
    // with P1 30 and P2 40 has offset (30, 40) and radius 50; a circle gets zero although its grip
    // lies on the rim.
    g.GripOffset = centred ? Point{} : Point{g.GripPoint.X - it.X, g.GripPoint.Y - it.Y};
    g.GripRadius = VectorLength(g.GripOffset.X, g.GripOffset.Y);
}

}  // namespace editor::engine
