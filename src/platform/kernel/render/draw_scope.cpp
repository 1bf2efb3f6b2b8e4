/*
 * Picks where one drawing call's primitives go, and turns the pen's or an item's attributes into
 * ink. A metafile being recorded wins over the open context. Otherwise the canvas feeds a painter,
 * borrowed from the target or begun on its device, that is kept in the shared render state so a
 * scope inside another can use it too. On leaving, the scope gives the painter up first and then
 * asks the target to repaint.
 */
#include "platform/kernel/render/draw_scope.h"

#include <cmath>
#include <cstdlib>

#include "platform/kernel/render/palette.h"

namespace kernel::impl {

DrawScope::DrawScope(RenderState& state) : state_(state) {
    if (state.Recording != 0) {
        auto& metafile = state.Metafiles[state.Recording];
        const DcData* dc = state.Dc(metafile.Dc);
        if (!dc) return;
        // While the metafile's own context is open the live view counts; after that the last view
        // opened on it still places the recording. A context that was never opened has no view, so
        // nothing is recorded.
        const std::optional<ViewPortRec> view = state.OpenDc == metafile.Dc ? state.View : dc->LastView;
        if (!view) return;
        background_ = dc->Target->Background();
        canvas_.emplace(*view, state.Font,
                        [&metafile](const DevicePrim& prim) { metafile.Prims.push_back(prim); });
        return;
    }
    DcData* dc = state.Dc(state.OpenDc);
    if (!dc) return;
    background_ = dc->Target->Background();
    if (!state.Painter) {
        if (QPainter* shared = dc->Target->SharedPainter()) {
            state.Painter = shared;
        } else {
            QPaintDevice* device = dc->Target->SceneDevice();
            if (!device || device->width() <= 0 || device->height() <= 0) return;
            state.OwnPainter = std::make_unique<QPainter>(device);
            // Beginning on a device can fail; the canvas then stays empty and the call draws
            // nothing.
            if (!state.OwnPainter->isActive()) {
                state.OwnPainter.reset();
                return;
            }
            state.Painter = state.OwnPainter.get();
            ownsPainter_ = true;
        }
        state.Painter->setRenderHint(QPainter::Antialiasing, false);
    }
    repaint_ = dc->Target;
    PrimPainter* painter = &primPainter_.emplace(*state.Painter);
    canvas_.emplace(state.View, state.Font, [painter](const DevicePrim& prim) { painter->Paint(prim); });
}

DrawScope::~DrawScope() {
    if (ownsPainter_) {
        state_.OwnPainter.reset();
        state_.Painter = nullptr;
    } else if (repaint_ && state_.Painter && !state_.OwnPainter) {
        state_.Painter = nullptr;  // a shared painter is the target's; fetch it afresh next time
    }
    if (repaint_) repaint_->Repaint();
}

double DrawScope::Pixels(double units) const {
    // At a canvas scale of 100, 250 units give 2.5 pixels, while 30 units are raised to 1.
    return std::max(1.0, std::abs(units) / std::max(canvas_ ? canvas_->Scale() : 1.0, 1.0));
}

QColor DrawScope::PenColour() const {
    if ((state_.Mode & kModeErase) != 0) return FromBgr(background_);
    return ResolveColour(state_.Tables, state_.Pen.Colour, background_);
}

Ink DrawScope::PenInk() const {
    const std::int32_t style = state_.Pen.Style;
    return {PenColour(), Pixels(state_.Pen.Width), style >= 0 && style <= 4 ? style : 0,
            style == kStyleFilled};
}

Ink DrawScope::ItemInk(const Item& item) const {
    Ink ink;
    const std::int32_t mode = state_.Mode;
    // Both modes go through the pen, whose colour is the background when erasing; otherwise the
    // item's layer number is the colour index.
    if ((mode & (kModeErase | kModeOneColour)) != 0) {
        ink.Colour = PenColour();
    } else {
        ink.Colour = ResolveColour(state_.Tables, item.Rec.Layer, background_);
    }
    const int dash = item.Rec.Flags & 0x0F;
    ink.Dash = dash <= 4 ? dash : 0;
    if ((mode & kModeTrueSizeOff) != 0) {
        // The return comes before the fill flag is read, so Fill keeps its default here.
        ink.Width = 1;
        return ink;
    }
    double width = std::abs(static_cast<double>(item.Rec.Width));
    // The gap counts on both sides: width 10 with gap 5 gives 20 units.
    if ((mode & kModeGrowByGap) != 0) width += 2 * std::abs(static_cast<double>(item.Rec.Gap));
    ink.Width = Pixels(width);
    ink.Fill = (item.Rec.Flags & kStyleFilled) != 0;
    return ink;
}

}  // namespace kernel::impl
