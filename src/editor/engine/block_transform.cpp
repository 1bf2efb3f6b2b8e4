/*
 * Works out where one object of a block lands. TransformObject mirrors, then turns and scales
 * about the anchor, then shifts, and hands the result back only if the position is still in the
 * world. Entries and pads borrow the X and Y of the item record on the way, so the same steps
 * serve all kinds. Records hold angles in thousandths of a degree while BlockTransform holds
 * degrees, and each new angle passes through `adjust` before it is stored.
 */
#include "editor/engine/block_transform.h"

#include "editor/workspace/drawing_math.h"
#include "editor/workspace/picked_object.h"

namespace editor::engine {
namespace {

// Goes through polar form about the anchor: with the anchor at (0, 0), angle 90 and scale 2, the
// point (100, 0) becomes (0, 200).
PointD Map(PointD p, const BlockTransform& t) {
    const double dx = p.X - t.Anchor.X, dy = p.Y - t.Anchor.Y;
    const double phi = VectorAngle(dx, dy) + t.Angle;
    const double r = t.Scale * VectorLength(dx, dy);
    return {t.Anchor.X + r * CosDeg(phi), t.Anchor.Y + r * SinDeg(phi)};
}

// Takes off one turn at most, so 440 becomes 80; a negative angle passes unchanged and is left to
// `adjust`.
double Wrapped(double degrees) {
    return degrees >= 360 ? degrees - 360 : degrees;
}

/// The arc's end point becomes its start when the arc is mirrored, so the sweep keeps its sense.
void MirrorArc(kernel::ItemRec& it, bool inX, double anchor, std::int32_t (*adjust)(std::int32_t)) {
    // The end lies at start plus sweep. An arc from 0 sweeping 90, mirrored in X, has its end
    // still at 90, so it now starts there and runs to 180; P3 needs no change.
    const double end = (static_cast<double>(it.P2) + it.P3) / 1000.0;
    double ex = it.X + it.P1 * CosDeg(end), ey = it.Y + it.P1 * SinDeg(end);
    if (inX) {
        it.X = Round32(2.0 * anchor - it.X);
        ex = 2.0 * anchor - ex;
    } else {
        it.Y = Round32(2.0 * anchor - it.Y);
        ey = 2.0 * anchor - ey;
    }
    // Centre and end point are both mirrored by now, as the angle must be taken between the new
    // positions.
    it.P2 = adjust(Round32(1000 * VectorAngle(ex - it.X, ey - it.Y)));
}

void Mirror(BlockObject& o, bool inX, std::int32_t anchor, std::int32_t (*adjust)(std::int32_t)) {
    kernel::ItemRec& it = o.Item;
    if (o.Kind == kernel::kItemArc) {
        MirrorArc(it, inX, anchor, adjust);
        return;
    }
    std::int32_t& pos = inX ? it.X : it.Y;
    // Reflects about the anchor: with the anchor at 100, position 130 becomes 70. The double keeps
    // the doubled anchor from overflowing.
    pos = Round32(2.0 * anchor - pos);
    std::int32_t& p1 = inX ? it.P1 : it.P2;
    switch (o.Kind) {
        case kernel::kItemLine:
            p1 = -p1;
            break;
        case kernel::kItemTriangle:
            p1 = -p1;
            (inX ? it.P3 : it.P4) = -(inX ? it.P3 : it.P4);
            break;
        case kernel::kItemRectangle:
            // Mirroring reverses the sense of rotation, so 30 degrees becomes 330.
            it.Angle = adjust(Round32((360.0 - it.Angle / 1000.0) * 1000));
            p1 = -p1;
            break;
        // Circles, texts, entries and pads only have their position reflected; a text keeps its
        // angle and stays readable.
        default:
            break;
    }
}

void TurnAndScale(BlockObject& o, const BlockTransform& t, std::int32_t (*adjust)(std::int32_t)) {
    kernel::ItemRec& it = o.Item;
    // Held aside until the end, because the vectors below are still measured from the old X and Y.
    const PointD origin = Map({static_cast<double>(it.X), static_cast<double>(it.Y)}, t);
    // Maps the far end as a point and subtracts the unrounded origin, so the vector is rounded
    // only once.
    const auto vector = [&](std::int32_t& px, std::int32_t& py) {
        const PointD end = Map({static_cast<double>(it.X) + px, static_cast<double>(it.Y) + py}, t);
        px = Round32(end.X - origin.X);
        py = Round32(end.Y - origin.Y);
    };
    const auto turned = [&](double degrees) { return adjust(Round32(Wrapped(degrees) * 1000)); };
    switch (o.Kind) {
        case kernel::kItemLine:
            vector(it.P1, it.P2);
            break;
        case kernel::kItemTriangle:
            vector(it.P1, it.P2);
            vector(it.P3, it.P4);
            break;
        case kernel::kItemRectangle:
        case kernel::kItemText:
            it.Angle = turned((o.SolderText ? -1 : 1) * t.Angle + it.Angle / 1000.0);
            it.P1 = Round32(it.P1 * t.Scale);
            it.P2 = Round32(it.P2 * t.Scale);
            break;
        case kernel::kItemCircle:
            it.P1 = Round32(it.P1 * t.Scale);
            break;
        case kernel::kItemArc:
            it.P2 = turned(it.P2 / 1000.0 + t.Angle);
            it.P1 = Round32(it.P1 * t.Scale);
            break;
        // The shift is an offset from the entry: it turns with the block but keeps its length, so
        // (10000, 0) turned by 90 becomes (0, 10000) at any scale.
        case kPickedEntry: {
            const float length = static_cast<float>(VectorLength(o.Entry.PaShiftX, o.Entry.PaShiftY));
            const float dir = static_cast<float>(VectorAngle(o.Entry.PaShiftX, o.Entry.PaShiftY) + t.Angle);
            o.Entry.PaShiftX = Round32(length * CosDeg(dir));
            o.Entry.PaShiftY = Round32(length * SinDeg(dir));
            o.Entry.PaAngle = turned(o.Entry.PaAngle / 1000.0 + t.Angle);
            break;
        }
        case kPickedPad:
            // In the pad view this field carries the pad's angle.
            o.Pad.NamePtr = turned(t.Angle + o.Pad.NamePtr / 1000.0);
            break;
        default:
            break;
    }
    it.X = Round32(origin.X);
    it.Y = Round32(origin.Y);
}

}  // namespace

bool TransformObject(BlockObject& o, const BlockTransform& t, std::int32_t (*adjust)(std::int32_t)) {
    // All work is done on a copy, which is what leaves the caller's object whole on a refusal.
    BlockObject result = o;
    if (IsEntryOrPadKind(o.Kind)) {
        result.Item.X = o.Entry.X;
        result.Item.Y = o.Entry.Y;
    }
    if (t.MirrorX) Mirror(result, true, t.Anchor.X, adjust);
    if (t.MirrorY) Mirror(result, false, t.Anchor.Y, adjust);
    // Skipped for a plain move or mirroring, which spares the coordinates a needless trip through
    // polar form and rounding.
    if (t.Angle != 0.0 || t.Scale != 1.0) TurnAndScale(result, t, adjust);
    // Added as doubles, so the sum cannot overflow before the world check sees it.
    const double x = static_cast<double>(result.Item.X) + t.Shift.X,
                 y = static_cast<double>(result.Item.Y) + t.Shift.Y;
    // A scaled or shifted object beyond the world is left where it is rather than wrapped.
    if (!InWorld(x, y)) return false;
    result.Item.X = static_cast<std::int32_t>(x);
    result.Item.Y = static_cast<std::int32_t>(y);
    if (IsEntryOrPadKind(o.Kind)) {
        result.Entry.X = result.Pad.X = result.Item.X;
        result.Entry.Y = result.Pad.Y = result.Item.Y;
    }
    o = result;
    return true;
}

}  // namespace editor::engine
