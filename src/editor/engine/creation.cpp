/*
 * Builds the record of a new item, entry or pad from the reference points set so far.
 * BuildNewObject picks the kind from the shape option, SetAttributes fills in layer, style and
 * width, and one of the shape functions sets the geometry. Points not yet given are replaced by
 * the mouse position and default sizes, so there is a shape to show from the start. Used reports
 * how much of it came from the points.
 */
#include "editor/engine/creation.h"

#include "editor/engine/arcs.h"
#include "editor/workspace/drawing_math.h"
#include "editor/workspace/picked_object.h"

namespace editor::engine {
namespace {

// Indexed by ShapeOption, so the order must match the shape options; slot 5 stands for both
// entries and pads.
constexpr std::array<std::int32_t, 6> kKindOfOption{kernel::kItemLine,     kernel::kItemRectangle,
                                                    kernel::kItemCircle,   kernel::kItemArc,
                                                    kernel::kItemTriangle, kPickedEntry};

// Type must already be set, as it decides whether the item can be filled.
void SetAttributes(kernel::ItemRec& it, const CreateRequest& r, const ItemAttributes& a) {
    it.Stat = 1;
    if (r.Schematic) {
        it.Layer = static_cast<std::uint8_t>(a.Colour);
        it.Flags = static_cast<std::uint8_t>(a.LineStyle);
    } else if (r.Padstack && r.Hrf) {
        it.Layer = static_cast<std::uint8_t>(a.DrawColor);
    } else {
        // The low five bits take the layer and the upper three are fixed: layer 3 gives 0x63.
        it.Layer = static_cast<std::uint8_t>((a.LayoutLayer & 31) | 0x60);
        it.Gap = a.Gap;
    }
    const bool fillable = it.Type == kernel::kItemTriangle || it.Type == kernel::kItemRectangle ||
                          it.Type == kernel::kItemCircle;
    // A filled shape has no outline width, and its fill flag replaces a line style set above.
    // Lines and arcs ignore the fill setting.
    if (r.Filled && fillable) {
        it.Flags = 0x10;
        it.Width = 0;
    } else {
        it.Width = a.LineWidth;
    }
}

// P1 and P2 run from the first point to the second. False when both are zero, that is, when the
// two points coincide.
bool LineOrBox(NewObject& o, const CreateRequest& r, const ItemAttributes& a) {
    const auto& p = r.Refs;
    const std::int32_t size = r.Padstack && a.ItemSizeS > 0 ? a.ItemSizeS : kDefaultItemSize;
    kernel::ItemRec& it = o.Item;
    if (p[0].Shown && p[1].Shown) {
        it.X = p[0].At.X, it.Y = p[0].At.Y;
        it.P1 = p[1].At.X - p[0].At.X, it.P2 = p[1].At.Y - p[0].At.Y;
    } else if (p[0].Shown) {
        it.X = p[0].At.X, it.Y = p[0].At.Y;
        it.P1 = it.P2 = size;
        // In a padstack one point completes the shape, the size supplying the rest.
        o.Used = r.Padstack ? PointsUsed::Complete : PointsUsed::Vertex;
    } else {
        it.X = r.Mouse.X, it.Y = r.Mouse.Y;
        it.P1 = it.P2 = size;
        o.Used = PointsUsed::Whole;
    }
    return it.P1 != 0 || it.P2 != 0;
}

// P1/P2 and P3/P4 are the vectors from the origin to the other two corners.
void Triangle(NewObject& o, const CreateRequest& r) {
    const auto& p = r.Refs;
    kernel::ItemRec& it = o.Item;
    const Point origin = p[0].Shown ? p[0].At : r.Mouse;
    it.X = origin.X, it.Y = origin.Y;
    it.P1 = it.P2 = kDefaultItemSize;
    it.P3 = kDefaultItemSize, it.P4 = 0;
    o.Used = p[0].Shown ? PointsUsed::Vertex : PointsUsed::Whole;
    // With two points the second goes into P3/P4 and P1/P2 keeps the default; once the third is
    // there, the second moves to P1/P2 and the third takes P3/P4.
    if (p[0].Shown && p[1].Shown) {
        it.P3 = p[1].At.X - origin.X, it.P4 = p[1].At.Y - origin.Y;
        if (p[2].Shown) {
            it.P1 = p[1].At.X - origin.X, it.P2 = p[1].At.Y - origin.Y;
            it.P3 = p[2].At.X - origin.X, it.P4 = p[2].At.Y - origin.Y;
            o.Used = PointsUsed::Complete;
        }
    }
}

bool Round(NewObject& o, const CreateRequest& r, const ItemAttributes& a,
           std::int32_t (*adjust)(std::int32_t)) {
    const auto& p = r.Refs;
    kernel::ItemRec& it = o.Item;
    const bool arc = it.Type == kernel::kItemArc;
    // ItemSizeD is a diameter, so 600 gives radius 300.
    const std::int32_t radius = r.Padstack && a.ItemSizeD > 0 ? a.ItemSizeD / 2 : kDefaultItemSize;
    if (p[0].Shown && p[1].Shown && p[2].Shown) {
        const auto fit = ArcThroughPoint(p[0].At, p[1].At, p[2].At);
        // No circle could be fitted through the three points, so nothing is built.
        if (!fit) return false;
        it.X = Round32(fit->Centre.X), it.Y = Round32(fit->Centre.Y), it.P1 = Round32(fit->Radius);
        if (arc) it.P2 = adjust(Round32(1000 * fit->StartAngle)), it.P3 = adjust(Round32(1000 * fit->Sweep));
        return true;
    }
    // Two points span a diameter: (0, 0) and (100, 0) give centre (50, 0) and radius 50, and an
    // arc starts at 180 degrees, at the first point, and sweeps half a turn.
    if (p[0].Shown && p[1].Shown) {
        it.X = Round32((static_cast<double>(p[0].At.X) + p[1].At.X) / 2),
        it.Y = Round32((static_cast<double>(p[0].At.Y) + p[1].At.Y) / 2);
        it.P1 = Round32(VectorLength(static_cast<double>(p[1].At.X) - p[0].At.X,
                                     static_cast<double>(p[1].At.Y) - p[0].At.Y) /
                        2);
        // The points coincide or lie so close that the radius rounds to zero.
        if (it.P1 == 0) return false;
        if (arc) {
            it.P2 = adjust(Round32(1000 * VectorAngle(static_cast<double>(p[0].At.X) - it.X,
                                                      static_cast<double>(p[0].At.Y) - it.Y)));
            it.P3 = 180000;
            o.Used = PointsUsed::ArcEnd;
            o.Mouse = p[0].At;
        }
        return true;
    }
    const Point centre = p[0].Shown ? p[0].At : r.Mouse;
    it.X = centre.X, it.Y = centre.Y;
    it.P1 = r.Padstack ? radius : kDefaultItemSize;
    if (arc) it.P2 = 0, it.P3 = 180000;
    o.Used = !p[0].Shown ? PointsUsed::Whole : (r.Padstack ? PointsUsed::Complete : PointsUsed::Radius);
    // Puts the mouse to the right of the centre, held inside the world when the centre is near its
    // edge.
    o.Mouse = {ClampToWorld(it.X + kDefaultItemSize), it.Y};
    return true;
}

}  // namespace

// Gives nothing for an unknown shape option or for points that make no shape, so the caller must
// check before using the result.
std::optional<NewObject> BuildNewObject(const CreateRequest& r, const ItemAttributes& a,
                                        std::int32_t (*adjust)(std::int32_t)) {
    if (r.ShapeOption < 0 || r.ShapeOption > 5) return std::nullopt;
    NewObject o;
    o.Mouse = r.Mouse;
    o.Kind = kKindOfOption[static_cast<std::size_t>(r.ShapeOption)];
    if (o.Kind == kPickedEntry) {
        o.Kind = r.Schematic ? kPickedEntry : kPickedPad;
        const Point at = r.Refs[0].Shown ? r.Refs[0].At : r.Mouse;
        o.Used = r.Refs[0].Shown ? PointsUsed::Complete : PointsUsed::Whole;
        o.Entry.X = at.X, o.Entry.Y = at.Y;
        if (r.Schematic) {
            o.Entry.Reserved0 = 1, o.Entry.Mask = 3, o.Entry.PaShiftX = o.Entry.PaShiftY = 10000;
            o.Entry.SwapLevel = -1;
        } else {
            // A pad keeps its padstack number in PaShiftX, the field that holds an offset for a
            // schematic entry.
            o.Entry.Reserved0 = 2, o.Entry.Mask = 1, o.Entry.PaShiftX = a.PadstackId;
        }
        return o;
    }
    o.Item.Type = o.Kind;
    SetAttributes(o.Item, r, a);
    bool made = true;
    if (o.Kind == kernel::kItemLine || o.Kind == kernel::kItemRectangle)
        made = LineOrBox(o, r, a);
    else if (o.Kind == kernel::kItemTriangle)
        Triangle(o, r);
    else
        made = Round(o, r, a, adjust);
    if (!made) return std::nullopt;
    return o;
}

}  // namespace editor::engine
