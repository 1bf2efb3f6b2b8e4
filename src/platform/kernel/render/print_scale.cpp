/*
 * Picks a scale in world units per pixel and spreads a frame over whole printer pages at that
 * scale. FitToPage and AtPercent differ in how they find the scale; both leave it to Layout to
 * limit it, count the pages and place the first view. Fields that Layout does not set keep their
 * values from the incoming record.
 */
#include "platform/kernel/render/print_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kernel::impl {

namespace {

constexpr std::int64_t kMaxScale = 2540000;
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), kIntMax));
}

/// Lays the frame out at a scale: whole pages over it, the frame centred in their block.
PrintScaleRec Layout(const PrintScaleRequest& r, std::int64_t scale, const PrintScaleRec& in) {
    const std::int64_t w = std::max(r.Page.Width, 1), h = std::max(r.Page.Height, 1);
    // A page step must fit 32 bits.
    scale = std::clamp<std::int64_t>(scale, 1, std::min(kMaxScale, kIntMax / std::max(w, h)));
    const std::int64_t x0 = std::min(r.Frame.Xmin, r.Frame.Xmax), x1 = std::max(r.Frame.Xmin, r.Frame.Xmax);
    const std::int64_t y0 = std::min(r.Frame.Ymin, r.Frame.Ymax), y1 = std::max(r.Frame.Ymin, r.Frame.Ymax);
    const std::int64_t pageW = w * scale, pageH = h * scale;
    // Rounded up, and at least one page even for a frame without width: 2500 units on pages of
    // 1000 take 3.
    const std::int64_t across = std::max<std::int64_t>(1, (x1 - x0 + pageW - 1) / pageW);
    const std::int64_t down = std::max<std::int64_t>(1, (y1 - y0 + pageH - 1) / pageH);
    // The spare room is halved: three pages of 1000 for a frame from 0 to 2500 start at -250.
    const std::int64_t left = x0 - (across * pageW - (x1 - x0)) / 2;
    const std::int64_t top = y1 + (down * pageH - (y1 - y0)) / 2;

    PrintScaleRec out = in;
    out.View.Scale = static_cast<std::int32_t>(scale);
    out.View.Width = static_cast<std::int32_t>(w);
    out.View.Height = static_cast<std::int32_t>(h);
    // A view's origin is its centre, so it lies half a page in from the corner.
    out.View.OriginX = Clamp32(left + pageW / 2);
    out.View.OriginY = Clamp32(top - pageH / 2);
    out.View.Mode = 0;
    out.PagesAcross = Clamp32(across);
    out.PagesDown = Clamp32(down);
    out.StepX = static_cast<std::int32_t>(pageW);
    // Negative because the next page down lies at smaller y.
    out.StepY = static_cast<std::int32_t>(-pageH);
    return out;
}

}  // namespace

PrintScaleRec FitToPage(const PrintScaleRequest& r, const PrintScaleRec& in) {
    const double fw = std::abs(static_cast<double>(r.Frame.Xmax) - r.Frame.Xmin);
    const double fh = std::abs(static_cast<double>(r.Frame.Ymax) - r.Frame.Ymin);
    const double need = std::max(fw / std::max(r.Page.Width, 1), fh / std::max(r.Page.Height, 1));
    // Rounding up keeps the frame on one page unless the scale limit cuts in: a need of 2.5 gives
    // 3. An empty frame gives 0, which Layout raises to 1.
    return Layout(r, static_cast<std::int64_t>(std::ceil(std::min(need, static_cast<double>(kMaxScale)))),
                  in);
}

PrintScaleRec AtPercent(const PrintScaleRequest& r, double percent, const PrintScaleRec& in) {
    const double dpi = std::max(r.Page.Dpi, 1);
    // A percentage that is zero, negative or not finite prints at true size.
    const double p = std::isfinite(percent) && percent > 0 ? percent : 100;
    // With 1000 units per inch and 100 dpi, 100 percent gives scale 10 and 50 percent gives 20.
    const double scale = std::round(r.UnitsPerInch / dpi * 100 / p);
    return Layout(r, static_cast<std::int64_t>(std::clamp(scale, 1.0, static_cast<double>(kMaxScale))), in);
}

}  // namespace kernel::impl
