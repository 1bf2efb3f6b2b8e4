/*
 * Finds the grid dots that a view shows. GridPitch coarsens the step to suit the scale, and
 * GridDots walks the world multiples of that pitch and maps each one to a pixel.
 */
#include "platform/kernel/render/grid_layer.h"

#include <algorithm>
#include <cmath>

namespace kernel::impl {

std::int64_t GridPitch(std::int32_t step, std::int32_t scale) {
    // Step 25 at scale 10 must reach 60 units, so it goes to 50 and then 100. Doubling 0 or less
    // would never get there, hence the first test of the loop.
    std::int64_t pitch = step;
    while (pitch > 0 && pitch < 6 * static_cast<std::int64_t>(scale)) pitch *= 2;
    return pitch;
}

std::vector<QPoint> GridDots(const ViewPortRec& v, const ExtentRec& box, std::int64_t pitch) {
    std::vector<QPoint> dots;
    if (pitch <= 0 || pitch > 2 * static_cast<std::int64_t>(kWorldLimit) || v.Scale < 1) return dots;
    const double half = v.Width / 2.0, halfH = v.Height / 2.0;
    const auto px0 = std::clamp(std::min(box.Xmin, box.Xmax), 0, v.Width);
    const auto px1 = std::clamp(std::max(box.Xmin, box.Xmax), 0, v.Width);
    const auto py0 = std::clamp(std::min(box.Ymin, box.Ymax), 0, v.Height);
    const auto py1 = std::clamp(std::max(box.Ymin, box.Ymax), 0, v.Height);
    const double x0 = std::max<double>(v.OriginX + (px0 - half) * v.Scale, -kWorldLimit);
    const double x1 = std::min<double>(v.OriginX + (px1 - half) * v.Scale, kWorldLimit);
    // World y grows upward and pixel y downward, so the lower pixel edge py1 gives the smaller y.
    const double y0 = std::max<double>(v.OriginY - (py1 - halfH) * v.Scale, -kWorldLimit);
    const double y1 = std::min<double>(v.OriginY - (py0 - halfH) * v.Scale, kWorldLimit);
    const auto p = static_cast<double>(pitch);
    // Starts at the first multiple inside the box: y0 -130 with pitch 50 starts at -100.
    for (double gy = std::ceil(y0 / p) * p; gy <= y1; gy += p) {
        const int py = static_cast<int>(std::lround(halfH - (gy - v.OriginY) / v.Scale));
        for (double gx = std::ceil(x0 / p) * p; gx <= x1; gx += p) {
            dots.emplace_back(static_cast<int>(std::lround((gx - v.OriginX) / v.Scale + half)), py);
        }
    }
    return dots;
}

}  // namespace kernel::impl
