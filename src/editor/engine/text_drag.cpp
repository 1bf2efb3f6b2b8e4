/*
 * Changes the picked text's record as the mouse moves and writes it to the symbol at each step, so
 * the drag works on the real item. Change alters the record by the pressed option, Track writes it
 * and draws the overlay, and Click has no change left to store. Giving up therefore needs the
 * saved record or, for a copy, the deletion of the item.
 */
#include "editor/engine/text_drag.h"

#include "editor/engine/shaping.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/drawing_math.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr int kTurn90 = 0;
constexpr int kFreeTurn = 1;
constexpr int kSizeByDrag = 2;
constexpr int kCurrentSize = 3;

}  // namespace

// Only a drag of the existing text clears its shown mark and redraws the view; for a copy nothing
// is done here.
TextDrag::TextDrag(DragSite site, OpState state) : site_(site), state_(state) {
    if (state_ != OpState::DragText) return;
    kernel::O_Mask(kernel::S_SymbolItem(site_.Engine.Symbol(), site_.Picked.PickedIndex), 0,
                   kernel::kMarkShown);
    site_.Ports.Screen.RefreshView();
}

bool TextDrag::Change(TrackArgs& args, std::optional<Point>& handle) {
    const OperationPorts& c = site_.Ports;
    kernel::ItemRec& t = site_.Picked.PickedTextRec;
    const double a = t.Angle / 1000.0;
    if (c.Ribbon.Option(kTurn90)) {
        t.Angle = AdjustAngle(Round32(1000 * (a + 90)));
        // One turn per press: left set, the option would add 90 degrees at each mouse move.
        c.Ribbon.SetOption(kTurn90, false);
    } else if (c.Ribbon.Option(kFreeTurn)) {
        double b = VectorAngle(static_cast<double>(args.At.X) - t.X, static_cast<double>(args.At.Y) - t.Y);
        if (!args.Free && site_.Engine.SnapTurn(b)) return false;
        const bool solder = !site_.Ports.Schematic && (t.Layer & 31) >= 16;
        // A layout text on layers 16 to 31 stores the mirrored angle: a mouse direction of 30
        // degrees is kept as 330, in thousandths. The handle below still uses b, so it stays on
        // the mouse's side.
        t.Angle = AdjustAngle(Round32(1000 * (solder ? 360 - b : b)));
        const double d =
            VectorLength(static_cast<double>(args.At.X) - t.X, static_cast<double>(args.At.Y) - t.Y);
        handle = Point{Round32(t.X + d * CosDeg(b)), Round32(t.Y + d * SinDeg(b))};
    } else if (c.Ribbon.Option(kSizeByDrag)) {
        if (!args.Free && site_.Engine.SnapPoint(args.At)) return false;
        const CharCell cell =
            SizeTextByPoint(static_cast<double>(args.At.X) - t.X, static_cast<double>(args.At.Y) - t.Y, a,
                            site_.Vars.PickedText.size());
        t.P1 = cell.Width;
        t.P2 = cell.Height;
    } else if (c.Ribbon.Option(kCurrentSize)) {
        const std::size_t index =
            static_cast<std::size_t>(c.Settings.TextSizeIndex + c.Settings.TextSizeChoice);
        // A negative sum becomes a huge index in the cast, so this one test covers both ends. Out
        // of range, the text keeps its size and the option is released all the same.
        if (index < c.Settings.EditTextSizes.size()) {
            const kernel::TextSizeRec& size = c.Settings.EditTextSizes[index];
            t.P1 = size.CharWidth, t.P2 = size.CharHeight, t.Width = size.LineWidth;
        }
        c.Ribbon.SetOption(kCurrentSize, false);
    } else {
        if (!args.Free && site_.Engine.SnapPoint(args.At)) return false;
        t.X = args.At.X;
        t.Y = args.At.Y;
    }
    return true;
}

bool TextDrag::Track(TrackArgs& args) {
    const OperationPorts& c = site_.Ports;
    PickedObject& p = site_.Picked;
    if (c.Ribbon.Option(kCancelButton)) {
        p.PickedTextRec = p.SavedTextRec;
        c.Ribbon.SetOption(kCancelButton, false);
        site_.Engine.WritePicked();
        return true;
    }
    std::optional<Point> handle;
    if (!Change(args, handle)) return false;
    // Written before the overlay is shown, as the overlay names the item only by its index.
    site_.Engine.WritePicked();
    Overlay overlay;
    overlay.DrawMode = c.View.ViewDrawFlags | c.View.DrawModeBase | 0x20;
    overlay.Items.push_back(p.PickedIndex);
    const kernel::ItemRec& t = p.PickedTextRec;
    if (handle) overlay.Lines.push_back({*handle, {t.X, t.Y}});
    overlay.Cross = handle ? *handle : args.At;
    c.Screen.ShowOverlay(overlay);
    c.Screen.ShowPosition(overlay.Cross->X, overlay.Cross->Y);
    ReadoutContext readout = site_.Engine.Readout();
    c.Screen.SetMsgLine(TextDragReadout(readout, t, t.Angle / 1000.0));
    return false;
}

Step TextDrag::Click(Point /*at*/) {
    site_.Engine.ShowPicked();
    if (state_ == OpState::DragCopy) site_.Ports.Ribbon.PressFunction(kCopyFunction);
    return Step::Done;
}

void TextDrag::Cancel() {
    PickedObject& p = site_.Picked;
    if (state_ == OpState::DragCopy) {
        // The copy was made for this drag, so it is deleted; restoring its record would leave a
        // second text behind.
        site_.Engine.DeletePicked();
        site_.Ports.Ribbon.PressFunction(kCopyFunction);
        return;
    }
    p.PickedTextRec = p.SavedTextRec;
    site_.Engine.WritePicked();
    site_.Engine.ShowPicked();
}

}  // namespace editor::engine
