// Tight boxes and hit tests of placed shapes, in doubles.
#pragma once

#include <optional>

#include "kernel/records.h"
#include "platform/kernel/render/shape.h"

namespace kernel::impl {

struct BoxD {
    double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
    void Add(Vec p, double grow);
    void Add(const BoxD& b);
};

std::optional<BoxD> ShapeBox(const Shape& shape);
/// Hit within `tolerance` of the outline (plus half the width), or inside a filled shape or text.
bool ShapeHit(const Shape& shape, Vec point, double tolerance);
/// A box in whole units that holds the double box, saturated to the world of 32-bit values.
ExtentRec ToExtent(const BoxD& box);

double SegmentDistance(Vec p, Vec a, Vec b);

void AddBox(std::optional<BoxD>& frame, const std::optional<BoxD>& box);
/// The box of the items matching the mask on visible layers, placed; thermal relief items left out
/// when asked.
std::optional<BoxD> ItemsBox(const ObjArray<Item>& items, std::int32_t mask, const Affine& place,
                             std::uint32_t visibleLayers, bool skipRelief);
/// The turned frame of a pad: the corners of its padstack's own box, placed with the pad. None for a
/// bare point.
std::optional<std::array<Vec, 4>> PadFrameCorners(const Symbol& symbol, const Entry& pad, const Affine& place,
                                                  std::uint32_t visibleLayers);

}  // namespace kernel::impl
