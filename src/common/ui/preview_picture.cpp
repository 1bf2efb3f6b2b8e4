/*
 * Keeps one kernel object framed to the size of its surface and draws it from that frame. Showing
 * a symbol or resizing works out frame_ first and then draws, while a background change draws with
 * the frame it has.
 */
#include "common/ui/preview_picture.h"

#include "common/design_services.h"
#include "kernel/graphics.h"

namespace common::ui {

PreviewPicture::PreviewPicture(PreviewKind kind, PreviewStyle style, QWidget* parent)
    : controls::DrawingSurface(parent), kind_(kind), style_(style) {
    setObjectName("ViewPicture");
    dc_ = kernel::G_CreateDC(*this);
}

PreviewPicture::~PreviewPicture() {
    kernel::G_DeleteDC(dc_);
}

// The index clears the drawing context and bgr colours the surface, so both must name the same
// colour.
void PreviewPicture::SetBackgroundColour(std::int32_t index, std::uint32_t bgr) {
    backgroundIndex_ = index;
    SetBackground(bgr);
    Draw();
}

void PreviewPicture::ShowSymbol(kernel::SymbolId symbol) {
    symbol_ = symbol;
    FrameSymbol();
    Draw();
}

void PreviewPicture::FrameSymbol() {
    if (symbol_ == 0) {
        frame_ = {};
        return;
    }
    const AllLayersShown layers(allLayers_);
    frame_ = FramePreview(symbol_, width(), height(), kind_);
}

void PreviewPicture::Draw() {
    const AllLayersShown layers(allLayers_);
    kernel::G_ClearDC(dc_, backgroundIndex_);
    if (symbol_ != 0) {
        if (beforeDraw_) beforeDraw_();
        DrawPreview(dc_, symbol_, frame_, width(), height(), style_);
        if (marks_) {
            // Uses the same frame zoom, size and draw mode that DrawPreview was given, so that the
            // marks line up with the symbol.
            kernel::ViewPortRec view{frame_.PreviewZoom, width(), height(), 0, 0, style_.DrawMode};
            kernel::G_OpenDC(dc_, view);
            marks_();
            kernel::G_CloseDC();
        }
    }
    Repaint();
}

void PreviewPicture::resizeEvent(QResizeEvent* event) {
    controls::DrawingSurface::resizeEvent(event);
    FrameSymbol();
    Draw();
}

}  // namespace common::ui
