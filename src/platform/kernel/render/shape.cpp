/*
 * Turns stored items into shapes in placed coordinates. PlaceItem takes over width, fill and dash,
 * and the item's type then decides which points, radius or text vectors are set, with PlaceArc
 * handling arcs. PadPlacement and PadStackOf supply the transform and the pad stack that belong to
 * an entry.
 */
#include "platform/kernel/render/shape.h"

#include <cstdlib>

namespace kernel::impl {

std::array<Vec, 4> Shape::TextBox() const {
    // U is the step of one character and V the height of a cell, so an empty text gives a box
    // without width.
    const Vec o = Points[0];
    const Vec run = U * static_cast<double>(Text.size());
    return {o, o + run, o + run + V, o + V};
}

Shape PolygonShape(const std::array<Vec, 4>& corners, double halfWidth, bool filled) {
    Shape s;
    s.Kind = ShapeKind::Polygon;
    s.Points = corners;
    s.Count = 4;
    s.HalfWidth = halfWidth;
    s.Filled = filled;
    return s;
}

namespace {

void PlaceArc(const ItemRec& r, const Affine& place, Shape& s) {
    std::int64_t start = r.P2, sweep = r.P3;
    // The same arc is run from its other end: start 90000 with sweep -90000 becomes start 0 with
    // sweep 90000.
    if (sweep < 0) {
        start += sweep;
        sweep = -sweep;
    }
    s.Centre = place.Apply({static_cast<double>(r.X), static_cast<double>(r.Y)});
    // The radius is taken unscaled, so a placement is expected to turn, move or mirror but not to
    // resize.
    s.Radius = std::abs(static_cast<double>(r.P1));
    // A sweep of zero means a full circle, just as a full turn or more does.
    if (sweep == 0 || sweep >= 360000) {
        s.Kind = ShapeKind::Circle;
        return;
    }
    const double a0 = MilliDegToRad(static_cast<double>(start));
    const double a1 = MilliDegToRad(static_cast<double>(start + sweep));
    // A mirroring placement reverses the sense, so the old end becomes the start.
    const Vec d =
        place.ApplyLinear({std::cos(place.Mirrors() ? a1 : a0), std::sin(place.Mirrors() ? a1 : a0)});
    s.Kind = ShapeKind::Arc;
    // Reading the angle back from the placed direction brings in both turn and mirror. An arc from
    // 0 to 90 degrees, mirrored left to right, starts at 90 and ends at 180.
    s.Start = std::atan2(d.Y, d.X);
    s.Sweep = MilliDegToRad(static_cast<double>(sweep));
}

}  // namespace

Shape PlaceItem(const Item& item, const Affine& place) {
    const ItemRec& r = item.Rec;
    Shape s;
    s.HalfWidth = std::abs(static_cast<double>(r.Width)) / 2;
    s.Filled = (r.Flags & kStyleFilled) != 0;
    s.Dash = r.Flags & 0x0F;
    const Vec at{static_cast<double>(r.X), static_cast<double>(r.Y)};
    const Vec p1{static_cast<double>(r.P1), static_cast<double>(r.P2)};
    switch (r.Type) {
        case kItemLine:
            s.Kind = ShapeKind::Polyline;
            // P1 and P2 are an offset from X, Y and not a second position.
            s.Points = {place.Apply(at), place.Apply(at + p1)};
            s.Count = 2;
            s.Filled = false;
            break;
        case kItemTriangle:
            s.Kind = ShapeKind::Polygon;
            s.Points = {place.Apply(at), place.Apply(at + p1),
                        place.Apply(at + Vec{static_cast<double>(r.P3), static_cast<double>(r.P4)})};
            s.Count = 3;
            break;
        case kItemRectangle: {
            const Affine turn = Affine::Turn(r.Angle).Then(Affine::Move(at.X, at.Y)).Then(place);
            s = PolygonShape(
                {turn.Apply({0, 0}), turn.Apply({p1.X, 0}), turn.Apply(p1), turn.Apply({0, p1.Y})},
                s.HalfWidth, s.Filled);
            // PolygonShape returns a new shape, which drops the dash set above; width and fill
            // went in as arguments.
            s.Dash = r.Flags & 0x0F;
            break;
        }
        case kItemCircle:
            s.Kind = ShapeKind::Circle;
            s.Centre = place.Apply(at);
            s.Radius = std::abs(static_cast<double>(r.P1));
            break;
        case kItemArc:
            PlaceArc(r, place, s);
            s.Filled = false;
            break;
        case kItemText: {
            // The cells turn about the lower left corner; solder-side texts run mirrored about it.
            Affine local = Affine::Turn(r.Angle);
            if (IsSolderTextLayer(r.Layer)) local = local.Then(Affine::MirrorX());
            // The move follows the mirror, or the text's position would be flipped as well.
            const Affine full = local.Then(Affine::Move(at.X, at.Y)).Then(place);
            s.Kind = ShapeKind::Text;
            s.Points[0] = full.Apply({0, 0});
            s.Count = 1;
            // U and V are directions, so the linear part is applied without the move.
            s.U = full.ApplyLinear({6.0 * r.P1, 0});
            s.V = full.ApplyLinear({0, 6.0 * r.P2});
            s.Text = item.Text;
            s.Filled = false;
            break;
        }
        default:
            // With no points counted, an unknown type gives an empty shape instead of an error.
            s.Count = 0;
            break;
    }
    return s;
}

Affine PadPlacement(const Entry& pad, const Affine& place) {
    // The pad turns about its own origin, goes to its place in the symbol, and only then follows
    // the symbol's placement.
    return Affine::Turn(pad.Rotation).Then(Affine::Move(pad.X, pad.Y)).Then(place);
}

const PadStack* PadStackOf(const Symbol& symbol, const Entry& pad) {
    // Null if the symbol has no stack under this key, so the result must be tested. The stack
    // still belongs to the symbol.
    const auto it = symbol.PadStacks.Elements.find(pad.PadStackKey);
    return it == symbol.PadStacks.Elements.end() ? nullptr : it->second.get();
}

}  // namespace kernel::impl
