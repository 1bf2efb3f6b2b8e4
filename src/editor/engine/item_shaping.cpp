/*
 * Reshapes the picked item so that its free point follows the mouse. Each tracking step changes
 * the record held in the shared drag site, writes it into the symbol and then draws the overlay
 * and the readout from it. The saved records are the way back: both the cancel button and Cancel
 * copy them over the picked ones. A new item differs only at its end, where the add function is
 * pressed again.
 */
#include "editor/engine/item_shaping.h"

#include "editor/engine/shaping.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/drawing_math.h"
#include "kernel/graphics.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr int kArcRadius = 0;
constexpr int kArcEnd = 1;

}  // namespace

ItemShaping::ItemShaping(DragSite site, OpState state) : site_(site), state_(state) {
    // A new item needs no preparation here; only a picked one is unmarked and normalised.
    if (state_ != OpState::ShapePicked) return;
    PickedObject& p = site_.Picked;
    kernel::O_Mask(kernel::S_SymbolItem(site_.Engine.Symbol(), p.PickedIndex), 0, kernel::kMarkShown);
    if (p.PickedKind == kernel::kItemArc)
        kernel::G_ArcNormalize(p.PickedItemRec.P2, p.PickedItemRec.P3);
    else
        NormaliseForShaping(p.PickedItemRec, site_.Vars.Grips);
    if (p.PickedKind != kernel::kItemText) site_.Engine.WritePicked();
    site_.Ports.Screen.RefreshView();
}

bool ItemShaping::Track(TrackArgs& args) {
    const OperationPorts& c = site_.Ports;
    PickedObject& p = site_.Picked;
    // A shown reference point replaces the mouse position, and Free keeps it from being snapped
    // away.
    if (site_.Vars.Refs[0].Shown) {
        args.At = site_.Vars.Refs[0].At;
        args.Free = true;
    }
    if (c.Ribbon.Option(kCancelButton)) {
        p.PickedItemRec = p.SavedItemRec;
        p.PickedTextRec = p.SavedTextRec;
        // Released here, or the next tracking step would find the button still pressed.
        c.Ribbon.SetOption(kCancelButton, false);
        site_.Engine.WritePicked();
        return true;
    }
    // An unchanged snapped point ends the step early, without a write or a redraw.
    if (!args.Free && site_.Engine.SnapPoint(args.At)) return false;
    // Radius wins when both options are pressed; with neither, the arc is bent.
    const ArcMode arc = c.Ribbon.Option(kArcRadius) ? ArcMode::Radius
                        : c.Ribbon.Option(kArcEnd)  ? ArcMode::End
                                                    : ArcMode::Bend;
    if (!ShapeItemFromPoint(p.PickedItemRec, p.PickedTextRec, p.PickedKind, args.At.X, args.At.Y, arc,
                            site_.Vars.Grips, site_.Vars.PickedText, &AdjustAngle))
        return false;
    // Written before drawing, because the overlay names the item by index and carries no record.
    site_.Engine.WritePicked();
    Draw(args);
    return false;
}

void ItemShaping::Draw(const TrackArgs& args) {
    const OperationPorts& c = site_.Ports;
    const PickedObject& p = site_.Picked;
    const bool text = p.PickedKind == kernel::kItemText;
    const kernel::ItemRec& it = text ? p.PickedTextRec : p.PickedItemRec;
    Overlay overlay;
    overlay.DrawMode = c.View.ViewDrawFlags | 0x24;
    overlay.Items.push_back(p.PickedIndex);
    const std::int32_t k = site_.Ports.Schematic ? 4 : 8;
    overlay.Squares.push_back({{it.X, it.Y}, k * c.Screen.ZoomFactor()});
    overlay.Cross = args.At;
    c.Screen.ShowOverlay(overlay);
    c.Screen.ShowPosition(args.At.X, args.At.Y);
    // Lines have no stored angle, so it comes from the vector P1, P2. The others store thousandths
    // of a degree: 45000 reads as 45.0.
    double angle = 0.0;
    if (it.Type == kernel::kItemLine)
        angle = VectorAngle(static_cast<float>(it.P1), static_cast<float>(it.P2));
    if (it.Type == kernel::kItemRectangle || text) angle = it.Angle / 1000.0;
    if (it.Type == kernel::kItemArc) angle = it.P2 / 1000.0;
    c.Screen.SetMsgLine(ItemReadout(site_.Engine.Readout(), it, angle, true, site_.Vars.PickedText));
}

// Nothing is written here, since the last tracking step that changed the shape already did so.
Step ItemShaping::Click(Point /*at*/) {
    site_.Engine.ShowPicked();
    if (state_ == OpState::ShapeNew) site_.Ports.Ribbon.PressFunction(kAddFunction);
    return Step::Done;
}

// A new item is deleted outright. A picked one is restored and written first, then marked shown,
// because writing clears the mark.
void ItemShaping::Cancel() {
    if (state_ == OpState::ShapeNew) {
        site_.Engine.DeletePicked();
        site_.Ports.Ribbon.PressFunction(kAddFunction);
        return;
    }
    PickedObject& p = site_.Picked;
    p.PickedItemRec = p.SavedItemRec;
    p.PickedTextRec = p.SavedTextRec;
    site_.Engine.WritePicked();
    site_.Engine.ShowPicked();
}

}  // namespace editor::engine
