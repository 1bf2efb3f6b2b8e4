// The true shapes of items, entries and pads: tight frames and hit tests that agree with what the
// renderer draws. Pure functions; all arithmetic in 64 bits or doubles.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/records.h"
#include "platform/kernel/model.h"

namespace kernel::impl {

/// A frame that may still be empty; Add grows it.
struct Frame {
    std::optional<ExtentRec> Box;
    void Add(const ExtentRec& box);
};

/// Frame of the items whose status matches the mask (any bit; -1 all), placed, including half the
/// line width and a text's cells. Ignores Gap and items on hidden layers (bit n of visibleLayers).
std::optional<ExtentRec> FrameItems(const ObjArray<Item>& items, std::int32_t mask, const Placement& place,
                                    std::uint32_t visibleLayers);
/// Frame of one padstack's items (Hrf items aside), placed as a pad.
std::optional<ExtentRec> FramePadStack(const PadStack& padstack, std::int32_t mask, const Placement& pad,
                                       std::uint32_t visibleLayers);
/// The exact box of the matching entry positions, placed.
std::optional<ExtentRec> FrameEntries(const Symbol& symbol, std::int32_t mask, const Placement& place);

/// First entry number at or after `start` hit at (x, y): within the aperture of its position, or for
/// a pad inside the turned frame of its padstack. 0 when none.
std::int32_t CoverEntries(const Symbol& symbol, std::int32_t start, std::int32_t x, std::int32_t y,
                          std::int32_t aperture, std::uint32_t visibleLayers);
/// First item number at or after `start` hit at (x, y). Outlines within aperture plus half the width;
/// filled shapes and texts inside too. Hidden layers and status 0 are skipped.
std::int32_t CoverItems(const ObjArray<Item>& items, std::int32_t start, std::int32_t x, std::int32_t y,
                        std::int32_t aperture, std::uint32_t visibleLayers);

bool CoverRectangle(std::int32_t x, std::int32_t y, std::int32_t tolerance, std::int32_t cornerX,
                    std::int32_t cornerY, std::int32_t dx, std::int32_t dy);
std::int32_t AngleAdj(std::int32_t angle);
void ArcNormalize(std::int32_t& start, std::int32_t& sweep);
TextExtentRec TextSize(std::int32_t charW, std::int32_t charH, std::int32_t count);

}  // namespace kernel::impl
