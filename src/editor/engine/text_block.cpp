/*
 * Lets a measured text block follow the mouse as a frame and turns it into text items at the
 * click. Each Track hands the mouse to Change, which either turns the block about its origin or
 * moves the origin, and then redraws the frame. Nothing is added to the symbol before Click, so
 * Cancel only has to set the ribbon back.
 */
#include "editor/engine/text_block.h"

#include "editor/engine/readouts.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/drawing_math.h"

namespace editor::engine {
namespace {

constexpr int kTurn90 = 0;
constexpr int kFreeTurn = 1;

}  // namespace

// The engine and the attributes are kept by reference and must outlive the operation. Click reads
// them only then, so a layer or colour changed during placing still counts.
TextBlockPlacing::TextBlockPlacing(OperationPorts ports, TextBlockServices& engine,
                                   const ItemAttributes& attributes, Point origin, std::string text,
                                   TextBlockSize size)
    : ports_(ports),
      engine_(engine),
      attributes_(attributes),
      text_(std::move(text)),
      size_(size),
      origin_(origin) {}

bool TextBlockPlacing::Change(TrackArgs& args, std::optional<Point>& handle) {
    const OperationPorts& c = ports_;
    if (c.Ribbon.Option(kTurn90)) {
        angle_ += 90;
        // Only beyond a full turn: 270 turns on to 360, as the stored angle later folds it.
        if (angle_ > 360) angle_ -= 360;
        // Released after one use, or every further mouse move would turn the block by another 90
        // degrees.
        c.Ribbon.SetOption(kTurn90, false);
        return true;
    }
    if (c.Ribbon.Option(kFreeTurn)) {
        const auto dx = static_cast<float>(args.At.X - static_cast<double>(origin_.X));
        const auto dy = static_cast<float>(args.At.Y - static_cast<double>(origin_.Y));
        double b = VectorAngle(dx, dy);
        if (!args.Free && engine_.SnapTurn(b)) return false;
        angle_ = b;
        const double d = VectorLength(dx, dy);
        // The handle lies in the snapped direction at the mouse's distance: with the mouse 300
        // right of and 400 above the origin, d is 500, and a direction snapped to 90 puts the
        // handle 500 straight up.
        handle = Point{Round32(origin_.X + d * CosDeg(b)), Round32(origin_.Y + d * SinDeg(b))};
        return true;
    }
    if (!args.Free && engine_.SnapPoint(args.At)) return false;
    origin_ = args.At;
    // The whole block stays inside the coordinate space.
    if (origin_.X + size_.Width > kWorld) origin_.X = Round32(kWorld - size_.Width);
    // Height is negative, so this tests the lower edge: a height of -500 keeps the origin at
    // -kWorld + 500 or above.
    if (origin_.Y + size_.Height < -kWorld) origin_.Y = Round32(-kWorld - size_.Height);
    return true;
}

bool TextBlockPlacing::Track(TrackArgs& args) {
    const OperationPorts& c = ports_;
    if (c.Ribbon.Option(kCancelButton)) {
        c.Ribbon.SetOption(kCancelButton, false);
        return true;
    }
    std::optional<Point> handle;
    if (!Change(args, handle)) return false;
    Overlay overlay;
    overlay.DrawMode = c.View.ViewDrawFlags | 0x24;
    overlay.Boxes.push_back({origin_.X, origin_.Y, Round32(size_.Width), Round32(size_.Height),
                             AdjustAngle(Round32(1000 * angle_))});
    if (handle) overlay.Lines.push_back({*handle, origin_});
    overlay.Cross = handle ? *handle : args.At;
    c.Screen.ShowOverlay(overlay);
    c.Screen.ShowPosition(overlay.Cross->X, overlay.Cross->Y);
    c.Screen.SetMsgLine(c.Local("Text block rot:", "991307") + DegreesText(c.Settings, angle_));
    return false;
}

Step TextBlockPlacing::Click(Point /*at*/) {
    const OperationPorts& c = ports_;
    c.Ribbon.PressFunction(kAddFunction);
    const kernel::TextSizeRec size = engine_.CurrentTextSize();
    TextPlacement at;
    at.X = origin_.X;
    at.Y = origin_.Y;
    at.CharWidth = size.CharWidth;
    at.CharHeight = size.CharHeight;
    at.LineWidth = size.LineWidth;
    at.Angle = angle_;
    at.Status = 1;
    // A layout layer keeps its low five bits and gets 0x60 on top: layer 3 becomes 0x63.
    at.Layer = c.Schematic ? attributes_.Colour : ((attributes_.LayoutLayer & 31) | 0x60);
    at.LineGap = c.Settings.TextLineGap;
    // On a refusal no line stays added, and the operation ends all the same.
    if (!PlaceMultiLineText(engine_.Symbol(), text_, at)) c.Prompts.Beep();
    return Step::Done;
}

void TextBlockPlacing::Cancel() {
    ports_.Ribbon.PressFunction(kAddFunction);
}

}  // namespace editor::engine
