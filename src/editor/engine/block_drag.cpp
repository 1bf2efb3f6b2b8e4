/*
 * Drags a block with the pointer while the ribbon options turn, scale and mirror it. Track reads
 * the options, lets Place update the centre or the angle, derives the shift from the anchor and
 * draws the outline as an overlay. The block itself stays untouched until Click applies the
 * collected transform as a move or a copy. Since the transform is kept between calls, each Track
 * builds on the last one.
 */
#include "editor/engine/block_drag.h"

#include "common/command_lists.h"
#include "editor/engine/block_ops.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/drawing_math.h"
#include "editor/workspace/units.h"

namespace editor::engine {
namespace {

// Ribbon option numbers. Quarter turn and scale are switched off here once they have been handled;
// free turn and the mirrors are only read, so they last as long as the ribbon keeps them on.
constexpr int kTurn90 = 0;
constexpr int kFreeTurn = 1;
constexpr int kScale = 6;
constexpr int kMirrorX = 7;
constexpr int kMirrorY = 8;

}  // namespace

BlockDrag::BlockDrag(OperationPorts ports, BoxServices& engine, const EngineVars& vars, OpState state)
    : ports_(ports), engine_(engine), vars_(vars), state_(state) {
    const EngineVars& v = vars_;
    // Every block starts untransformed, its shift included.
    transform_.Anchor = v.Anchor;
    // Starting on the anchor keeps the shift at zero until the block is placed elsewhere, even if
    // it is turned first.
    centre_ = v.Anchor;
    const double cx = v.Box.X + v.BoxD.X / 2.0, cy = v.Box.Y + v.BoxD.Y / 2.0;
    // Direction from the box's middle to its origin corner, needed by Draw to turn that corner: a
    // box at (0,0) of size 20 by 20 gives 225 degrees.
    cornerAngle_ = VectorAngle(v.Box.X - cx, v.Box.Y - cy);
    if (cornerAngle_ >= 360) cornerAngle_ -= 360;
}

// The value replaces the scale and is not multiplied with it, so 2 entered twice is still 2.
// Cancelling counts as 0, which beeps and keeps the old scale. The option is released either way,
// or the next Track would ask again.
void BlockDrag::AskScale() {
    const OperationPorts& c = ports_;
    const auto answer = c.Prompts.InputBox(c.Local("Scale Block by:", "991146"));
    const double value = answer ? common::ValText(*answer) : 0.0;
    if (value > 0.0 && value <= 10.0)
        transform_.Scale = value;
    else
        c.Prompts.Beep();
    c.Ribbon.SetOption(kScale, false);
}

// Returns false when a snap call answers true; Track then leaves without drawing. The two turning
// branches keep the centre, and only the last part moves it.
bool BlockDrag::Place(TrackArgs& args, std::optional<Point>& handle) {
    const OperationPorts& c = ports_;
    const EngineVars& v = vars_;
    if (c.Ribbon.Option(kTurn90)) {
        transform_.Angle += 90;
        // Keeps the angle below 360: a turn from 270 gives 0.
        if (transform_.Angle >= 360) transform_.Angle -= 360;
        c.Ribbon.SetOption(kTurn90, false);
        return true;
    }
    if (c.Ribbon.Option(kFreeTurn)) {
        double b = VectorAngle(static_cast<double>(args.At.X) - centre_.X,
                               static_cast<double>(args.At.Y) - centre_.Y);
        if (!args.Free && engine_.SnapTurn(b)) return false;
        transform_.Angle = b >= 360 ? b - 360 : b;
        const double d = VectorLength(static_cast<double>(args.At.X) - centre_.X,
                                      static_cast<double>(args.At.Y) - centre_.Y);
        // The handle keeps the pointer's distance from the centre but lies at the stored angle, so
        // the line drawn to it shows the turn in force.
        handle = Point{Round32(centre_.X + d * CosDeg(transform_.Angle)),
                       Round32(centre_.Y + d * SinDeg(transform_.Angle))};
        return true;
    }
    // Two reference points move the block by their difference: anchor (10,10) with references
    // (0,0) and (50,20) gives centre (60,30). A single one is itself the centre, and without any
    // the block follows the pointer.
    if (v.Refs[0].Shown && v.Refs[1].Shown) {
        centre_ = {v.Anchor.X + v.Refs[1].At.X - v.Refs[0].At.X,
                   v.Anchor.Y + v.Refs[1].At.Y - v.Refs[0].At.Y};
    } else if (v.Refs[0].Shown) {
        centre_ = v.Refs[0].At;
    } else {
        if (!args.Free && engine_.SnapPoint(args.At)) return false;
        centre_ = args.At;
    }
    return true;
}

// Returns true only for the cancel button, which it releases first.
bool BlockDrag::Track(TrackArgs& args) {
    const OperationPorts& c = ports_;
    if (c.Ribbon.Option(kCancelButton)) {
        c.Ribbon.SetOption(kCancelButton, false);
        return true;
    }
    const bool mirrorX = c.Ribbon.Option(kMirrorX), mirrorY = c.Ribbon.Option(kMirrorY);
    // A changed mirror must show at once, so the snap calls, which could end this pass without
    // drawing, are skipped.
    if (mirrorX != transform_.MirrorX || mirrorY != transform_.MirrorY) args.Free = true;
    transform_.MirrorX = mirrorX;
    transform_.MirrorY = mirrorY;
    if (c.Ribbon.Option(kScale)) {
        AskScale();
        args.Free = true;
    }
    std::optional<Point> handle;
    if (!Place(args, handle)) return false;
    transform_.Shift = {centre_.X - transform_.Anchor.X, centre_.Y - transform_.Anchor.Y};
    Draw(handle);
    c.Screen.SetMsgLine(c.Local("Vector: X= ", "991386") + LengthText(c.Settings, transform_.Shift.X) +
                        " Y= " + LengthText(c.Settings, transform_.Shift.Y) + c.Local(" rot=", "991113") +
                        AngleText(c.Settings, transform_.Angle * 1000));
    return false;
}

void BlockDrag::Draw(const std::optional<Point>& handle) {
    const OperationPorts& c = ports_;
    const EngineVars& v = vars_;
    const double s = transform_.Scale;
    Point box{Round32(centre_.X - v.BoxD.X * s / 2), Round32(centre_.Y - v.BoxD.Y * s / 2)};
    // A turned box is given by its origin corner, swung around the centre at the scaled half
    // diagonal, and its angle in thousandths of a degree.
    if (transform_.Angle != 0.0) {
        const double r = VectorLength(v.BoxD.X / 2.0, v.BoxD.Y / 2.0);
        box = {Round32(centre_.X + r * s * CosDeg(cornerAngle_ + transform_.Angle)),
               Round32(centre_.Y + r * s * SinDeg(cornerAngle_ + transform_.Angle))};
    }
    Overlay overlay;
    overlay.DrawMode = c.View.ViewDrawFlags | 0x24;
    overlay.Boxes.push_back({box.X, box.Y, Round32(v.BoxD.X * s), Round32(v.BoxD.Y * s),
                             AdjustAngle(Round32(1000 * transform_.Angle))});
    const std::int32_t k = c.Schematic ? 4 : 8;
    overlay.Squares.push_back({centre_, k * c.Screen.ZoomFactor()});
    overlay.Lines.push_back({transform_.Anchor, centre_});
    if (handle) overlay.Lines.push_back({*handle, centre_});
    const auto axis = [&](double half, double angle) {
        overlay.Lines.push_back(
            {{Round32(centre_.X - half * CosDeg(angle)), Round32(centre_.Y - half * SinDeg(angle))},
             {Round32(centre_.X + half * CosDeg(angle)), Round32(centre_.Y + half * SinDeg(angle))}});
    };
    // Each mirror line runs through the centre and turns with the block; this one spans the scaled
    // height, the next the scaled width.
    if (transform_.MirrorX) axis(v.BoxD.Y * s / 2, transform_.Angle + 90);
    if (transform_.MirrorY) axis(v.BoxD.X * s / 2, transform_.Angle);
    c.Screen.ShowOverlay(overlay);
}

// The clicked point is ignored: the block lands where the last Track put it. Copying also presses
// the copy function, as Cancel does in that state.
Step BlockDrag::Click(Point /*at*/) {
    BlockOps ops(engine_.Block(), transform_);
    if (state_ == OpState::DragBlock) {
        ops.MoveBlock();
    } else {
        ops.CopyBlock();
        ports_.Ribbon.PressFunction(kCopyFunction);
    }
    return Step::Done;
}

void BlockDrag::Cancel() {
    if (state_ == OpState::DragBlockCopy) ports_.Ribbon.PressFunction(kCopyFunction);
}

}  // namespace editor::engine
