/*
 * Lays out a symbol as a box with pins on up to four sides, then draws it through the sink. Texts
 * are measured and pins counted first, because they set the body's size; spacing then widens the
 * body, and only a layout that fits the world is created. Every entry is added before pins are
 * placed, since placing refers to entries by number. `GeneralLayout` carries the measures between
 * the steps, and `params` is changed on the way: stale spacing is dropped and inversion marks are
 * rewritten.
 */
#include "editor/wizards/symbol/general_generator.h"

#include <algorithm>
#include <cstdlib>

#include "editor/wizards/symbol/item_builder.h"
#include "editor/wizards/symbol/placeholder_texts.h"
#include "editor/wizards/symbol/side_dealing.h"

namespace editor::wizard {
namespace {

constexpr std::int32_t kCircleRadius = 76200;
constexpr std::int32_t kCircleSpan = 2 * kCircleRadius;
constexpr std::int32_t kPinNameStat = 129;
constexpr std::uint8_t kPinNameLayer = 36;
constexpr std::int32_t kVisiblePinout = 2;
constexpr std::int32_t kVertical = 90000;

// How one side is laid out: the first pin's position, the step to the next pin, the terminal's
// vector towards the body, the number's shift and angle, and the signed room an inversion circle
// takes along X (F) or Y (E, with its sign reversed).
struct SideRule {
    std::int64_t X, Y, StepX, StepY, Dx, Dy;
    std::int32_t ShiftX, ShiftY, Angle;
    std::int64_t F, E;
};

// Leaves one '~' out of the count, as it marks inversion: "~RESET" counts 5 characters.
std::int32_t NameLength(const std::string& name) {
    const auto length = static_cast<std::int32_t>(name.size());
    return name.find('~') == std::string::npos ? length : length - 1;
}

void MeasureTexts(const GeneralParams& params, SymbolSink& sink, GeneralLayout& layout) {
    const kernel::TextSizeRec& size = params.TextSize;
    layout.Number = sink.TextSize(size.CharWidth, size.CharHeight, 2);
    std::int32_t longest[5] = {0, 0, 0, 0, 0};
    const auto& entries = params.Entries;
    layout.PinTexts.assign(entries.size(), WizardTextRec{});
    for (std::size_t n = 1; n < entries.size(); ++n) {
        const std::int32_t side = entries[n].Side;
        if (side >= kSideLeft && side <= kSideBottom)
            longest[side] = std::max(longest[side], static_cast<std::int32_t>(entries[n].Name.size()));
        const kernel::TextExtentRec extent =
            sink.TextSize(size.CharWidth, size.CharHeight, NameLength(entries[n].Name));
        layout.PinTexts[n].Width = extent.Width;
        layout.PinTexts[n].Height = extent.Height;
    }
    // The longest names of two facing sides share the body's width or height, with two characters
    // added as a gap. These lengths include a '~', unlike the single pin widths above.
    layout.LeftRightTextWidth =
        sink.TextSize(size.CharWidth, size.CharHeight, longest[kSideLeft] + longest[kSideRight] + 2).Width;
    layout.TopBottomTextWidth =
        sink.TextSize(size.CharWidth, size.CharHeight, longest[kSideTop] + longest[kSideBottom] + 2).Width;
}

void CountSides(const GeneralParams& params, GeneralLayout& layout) {
    std::fill(std::begin(layout.SideCounts), std::end(layout.SideCounts), 0);
    for (std::size_t n = 1; n < params.Entries.size(); ++n) {
        const std::int32_t side = params.Entries[n].Side;
        if (side >= kSideLeft && side <= kSideBottom) ++layout.SideCounts[side];
    }
    layout.MaxLeftRight = std::max(layout.SideCounts[kSideLeft], layout.SideCounts[kSideRight]);
    layout.MaxTopBottom = std::max(layout.SideCounts[kSideTop], layout.SideCounts[kSideBottom]);
}

// With a pitch of 100, two terminal pitches and a number 250 wide, the terminal grows from 200 to
// 300. Four pins on the fuller of left and right give a height of 700, or 500 when top and bottom
// are empty. The loops end only because the pitch is at least 1, which `GenerateGeneral` checks.
// Text that does not fit adds two pitches at a time.
void SizeBody(const GeneralParams& params, GeneralLayout& layout) {
    const std::int64_t p = params.Pitch;
    std::int64_t t = p * params.TerminalPitches;
    while (t <= layout.Number.Width) t += p;  // longer than a two-character number
    layout.TerminalLength = t;
    layout.BodyHeight = p * (layout.MaxLeftRight + 3);
    layout.BodyWidth = p * (layout.MaxTopBottom + 3);
    layout.BodyX = t;
    layout.BodyY = 2 * p;
    if (layout.MaxTopBottom == 0) {
        layout.BodyY = p;
        layout.BodyHeight = p * (layout.MaxLeftRight + 1);
    }
    // Comes after the case above and sets `BodyY` again, so this value holds when all sides are
    // empty.
    if (layout.MaxLeftRight == 0) {
        layout.BodyWidth = p * (layout.MaxTopBottom + 2);
        layout.BodyX = t + p;
        layout.BodyY = 2 * p;
    }
    while (layout.LeftRightTextWidth >= layout.BodyWidth) layout.BodyWidth += 2 * p;
    while (layout.TopBottomTextWidth >= layout.BodyHeight) layout.BodyHeight += 2 * p;
}

void ApplySpacing(GeneralParams& params, GeneralLayout& layout) {
    ClearSpacing(params.Entries);
    const std::int64_t p = params.Pitch;
    for (const SpacingInsert& insert : params.Spacing) {
        // The gap belongs to the higher-numbered pin, the later one to be placed. The index is
        // valid only because `DropStaleSpacing` has run before. Of two inserts with the same
        // higher pin, the last one counts.
        WizardEntryRec& entry = params.Entries[static_cast<std::size_t>(std::max(insert.PinA, insert.PinB))];
        const std::int32_t n = insert.Pitches;
        const auto along = static_cast<std::int32_t>(n * p);
        switch (entry.Side) {
            // The sign follows the direction in which the side is walked: two pitches of 100 are
            // -200 on the left, walked downwards, and +200 on the right, walked upwards.
            case kSideLeft:
                entry.SpaceX = 0, entry.SpaceY = -along;
                break;
            case kSideRight:
                entry.SpaceX = 0, entry.SpaceY = along;
                break;
            case kSideTop:
                entry.SpaceX = -along, entry.SpaceY = 0;
                break;
            case kSideBottom:
                entry.SpaceX = along, entry.SpaceY = 0;
                break;
            default:
                // A pin on none of the four sides keeps the plain number of pitches, which the
                // sums below pass over.
                entry.SpaceX = entry.SpaceY = n;
                break;
        }
    }
    std::int64_t sums[5] = {0, 0, 0, 0, 0};
    for (std::size_t n = 1; n < params.Entries.size(); ++n) {
        const WizardEntryRec& entry = params.Entries[n];
        if (entry.Side == kSideTop || entry.Side == kSideBottom) sums[entry.Side] += entry.SpaceX;
        if (entry.Side == kSideLeft || entry.Side == kSideRight) sums[entry.Side] += entry.SpaceY;
    }
    // Facing sides share the body, so the larger sum is enough: -200 on the left and 300 on the
    // right add 300 to the height.
    layout.BodyWidth += std::max(std::llabs(sums[kSideTop]), std::llabs(sums[kSideBottom]));
    layout.BodyHeight += std::max(std::llabs(sums[kSideLeft]), std::llabs(sums[kSideRight]));
}

// Pins run anticlockwise: down the left, rightwards along the bottom, up the right and leftwards
// along the top. At a pitch of 100 with four pins on the right, a body 700 high starts them at Y
// -300, and the fourth lands at 0, level with the first left pin. Without top or bottom pins the
// body is 500 high and the shorter offset gives -300 again. The body must have its final size
// here, spacing included.
SideRule RuleFor(std::int32_t side, const GeneralLayout& l, std::int64_t p) {
    const std::int64_t t = l.TerminalLength;
    const double nw = l.Number.Width, nh = l.Number.Height;
    switch (side) {
        case kSideLeft:
            return {0, 0, 0, -p, t, 0, 50800, 50800, 0, -kCircleSpan, 0};
        case kSideRight: {
            const std::int64_t y = l.MaxTopBottom == 0 ? -(l.BodyHeight - 2 * p) : -(l.BodyHeight - 4 * p);
            const auto shiftX = static_cast<std::int32_t>(RoundHalf(-101600 - nw + nh / 4));
            return {l.BodyWidth + 2 * t, y, 0, p, -t, 0, shiftX, 50800, 0, kCircleSpan, 0};
        }
        case kSideTop: {
            const std::int64_t x = l.MaxLeftRight == 0 ? l.BodyWidth + t - p : l.BodyWidth + t - 2 * p;
            const auto shiftX = static_cast<std::int32_t>(RoundHalf(50800 - nh / 2 - nh / 8));
            const auto shiftY = static_cast<std::int32_t>(RoundHalf(-(nh + 101600) - nw / 5));
            return {x, t + 2 * p, -p, 0, 0, -t, shiftX, shiftY, kVertical, 0, -kCircleSpan};
        }
        default: {
            const auto shiftX = static_cast<std::int32_t>(101600 - l.Number.Height);
            return {2 * p + t,  -(l.BodyHeight + t - 2 * p), p, 0, 0, t, shiftX, 50800, kVertical, 0,
                    kCircleSpan};
        }
    }
}

// Puts the name a fifth of a pitch inside the body, centred on the pin by half its height. A left
// pin at (0, 0) with terminal 200, pitch 100 and text height 50 gets (220, -25). Right and top
// names also step back by their own width, so that they end near the edge instead of starting
// there.
WizardTextRec PinTextAt(std::int32_t side, std::int64_t x, std::int64_t y, WizardTextRec text, std::int64_t t,
                        double p) {
    const double w = text.Width, h = text.Height;
    switch (side) {
        case kSideLeft:
            text.X = RoundHalf(x + t + p / 5), text.Y = RoundHalf(y - h / 2);
            break;
        case kSideRight:
            text.X = RoundHalf(x - t - p / 5 - w), text.Y = RoundHalf(y - h / 2);
            break;
        case kSideTop:
            text.X = RoundHalf(x + h / 2), text.Y = RoundHalf(y - t - w - p / 5);
            break;
        default:
            text.X = RoundHalf(x + h / 2), text.Y = RoundHalf(y + t + p / 5);
            break;
    }
    return text;
}

void PlacePins(GeneralParams& params, GeneralLayout& layout, ItemBuilder& out) {
    const std::int64_t p = params.Pitch;
    const std::int64_t t = layout.TerminalLength;
    for (std::int32_t side = kSideLeft; side <= kSideBottom; ++side) {
        const SideRule rule = RuleFor(side, layout, p);
        std::int64_t x = rule.X, y = rule.Y;
        for (std::size_t n = 1; n < params.Entries.size() && out.Ok(); ++n) {
            WizardEntryRec& entry = params.Entries[n];
            if (entry.Side != side) continue;
            // Added before the pin is placed and never taken back, so the gap also moves the later
            // pins of this side.
            x += entry.SpaceX;
            y += entry.SpaceY;
            out.Place(static_cast<std::int32_t>(n), x, y, rule.ShiftX, rule.ShiftY, rule.Angle);
            std::int64_t dx = rule.Dx, dy = rule.Dy;
            // The circle sits between the terminal and the body, and the line is shortened by its
            // diameter. On the left with a terminal of 300000, the centre is at 223800 and the
            // line ends at 147600.
            if (entry.Inverted != 0) {
                out.Circle(RoundHalf(x + dx + rule.F / 2.0), RoundHalf(y + dy - rule.E / 2.0), kCircleRadius,
                           params.LineWidth);
                dx += rule.F;
                dy -= rule.E;
            }
            out.Line(x, y, dx, dy, params.LineWidth);
            // The position is stored in the layout even when the names are not drawn.
            WizardTextRec& text = layout.PinTexts[n];
            text = PinTextAt(side, x, y, text, t, static_cast<double>(p));
            const std::string name = StripInversionMark(entry);
            if (params.PinNameTexts == 1)
                out.Text(text.X, text.Y, side >= kSideTop ? kVertical : 0, params.TextSize, kPinNameStat,
                         kPinNameLayer, name);
            // Done after the name is drawn, so the mark goes into the stored entry and not into
            // the text. An empty name gets none.
            if (entry.Inverted == 1 && !entry.Name.empty()) entry.Name.insert(0, 1, '~');
            x += rule.StepX;
            y += rule.StepY;
        }
    }
}

}  // namespace

// An insert holds only between two existing pins on the same side. When the pins are on different
// sides, the higher one's space is cleared along with the insert.
void DropStaleSpacing(GeneralParams& params) {
    const auto count = static_cast<std::int32_t>(params.Entries.size()) - 1;
    auto stale = [&](const SpacingInsert& s) {
        if (s.PinA < 1 || s.PinB < 1 || s.PinA > count || s.PinB > count) return true;
        const auto& entries = params.Entries;
        if (entries[static_cast<std::size_t>(s.PinA)].Side == entries[static_cast<std::size_t>(s.PinB)].Side)
            return false;
        WizardEntryRec& larger = params.Entries[static_cast<std::size_t>(std::max(s.PinA, s.PinB))];
        larger.SpaceX = larger.SpaceY = 0;
        return true;
    };
    std::erase_if(params.Spacing, stale);
}

GenerateResult GenerateGeneral(GeneralParams& params, SymbolSink& sink, GeneralLayout& layout,
                               kernel::SymbolId& symbol) {
    symbol = 0;
    // Entry 0 is a spare slot, so fewer than two records means no pins.
    if (params.Pitch < 1 || params.Entries.size() < 2) return GenerateResult::BeyondWorld;
    SyncInversionMarks(params.Entries);
    MeasureTexts(params, sink, layout);
    CountSides(params, layout);
    SizeBody(params, layout);
    DropStaleSpacing(params);
    // Must follow `SizeBody`, which assigns the body's size afresh and would lose the added space.
    ApplySpacing(params, layout);

    ItemBuilder out(sink);
    // Tested before `Create`, so a symbol that is too large leaves nothing in the design.
    if (!out.Fits({layout.BodyWidth + 2 * layout.TerminalLength, layout.BodyHeight + layout.TerminalLength}))
        return out.Result();
    symbol = sink.Create(params.SymbolName);
    if (symbol == 0) return GenerateResult::CreateFailed;
    for (std::size_t n = 1; n < params.Entries.size(); ++n) {
        const WizardEntryRec& entry = params.Entries[n];
        // Gives 1 for a plain entry and 3 for one with a visible pinout.
        const std::int32_t mask = 1 | (entry.PinoutVisible == 1 ? kVisiblePinout : 0);
        if (out.NewEntry({entry.Name, entry.SimName, mask, entry.SwapLevel}) == 0) return out.Result();
    }
    PlacePins(params, layout, out);
    // The height is negative because `BodyY` is the top edge: from 200, a height of 700 reaches
    // down to -500.
    out.Rectangle(layout.BodyX, layout.BodyY, layout.BodyWidth, -layout.BodyHeight, params.LineWidth);
    if (out.Ok()) AddPlaceholders(sink, out, params.TextSize, {params.CompDescPlace, params.CompNamePlace});
    return out.Result();
}

}  // namespace editor::wizard
