/*
 * Computes the preview's scale, zoom bounds and centre from a frame and a picture size, then
 * updates them step by step. FitPreview sets the bounds that ZoomPreview later keeps to, so a new
 * frame needs a new fit.
 */
#include "editor/wizards/symbol/preview_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/rounding.h"

namespace editor::wizard {
namespace {

constexpr double kFitMargin = 2540;
// Keeps the doubled MaxZoom, and a zoom step added to it, within 32 bits.
constexpr std::int32_t kMaxScale = 1 << 29;

std::int32_t Rounded(double v) {
    return base::RoundToInt32(std::clamp(v, -2147483648.0, 2147483647.0)).value_or(0);
}

}  // namespace

PreviewView FitPreview(const kernel::ExtentRec& frame, std::int32_t pixelsWide, std::int32_t pixelsHigh) {
    const double wide = std::max(pixelsWide, 1), high = std::max(pixelsHigh, 1);
    double w = std::fabs(static_cast<double>(frame.Xmax) - frame.Xmin);
    double h = std::fabs(static_cast<double>(frame.Ymax) - frame.Ymin);
    if (w == 0) w = 1;
    if (h == 0) h = 1;
    // The larger ratio makes both directions fit. A 1000000 by 400000 frame in 500 by 400 pixels
    // gives 2000, hence Zoom 4540, MinZoom 227 and MaxZoom 9080.
    const double s = std::max(w / wide, h / high);
    PreviewView view;
    view.Zoom = s <= 1 ? 1 : std::min(Rounded(s + kFitMargin), kMaxScale);
    view.CentreX = Rounded(frame.Xmin + (static_cast<double>(frame.Xmax) - frame.Xmin) / 2);
    view.CentreY = Rounded(-(frame.Ymin + (static_cast<double>(frame.Ymax) - frame.Ymin) / 2));
    view.MinZoom = std::max(Rounded(view.Zoom / 20.0), 1);
    view.MaxZoom = 2 * view.Zoom;
    return view;
}

void ZoomPreview(PreviewView& view, ZoomDirection direction, std::int32_t x, std::int32_t y) {
    if (direction == ZoomDirection::In) view.Zoom = std::max(view.Zoom - kZoomStep, view.MinZoom);
    if (direction == ZoomDirection::Out) view.Zoom = std::min(view.Zoom + kZoomStep, view.MaxZoom);
    view.Zoom = std::max(view.Zoom, 1);
    // The centre moves even when the zoom is already at its bound.
    view.CentreX = x;
    view.CentreY = -y;
}

kernel::PointRec ViewCentre(const PreviewView& view) {
    return {view.CentreX, -view.CentreY};
}

}  // namespace editor::wizard
