/*
 * Draws one symbol into a kernel device context and turns mouse pixels into world points. The
 * shared view supplies scale and centre for both; its CentreY runs opposite to the world's y and
 * is negated on each crossing. A new symbol, a right-button release or a resize redraws the
 * picture at once.
 */
#include "editor/wizards/symbol/ui/wizard_preview.h"

#include <algorithm>

#include "common/symbol_drawing.h"
#include "editor/workspace/entry_labels.h"
#include "editor/workspace/view_background.h"
#include "kernel/graphics.h"

namespace editor::wizard::ui {
namespace {

constexpr std::int32_t kLabelColour = 191;
// Keeps points inside the 32-bit range, since converting a double beyond it would be undefined.
constexpr double kWorld = 220000000;
constexpr std::int32_t kRegularEntry = 1;

}  // namespace

WizardPreview::WizardPreview(PreviewView& view, const EditorSettings& settings, QWidget* parent)
    : controls::DrawingSurface(parent), view_(view), settings_(settings) {
    setObjectName("ViewPicture");
    setMinimumSize(360, 260);
    SetBackground(DomainBackground(false).Colour);
    dc_ = kernel::G_CreateDC(*this);
    connect(this, &controls::DrawingSurface::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) { Moved(pixel); });
    connect(
        this, &controls::DrawingSurface::MouseUp, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) { Released(button, pixel); });
}

WizardPreview::~WizardPreview() {
    kernel::G_DeleteDC(dc_);
}

// The id is only borrowed: whoever deletes the symbol must pass 0 here, or the next resize would
// draw a deleted one.
void WizardPreview::ShowSymbol(kernel::SymbolId symbol) {
    symbol_ = symbol;
    Draw();
}

kernel::ViewPortRec WizardPreview::ViewPort() const {
    return {std::max(view_.Zoom, 1), width(), height(), view_.CentreX, -view_.CentreY, 0};
}

void WizardPreview::Draw() {
    kernel::G_OpenDC(dc_, ViewPort());
    kernel::G_ClearDC(dc_, DomainBackground(false).Index);
    if (symbol_ != 0) {
        common::PlaceSymbol(symbol_, 0, 0, 0, 0, -1, -1);
        const LabelStyle style{1, 0, kLabelColour, false};
        DrawEntryLabels(symbol_, LabelKind::PinTextMarkers, kRegularEntry, style, settings_);
        DrawEntryLabels(symbol_, LabelKind::Numbers, kRegularEntry, style, settings_);
    }
    kernel::G_CloseDC();
    Repaint();
}

// A pixel's offset from the middle is scaled by the zoom and added to the centre; pixel y grows
// downward, hence the minus. With width 400, CentreX 5000 and zoom 1000, pixel x 300 gives 5000 +
// 100 * 1000 = 105000.
kernel::PointRec WizardPreview::WorldAt(QPointF pixel) const {
    const double x = view_.CentreX + (pixel.x() - width() / 2.0) * view_.Zoom;
    const double y = -view_.CentreY - (pixel.y() - height() / 2.0) * view_.Zoom;
    return {static_cast<std::int32_t>(std::clamp(x, -kWorld, kWorld)),
            static_cast<std::int32_t>(std::clamp(y, -kWorld, kWorld))};
}

void WizardPreview::Moved(QPointF pixel) {
    mouse_ = WorldAt(pixel);
    setFocus();  // the zoom keys act on the preview that the mouse is over
}

void WizardPreview::Released(Qt::MouseButton button, QPointF pixel) {
    if (button != Qt::RightButton) return;
    const kernel::PointRec at = WorldAt(pixel);
    view_.CentreX = at.X;
    view_.CentreY = -at.Y;
    Draw();
}

void WizardPreview::resizeEvent(QResizeEvent* event) {
    controls::DrawingSurface::resizeEvent(event);
    Draw();
}

}  // namespace editor::wizard::ui
