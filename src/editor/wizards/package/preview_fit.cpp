/*
 * Works out the preview's centre, scale and zoom limits from the package's extent, and the places
 * of its two texts. The sums run in double, so that differences of 32-bit coordinates cannot
 * overflow, and Clamped brings the results back into range.
 */
#include "editor/wizards/package/preview_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/rounding.h"

namespace editor::wizards {
namespace {

// A quarter of 2540 units added to the fitted scale leaves a margin round the package.
constexpr double kFitMargin = 635;

// Rounds to the nearest whole number, ties to the even one: 2.5 gives 2, 3.5 gives 4. The clamp
// comes before the cast because casting an out-of-range double is undefined.
std::int32_t Clamped(double v) {
    const double whole = v - std::remainder(v, 1.0);
    return static_cast<std::int32_t>(std::clamp(whole, double{INT32_MIN}, double{INT32_MAX}));
}

}  // namespace

Extent Union(const Extent& a, const Extent& b) {
    return {std::min(a.XMin, b.XMin), std::min(a.YMin, b.YMin), std::max(a.XMax, b.XMax),
            std::max(a.YMax, b.YMax)};
}

PreviewFit FitPackageView(const Extent& frame, std::int32_t widthPx, std::int32_t heightPx) {
    const double xmin = frame.XMin;
    const double xmax = frame.XMax;
    const double ymin = frame.YMin;
    const double ymax = frame.YMax;
    PreviewFit fit;
    fit.ViewCentreX = Clamped((xmax - xmin) / 2 + xmin);
    fit.ViewCentreY = Clamped(-((ymax - ymin) / 2 + ymin));
    // The floors of 1 keep an empty frame or a preview without size from giving a zero scale or a
    // division by zero.
    const double rx = std::max(std::abs(xmax - xmin), 1.0) / std::max(std::abs(widthPx), 1);
    const double ry = std::max(std::abs(ymax - ymin), 1.0) / std::max(std::abs(heightPx), 1);
    const double m = std::max(rx, ry);
    // A frame 100000 wide on 400 pixels gives m = 250, so the scale is 885 and its limits are 44
    // and 1770.
    fit.ViewScale = m <= 1 ? 1 : Clamped(m + kFitMargin);
    fit.ViewScaleMin = std::max(Clamped(fit.ViewScale / 20.0), 1);
    fit.ViewScaleMax = static_cast<std::int32_t>(std::min<std::int64_t>(2LL * fit.ViewScale, INT32_MAX));
    return fit;
}

PackageTextPlaces PlacePackageTexts(const Extent& frame, std::int32_t width, std::int32_t height) {
    const double x = (static_cast<double>(frame.XMin) + frame.XMax) / 2 - width / 2.0;
    const std::int32_t cx = Clamped(x);
    return {{cx, Clamped(frame.YMax + 3.0 * height)}, {cx, Clamped(frame.YMin - 3.0 * height)}};
}

}  // namespace editor::wizards
