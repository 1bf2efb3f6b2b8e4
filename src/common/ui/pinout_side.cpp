/*
 * Turns mouse positions and drawing calls of one pinout view into database coordinates through a
 * single kernel drawing context. Fit, Zoom and CentreOn only change view_, and nothing shows until
 * Draw runs. OpenContext reads view_ and the picture's size afresh each time, so Draw and
 * ToDatabase work under the same scale and centre.
 */
#include "common/ui/pinout_side.h"

#include <QWidget>
#include <algorithm>

#include "common/design_services.h"
#include "common/pinout_drawing.h"
#include "common/symbol_drawing.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {

namespace {

using controls::NameWidget;

constexpr std::int32_t kClamp = 220000000;

// Limits a coordinate to 220000000 either side of zero, so 300000000 becomes 220000000. The
// difference of two clamped values is at most 440000000 and still fits in 32 bits.
std::int32_t Clamped(std::int32_t v) {
    return std::clamp(v, -kClamp, kClamp);
}

}  // namespace

PinoutSide::PinoutSide(QWidget* window, QString name, const common::ViewTables& viewTables, int background,
                       std::int32_t drawMode, std::int32_t fitMargin)
    : drawMode_(drawMode), fitMargin_(fitMargin), background_(background) {
    surface_ = NameWidget(new controls::DrawingSurface(window), name);
    surface_->SetBackground(
        static_cast<std::uint32_t>(viewTables.ViewColourMap[static_cast<std::size_t>(background)].Colour));
    surface_->setMinimumSize(240, 160);
    dc_ = kernel::G_CreateDC(*surface_);
    // Connected with this side as the receiver, so that no event reaches it once it is gone.
    connect(surface_, &controls::DrawingSurface::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) {
                mousePos_ = ToDatabase(pixel);
                emit Hovered();
            });
    connect(surface_, &controls::DrawingSurface::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                const kernel::PointRec point = ToDatabase(pixel);
                // Stored before the signal goes out, so that a slot which zooms at once centres on
                // the released point. Other buttons leave the zoom point alone.
                if (button == Qt::LeftButton) mousePos_ = point;
                emit Released(button, point);
            });
    connect(surface_, &controls::DrawingSurface::Resized, this, &PinoutSide::Resized);
}

PinoutSide::~PinoutSide() {
    kernel::G_DeleteDC(dc_);
}

// At a scale of 10160, 5 pixels give 50800.
std::int32_t PinoutSide::Aperture(std::int32_t pixels) const {
    return pixels * view_.Scale;
}

void PinoutSide::Fit(kernel::SymbolId symbol) {
    const common::AllLayersShown layers(allLayers_);
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    // A symbol of 0 or a failed call gives an empty extent, so that nothing half filled reaches
    // UniteFrames.
    if (symbol == 0 || !kernel::S_FrameSymbolItems(symbol, 0x401, items)) items = {};
    if (symbol == 0 || !kernel::S_FrameSymbolEntries(symbol, -1, entries)) entries = {};
    view_ = common::FitPinoutView(common::UniteFrames(items, entries), surface_->width(), surface_->height(),
                                  fitMargin_);
}

// mousePos_ stays as it is, so repeated zooming without moving the mouse keeps the same centre.
void PinoutSide::Zoom(bool zoomIn) {
    common::ZoomPinoutView(view_, zoomIn);
    // The point was taken where the mouse moved, under the scale the view had then.
    CentreOn(mousePos_);
}

void PinoutSide::CentreOn(kernel::PointRec point) {
    view_.CentreX = point.X;
    view_.CentreY = point.Y;
}

void PinoutSide::OpenContext() {
    kernel::ViewPortRec port{view_.Scale,   surface_->width(), surface_->height(),
                             view_.CentreX, view_.CentreY,     drawMode_};
    kernel::G_OpenDC(dc_, port);
}

// Opens and closes the context itself, so it must not be called from a drawOver step, whose
// context Draw still holds open. Fractions of a pixel are cut off: 10.8 becomes 10.
kernel::PointRec PinoutSide::ToDatabase(QPointF pixel) {
    OpenContext();
    kernel::PointRec point{static_cast<std::int32_t>(pixel.x()), static_cast<std::int32_t>(pixel.y())};
    kernel::G_DPtoLP(point);
    kernel::G_CloseDC();
    return {Clamped(point.X), Clamped(point.Y)};
}

void PinoutSide::Draw(kernel::SymbolId symbol, const std::function<void()>& drawOver) {
    // Colour indices from 32 on name the entries of the colour map: 32 + its entry.
    kernel::G_ClearDC(dc_, 32 + background_);
    if (symbol != 0) {
        const common::AllLayersShown layers(allLayers_);
        OpenContext();
        common::PlaceSymbol(symbol, 0, 0, 0, 0, 1025, kPinoutSelectedBit);
        drawOver();
        kernel::G_CloseDC();
    }
    // Reached for symbol 0 too, so that the cleared picture replaces the old drawing.
    surface_->Repaint();
}

}  // namespace common::ui
