/*
 * Measures symbols in world units: boxes around items, pad stacks and entries, searches for the
 * element under a point, and integer arithmetic for angles, arcs and text. Boxes are gathered in
 * doubles under a placement and become integer extents last. The searches number elements from 1
 * and return 0 for no hit, so a caller can go on from the last hit plus one.
 */
#include "platform/kernel/geometry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/kernel/render/shape.h"
#include "platform/kernel/render/shape_geometry.h"

namespace kernel::impl {

// The first box is taken as it is and later ones only push the sides outward. Corners are not
// sorted here, so boxes must come with Xmin and Ymin as the smaller values.
void Frame::Add(const ExtentRec& box) {
    if (!Box) {
        Box = box;
        return;
    }
    Box->Xmin = std::min(Box->Xmin, box.Xmin);
    Box->Ymin = std::min(Box->Ymin, box.Ymin);
    Box->Xmax = std::max(Box->Xmax, box.Xmax);
    Box->Ymax = std::max(Box->Ymax, box.Ymax);
}

namespace {

std::optional<ExtentRec> ToFrame(const std::optional<BoxD>& box) {
    if (!box) return std::nullopt;
    return ToExtent(*box);
}

std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<ExtentRec> FrameItems(const ObjArray<Item>& items, std::int32_t mask, const Placement& place,
                                    std::uint32_t visibleLayers) {
    return ToFrame(ItemsBox(items, mask, Affine::Place(place), visibleLayers, false));
}

std::optional<ExtentRec> FramePadStack(const PadStack& padstack, std::int32_t mask, const Placement& pad,
                                       std::uint32_t visibleLayers) {
    return ToFrame(ItemsBox(padstack.Items, mask, Affine::Place(pad), visibleLayers, true));
}

// An entry counts as a bare point, without the size of its pad. If no entry matches the mask, the
// result is empty rather than a box at the origin.
std::optional<ExtentRec> FrameEntries(const Symbol& symbol, std::int32_t mask, const Placement& place) {
    const Affine at = Affine::Place(place);
    std::optional<BoxD> frame;
    for (const auto& entry : symbol.Entries.Elements) {
        if (!MatchesMask(entry->Status, mask)) continue;
        const Vec p = at.Apply({static_cast<double>(entry->X), static_cast<double>(entry->Y)});
        AddBox(frame, BoxD{p.X, p.Y, p.X, p.Y});
    }
    return ToFrame(frame);
}

std::int32_t CoverEntries(const Symbol& symbol, std::int32_t start, std::int32_t x, std::int32_t y,
                          std::int32_t aperture, std::uint32_t visibleLayers) {
    const Vec p{static_cast<double>(x), static_cast<double>(y)};
    const double ap = std::abs(static_cast<double>(aperture));
    const auto count = static_cast<std::int64_t>(symbol.Entries.Elements.size());
    // A start below 1 begins at the first entry, and a start past the end finds nothing.
    for (std::int64_t n = std::max<std::int64_t>(start, 1); n <= count; ++n) {
        const Entry& entry = *symbol.Entries.Elements[static_cast<std::size_t>(n - 1)];
        // The square around the entry's point is tried first, edges included: with aperture 5, an
        // entry at x 100 is hit from 95 to 105.
        if (std::abs(entry.X - p.X) <= ap && std::abs(entry.Y - p.Y) <= ap)
            return static_cast<std::int32_t>(n);
        // Only layouts go on to the pad's frame. It is tested as a filled polygon with no
        // aperture, so the tolerance applies to the entry's point alone.
        if (!symbol.IsLayout()) continue;
        const auto corners = PadFrameCorners(symbol, entry, Affine{}, visibleLayers);
        if (corners && ShapeHit(PolygonShape(*corners, 0, true), p, 0)) return static_cast<std::int32_t>(n);
    }
    return 0;
}

std::int32_t CoverItems(const ObjArray<Item>& items, std::int32_t start, std::int32_t x, std::int32_t y,
                        std::int32_t aperture, std::uint32_t visibleLayers) {
    const Vec p{static_cast<double>(x), static_cast<double>(y)};
    const double ap = std::abs(static_cast<double>(aperture));
    const auto count = static_cast<std::int64_t>(items.Elements.size());
    for (std::int64_t n = std::max<std::int64_t>(start, 1); n <= count; ++n) {
        const Item& item = *items.Elements[static_cast<std::size_t>(n - 1)];
        // Skipped items still count in n, so the result is the position in the whole array and not
        // among the visible items.
        if (item.Status == 0 || !LayerVisible(item.Rec.Layer, visibleLayers)) continue;
        if (ShapeHit(PlaceItem(item, Affine{}), p, ap)) return static_cast<std::int32_t>(n);
    }
    return 0;
}

// Extents may be negative, so the sides are sorted before the tolerance widens them: corner 100,
// dx -40 and tolerance 5 cover x from 55 to 105.
bool CoverRectangle(std::int32_t x, std::int32_t y, std::int32_t tolerance, std::int32_t cornerX,
                    std::int32_t cornerY, std::int32_t dx, std::int32_t dy) {
    const std::int64_t tol = std::abs(static_cast<std::int64_t>(tolerance));
    const std::int64_t x0 = cornerX, x1 = x0 + dx, y0 = cornerY, y1 = y0 + dy;
    return x >= std::min(x0, x1) - tol && x <= std::max(x0, x1) + tol && y >= std::min(y0, y1) - tol &&
           y <= std::max(y0, y1) + tol;
}

// A C++ remainder keeps the sign of the angle, so a full turn is added before the second one:
// -90000 gives 270000, and 360000 gives 0.
std::int32_t AngleAdj(std::int32_t angle) {
    return static_cast<std::int32_t>(((angle % 360000) + 360000) % 360000);
}

// A negative sweep is run from its other end: start 10000 with sweep -30000 becomes start 340000
// with sweep 30000. Only the start is brought into one turn. The 64-bit copies let the smallest
// int be negated, and Saturate then brings it to the largest.
void ArcNormalize(std::int32_t& start, std::int32_t& sweep) {
    std::int64_t s = start, w = sweep;
    if (w < 0) {
        s += w;
        w = -w;
    }
    start = static_cast<std::int32_t>(((s % 360000) + 360000) % 360000);
    sweep = Saturate(w);
}

// A character cell is six times the character size each way, and the count affects the width only:
// size 10 by 10 with 4 characters gives 240 by 60.
TextExtentRec TextSize(std::int32_t charW, std::int32_t charH, std::int32_t count) {
    return {Saturate(6 * static_cast<std::int64_t>(charW) * count),
            Saturate(6 * static_cast<std::int64_t>(charH))};
}

}  // namespace kernel::impl
