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

ObjectDrag::ObjectDrag(Engine& engine, OpState state) : engine_(engine), state_(state) {
    if (state_ != OpState::DragPicked) return;
    const PickedObject& p = engine_.Context().Picked;
    const kernel::Object object = IsEntryOrPadKind(p.PickedKind)
                                      ? kernel::S_Entry(engine_.Symbol(), p.PickedIndex)
                                      : kernel::S_SymbolItem(engine_.Symbol(), p.PickedIndex);
    kernel::O_Mask(object, 0, kernel::kMarkShown);
    engine_.Context().Screen.RefreshView();
}

Point ObjectDrag::Reference() const {
    const PickedObject& p = engine_.Context().Picked;
    if (p.PickedKind == kPickedEntry || p.PickedKind == kPickedPad)
        return {p.PickedEntryRec.X, p.PickedEntryRec.Y};
    if (p.PickedKind == kPickedPinText)
        return {p.PickedEntryRec.X + p.PickedEntryRec.PaShiftX,
                p.PickedEntryRec.Y + p.PickedEntryRec.PaShiftY};
    return {p.PickedItemRec.X, p.PickedItemRec.Y};
}

double ObjectDrag::Angle() const {
    const PickedObject& p = engine_.Context().Picked;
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

bool ObjectDrag::Turns() const {
    const std::int32_t k = engine_.Context().Picked.PickedKind;
    return k == kernel::kItemLine || k == kernel::kItemRectangle || k == kernel::kItemArc ||
           k == kPickedPad || k == kPickedPinText;
}

bool ObjectDrag::Turn(TrackArgs& args, Point ref, double& a, std::optional<Point>& handle) {
    ToolRibbon& ribbon = engine_.Context().Ribbon;
    if (ribbon.Option(kTurn90)) {
        a += 90;
        if (a > 360) a -= 360;
        ribbon.SetOption(kTurn90, false);
    } else {
        a = VectorAngle(static_cast<double>(args.At.X) - ref.X, static_cast<double>(args.At.Y) - ref.Y);
        if (!args.Free && engine_.SnapTurn(a)) return false;
        const double d =
            VectorLength(static_cast<double>(args.At.X) - ref.X, static_cast<double>(args.At.Y) - ref.Y);
        handle = Point{Round32(ref.X + d * CosDeg(a)), Round32(ref.Y + d * SinDeg(a))};
    }
    GripGeometry& g = engine_.Vars().Grips;
    g.GripOffset = {Round32(g.GripRadius * CosDeg(a + g.GripAngle)),
                    Round32(g.GripRadius * SinDeg(a + g.GripAngle))};
    PickedObject& p = engine_.Context().Picked;
    const std::int32_t stored = AdjustAngle(Round32(1000 * a));
    switch (p.PickedKind) {
        case kernel::kItemLine: {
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
        default:
            p.PickedEntryRec.PaAngle = stored;
            break;
    }
    return true;
}

bool ObjectDrag::Move(TrackArgs& args) {
    const RefPoint& first = engine_.Vars().Refs[0];
    if (first.Shown) {
        args.At = first.At;
        args.Free = true;
    }
    if (!args.Free && engine_.SnapPoint(args.At)) return false;
    PickedObject& p = engine_.Context().Picked;
    if (p.PickedKind == kPickedEntry || p.PickedKind == kPickedPad) {
        p.PickedEntryRec.X = p.PickedPadRec.X = args.At.X;
        p.PickedEntryRec.Y = p.PickedPadRec.Y = args.At.Y;
    } else if (p.PickedKind == kPickedPinText) {
        p.PickedEntryRec.PaShiftX = args.At.X - p.PickedEntryRec.X;
        p.PickedEntryRec.PaShiftY = args.At.Y - p.PickedEntryRec.Y;
    } else {
        const Point offset = engine_.Vars().Grips.GripOffset;
        p.PickedItemRec.X = ClampToWorld(args.At.X - offset.X);
        p.PickedItemRec.Y = ClampToWorld(args.At.Y - offset.Y);
    }
    return true;
}

bool ObjectDrag::Track(TrackArgs& args) {
    EngineContext& c = engine_.Context();
    PickedObject& p = c.Picked;
    if (c.Ribbon.Option(kCancelButton)) {
        p.PickedItemRec = p.SavedItemRec;
        p.PickedEntryRec = p.SavedEntryRec;
        p.PickedPadRec = p.SavedPadRec;
        c.Ribbon.SetOption(kCancelButton, false);
        engine_.WritePicked();
        return true;
    }
    double a = Angle();
    std::optional<Point> handle;
    if (Turns() && (c.Ribbon.Option(kTurn90) || c.Ribbon.Option(kFreeTurn))) {
        if (!Turn(args, Reference(), a, handle)) return false;
    } else if (!Move(args)) {
        return false;
    }
    engine_.WritePicked();
    Draw(args, handle);
    c.Screen.SetMsgLine(ReadoutText(Angle()));
    return false;
}

void ObjectDrag::Draw(const TrackArgs& args, const std::optional<Point>& handle) {
    EngineContext& c = engine_.Context();
    const PickedObject& p = c.Picked;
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
    overlay.Squares.push_back(
        {p.PickedKind == kPickedPinText ? Point{p.PickedEntryRec.X, p.PickedEntryRec.Y} : ref,
         4 * c.Screen.ZoomFactor()});
    Point cross = args.At;
    if (handle) {
        overlay.Lines.push_back({ref, *handle});
        cross = *handle;
    }
    overlay.Cross = cross;
    c.Screen.ShowOverlay(overlay);
    c.Screen.ShowPosition(cross.X, cross.Y);
}

std::string ObjectDrag::ReadoutText(double angle) const {
    const EngineContext& c = engine_.Context();
    const PickedObject& p = c.Picked;
    if (!IsEntryOrPadKind(p.PickedKind))
        return ItemReadout(engine_.Readout(), p.PickedItemRec, angle, false, {});
    kernel::EntryRec entry;
    std::string name, sim;
    if (kernel::S_ReadEntry(engine_.Symbol(), p.PickedIndex, entry) != 0) {
        name = kernel::E_Text(entry.NamePtr);
        sim = kernel::E_Text(entry.SimNamePtr);
    }
    return EntryReadout(engine_.Readout(), p.PickedKind, p.PickedIndex, name, sim, angle);
}

Step ObjectDrag::Click(Point at) {
    click_ = at;
    EngineContext& c = engine_.Context();
    const bool item = !IsEntryOrPadKind(c.Picked.PickedKind);
    if (state_ == OpState::PlaceNew && item &&
        c.Session.EditKind != static_cast<std::int32_t>(EditKindValue::Padstack))
        return Step::Next;
    engine_.ShowPicked();
    if (state_ == OpState::PlaceNew) c.Ribbon.PressFunction(kAddFunction);
    if (state_ == OpState::DragCopy) c.Ribbon.PressFunction(kCopyFunction);
    return Step::Done;
}

std::unique_ptr<Operation> ObjectDrag::Next() {
    EngineContext& c = engine_.Context();
    c.Ribbon.PressFunction(kChangeFunction);
    engine_.ReleaseOptions();
    if (c.Picked.PickedKind == kernel::kItemArc) c.Ribbon.SetOption(1, true);
    engine_.ComputeGrips(click_);
    return std::make_unique<ItemShaping>(engine_, OpState::ShapeNew);
}

void ObjectDrag::Cancel() {
    EngineContext& c = engine_.Context();
    if (state_ == OpState::DragPicked) {
        PickedObject& p = c.Picked;
        p.PickedItemRec = p.SavedItemRec;
        p.PickedEntryRec = p.SavedEntryRec;
        p.PickedPadRec = p.SavedPadRec;
        engine_.WritePicked();
        engine_.ShowPicked();
        return;
    }
    engine_.DeletePicked();
    c.Ribbon.PressFunction(state_ == OpState::PlaceNew ? kAddFunction : kCopyFunction);
}

}  // namespace editor::engine
