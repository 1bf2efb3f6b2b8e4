/*
 * Draws a transformer symbol into a SymbolSink through an ItemBuilder. GenerateTransformer clamps
 * the turns, tests the extent and creates the symbol; then GenerateCoils stacks the coils upward
 * in two columns at x = 0 and x = 2 pitches, and the placeholder texts and the core follow. Coils
 * are numbered from 1 and slot 0 is skipped. The parameters are changed on the way: turns are
 * clamped, stale taps dropped and tap names copied into the coils.
 */
#include "editor/wizards/symbol/transformer_generator.h"

#include <algorithm>

#include "editor/wizards/symbol/item_builder.h"
#include "editor/wizards/symbol/placeholder_texts.h"

namespace editor::wizard {
namespace {

constexpr std::int32_t kTapCircleSize = 76200;
constexpr std::int32_t kDotRadius = kTapCircleSize / 4;
constexpr std::int32_t kInsideDrop = 152400;
constexpr std::int32_t kPinoutShift = 50800;
constexpr std::uint8_t kFilled = 16;
constexpr std::uint8_t kShieldFlags = 1;
constexpr std::uint8_t kIronFlags = 3;

// What one coil needs to be drawn: P is the pitch, R the turn radius (half a pitch, rounded) and
// Y0 the height of the coil's lower lead.
struct CoilPlan {
    std::int64_t P, R, Y0;
    std::int32_t Width;
    std::int32_t RightShiftX;  // pinout shift of the right column's entries
};

// Heights of a coil's upper and lower leads, from which PolarityDot places its dot.
struct Terminals {
    std::int64_t Top, Bottom;
};

// Draws the tap above the turn centred at centreY; an empty name means that the turn has none. The
// lead runs outward for two pitches, to x = -2p on the left and 4p on the right, in line with the
// coil's own entries.
void Tap(ItemBuilder& out, const TransformerParams& params, const CoilPlan& c, bool right,
         std::int64_t centreY, const std::string& name) {
    if (name.empty()) return;
    const std::int64_t p = c.P;
    const std::int64_t xw = right ? 2 * p : 0;
    const std::int64_t sign = right ? 1 : -1;
    const std::int64_t ty = RoundHalf(static_cast<double>(centreY) + p / 2.0);
    if (params.TapStyle == kTapFilledCircle || params.TapStyle == kTapCircle) {
        const std::uint8_t flags = params.TapStyle == kTapFilledCircle ? kFilled : 0;
        out.Circle(xw + sign * (kTapCircleSize / 2), ty, kTapCircleSize / 2, c.Width, flags);
        // The circle takes up the first 76200 of the lead, so the line starts behind it and is
        // shorter by that much. The entry thus sits at the same x in all tap styles.
        out.Line(xw + sign * kTapCircleSize, ty, sign * (2 * p - kTapCircleSize), 0, c.Width, flags);
    } else {
        out.Line(xw, ty, sign * 2 * p, 0, c.Width);
    }
    out.Entry({name, {}, 0, 0}, xw + sign * 2 * p, ty, right ? c.RightShiftX : kPinoutShift, kPinoutShift, 0);
}

// Draws from the bottom up, with the start entry on the lower lead. With pitch 100, 2 turns and Y0
// = 0 the leads lie at 0 and 300, the arcs are centred at 100 and 200, and stubs of 50 join the
// leads to the arcs.
Terminals LeftCoil(ItemBuilder& out, const TransformerParams& params, const WizardCoilRec& coil,
                   const CoilPlan& c) {
    const std::int64_t p = c.P, y0 = c.Y0, top = y0 + (coil.Turns + 1) * p;
    out.Line(0, y0, -2 * p, 0, c.Width);
    out.Entry({coil.StartName, {}, 0, 0}, -2 * p, y0, kPinoutShift, kPinoutShift, 0);
    out.Line(0, y0, 0, c.R, c.Width);
    for (std::int32_t j = 1; j <= coil.Turns; ++j) {
        out.Arc(0, y0 + j * p, c.R, 270000, 180000, c.Width);
        Tap(out, params, c, false, y0 + j * p, coil.TapNames[static_cast<std::size_t>(j)]);
    }
    out.Line(0, top, 0, -c.R, c.Width);
    out.Line(0, top, -2 * p, 0, c.Width);
    out.Entry({coil.EndName, {}, 0, 0}, -2 * p, top, kPinoutShift, kPinoutShift, 0);
    return {top, y0};
}

// Here the start entry is on the upper lead, the reverse of LeftCoil. The ends are worked out from
// the top down: with pitch 100, 2 turns and Y0 = 0, yt goes from 250 to 300 and yb from 50 to 0,
// so both columns use the same heights.
Terminals RightCoil(ItemBuilder& out, const TransformerParams& params, const WizardCoilRec& coil,
                    const CoilPlan& c) {
    const std::int64_t p = c.P, y0 = c.Y0;
    const double half = p / 2.0;
    for (std::int32_t j = 1; j <= coil.Turns; ++j) {
        out.Arc(2 * p, y0 + j * p, c.R, 90000, 180000, c.Width);
        Tap(out, params, c, true, y0 + j * p, coil.TapNames[static_cast<std::size_t>(j)]);
    }
    std::int64_t yt = RoundHalf(static_cast<double>(y0 + coil.Turns * p) + half);
    out.Line(2 * p, yt, 0, c.R, c.Width);
    yt += c.R;
    out.Line(2 * p, yt, 2 * p, 0, c.Width);
    out.Entry({coil.StartName, {}, 0, 0}, 4 * p, yt, c.RightShiftX, kPinoutShift, 0);
    std::int64_t yb = RoundHalf(static_cast<double>(yt - coil.Turns * p) - half);
    out.Line(2 * p, yb, 0, -c.R, c.Width);
    yb = RoundHalf(static_cast<double>(yb) - half);
    out.Line(2 * p, yb, 2 * p, 0, c.Width);
    out.Entry({coil.EndName, {}, 0, 0}, 4 * p, yb, c.RightShiftX, kPinoutShift, 0);
    return {yt, yb};
}

// Polarity 1 and 2 are outside, 3 and 4 inside; odd values go to the upper lead, even ones to the
// lower. Any other value draws no dot.
void PolarityDot(ItemBuilder& out, const WizardCoilRec& coil, const CoilPlan& c, bool right, Terminals at) {
    if (coil.Polarity < 1 || coil.Polarity > 4) return;
    const double p = static_cast<double>(c.P);
    const double xo = right ? 4 * p : -2 * p;
    const double toCore = right ? -1 : 1;
    const bool outside = coil.Polarity <= 2;
    const bool up = coil.Polarity % 2 == 1;
    // Measured from the outer end of the lead towards the core. On the left, outside gives -2p +
    // 2.5p = 0.5p and inside gives -2p + 1.5p = -0.5p; the right column mirrors this to 1.5p and
    // 2.5p.
    const std::int64_t x = RoundHalf(xo + toCore * ((outside ? 2 * p : p) + p / 2));
    std::int64_t y = up ? at.Top : at.Bottom;
    // An inside dot moves from its lead towards the middle of the coil.
    if (!outside) y += up ? -kInsideDrop : kInsideDrop;
    out.Circle(x, y, kDotRadius, c.Width, kFilled);
}

void GenerateCoils(TransformerParams& params, ItemBuilder& out, std::int32_t rightShiftX) {
    // Must come before the copy below, which uses each tap's coil and turn as indices without a
    // check.
    DropStaleTaps(params);
    const AlignOffsets offsets = params.AlignCoils == 1 ? ComputeAlignOffsets(params) : AlignOffsets{};
    for (const TapRec& tap : params.Taps)
        params.Coils[static_cast<std::size_t>(tap.Coil)].TapNames[static_cast<std::size_t>(tap.Turn)] =
            tap.Name;
    const std::int64_t p = params.Pitch;
    std::int64_t heights[2] = {0, 0};
    for (std::size_t k = 1; k < params.Coils.size() && out.Ok(); ++k) {
        const WizardCoilRec& coil = params.Coils[k];
        const bool right = coil.Side == kCoilRight;
        const CoilPlan plan{p, RoundHalf(p / 2.0), heights[right] + (right ? offsets.Right : offsets.Left),
                            params.CoilLineWidth, rightShiftX};
        const Terminals at = right ? RightCoil(out, params, coil, plan) : LeftCoil(out, params, coil, plan);
        PolarityDot(out, coil, plan, right, at);
        // A coil is turns + 1 pitches high; the extra pitch is the gap to the next coil in the
        // same column.
        heights[right] += (coil.Turns + 2) * p;
    }
}

void DrawCore(const TransformerParams& params, ItemBuilder& out) {
    const std::int64_t a = CoilColumnLength(params.Coils);
    if (a <= 0) return;
    const std::int64_t p = params.Pitch;
    // The plain core is two lines at 0.75p and 1.25p, evenly about the middle at x = p. With a
    // shield the second line moves in to x = p, which leaves 1.25p free for the shield.
    const std::int64_t x1 = RoundHalf(3.0 * p / 4);
    std::int64_t x2 = RoundHalf(x1 + (params.MagneticShield == 1 ? p / 4.0 : p / 2.0));
    switch (params.CoreType) {
        case kCoreAirFixed:
            // No core line is drawn; x2 is set just to place the shield.
            x2 = RoundHalf(x1 + p / 4.0);
            break;
        case kCoreAirVariable:
            out.Line(p, 0, 0, a * p, 0);
            out.Triangle(p, a * p, RoundHalf(p / 8.0), RoundHalf(-p / 2.0), RoundHalf(-p / 8.0),
                         RoundHalf(-p / 2.0), kFilled);
            x2 = p;
            break;
        default: {
            const std::uint8_t flags = params.CoreType == kCoreIron ? kIronFlags : 0;
            out.Line(x1, 0, 0, a * p, 0, flags);
            out.Line(x2, 0, 0, a * p, 0, flags);
            break;
        }
    }
    if (params.MagneticShield != 1) return;
    // x2 is p for all core types once there is a shield, so it stands at 1.25p. Its foot runs
    // 2.75p to the right and ends at 4p, below the right column's entries.
    const std::int64_t xs = RoundHalf(x2 + p / 4.0);
    out.Line(xs, -p, 0, (a + 1) * p, 0, kShieldFlags);
    out.Line(xs, -p, RoundHalf(3.0 * p - p / 4.0), 0, 0, kShieldFlags);
}

}  // namespace

// With pitch 100, 3 turns on the left and 5 on the right make 500 and 700, so the left column
// rises by 100. Equal columns stay where they are.
AlignOffsets ComputeAlignOffsets(const TransformerParams& params) {
    std::int64_t sums[2] = {0, 0};
    for (std::size_t k = 1; k < params.Coils.size(); ++k)
        sums[params.Coils[k].Side == kCoilRight] += (params.Coils[k].Turns + 2) * std::int64_t{params.Pitch};
    const auto half = [](std::int64_t d) { return RoundHalf(static_cast<double>(d) / 2); };
    if (sums[1] < sums[0]) return {0, half(sums[0] - sums[1])};
    return {half(sums[1] - sums[0]), 0};
}

// One coil of 3 turns gives 3 + 2 - 1 = 4. Coils of 3 and 2 turns give 5 + 4 - 1 = 8: the first
// spans 0 to 4, the second 5 to 8. The one taken off is the gap above the last coil.
std::int64_t CoilColumnLength(const CoilTable& coils) {
    std::int64_t turns[2] = {0, 0}, count[2] = {0, 0};
    for (std::size_t k = 1; k < coils.size(); ++k) {
        const bool right = coils[k].Side == kCoilRight;
        turns[right] += coils[k].Turns;
        ++count[right];
    }
    std::int64_t longest = 0;
    for (int s = 0; s < 2; ++s)
        if (count[s] > 0) longest = std::max(longest, turns[s] + 2 * count[s] - 1);
    return longest;
}

void DropStaleTaps(TransformerParams& params) {
    const auto coils = static_cast<std::int32_t>(params.Coils.size()) - 1;
    std::erase_if(params.Taps, [&](const TapRec& tap) {
        if (tap.Coil < 1 || tap.Coil > coils) return true;
        WizardCoilRec& coil = params.Coils[static_cast<std::size_t>(tap.Coil)];
        // A tap lies between two turns, so a coil of 5 turns takes taps 1 to 4.
        if (tap.Turn >= 1 && tap.Turn <= coil.Turns - 1) return false;
        // The turn may be past the coil's present count yet still have a name stored from before;
        // the range test keeps the index within the names.
        if (tap.Turn >= 1 && tap.Turn <= kMaxTurns) coil.TapNames[static_cast<std::size_t>(tap.Turn)].clear();
        return true;
    });
}

void ClearTapNames(CoilTable& coils) {
    for (WizardCoilRec& coil : coils)
        for (std::string& name : coil.TapNames) name.clear();
}

GenerateResult GenerateTransformer(TransformerParams& params, SymbolSink& sink, kernel::SymbolId& symbol) {
    symbol = 0;
    // At least one coil is needed, because slot 0 does not count.
    if (params.Pitch < 1 || params.Coils.size() < 2) return GenerateResult::BeyondWorld;
    for (std::size_t k = 1; k < params.Coils.size(); ++k)
        params.Coils[k].Turns = std::clamp(params.Coils[k].Turns, 1, kMaxTurns);
    ItemBuilder out(sink);
    // Tested before Create, so a symbol that is too large is never started. The 64-bit factor
    // keeps the product from overflowing.
    if (!out.Fits({(CoilColumnLength(params.Coils) + 2) * std::int64_t{params.Pitch},
                   5 * std::int64_t{params.Pitch}}))
        return out.Result();
    symbol = sink.Create(params.SymbolName);
    if (symbol == 0) return GenerateResult::CreateFailed;
    const kernel::TextExtentRec number =
        sink.TextSize(params.TextSize.CharWidth, params.TextSize.CharHeight, 2);
    // The right column's pinout shift is negative and wider by a two-character text, so that the
    // number stays on the other side of its entry.
    GenerateCoils(params, out, -kPinoutShift - number.Width);
    kernel::TextSizeRec placeholders = params.TextSize;
    placeholders.LineWidth = params.LineWidth;
    if (out.Ok()) AddPlaceholders(sink, out, placeholders, {0, 0});
    DrawCore(params, out);
    // After a later failure `symbol` still holds the id of the symbol that was created.
    return out.Result();
}

}  // namespace editor::wizard
