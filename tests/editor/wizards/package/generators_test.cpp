// Pad positions worked out by hand from the parameters, and checked against well-known parts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "editor/wizards/package/grid_pad_names.h"
#include "editor/wizards/package/package_checks.h"
#include "editor/wizards/package/pad_sides.h"
#include "wizard_fixture.h"

namespace editor::wizards {
namespace {

using testing::Generate;
using testing::kInch;
using testing::kTenth;
using testing::kTwentieth;

// A pad number, counted from 1, and the place it must have.
struct Pos {
    std::int32_t Pad, X, Y;
};

// Checks only the pads listed, so a test can name the corners and turning points of a layout. Pad
// n is at index n - 1. The size check comes first because a short layout would otherwise be read
// past its end; its failure leaves this helper, not the calling test.
void ExpectPads(const PackageLayout& layout, std::initializer_list<Pos> expected) {
    for (const Pos& pos : expected) {
        ASSERT_LE(static_cast<std::size_t>(pos.Pad), layout.Pads.size());
        const PlacedPad& pad = layout.Pads[static_cast<std::size_t>(pos.Pad - 1)];
        EXPECT_EQ(std::make_pair(pad.X, pad.Y), std::make_pair(pos.X, pos.Y)) << "pad " << pos.Pad;
    }
}

// A set drops duplicates, so its size matches the pad count only when no two pads share a place.
// This covers the pads that a list of chosen positions leaves out.
void ExpectDistinctPlaces(const PackageLayout& layout) {
    std::set<std::pair<std::int32_t, std::int32_t>> places;
    for (const PlacedPad& pad : layout.Pads) places.insert({pad.X, pad.Y});
    EXPECT_EQ(places.size(), layout.Pads.size());
}

// The pitches p and q do not mean the same direction for every type: in the column layouts p steps
// down the pads, while in a horizontal connector row q is the step.
PackageParams Params(std::int32_t type, std::int32_t n, std::int32_t p, std::int32_t q) {
    PackageParams params;
    params.PackageType = type;
    params.PinCount = n;
    params.PadPitch = p;
    params.RowPitch = q;
    return params;
}

TEST(Generators, Dip14OnTheTenthInchGridWithRowsThreeTenthsApart) {
    PackageParams params = Params(kDip, 14, kTenth, 3 * kTenth);
    params.OutlineLength = 7 * kTenth;
    params.OutlineWidth = 25 * kInch / 100;
    const auto [layout, pads] = Generate(params);
    const std::int32_t p = kTenth, q = 3 * kTenth;
    // The origin is pad 8, not pad 1. Pads 8 to 14 go down the left column, and 1 to 7 go up the
    // right one, so pad 1 is at the bottom right.
    ExpectPads(layout, {{8, 0, 0}, {14, 0, -6 * p}, {1, q, -6 * p}, {7, q, 0}, {2, q, -5 * p}});
    // The reference text goes to pad 1, wherever that lies.
    EXPECT_EQ(layout.ReferenceText.X, q);
    EXPECT_EQ(layout.ReferenceText.Y, -6 * p);
    ASSERT_EQ(layout.Items.size(), 1u);
    const kernel::ItemRec& box = layout.Items[0];
    EXPECT_EQ(box.Type, kernel::kItemRectangle);
    // (0.3 - 0.25) / 2 puts the left edge 0.025 inch inside the left column.
    EXPECT_EQ(box.X, (q - params.OutlineWidth) / 2);  // the body centred between the rows
    // The body is 7p long and the pads span 6p, so it stands out by p / 2 at each end. P2 is
    // negative: the box runs down from p / 2 to -6.5p.
    EXPECT_EQ(box.Y, (7 * p - 6 * p) / 2);
    EXPECT_EQ(box.P1, params.OutlineWidth);
    EXPECT_EQ(box.P2, -7 * p);
    EXPECT_EQ(box.Layer, kOutlineLayerByte);
}

TEST(Generators, Sip9IsOneColumnOnTheTenthInchGrid) {
    const auto [layout, pads] = Generate(Params(kSip, 9, kTenth, 0));
    ExpectPads(layout, {{1, 0, 0}, {2, 0, -kTenth}, {9, 0, -8 * kTenth}});
    EXPECT_TRUE(layout.Items.empty());  // no outline without length and width
}

TEST(Generators, PlccOfEightWithItsCornerMarks) {
    PackageParams params = Params(kPlcc, 8, kTwentieth, kTwentieth);
    params.CornerSpacing = kTenth;
    // One slot more than there are pads, since pad n uses slot n.
    PadTable table(9);
    // The sides must be in the table before the layout is generated from it.
    AssignPlccSides(params, table);
    const auto [layout, pads] = Generate(params, table);
    const std::int32_t u = kTwentieth;  // 0.05 inch
    // Two pads a side, counterclockwise: down the left, rightwards along the bottom, up the right,
    // leftwards along the top. Each corner steps by the corner spacing of 2u both ways, as from
    // pad 2 at (0, -u) to pad 3 at (2u, -3u).
    ExpectPads(layout, {{1, 0, 0},
                        {2, 0, -u},
                        {3, 2 * u, -3 * u},
                        {4, 3 * u, -3 * u},
                        {5, 5 * u, -u},
                        {6, 5 * u, 0},
                        {7, 3 * u, 2 * u},
                        {8, 2 * u, 2 * u}});
    // Pad 3 is the first of the bottom row, turned by 90 degrees; the layout counts in thousandths
    // of a degree.
    EXPECT_EQ(layout.Pads[2].Rotation, 90000);
    EXPECT_EQ(layout.Pads[0].Rotation, 0);
    ASSERT_EQ(layout.Items.size(), 8u);
    // Two marks start at each corner, in the order top right, top left, bottom left, bottom right.
    const std::pair<std::int32_t, std::int32_t> corners[] = {{5 * u, 2 * u},  {5 * u, 2 * u}, {0, 2 * u},
                                                             {0, 2 * u},      {0, -3 * u},    {0, -3 * u},
                                                             {5 * u, -3 * u}, {5 * u, -3 * u}};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(std::make_pair(layout.Items[i].X, layout.Items[i].Y), corners[i]) << i;
        // The sum gives the length of a mark without fixing its direction or sign.
        EXPECT_EQ(std::abs(layout.Items[i].P1) + std::abs(layout.Items[i].P2), u) << i;
        EXPECT_EQ(layout.Items[i].Gap, kCornerMarkAirgap);
    }
}

TEST(Generators, Plcc44HasElevenPadsASideOnTheTwentiethInch) {
    // 44 / 4 = 11, so the sides change after pads 11, 22 and 33.
    PackageParams params = Params(kPlcc, 44, kTwentieth, kTwentieth);
    params.CornerSpacing = kTenth;
    const auto [layout, pads] = Generate(params);
    const std::int32_t u = kTwentieth;
    // Rows 10u + 2e apart: 0.7 inch between the column centres, the bottom row 0.6 inch below pad 1.
    ExpectPads(layout, {{1, 0, 0},
                        {11, 0, -10 * u},
                        {12, 2 * u, -12 * u},
                        {22, 12 * u, -12 * u},
                        {23, 14 * u, -10 * u},
                        {33, 14 * u, 0},
                        {34, 12 * u, 2 * u},
                        {44, 2 * u, 2 * u}});
    ExpectDistinctPlaces(layout);
}

TEST(Generators, FingerConnectorsAndOddHalves) {
    PackageParams params = Params(kFingerConnector, 3, 7, 10);
    params.Orientation = kHorizontal;
    params.CornerSpacing = 5;
    // k = 0.75: the row starts at (R(5), R(-(-0.25 * 7 + 5))) = (5, R(-3.25)) = (5, -3)
    ExpectPads(Generate(params).Layout, {{1, 5, -3}, {2, 15, -3}, {3, 25, -3}});
    // Upright, the connector starts at the origin and steps by the pad pitch: pad 3 is at -2 * 7 =
    // -14.
    params.Orientation = kVertical;
    ExpectPads(Generate(params).Layout, {{1, 0, 0}, {3, 0, -14}});
}

TEST(Generators, Db25TwoRowsHalfAPitchApart) {
    // The usual D-sub spacing: 0.109 inch along a row, 0.112 inch between the rows.
    const std::int32_t q = 276860, p = 284480;
    // Along a horizontal row the step is the row pitch q; the pad pitch p is the distance between
    // the rows.
    PackageParams params = Params(kDConnector, 25, p, q);
    const auto [layout, pads] = Generate(params);
    // Thirteen pads in the first row and twelve in the second, which starts half a step in, at q /
    // 2.
    ExpectPads(layout, {{1, 0, 0}, {13, 12 * q, 0}, {14, q / 2, p}, {25, q / 2 + 11 * q, p}});
    EXPECT_TRUE(layout.Items.empty());
    // Turned upright, the pitches change roles: pad 13 is at -12 * 7 = -84, and pad 25 is 11 * 7 =
    // 77 below pad 14.
    params.Orientation = kVertical;
    params.PadPitch = 7;
    // The second column starts at -R(3.5) = -4.
    ExpectPads(Generate(params).Layout, {{13, 0, -84}, {14, q, -4}, {25, q, -4 - 77}});
}

TEST(Generators, TwoRowHeaderAlternatesOddAndEvenPads) {
    PackageParams params = Params(kDilConnector, 10, kTenth, kTenth);
    params.Orientation = kVertical;
    // Each pair shares a row, the odd pad on the left: pad 10 is in the fifth pair, four pitches
    // down.
    ExpectPads(Generate(params).Layout,
               {{1, 0, 0}, {2, kTenth, 0}, {3, 0, -kTenth}, {10, kTenth, -4 * kTenth}});
    params.Orientation = kHorizontal;
    // Lying down, the pairs follow each other to the right, with the even pad above the odd one.
    ExpectPads(Generate(params).Layout,
               {{1, 0, 0}, {2, 0, kTenth}, {3, kTenth, 0}, {10, 4 * kTenth, kTenth}});
}

TEST(Generators, ToLeadsOnTheirCircle) {
    PackageParams params;
    params.PackageType = kToSeries;
    params.PinCount = 3;
    // Pad n stands at (n - 1) * 120 degrees, counterclockwise from the positive x axis, so pad 2
    // has x = 100000 * cos 120 = -50000.
    params.PadAngleStep = 120;
    params.PadCircleRadius = 100000;
    params.CaseDiameter = 7;
    const auto [layout, pads] = Generate(params);
    // r * sqrt(3) / 2 = 86602.54
    ExpectPads(layout, {{1, 100000, 0}, {2, -50000, 86603}, {3, -50000, -86603}});
    ASSERT_EQ(layout.Items.size(), 1u);
    EXPECT_EQ(layout.Items[0].Type, kernel::kItemCircle);
    EXPECT_EQ(layout.Items[0].P1, 4);  // 3.5 to the even neighbour
    EXPECT_EQ(layout.ReferenceText.X, 100000);
    params.PinCount = 4;
    params.PadAngleStep = 90;
    // On the axes the sine and cosine must round to exact zeros and full radii.
    ExpectPads(Generate(params).Layout, {{2, 0, 100000}, {3, -100000, 0}, {4, 0, -100000}});
}

TEST(Generators, GridArrayOfSixBySix) {
    // Rows are 3 apart and columns 5, unequal so that swapped axes would show.
    PackageParams params = Params(kPinGridArray, 36, 3, 5);
    params.BottomRowPins = 6;
    params.OutlineLength = 40;
    params.OutlineWidth = 40;
    const auto [layout, pads] = Generate(params);
    const std::int32_t p = 3, q = 5;
    // The numbers wind inwards counterclockwise from the bottom left: 1 to 20 fill the outer ring,
    // 21 to 32 the next, 33 to 36 the middle. Pads 20, 21, 32 and 33 pin down where one ring
    // passes to the next.
    ExpectPads(layout, {{1, 0, 0},
                        {6, 5 * q, 0},
                        {7, 5 * q, p},
                        {11, 5 * q, 5 * p},
                        {16, 0, 5 * p},
                        {20, 0, p},
                        {21, q, p},
                        {25, 4 * q, 2 * p},
                        {29, 2 * q, 4 * p},
                        {30, q, 4 * p},
                        {32, q, 2 * p},
                        {33, 2 * q, 2 * p},
                        {34, 3 * q, 2 * p},
                        {35, 3 * q, 3 * p},
                        {36, 2 * q, 3 * p}});
    ExpectDistinctPlaces(layout);
    // Names follow the place, not the pad number: the letter is the row from the bottom and the
    // figure the column. Row 3 and column 2, counted from 0, give D3.
    ASSERT_EQ(layout.PadNames.size(), 36u);
    EXPECT_EQ(layout.PadNames[0], "A1");   // pad 1
    EXPECT_EQ(layout.PadNames[10], "F6");  // pad 11, the far corner
    EXPECT_EQ(layout.PadNames[15], "F1");  // pad 16
    EXPECT_EQ(layout.PadNames[35], "D3");  // pad 36 at (2q, 3p)
    ASSERT_EQ(layout.Items.size(), 1u);
    // Centred on the grid: -((40 - 25) / 2) = -7.5 -> -8 and -((40 - 15) / 2) = -12.5 -> -12.
    EXPECT_EQ(layout.Items[0].X, -8);
    EXPECT_EQ(layout.Items[0].Y, -12);
    // Positive here: this box runs upwards from its lower edge, unlike that of the DIP.
    EXPECT_EQ(layout.Items[0].P2, 40);
}

TEST(Generators, GridArrayPartlyAndCompletelyFilled) {
    PackageParams params = Params(kPinGridArray, 25, 1, 1);
    params.BottomRowPins = 6;
    // The outer ring takes 20 pads, the inner bottom row 21 to 24, and pad 25 turns the corner
    // upwards.
    ExpectPads(Generate(params).Layout, {{21, 1, 1}, {24, 4, 1}, {25, 4, 2}});
    // Five by five has an outer ring of 16, so pad 17 already begins the inner one.
    params.BottomRowPins = 5;
    params.PinCount = 20;
    ExpectPads(Generate(params).Layout,
               {{5, 4, 0}, {9, 4, 4}, {13, 0, 4}, {16, 0, 1}, {17, 1, 1}, {19, 3, 1}, {20, 3, 2}});
    params.PinCount = 25;
    const PackageLayout full = Generate(params).Layout;
    // The inner ring ends with pad 24, and the last pad is the centre.
    ExpectPads(full, {{24, 1, 2}, {25, 2, 2}});
    ExpectDistinctPlaces(full);
}

TEST(Generators, GridRowsSkipLettersThatReadLikeOthers) {
    // Rows count from 0. Passing over I, O, Q, S, Z and one letter between T and Y leaves 20, so
    // row 20 begins the double letters at AA, row 39 = 20 + 19 is AY and row 40 starts again at
    // BA.
    const struct {
        std::int32_t Row;
        const char* Letters;
    } rows[] = {{7, "H"},  {8, "J"},  {12, "N"},  {13, "P"},  {14, "R"},
                {15, "T"}, {19, "Y"}, {20, "AA"}, {39, "AY"}, {40, "BA"}};
    for (const auto& r : rows) EXPECT_EQ(GridRowLetters(r.Row), r.Letters) << r.Row;
    EXPECT_TRUE(Generate(Params(kDip, 8, 10, 10)).Layout.PadNames.empty());
}

TEST(Generators, ZigzagStripsInterlock) {
    const std::int32_t h = kTwentieth;  // half of the 0.1 inch pitch
    const auto [layout, pads] = Generate(Params(kZigzagGridArray, 20, kTenth, kTenth));
    // Four strips of five pads go round counterclockwise: 1 to 5 along the bottom, 6 to 10 up the
    // right, 11 to 15 leftwards on top, 16 to 20 down the left. The pads of a strip change between
    // two lines a pitch apart.
    ExpectPads(layout, {{1, 0, 0},
                        {2, 0, 2 * h},
                        {5, 4 * h, 0},
                        {6, 5 * h, 2 * h},
                        {7, 3 * h, 2 * h},
                        {10, 5 * h, 6 * h},
                        {11, 3 * h, 7 * h},
                        {12, 3 * h, 5 * h},
                        {15, -h, 7 * h},
                        {16, -2 * h, 5 * h},
                        {17, 0, 5 * h},
                        {20, -2 * h, h}});
    ExpectDistinctPlaces(layout);
    // An odd pitch puts half pitches between whole units, and halves go to the even neighbour; the
    // y of pad 11 is likewise 7 * 1.5 = 10.5, giving 10.
    PackageParams odd = Params(kZigzagGridArray, 20, 3, 3);
    // X2 = R(2.5 * 3) = R(7.5) = 8, X3 = R(1.5 * 3) = R(4.5) = 4
    ExpectPads(Generate(odd).Layout, {{6, 8, 3}, {11, 4, 10}});
}

TEST(Generators, RotationsAreNormalisedAndKept) {
    PadTable table(5);
    table[3].PadRotation = 270;
    table[4].PadRotation = 180;
    const auto [layout, pads] = Generate(Params(kSip, 4, 10, 0), table);
    // The table itself is changed: 270 comes back as -90, the same direction, while 180 keeps its
    // sign.
    EXPECT_EQ(pads[3].PadRotation, -90);
    EXPECT_EQ(layout.Pads[2].Rotation, -90000);
    EXPECT_EQ(layout.Pads[3].Rotation, 180000);
}

TEST(Generators, LeftoverDimensionsGiveAnOutlineAtTheCornerLeftBefore) {
    // Length and width typed for another type earlier in the run still hold; a type without
    // an outline corner of its own takes the one an earlier pass left.
    for (const std::int32_t type : {kPlcc, kFingerConnector, kToSeries}) {
        SCOPED_TRACE(type);
        PackageParams params = Params(type, type == kPlcc ? 8 : 9, 10, 10);
        // Nine leads at 40 degrees close the circle exactly.
        params.PadAngleStep = 40;
        params.PadCircleRadius = 10;
        params.OutlineLength = 100;
        params.OutlineWidth = 60;
        PadTable pads(10);
        // The corner an earlier pass is taken to have left; no type in this loop replaces it, so
        // the box must start there.
        OutlineOffsets offsets{-7, 9};
        const GenerationResult result = LayOutPackage(params, pads, {}, offsets);
        ASSERT_TRUE(result.Layout);
        std::vector<kernel::ItemRec> boxes;
        for (const kernel::ItemRec& item : result.Layout->Items)
            if (item.Type == kernel::kItemRectangle) boxes.push_back(item);
        // Stops here when there is no box, before the first one is read.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(std::make_pair(boxes[0].X, boxes[0].Y), std::make_pair(-7, 9));
        // The width runs to the right and the length downwards, hence the minus.
        EXPECT_EQ(std::make_pair(boxes[0].P1, boxes[0].P2), std::make_pair(60, -100));
        EXPECT_EQ(boxes[0].Layer, kOutlineLayerByte);
        if (type == kPlcc) {
            EXPECT_EQ(result.Layout->Items.size(), 9u);  // and the eight corner marks
        }

        params.OutlineWidth = 0;  // one dimension alone draws nothing
        for (const kernel::ItemRec& item : Generate(params).Layout.Items)
            EXPECT_NE(item.Type, kernel::kItemRectangle);
    }
}

TEST(Generators, APackageBeyondTheWorldIsRefused) {
    // Pad 600 would lie 599 inches below pad 1.
    PackageParams params = Params(kSip, 600, kInch, 0);  // 599 inches of pads
    PadTable pads(601);
    OutlineOffsets offsets;
    const GenerationResult result = LayOutPackage(params, pads, {}, offsets);
    // A refusal gives no layout at all, only the number of the message to show.
    EXPECT_FALSE(result.Layout);
    EXPECT_EQ(result.Message, kMsgCantCreatePackage);
    params.PinCount = 80;  // 79 inches still fit
    // The table follows the pin count, again with slot 0 extra.
    pads.resize(81);
    EXPECT_TRUE(LayOutPackage(params, pads, {}, offsets).Layout);
}

}  // namespace
}  // namespace editor::wizards
