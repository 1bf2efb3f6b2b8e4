/*
 * Checks the boxes that items, pad stacks and entries fill, and which of them a given spot
 * touches. The frame functions give a box, or no value when nothing passes the masks. The cover
 * functions take a spot and an aperture and give the place of the first match, counted from 1, or
 * 0 for none. Two tables run single items through FrameItems and CoverItems; the other tests use
 * longer lists, pads and placements, and the last one tries the arithmetic helpers alone.
 */
#include "platform/kernel/geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "kernel/render/render_fixture.h"

namespace kernel::impl {
namespace {

using test::MakeItem;
using test::MakeText;
using test::With;

// Bit n lets layer n through, so ~2u hides layer 1 and ~4u hides layer 2.
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

ObjArray<Item> One(std::unique_ptr<Item> item) {
    ObjArray<Item> items;
    items.Elements.push_back(std::move(item));
    return items;
}

// A missing box ends just this helper, since ASSERT returns from the function it stands in; the
// calling test goes on.
void ExpectBox(const std::optional<ExtentRec>& got, ExtentRec want) {
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Xmin, want.Xmin);
    EXPECT_EQ(got->Ymin, want.Ymin);
    EXPECT_EQ(got->Xmax, want.Xmax);
    EXPECT_EQ(got->Ymax, want.Ymax);
}

struct FrameCase {
    const char* Name;
    // The cases are const, so an item held here couldn't be moved into One; the function makes a
    // fresh one instead.
    std::unique_ptr<Item> (*Make)();
    ExtentRec Want;
};

TEST(Geometry, FramesAreTightOnTheTrueShapes) {
    const FrameCase cases[] = {
        {"line with width",
         [] { return With(MakeItem(kItemLine, 0, 0, 1000, 0), 4, 0, 100); },
         {-50, -50, 1050, 50}},
        {"triangle", [] { return MakeItem(kItemTriangle, 0, 0, 1000, 0, 0, 500); }, {0, 0, 1000, 500}},
        {"rectangle turned a quarter",
         [] { return With(MakeItem(kItemRectangle, 0, 0, 1000, 500), 4, 0, 0, 90000); },
         {-500, 0, 0, 1000}},
        {"rectangle turned 45 degrees",
         [] { return With(MakeItem(kItemRectangle, 0, 0, 1000, 1000), 4, 0, 0, 45000); },
         {-708, 0, 708, 1415}},
        {"rectangle of negative size",
         [] { return MakeItem(kItemRectangle, 0, 0, -1000, -500); },
         {-1000, -500, 0, 0}},
        {"circle with width",
         [] { return With(MakeItem(kItemCircle, 100, 100, 50), 4, 0, 20); },
         {40, 40, 160, 160}},
        {"arc: P3 is the sweep",
         [] { return MakeItem(kItemArc, 0, 0, 1000, 45000, 90000); },
         {-708, 707, 708, 1000}},
        {"arc across zero degrees",
         [] { return MakeItem(kItemArc, 0, 0, 1000, 315000, 90000); },
         {707, -708, 1000, 708}},
        {"arc of negative sweep",
         [] { return MakeItem(kItemArc, 0, 0, 1000, 90000, -180000); },
         {0, -1000, 1000, 1000}},
        {"arc of sweep 0 is a full turn",
         [] { return MakeItem(kItemArc, 0, 0, 1000, 12345, 0); },
         {-1000, -1000, 1000, 1000}},
        {"text cells", [] { return MakeText(0, 0, 0, 100, 200, "AB"); }, {0, 0, 1200, 1200}},
        {"text turned about its corner",
         [] { return MakeText(0, 0, 90000, 100, 200, "AB"); },
         {-1200, 0, 0, 1200}},
        {"solder-side text runs mirrored",
         [] { return With(MakeText(0, 0, 0, 100, 200, "AB"), 112, 0, 0); },
         {-1200, 0, 0, 1200}},
        {"text with line width",
         [] { return With(MakeText(0, 0, 0, 100, 200, "AB"), 4, 0, 20); },
         {-10, -10, 1210, 1210}},
        {"the world's width",
         [] { return With(MakeItem(kItemLine, -220000000, 0, 440000000, 0), 4, 0, 2000); },
         {-220001000, -1000, 220001000, 1000}},
        {"beyond 32 bits saturates",
         [] { return MakeItem(kItemCircle, 2100000000, 0, 100000000); },
         {2000000000, -100000000, std::numeric_limits<std::int32_t>::max(), 100000000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectBox(FrameItems(One(c.Make()), -1, {}, kAllLayers), c.Want);
    }
}

TEST(Geometry, FrameFollowsPlacementMaskAndLayers) {
    // Mirror x, turn, move: (0,0)-(100,0) becomes (1000,0)-(1000,-100).
    ExpectBox(FrameItems(One(MakeItem(kItemLine, 0, 0, 100, 0)), -1, {1000, 0, 90000, 1}, kAllLayers),
              {1000, -100, 1000, 0});

    // A mirrored arc keeps its sweep and reverses its sense: the first quadrant, mirrored and turned a
    // quarter, is the third.
    ExpectBox(FrameItems(One(MakeItem(kItemArc, 0, 0, 1000, 0, 90000)), -1, {0, 0, 90000, 1}, kAllLayers),
              {-1000, -1000, 0, 0});
    ExpectBox(FrameItems(One(MakeItem(kItemArc, 0, 0, 1000, 0, 90000)), -1, {0, 0, 0, 1}, kAllLayers),
              {-1000, 0, 0, 1000});

    ObjArray<Item> items;
    items.Elements.push_back(MakeItem(kItemLine, 0, 0, 10, 0));
    auto named = MakeItem(kItemLine, 500, 500, 10, 0);
    named->Status = kItemNameText;
    items.Elements.push_back(std::move(named));
    items.Elements.push_back(With(MakeItem(kItemLine, -900, 0, 10, 0), 97, 0, 0));  // layer 1
    // The named item shares no bit with mask 1 and is left out; the third line, from -900 to -890,
    // sets the left edge until the next call hides its layer.
    ExpectBox(FrameItems(items, 1, {}, kAllLayers), {-900, 0, 10, 0});
    ExpectBox(FrameItems(items, 1, {}, ~2u), {0, 0, 10, 0});
    ExpectBox(FrameItems(items, -1, {}, ~2u), {0, 0, 510, 500});
    // With nothing to frame the answer is no value, not a box of zeros.
    EXPECT_FALSE(FrameItems(items, 0x40, {}, kAllLayers).has_value());
}

TEST(Geometry, PadsFrameAndHitByTheirTurnedPadstacks) {
    auto package = test::MakePackage();
    const PadStack& stack = *package->PadStacks.Elements.at(1);
    // The thermal relief ring is left out.
    ExpectBox(FramePadStack(stack, -1, {}, kAllLayers), {-500, -200, 500, 200});
    ExpectBox(FramePadStack(stack, -1, {100, 0, 90000, 0}, kAllLayers), {-100, -500, 300, 500});

    package->Entries.Elements.push_back(test::MakePad(10000, 0, 90000));
    // The turned pad covers 9800 to 10200 across and -500 to 500 up, so 10150,450 is in it;
    // unturned it would reach only 200 up.
    EXPECT_EQ(CoverEntries(*package, 1, 10150, 450, 0, kAllLayers), 1);   // inside the turned frame
    EXPECT_EQ(CoverEntries(*package, 1, 10300, 0, 0, kAllLayers), 0);     // inside only if unturned
    EXPECT_EQ(CoverEntries(*package, 1, 10000, 3000, 0, kAllLayers), 0);  // only the relief ring
    EXPECT_EQ(CoverEntries(*package, 1, 10000, 0, 0, ~1u), 1);            // its position still counts
    EXPECT_EQ(CoverEntries(*package, 1, 10150, 450, 0, ~1u), 0);          // hidden layer: no frame
    EXPECT_EQ(CoverEntries(*package, 2, 10000, 0, 0, kAllLayers), 0);

    // Entries frame by their exact positions, placed.
    package->Entries.Elements.push_back(test::MakePad(-300, 700, 0, 99));
    // The pad shapes add nothing here: the right edge is 10000, not the 10200 that the turned pad
    // reaches.
    ExpectBox(FrameEntries(*package, -1, {}), {-300, 0, 10000, 700});
    ExpectBox(FrameEntries(*package, -1, {0, 0, 0, 1}), {-10000, 0, 300, 700});
    EXPECT_FALSE(FrameEntries(*package, 0x40, {}).has_value());
}

TEST(Geometry, PinsAreHitWithinTheAperture) {
    Symbol symbol;
    auto pin = std::make_unique<Entry>();
    pin->X = 1000;
    symbol.Entries.Elements.push_back(std::move(pin));
    // The symbol has no pad stacks, so only the pin's position can be hit: 30 off both ways is
    // about 42 away and within 50, while 60 is not.
    EXPECT_EQ(CoverEntries(symbol, 1, 1030, 30, 50, kAllLayers), 1);
    EXPECT_EQ(CoverEntries(symbol, 1, 1060, 0, 50, kAllLayers), 0);
}

struct HitCase {
    const char* Name;
    std::unique_ptr<Item> (*Make)();
    std::int32_t X, Y, Aperture;
    bool Hit;
};

// A line is hit within half its width plus the aperture, 50 + 20 = 70 here, so 60 off hits and 80
// misses. Flag 16 fills a shape; without it the inside is a miss. The turned 1000 by 100 rectangle
// covers -100 to 0 across and 0 to 1000 up, so -50,900 is in it. The arc spot 174,985 lies at
// about 80 degrees, within the sweep from 45 to 90.
TEST(Geometry, HitsOutlinesFillsAndTexts) {
    const HitCase cases[] = {
        {"line within aperture and half width",
         [] { return With(MakeItem(kItemLine, 0, 0, 1000, 0), 4, 0, 100); }, 500, 60, 20, true},
        {"line beyond them", [] { return With(MakeItem(kItemLine, 0, 0, 1000, 0), 4, 0, 100); }, 500, 80, 20,
         false},
        {"line past its end", [] { return MakeItem(kItemLine, 0, 0, 1000, 0); }, 1100, 0, 50, false},
        {"outline rectangle inside", [] { return MakeItem(kItemRectangle, 0, 0, 1000, 1000); }, 500, 500, 10,
         false},
        {"outline rectangle edge", [] { return MakeItem(kItemRectangle, 0, 0, 1000, 1000); }, 1005, 500, 10,
         true},
        {"filled rectangle inside", [] { return With(MakeItem(kItemRectangle, 0, 0, 1000, 1000), 4, 16, 0); },
         500, 500, 0, true},
        {"turned rectangle", [] { return With(MakeItem(kItemRectangle, 0, 0, 1000, 100), 4, 16, 0, 90000); },
         -50, 900, 0, true},
        {"turned rectangle, unturned spot",
         [] { return With(MakeItem(kItemRectangle, 0, 0, 1000, 100), 4, 16, 0, 90000); }, 900, 50, 0, false},
        {"filled triangle", [] { return With(MakeItem(kItemTriangle, 0, 0, 1000, 0, 0, 1000), 4, 16, 0); },
         200, 200, 0, true},
        {"outline circle centre", [] { return MakeItem(kItemCircle, 0, 0, 1000); }, 0, 0, 10, false},
        {"outline circle rim", [] { return MakeItem(kItemCircle, 0, 0, 1000); }, 0, 1008, 10, true},
        {"filled circle centre", [] { return With(MakeItem(kItemCircle, 0, 0, 1000), 4, 16, 0); }, 0, 0, 0,
         true},
        {"arc within its sweep", [] { return MakeItem(kItemArc, 0, 0, 1000, 45000, 45000); }, 174, 985, 10,
         true},
        {"arc outside its sweep", [] { return MakeItem(kItemArc, 0, 0, 1000, 45000, 45000); }, -1000, 0, 10,
         false},
        {"arc inside is a miss", [] { return MakeItem(kItemArc, 0, 0, 1000, 45000, 45000); }, 300, 500, 10,
         false},
        {"text inside its cells", [] { return MakeText(0, 0, 0, 100, 200, "AB"); }, 600, 600, 0, true},
        {"text beyond its cells", [] { return MakeText(0, 0, 0, 100, 200, "AB"); }, 1300, 600, 50, false},
        {"turned text", [] { return MakeText(0, 0, 90000, 100, 200, "AB"); }, -600, 1100, 0, true},
        {"solder-side text", [] { return With(MakeText(0, 0, 0, 100, 200, "AB"), 112, 0, 0); }, -600, 600, 0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CoverItems(One(c.Make()), 1, c.X, c.Y, c.Aperture, kAllLayers), c.Hit ? 1 : 0);
    }
}

TEST(Geometry, PickingSkipsStatusZeroAndHiddenLayersAndStartsAtStart) {
    ObjArray<Item> items;
    auto relief = MakeItem(kItemCircle, 0, 0, 100);
    relief->Status = 0;
    items.Elements.push_back(std::move(relief));
    items.Elements.push_back(With(MakeItem(kItemCircle, 0, 0, 100), 98, 0, 0));  // layer 2
    items.Elements.push_back(MakeItem(kItemCircle, 0, 0, 100));
    items.Elements.push_back(MakeItem(kItemCircle, 0, 0, 100));
    // The spot is on the rim of all four circles, and the first one allowed wins: status 0 rules
    // out item 1, and hiding layer 2 then rules out item 2.
    EXPECT_EQ(CoverItems(items, 1, 100, 0, 5, kAllLayers), 2);
    EXPECT_EQ(CoverItems(items, 1, 100, 0, 5, ~4u), 3);
    EXPECT_EQ(CoverItems(items, 4, 100, 0, 5, ~4u), 4);
    // A start past the last item finds nothing, while a start below 1 counts as the first.
    EXPECT_EQ(CoverItems(items, 5, 100, 0, 5, ~4u), 0);
    EXPECT_EQ(CoverItems(items, -7, 100, 0, 5, kAllLayers), 2);
}

TEST(Geometry, AnglesSizesAndRectangles) {
    EXPECT_EQ(AngleAdj(-1), 359999);
    EXPECT_EQ(AngleAdj(360000), 0);
    EXPECT_EQ(AngleAdj(720001), 1);
    const std::int32_t extreme = AngleAdj(std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(extreme >= 0 && extreme < 360000);

    // An arc from 10 degrees back by 20 is the same as one from 350 forward by 20, so the start
    // moves to the other end.
    std::int32_t start = 10000, sweep = -20000;
    ArcNormalize(start, sweep);
    EXPECT_EQ(start, 350000);
    EXPECT_EQ(sweep, 20000);
    // This sweep has no positive counterpart in 32 bits, so the result is held at the largest
    // value.
    start = 0, sweep = std::numeric_limits<std::int32_t>::min();
    ArcNormalize(start, sweep);
    EXPECT_EQ(sweep, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(start >= 0 && start < 360000);

    const TextExtentRec size = TextSize(100, 200, 3);
    EXPECT_EQ(size.Width, 1800);
    EXPECT_EQ(size.Height, 1200);
    EXPECT_EQ(TextSize(1 << 30, 1 << 30, 1000).Width, std::numeric_limits<std::int32_t>::max());

    // Signed extents, edges included, grown by the tolerance.
    EXPECT_TRUE(CoverRectangle(60, 60, 0, 100, 100, -50, -50));
    // The extents run back from 100 to 50; a tolerance of 10 lets in 40 but not 39.
    EXPECT_TRUE(CoverRectangle(40, 60, 10, 100, 100, -50, -50));
    EXPECT_FALSE(CoverRectangle(39, 60, 10, 100, 100, -50, -50));
    // The far edge lies at 4147483000, beyond 32 bits, and must not wrap round to a negative
    // number.
    EXPECT_TRUE(CoverRectangle(2147483647, 0, 0, 2147483000, 0, 2000000000, 0));
}

}  // namespace
}  // namespace kernel::impl
