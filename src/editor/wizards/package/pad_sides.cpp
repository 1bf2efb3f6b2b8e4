/*
 * Decides on which side of the package each pad lies, then derives the pad count per side and the
 * outline corner. Most types deal their pads in number order into equal groups; the two grid
 * arrays have functions of their own, because AssignPadSides leaves their pads untouched.
 * CountSidePads reads the sides stored in the pad table, so they must be assigned first. Pad
 * numbers start at 1, and the table must hold PinCount + 1 elements.
 */
#include "editor/wizards/package/pad_sides.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "base/rounding.h"

namespace editor::wizards {
namespace {

std::int64_t R(double v) {
    return base::RoundHalfEven<std::int64_t>(v).value_or(0);
}

void DealIntoGroups(std::int32_t n, std::span<const std::int32_t> sides, PadTable& pads) {
    const auto a = static_cast<std::int64_t>(sides.size());
    // The first group takes d pads, the later ones e, which is one more when d each would leave
    // pads over. 10 pads on 4 sides: 2.5 rounds to 2, 4 * 2 < 10, so e = 3 and the groups are 2,
    // 3, 3, 2. 9 pads on 2 sides give 5 and 4.
    const std::int64_t d = n % 2 == 0 ? R(static_cast<double>(n) / a) : n / a + 1;
    const std::int64_t e = a * d < n ? d + 1 : d;
    std::size_t group = 0;
    std::int64_t boundary = d;
    for (std::int32_t j = 1; j <= n; ++j) {
        if (j > boundary) {
            // Held at the last side, so that leftover pads cannot index past the list.
            group = std::min(group + 1, sides.size() - 1);
            boundary += e;
        }
        pads[j].PadSide = sides[group];
    }
}

void SetRange(PadTable& pads, std::int64_t from, std::int64_t to, std::int32_t side) {
    // Both ends are included, and a range whose end lies before its start does nothing. The ring
    // walk in AssignGridSides relies on that.
    for (std::int64_t i = from; i <= to; ++i) pads[static_cast<std::size_t>(i)].PadSide = side;
}

}  // namespace

void AssignPadSides(const PackageParams& params, PadTable& pads) {
    static constexpr std::array<std::int32_t, 2> kDipSides{kRightColumn, kLeftColumn};
    static constexpr std::array<std::int32_t, 1> kLeft{kLeftColumn};
    static constexpr std::array<std::int32_t, 1> kBottom{kBottomRow};
    static constexpr std::array<std::int32_t, 4> kPlccSides{kLeftColumn, kBottomRow, kRightColumn, kTopRow};
    static constexpr std::array<std::int32_t, 2> kColumns{kLeftColumn, kRightColumn};
    static constexpr std::array<std::int32_t, 2> kRows{kBottomRow, kTopRow};
    const std::int32_t n = params.PinCount;
    const bool vertical = params.Orientation == kVertical;
    switch (params.PackageType) {
        case kDip:
            DealIntoGroups(n, kDipSides, pads);
            break;
        case kSip:
            DealIntoGroups(n, kLeft, pads);
            break;
        case kPlcc:
            DealIntoGroups(n, kPlccSides, pads);
            break;
        case kDConnector:
            DealIntoGroups(n, vertical ? std::span(kColumns) : std::span(kRows), pads);
            break;
        case kFingerConnector:
            DealIntoGroups(n, vertical ? std::span(kLeft) : std::span(kBottom), pads);
            break;
        case kDilConnector:
            for (std::int32_t j = 1; j <= n; ++j) {
                const bool odd = j % 2 == 1;
                pads[j].PadSide =
                    vertical ? (odd ? kLeftColumn : kRightColumn) : (odd ? kBottomRow : kTopRow);
            }
            break;
        default:
            break;
    }
}

bool AssignGridSides(const PackageParams& params, PadTable& pads) {
    const std::int64_t n = params.PinCount;
    const std::int64_t b = params.BottomRowPins;
    // The first ring's ends are not cut to n, so this test is what keeps SetRange inside the pad
    // table.
    if (b > n || 2 * b - 2 > n || 3 * b - 2 > n || 4 * b - 4 > n) return false;
    std::int64_t s = b;
    std::int64_t start = 1;
    std::array<std::int64_t, 4> ends{b, 2 * b - 2, 3 * b - 2, 4 * b - 4};
    // Walks the rings from the outside in. For n = 25 and b = 5 the first ring ends at 5, 8, 13
    // and 16, the second (s = 3) at 19, 20, 22 and 24, and the centre (s = 1) is pad 25 alone on
    // the bottom row.
    for (;;) {
        SetRange(pads, start, ends[0], kBottomRow);
        SetRange(pads, ends[0] + 1, ends[1], kRightColumn);
        SetRange(pads, ends[1] + 1, ends[2], kTopRow);
        SetRange(pads, ends[2] + 1, ends[3], kLeftColumn);
        // The one-pad centre of an odd grid ends at its first range, which the last bound misses.
        if (ends[3] >= n || ends[0] >= n) return true;
        start = ends[3] + 1;
        s -= 2;
        // Pads remain after the centre, as with n = 30 and b = 5, where 25 places exist. The sides
        // written so far stay in the table.
        if (s < -1) return false;
        ends[0] = std::min(start + s - 1, n);
        ends[1] = std::min(ends[0] + s - 2, n);
        ends[2] = std::min(ends[1] + s - 1, n);
        ends[3] = std::min(ends[2] + s - 1, n);
    }
}

void AssignZigzagSides(const PackageParams& params, PadTable& pads) {
    const std::int32_t n = params.PinCount;
    const std::int64_t q1 = R(n / 4.0);
    const std::int64_t half = R(n / 2.0);
    const std::int64_t q3 = R(3.0 * n / 4.0);
    // Four equal runs: 20 pins give 1-5 bottom, 6-10 right, 11-15 top and 16-20 left.
    SetRange(pads, 1, q1, kBottomRow);
    SetRange(pads, R(n / 4.0 + 1), half, kRightColumn);
    SetRange(pads, R(n / 2.0 + 1), q3, kTopRow);
    SetRange(pads, R(3.0 * n / 4.0 + 1), n, kLeftColumn);
}

void AssignPlccSides(const PackageParams& params, PadTable& pads) {
    if (params.PackageType != kPlcc) return;
    // The sides must be set before the loop reads them. With 44 pins, pads 12-22 (bottom) and
    // 34-44 (top) are turned to 90; the columns keep their rotation.
    AssignPadSides(params, pads);
    for (std::int32_t j = 1; j <= params.PinCount; ++j)
        if (pads[j].PadSide == kTopRow || pads[j].PadSide == kBottomRow) pads[j].PadRotation = 90;
}

SideCounts CountSidePads(const PackageParams& params, const PadTable& pads) {
    SideCounts counts;
    for (std::int32_t j = 1; j <= params.PinCount; ++j) {
        const std::int32_t side = pads[j].PadSide;
        // Also guards the index below, since kNoSide would give -1. Types other than these three
        // report zero counts.
        const bool counted = params.PackageType == kPlcc  ? side >= kLeftColumn && side <= kBottomRow
                             : params.PackageType == kDip ? side == kLeftColumn || side == kRightColumn
                             : params.PackageType == kSip ? side == kLeftColumn
                                                          : false;
        if (counted) ++counts.SidePadCount[side - 1];
    }
    counts.RowPadsMax = std::max(counts.SidePadCount[kTopRow - 1], counts.SidePadCount[kBottomRow - 1]);
    return counts;
}

OutlineOffsets ComputeOutlineOffsets(const PackageParams& params, OutlineOffsets previous) {
    const double n = params.PinCount;
    const double p = params.PadPitch;
    const double q = params.RowPitch;
    const double l = params.OutlineLength;
    const double b = params.OutlineWidth;
    const double m = params.BottomRowPins;
    const auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    switch (params.PackageType) {
        case kDip:
            // Centres the outline on the pads. With n = 14, p = 254, q = 762, l = 1900 and b =
            // 600, X is (762 - 600) / 2 = 81 and Y is (1900 - 6 * 254) / 2 = 188, the same margin
            // at both ends of the column.
            return {clamp(q < b ? -R((b - q) / 2) : R((q - b) / 2)), clamp(R((l - (n / 2 - 1) * p) / 2))};
        case kSip:
            return {clamp(-R(b / 2)), clamp(R((l - (n - 1) * p) / 2))};
        case kPinGridArray:
            return {clamp(-R((b - (m - 1) * q) / 2)), clamp(-R((l - (m - 1) * p) / 2))};
        case kZigzagGridArray: {
            const double k = static_cast<double>(R(n / 8) + 2);
            return {clamp(-R((b - q * k) / 2 + q)), clamp(-R((l - p * k) / 2))};
        }
        default:
            return previous;
    }
}

}  // namespace editor::wizards
