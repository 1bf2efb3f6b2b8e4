/*
 * Follows the moving corner of a box and acts on it when it is clicked. Track keeps that corner in
 * Box and the signed distance back to the anchor in BoxD, and shows both on the screen. Click then
 * depends on the state: a copy or move stores the box and its centre and goes on to a BlockDrag
 * made by Next, while a change, deletion, zoom or screen copy is finished at once.
 */
#include "editor/engine/box_span.h"

#include <cmath>

#include "editor/engine/block_drag.h"
#include "editor/engine/block_ops.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/units.h"

namespace editor::engine {

// Returns true only when the cancel button was pressed, which it also releases again.
bool BoxSpan::Track(TrackArgs& args) {
    const OperationPorts& c = ports_;
    if (c.Ribbon.Option(kCancelButton)) {
        c.Ribbon.SetOption(kCancelButton, false);
        return true;
    }
    // When SnapPoint returns true, the box stays as the previous call left it.
    if (!args.Free && engine_.SnapPoint(args.At)) return false;
    EngineVars& v = vars_;
    v.Box = args.At;
    v.BoxD = {v.Anchor.X - args.At.X, v.Anchor.Y - args.At.Y};
    Overlay overlay;
    overlay.DrawMode = c.View.ViewDrawFlags | 0x24;
    overlay.Squares.push_back({v.Box, (c.Schematic ? 4 : 8) * c.Screen.ZoomFactor()});
    overlay.Boxes.push_back({v.Box.X, v.Box.Y, v.BoxD.X, v.BoxD.Y, 0});
    c.Screen.ShowOverlay(overlay);
    c.Screen.SetMsgLine(c.Local("Block: ", "99248") +
                        LengthText(c.Settings, std::abs(static_cast<double>(v.BoxD.X))) + " x" +
                        LengthText(c.Settings, std::abs(static_cast<double>(v.BoxD.Y))));
    return false;
}

Step BoxSpan::Click(Point /*at*/) {
    const OperationPorts& c = ports_;
    EngineVars& v = vars_;
    switch (state_) {
        case OpState::CopyBox:
        case OpState::MoveBox: {
            // BoxD is signed, so this works in every direction: Box.X 100 with BoxD.X -40 gives
            // 80.
            Point centre{Round32(v.BoxD.X / 2.0 + v.Box.X), Round32(v.BoxD.Y / 2.0 + v.Box.Y)};
            (void)engine_.SnapPoint(centre);
            // From here the anchor is the block's centre and no longer the box corner; Block and
            // BoxD keep the extent of the box.
            v.Anchor = centre;
            v.Block = v.Box;
            if (state_ == OpState::CopyBox) {
                c.Ribbon.PressFunction(kMoveFunction);
                engine_.ReleaseOptions();
            }
            return Step::Next;
        }
        case OpState::ChangeBox: {
            v.Block = v.Box;
            // An identity transform will do, since none of the three routines called here uses it.
            BlockOps ops(engine_.Block(), BlockTransform{});
            const int function = c.Ribbon.SelectedFunction();
            if (function == kDeleteFunction) {
                v.KeepDatum = false;
                ops.DeleteBox();
            } else if (function == kEntryFunction) {
                ops.ChangePadstacks();
            } else {
                ops.ChangeAttributes();
            }
            return Step::Done;
        }
        case OpState::ViewBox:
            if (v.BoxCopyArmed) {
                // Disarmed at once, so the next box zooms unless it is armed again.
                v.BoxCopyArmed = false;
                v.BoxCopyCorner2 = {Round32(v.LastPixel.X), Round32(v.LastPixel.Y)};
                c.Screen.CopyBoxToClipboard(v.BoxCopyCorner1, v.BoxCopyCorner2);
            } else {
                c.Screen.ZoomToBox(v.Box, v.BoxD);
            }
            return Step::Done;
        default:
            return Step::Done;
    }
}

void BoxSpan::Cancel() {}

std::unique_ptr<Operation> BoxSpan::Next() {
    return std::make_unique<BlockDrag>(
        ports_, engine_, vars_, state_ == OpState::CopyBox ? OpState::DragBlockCopy : OpState::DragBlock);
}

}  // namespace editor::engine
