/*
 * Holds a view as a centre, a scale in world units per pixel and a pixel size, and converts points
 * both ways with y flipped. Fit and a resize of a fitted view go through Refit; zooming, centring
 * or setting the scale ends the fit, so later resizes keep centre and scale.
 */
#include "platform/controls/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

constexpr double kMinUnitsPerPixel = 1e-6;
constexpr double kMaxUnitsPerPixel = 1e12;

double ClampScale(double units) {
    // Caught apart because std::clamp would let a NaN through.
    if (!std::isfinite(units)) return kMaxUnitsPerPixel;
    return std::clamp(units, kMinUnitsPerPixel, kMaxUnitsPerPixel);
}

}  // namespace

void ViewMapping::SetPixelSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (fitted_) Refit();
}

void ViewMapping::Fit(WorldBox box) {
    box_ = box;
    fitted_ = true;
    Refit();
}

void ViewMapping::Refit() {
    centre_ = {(box_.Left + box_.Right) / 2, (box_.Bottom + box_.Top) / 2};
    // A view not shown yet has no size; it keeps its scale until it has one.
    if (width_ <= 0 || height_ <= 0) return;
    const double w = std::fabs(box_.Right - box_.Left);
    const double h = std::fabs(box_.Top - box_.Bottom);
    // The tighter direction decides: a box of 200 by 100 units in 100 by 100 pixels takes 2 units
    // per pixel.
    const double units = std::max(w / width_, h / height_);
    // A box without extent gives 0 and is only centred.
    if (units > 0) unitsPerPixel_ = ClampScale(units);
}

void ViewMapping::Zoom(double factor, PixelPoint about) {
    // Written as a negation so that a NaN is turned away too.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const WorldPoint fixed = PixelToWorld(about);
    unitsPerPixel_ = ClampScale(unitsPerPixel_ / factor);
    fitted_ = false;
    // PixelToWorld solved for the centre, with the scale after clamping, so the point stays under
    // the pixel even at a limit.
    centre_ = {fixed.X - (about.X - width_ / 2.0) * unitsPerPixel_,
               fixed.Y + (about.Y - height_ / 2.0) * unitsPerPixel_};
}

void ViewMapping::CentreOn(WorldPoint centre) {
    centre_ = centre;
    fitted_ = false;
}

void ViewMapping::SetUnitsPerPixel(double units) {
    unitsPerPixel_ = ClampScale(units);
    fitted_ = false;
}

WorldPoint ViewMapping::PixelToWorld(PixelPoint pixel) const {
    return {centre_.X + (pixel.X - width_ / 2.0) * unitsPerPixel_,
            centre_.Y - (pixel.Y - height_ / 2.0) * unitsPerPixel_};
}

PixelPoint ViewMapping::WorldToPixel(WorldPoint world) const {
    return {(world.X - centre_.X) / unitsPerPixel_ + width_ / 2.0,
            (centre_.Y - world.Y) / unitsPerPixel_ + height_ / 2.0};
}

}  // namespace controls
