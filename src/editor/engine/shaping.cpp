/*
 * Reshapes an item so that its free point follows a given point. NormaliseForShaping runs first,
 * when a grip is grabbed, and rewrites lines, triangles and rectangles so that the grabbed corner
 * is the one P1 and P2 describe. ShapeItemFromPoint can then treat each new point as an offset
 * from the item's fixed position. Arcs go through ShapeArc and texts through SizeTextByPoint.
 */
#include "editor/engine/shaping.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "editor/engine/arcs.h"
#include "editor/workspace/drawing_math.h"

namespace editor::engine {

void NormaliseForShaping(kernel::ItemRec& item, const GripGeometry& grips) {
    const int corner = grips.GripCorner;
    switch (item.Type) {
        case kernel::kItemLine:
            // Corner 0 is the line's own position. A line at (0, 0) with offset (100, 50) becomes
            // one at (100, 50) with offset (-100, -50), which covers the same stretch.
            if (corner != 0) return;
            item.X = grips.GripOpposite.X;
            item.Y = grips.GripOpposite.Y;
            item.P1 = -item.P1;
            item.P2 = -item.P2;
            return;
        case kernel::kItemTriangle:
            if (corner == 0) {
                // The third corner is saved as an absolute place before X and Y move. With X 10,
                // P1 30 and P3 5 it lies at 15; X becomes 40, and P3 must become -25 to keep it
                // there.
                const double thirdX = static_cast<double>(item.X) + item.P3,
                             thirdY = static_cast<double>(item.Y) + item.P4;
                item.X += item.P1;
                item.Y += item.P2;
                item.P1 = -item.P1;
                item.P2 = -item.P2;
                item.P3 = Round32(thirdX - item.X);
                item.P4 = Round32(thirdY - item.Y);
            } else if (corner == 2) {
                // Exchanging the second and third corners makes the grabbed one the free point
                // without changing the outline.
                std::swap(item.P1, item.P3);
                std::swap(item.P2, item.P4);
            }
            return;
        case kernel::kItemRectangle:
            if (corner == 2) return;
            item.X = grips.GripOpposite.X;
            item.Y = grips.GripOpposite.Y;
            // Corner 0 turns both extents round, corner 1 just P1 and corner 3 just P2.
            if (corner != 3) item.P1 = -item.P1;
            if (corner != 1) item.P2 = -item.P2;
            return;
        default:
            return;
    }
}

CharCell SizeTextByPoint(double dx, double dy, double textAngle, std::size_t characters) {
    const double c = VectorAngle(dx, dy) - textAngle;
    const double d = VectorLength(dx, dy);
    // An empty text shares the width among no characters; it sizes as one character would.
    const double n = characters == 0 ? 1.0 : static_cast<double>(characters);
    // The drag is split along and across the text's own direction. At angle 0, a drag of (120, 60)
    // over 4 characters gives a width of 120 / 4 / 6 = 5 and a height of 60 / 6 = 10.
    return {std::max(1, Round32(std::abs(d * CosDeg(c)) / n / 6)),
            std::max(1, Round32(std::abs(d * SinDeg(c)) / 6))};
}

namespace {

bool ShapeArc(kernel::ItemRec& it, std::int32_t x, std::int32_t y, ArcMode arc, const GripGeometry& grips,
              std::int32_t (*adjust)(std::int32_t)) {
    const double dx = static_cast<double>(x) - it.X, dy = static_cast<double>(y) - it.Y;
    if (arc == ArcMode::Radius) {
        it.P1 = Round32(VectorLength(dx, dy));
        return true;
    }
    std::optional<ArcFit> fit;
    if (arc == ArcMode::End) {
        // The opposite end stays fixed and the stored sweep is kept, so the centre, radius and
        // start angle are what the new chord decides.
        fit = ArcFromChord(grips.GripOpposite, {x, y}, it.P3 / 1000.0, grips.GripCorner != 0);
    } else {
        // Both ends are worked out from the old centre, radius and angles before any of these
        // change; the new arc keeps them and passes through the mouse.
        const Point a{Round32(it.X + it.P1 * CosDeg(it.P2 / 1000.0)),
                      Round32(it.Y + it.P1 * SinDeg(it.P2 / 1000.0))};
        const double endAngle = (static_cast<double>(it.P2) + it.P3) / 1000.0;
        const Point b{Round32(it.X + it.P1 * CosDeg(endAngle)), Round32(it.Y + it.P1 * SinDeg(endAngle))};
        fit = ArcThroughPoint(a, b, {x, y});
    }
    // No field has been written yet, so a failed fit leaves the arc as it was.
    if (!fit) return false;
    it.X = Round32(fit->Centre.X);
    it.Y = Round32(fit->Centre.Y);
    it.P1 = Round32(fit->Radius);
    it.P2 = adjust(Round32(1000 * fit->StartAngle));
    if (arc == ArcMode::Bend) it.P3 = adjust(Round32(1000 * fit->Sweep));
    return true;
}

}  // namespace

bool ShapeItemFromPoint(kernel::ItemRec& it, kernel::ItemRec& text, std::int32_t kind, std::int32_t x,
                        std::int32_t y, ArcMode arc, const GripGeometry& grips, std::string_view textString,
                        std::int32_t (*adjust)(std::int32_t)) {
    const double dx = static_cast<double>(x) - it.X, dy = static_cast<double>(y) - it.Y;
    if (dx == 0.0 && dy == 0.0) return false;
    switch (kind) {
        case kernel::kItemLine:
        case kernel::kItemTriangle:
            it.P1 = Round32(dx);
            it.P2 = Round32(dy);
            return true;
        case kernel::kItemRectangle: {
            // Extents are measured along the rectangle's own axes: with an Angle of 90000, a point
            // 50 straight up gives P1 50 and P2 0.
            const double c = VectorAngle(dx, dy) - it.Angle / 1000.0;
            const double d = VectorLength(dx, dy);
            it.P1 = Round32(d * CosDeg(c));
            it.P2 = Round32(d * SinDeg(c));
            return true;
        }
        case kernel::kItemCircle:
            it.P1 = Round32(VectorLength(dx, dy));
            return true;
        case kernel::kItemArc:
            return ShapeArc(it, x, y, arc, grips, adjust);
        case kernel::kItemText: {
            // A text is sized from its own record's position and angle, and the result goes to
            // `text`, leaving `it` untouched.
            const CharCell cell =
                SizeTextByPoint(static_cast<double>(x) - text.X, static_cast<double>(y) - text.Y,
                                text.Angle / 1000.0, textString.size());
            text.P1 = cell.Width;
            text.P2 = cell.Height;
            return true;
        }
        default:
            return true;
    }
}

}  // namespace editor::engine
