#include "editor/wizards/package/explicit_padstack.h"

#include <gtest/gtest.h>

namespace editor::wizards {
namespace {

WizardPadRec Pad(std::initializer_list<WizardLayerShape> slots, std::int32_t separate = 1) {
    WizardPadRec pad;
    pad.LayerRows = 31;
    pad.SeparateSizes = separate;
    std::size_t slot = 0;
    for (const WizardLayerShape& shape : slots) pad.PadLayers[slot++] = shape;
    return pad;
}

TEST(ExplicitPadstack, ShapesOfTheLayers) {
    const ExplicitPadstack built = DescribeExplicitPadstack(
        Pad({{"LINE", 60, 60}, {"LINE", 40, 100}, {" round ", 51, 51}, {"", 30, 20}, {"ROUND", 0, 10}}));
    ASSERT_EQ(built.Items.size(), 4u);  // the slot of size 0 has no pad
    const kernel::ItemRec& square = built.Items[0];
    EXPECT_EQ(square.Type, kernel::kItemLine);
    EXPECT_EQ(square.P1, 2);
    EXPECT_EQ(square.X, -1);
    EXPECT_EQ(square.Width, 60);
    EXPECT_EQ(square.Layer, 0x61);
    const kernel::ItemRec& tall = built.Items[1];
    EXPECT_EQ(tall.P1, 60);
    EXPECT_EQ(tall.Width, 40);
    EXPECT_EQ(tall.X, -30);
    EXPECT_EQ(built.Items[2].Type, kernel::kItemCircle);
    EXPECT_EQ(built.Items[2].P1, 26);  // 25.5 to the even neighbour
    // Each layer is a pad of its own shape: nothing of the line before makes it a ring.
    EXPECT_EQ(built.Items[2].Flags, 0x10);
    EXPECT_EQ(built.Items[2].Width, 0);
    const kernel::ItemRec& box = built.Items[3];
    EXPECT_EQ(box.Type, kernel::kItemRectangle);
    EXPECT_EQ(std::make_pair(box.X, box.Y), std::make_pair(-15, -10));
    // A rectangle after a line is still a filled pad, not an outline of the line's width.
    EXPECT_EQ(box.Flags, 0x10);
    EXPECT_EQ(box.Width, 0);
    EXPECT_EQ(box.Layer, 0x64);
}

TEST(ExplicitPadstack, OneSizeServesBothWaysWithoutSeparateSizes) {
    const ExplicitPadstack built = DescribeExplicitPadstack(Pad({{"RECT", 30, 0}}, 0));
    ASSERT_EQ(built.Items.size(), 1u);
    EXPECT_EQ(built.Items[0].P2, 30);
}

TEST(ExplicitPadstack, HrfArcsRoundTheInnerPads) {
    WizardPadRec pad = Pad({{"ROUND", 80, 80}, {"RECT", 100, 60}, {"RECT", 100, 60}});
    pad.HrfItems = 1;
    pad.PadAirgap = 20;
    const ExplicitPadstack built = DescribeExplicitPadstack(pad);
    ASSERT_EQ(built.Items.size(), 7u);
    // size 60, r = 40, sweep = 90 - 35 * 180 / (40 pi) = 39.866
    for (std::size_t i = 3; i < 7; ++i) {
        EXPECT_EQ(built.Items[i].Type, kernel::kItemArc);
        EXPECT_EQ(built.Items[i].P1, 40);
        EXPECT_EQ(built.Items[i].P3, 39866);
        EXPECT_EQ(built.Items[i].Width, 20);
        EXPECT_EQ(built.Items[i].Layer, kHrfLayerByte);
    }
    EXPECT_EQ(built.Items[3].P2, 340067);
    EXPECT_EQ(built.Items[4].P2, 70067);

    WizardPadRec outerOnly = Pad({{"ROUND", 80, 80}});
    outerOnly.PadLayers[29] = {"ROUND", 80, 80};
    outerOnly.HrfItems = 1;
    EXPECT_EQ(DescribeExplicitPadstack(outerOnly).Items.size(), 2u);
}

}  // namespace
}  // namespace editor::wizards
