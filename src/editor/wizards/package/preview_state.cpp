/*
 * Changes the preview's zoom, centre and option bits. Zoom centres on the position TrackMouse
 * stored last and stays within the limits held in Fit, so both must be set before it.
 */
#include "editor/wizards/package/preview_state.h"

#include <algorithm>
#include <cmath>

#include "editor/wizards/package/package_checks.h"

namespace editor::wizards {
namespace {

constexpr std::int32_t kEditorBaseFlags = 32;

// NaN needs its own test, since it would pass through the clamp and make the cast undefined.
std::int32_t InWorld(double v) {
    if (std::isnan(v)) return 0;
    const double limit = static_cast<double>(kWorldLimit);
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), -limit, limit));
}

}  // namespace

void PreviewState::Zoom(ZoomStep step) {
    const std::int64_t scale = Fit.ViewScale;
    // Closer means fewer units per pixel: with a minimum of 44, 885 goes to 250 and then to 44.
    if (step == ZoomStep::Closer)
        Fit.ViewScale =
            static_cast<std::int32_t>(std::max<std::int64_t>(scale - kZoomStep, Fit.ViewScaleMin));
    if (step == ZoomStep::Farther)
        Fit.ViewScale =
            static_cast<std::int32_t>(std::min<std::int64_t>(scale + kZoomStep, Fit.ViewScaleMax));
    Fit.ViewScale = std::max(Fit.ViewScale, 1);
    Fit.ViewCentreX = MouseX;
    Fit.ViewCentreY = -MouseY;
}

void PreviewState::TrackMouse(double x, double y) {
    MouseX = InWorld(x);
    MouseY = InWorld(y);
}

// The bit means "off", so it is cleared when true size is switched on.
void PreviewState::SetTrueSize(bool on) {
    PreviewDrawFlags = on ? PreviewDrawFlags & ~kTrueSizeOffBit : PreviewDrawFlags | kTrueSizeOffBit;
}

void PreviewState::SetPadFrames(bool on) {
    PreviewDrawFlags = on ? PreviewDrawFlags | kPadFramesBit : PreviewDrawFlags & ~kPadFramesBit;
}

std::int32_t EditorDrawFlags(bool padFramesTicked, bool trueSizeTicked) {
    // The base value already holds kTrueSizeOffBit, so the tick flips it off: no ticks give 32,
    // both give 128.
    std::int32_t flags = kEditorBaseFlags;
    if (padFramesTicked) flags ^= kPadFramesBit;
    if (trueSizeTicked) flags ^= kTrueSizeOffBit;
    return flags;
}

}  // namespace editor::wizards
