/*
 * Computes the world rectangle a print covers and the view each page shows. Both functions add in
 * 64 bits and bring the result back through Shifted, so coordinates near the edge of the 32-bit
 * range stop there and do not wrap round.
 */
#include "editor/workspace/print_plan.h"

#include <algorithm>

namespace editor {
namespace {

// Page counts come from a dialog; a count past this is taken as this many.
constexpr std::int32_t kMaxPagesPerSide = 1000;

// Zero and negative counts become one page, so a print plan is never empty.
std::int32_t Pages(std::int32_t count) {
    return std::clamp(count, 1, kMaxPagesPerSide);
}

std::int32_t Shifted(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

kernel::ExtentRec PrintFrame(const std::optional<kernel::ExtentRec>& items,
                             const std::optional<kernel::ExtentRec>& entries, std::int32_t margin) {
    // A missing frame still pulls the result to the origin: items from 100 to 500 without entries
    // and a margin of 10 give -10 to 510.
    const kernel::ExtentRec a = items.value_or(kernel::ExtentRec{});
    const kernel::ExtentRec b = entries.value_or(kernel::ExtentRec{});
    return {Shifted(std::int64_t{std::min(a.Xmin, b.Xmin)} - margin),
            Shifted(std::int64_t{std::min(a.Ymin, b.Ymin)} - margin),
            Shifted(std::int64_t{std::max(a.Xmax, b.Xmax)} + margin),
            Shifted(std::int64_t{std::max(a.Ymax, b.Ymax)} + margin)};
}

std::vector<kernel::ViewPortRec> PrintPages(const kernel::PrintScaleRec& scale) {
    const std::int32_t across = Pages(scale.PagesAcross);
    const std::int32_t down = Pages(scale.PagesDown);
    const std::int64_t stepX = across == 1 ? 0 : scale.StepX;
    const std::int64_t stepY = down == 1 ? 0 : scale.StepY;
    std::vector<kernel::ViewPortRec> pages;
    pages.reserve(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
    for (std::int32_t row = 0; row < down; ++row) {
        for (std::int32_t column = 0; column < across; ++column) {
            // Each page copies the whole view and changes only its origin. With origin 0, step
            // 1000 and three columns, a row starts at 0, 1000 and 2000.
            kernel::ViewPortRec page = scale.View;
            page.OriginX = Shifted(scale.View.OriginX + stepX * column);
            page.OriginY = Shifted(scale.View.OriginY + stepY * row);
            pages.push_back(page);
        }
    }
    return pages;
}

}  // namespace editor
