/*
 * Moves or turns the picked object with the mouse. Each tracking step reads the ribbon to choose
 * between the two, changes the picked records, writes them into the symbol and then draws the
 * overlay and the readout. A click ends the drag, except that a new item outside a padstack goes
 * on to shaping through Next. Cancel restores a picked object from its saved records and deletes a
 * new one or a copy.
 */
#include "editor/engine/object_drag.h"

#include "editor/engine/item_shaping.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/drawing_math.h"
#include "editor/workspace/view_geometry.h"
#include "kernel/env.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr int kTurn90 = 0;
constexpr int kFreeTurn = 1;

}  // namespace

ObjectDrag::ObjectDrag(DragSite site, OpState state) : site_(site), state_(state) {
    // Only an object that was already in place needs its shown mark cleared and the view redrawn.
    if (state_ != OpState::DragPicked) return;
    const PickedObject& p = site_.Picked;
    const kernel::Object object = IsEntryOrPadKind(p.PickedKind)
                                      ? kernel::S_Entry(site_.Engine.Symbol(), p.PickedIndex)
                                      : kernel::S_SymbolItem(site_.Engine.Symbol(), p.PickedIndex);
    kernel::O_Mask(object, 0, kernel::kMarkShown);
    site_.Ports.Screen.RefreshView();
}

// The point the object turns about and the overlay's line starts from. Pin text is stored relative
// to its entry, so the two are added.
Point ObjectDrag::Reference() const {
    const PickedObject& p = site_.Picked;
    if (p.PickedKind == kPickedEntry || p.PickedKind == kPickedPad)
        return {p.PickedEntryRec.X, p.PickedEntryRec.Y};
    if (p.PickedKind == kPickedPinText)
        return {p.PickedEntryRec.X + p.PickedEntryRec.PaShiftX,
                p.PickedEntryRec.Y + p.PickedEntryRec.PaShiftY};
    return {p.PickedItemRec.X, p.PickedItemRec.Y};
}

// Gives degrees for each kind that can turn and 0 for the rest. Stored angles are thousandths of a
// degree, and a pad keeps its own in NamePtr.
double ObjectDrag::Angle() const {
    const PickedObject& p = site_.Picked;
    switch (p.PickedKind) {
        case kernel::kItemLine:
            return VectorAngle(static_cast<float>(p.PickedItemRec.P1),
                               static_cast<float>(p.PickedItemRec.P2));
        case kernel::kItemRectangle:
            return p.PickedItemRec.Angle / 1000.0;
        case kernel::kItemArc:
            return p.PickedItemRec.P2 / 1000.0;
        case kPickedPad:
            return p.PickedPadRec.NamePtr / 1000.0;
        case kPickedPinText:
            return p.PickedEntryRec.PaAngle / 1000.0;
        default:
            return 0.0;
    }
}

// Kinds not listed here, such as circles, triangles and entries, keep moving even while a turn
// option is pressed.
bool ObjectDrag::Turns() const {
    const std::int32_t k = site_.Picked.PickedKind;
    return k == kernel::kItemLine || k == kernel::kItemRectangle || k == kernel::kItemArc ||
           k == kPickedPad || k == kPickedPinText;
}

bool ObjectDrag::Turn(TrackArgs& args, Point ref, double& a, std::optional<Point>& handle) {
    ToolRibbon& ribbon = site_.Ports.Ribbon;
    if (ribbon.Option(kTurn90)) {
        a += 90;
        // 300 goes to 390 and wraps to 30, while 270 goes to 360 and stays there, as the test is
        // strict.
        if (a > 360) a -= 360;
        // Released at once, so one press gives one quarter turn instead of one per tracking step.
        ribbon.SetOption(kTurn90, false);
    } else {
        a = VectorAngle(static_cast<double>(args.At.X) - ref.X, static_cast<double>(args.At.Y) - ref.Y);
        // The same snapped angle as before means there is nothing to write or draw.
        if (!args.Free && site_.Engine.SnapTurn(a)) return false;
        const double d =
            VectorLength(static_cast<double>(args.At.X) - ref.X, static_cast<double>(args.At.Y) - ref.Y);
        // The handle keeps the mouse's distance but lies on the snapped angle. With the reference
        // at 0,0 and the mouse at 100,10, an angle snapped to 0 puts it at 100,0.
        handle = Point{Round32(ref.X + d * CosDeg(a)), Round32(ref.Y + d * SinDeg(a))};
    }
    // The grip turns with the object, so a later move still holds it at the same spot. A radius of
    // 50 and a grip angle of 0 give the offset 0,50 at 90 degrees.
    GripGeometry& g = site_.Vars.Grips;
    g.GripOffset = {Round32(g.GripRadius * CosDeg(a + g.GripAngle)),
                    Round32(g.GripRadius * SinDeg(a + g.GripAngle))};
    PickedObject& p = site_.Picked;
    const std::int32_t stored = AdjustAngle(Round32(1000 * a));
    switch (p.PickedKind) {
        case kernel::kItemLine: {
            // A line stores its end as a vector, so it is turned by rebuilding that vector at the
            // old length: 3,4 turned to 0 degrees becomes 5,0.
            const double length = VectorLength(p.PickedItemRec.P1, p.PickedItemRec.P2);
            p.PickedItemRec.P1 = Round32(length * CosDeg(a));
            p.PickedItemRec.P2 = Round32(length * SinDeg(a));
            break;
        }
        case kernel::kItemRectangle:
            p.PickedItemRec.Angle = stored;
            break;
        case kernel::kItemArc:
            p.PickedItemRec.P2 = stored;
            break;
        case kPickedPad:
            p.PickedPadRec.NamePtr = stored;
            break;
        // Only pin text gets here, because Turns lets no other kind through.
        default:
            p.PickedEntryRec.PaAngle = stored;
            break;
    }
    return true;
}

// Returns false when the snapped point has not changed, and then leaves the records alone.
bool ObjectDrag::Move(TrackArgs& args) {
    const RefPoint& first = site_.Vars.Refs[0];
    // A shown reference point takes the place of the mouse and is not snapped.
    if (first.Shown) {
        args.At = first.At;
        args.Free = true;
    }
    if (!args.Free && site_.Engine.SnapPoint(args.At)) return false;
    PickedObject& p = site_.Picked;
    if (p.PickedKind == kPickedEntry || p.PickedKind == kPickedPad) {
        // Both records carry the position and both are handed over on writing, so they must stay
        // equal.
        p.PickedEntryRec.X = p.PickedPadRec.X = args.At.X;
        p.PickedEntryRec.Y = p.PickedPadRec.Y = args.At.Y;
    } else if (p.PickedKind == kPickedPinText) {
        // The entry stays put and only the shift changes: entry 100,50 and pointer 130,40 give
        // 30,-10.
        p.PickedEntryRec.PaShiftX = args.At.X - p.PickedEntryRec.X;
        p.PickedEntryRec.PaShiftY = args.At.Y - p.PickedEntryRec.Y;
    } else {
        // The offset keeps the grip under the pointer instead of the item's origin. With an offset
        // of 20,0 and the pointer at 100,100, the origin goes to 80,100.
        const Point offset = site_.Vars.Grips.GripOffset;
        p.PickedItemRec.X = ClampToWorld(args.At.X - offset.X);
        p.PickedItemRec.Y = ClampToWorld(args.At.Y - offset.Y);
    }
    return true;
}

bool ObjectDrag::Track(TrackArgs& args) {
    const OperationPorts& c = site_.Ports;
    PickedObject& p = site_.Picked;
    if (c.Ribbon.Option(kCancelButton)) {
        p.PickedItemRec = p.SavedItemRec;
        p.PickedEntryRec = p.SavedEntryRec;
        p.PickedPadRec = p.SavedPadRec;
        // The option is released so that it does not cancel the next operation too.
        c.Ribbon.SetOption(kCancelButton, false);
        site_.Engine.WritePicked();
        return true;
    }
    double a = Angle();
    std::optional<Point> handle;
    // A step either turns or moves, never both.
    if (Turns() && (c.Ribbon.Option(kTurn90) || c.Ribbon.Option(kFreeTurn))) {
        if (!Turn(args, Reference(), a, handle)) return false;
    } else if (!Move(args)) {
        return false;
    }
    // The write comes before the drawing because the overlay refers to the object by index.
    site_.Engine.WritePicked();
    Draw(args, handle);
    // The angle is read again from the records, which by now hold the turned value.
    c.Screen.SetMsgLine(ReadoutText(Angle()));
    return false;
}

void ObjectDrag::Draw(const TrackArgs& args, const std::optional<Point>& handle) {
    const OperationPorts& c = site_.Ports;
    const PickedObject& p = site_.Picked;
    Overlay overlay;
    overlay.DrawMode = c.View.ViewDrawFlags | c.View.DrawModeBase | 0xA0;
    if (p.PickedKind == kPickedPad) {
        overlay.DrawMode = c.View.DrawModeBase;
        overlay.Entries.push_back(p.PickedIndex);
    } else if (IsEntryOrPadKind(p.PickedKind)) {
        overlay.Entries.push_back(p.PickedIndex);
    } else {
        overlay.Items.push_back(p.PickedIndex);
    }
    const Point ref = Reference();
    // For pin text the square marks the entry it belongs to, not the text itself.
    overlay.Squares.push_back(
        {p.PickedKind == kPickedPinText ? Point{p.PickedEntryRec.X, p.PickedEntryRec.Y} : ref,
         4 * c.Screen.ZoomFactor()});
    Point cross = args.At;
    // While turning freely, the cross sits on the snapped handle instead of the mouse position. A
    // quarter turn sets no handle.
    if (handle) {
        overlay.Lines.push_back({ref, *handle});
        cross = *handle;
    }
    overlay.Cross = cross;
    c.Screen.ShowOverlay(overlay);
    c.Screen.ShowPosition(cross.X, cross.Y);
}

std::string ObjectDrag::ReadoutText(double angle) const {
    const PickedObject& p = site_.Picked;
    if (!IsEntryOrPadKind(p.PickedKind))
        return ItemReadout(site_.Engine.Readout(), p.PickedItemRec, angle, false, {});
    kernel::EntryRec entry;
    std::string name, sim;
    // If the entry cannot be read, both names stay empty and the readout is still built.
    if (kernel::S_ReadEntry(site_.Engine.Symbol(), p.PickedIndex, entry) != 0) {
        name = kernel::E_Text(entry.NamePtr);
        sim = kernel::E_Text(entry.SimNamePtr);
    }
    return EntryReadout(site_.Engine.Readout(), p.PickedKind, p.PickedIndex, name, sim, angle);
}

Step ObjectDrag::Click(Point at) {
    // Kept for Next, which computes the grips at this point.
    click_ = at;
    const OperationPorts& c = site_.Ports;
    const bool item = !IsEntryOrPadKind(site_.Picked.PickedKind);
    // A new item still needs its free point, so it goes on to shaping, except in a padstack.
    if (state_ == OpState::PlaceNew && item &&
        site_.Session.EditKind != static_cast<std::int32_t>(EditKindValue::Padstack))
        return Step::Next;
    site_.Engine.ShowPicked();
    if (state_ == OpState::PlaceNew) c.Ribbon.PressFunction(kAddFunction);
    if (state_ == OpState::DragCopy) c.Ribbon.PressFunction(kCopyFunction);
    return Step::Done;
}

std::unique_ptr<Operation> ObjectDrag::Next() {
    const OperationPorts& c = site_.Ports;
    // The order matters: options belong to the selected function, so the change function is
    // pressed first, then its options are released, and only then is the arc option set.
    c.Ribbon.PressFunction(kChangeFunction);
    site_.Engine.ReleaseOptions();
    // Option 1 makes ItemShaping start a new arc by its end.
    if (site_.Picked.PickedKind == kernel::kItemArc) c.Ribbon.SetOption(1, true);
    site_.Engine.ComputeGrips(click_);
    return std::make_unique<ItemShaping>(site_, OpState::ShapeNew);
}

void ObjectDrag::Cancel() {
    const OperationPorts& c = site_.Ports;
    if (state_ == OpState::DragPicked) {
        PickedObject& p = site_.Picked;
        p.PickedItemRec = p.SavedItemRec;
        p.PickedEntryRec = p.SavedEntryRec;
        p.PickedPadRec = p.SavedPadRec;
        // The write clears the shown mark, so the mark is set afterwards.
        site_.Engine.WritePicked();
        site_.Engine.ShowPicked();
        return;
    }
    site_.Engine.DeletePicked();
    c.Ribbon.PressFunction(state_ == OpState::PlaceNew ? kAddFunction : kCopyFunction);
}

}  // namespace editor::engine
