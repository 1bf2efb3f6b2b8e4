/*
 * Checks the extents and hit tests of symbol entries and items, with and without a component
 * location. Extents go into a box that the caller owns, and picks return the index of the object
 * hit, or 0. The drawing calls at the end just have to return without a context.
 */
#include "kernel_fixture.h"

namespace kernel::testing {
namespace {

using DrawFaceTest = KernelTest;

// Framing and picking find the right objects and honour the locations that apply to them.
TEST_F(DrawFaceTest, FramesAndPicksReachTheObjectsAndTheirLocation) {
    const SymbolId id = S_CreateSymbol(0, "SYM");
    ExtentRec box{1, 2, 3, 4};
    EXPECT_EQ(S_FrameSymbolEntries(id, -1, box), 0);
    EXPECT_EQ(S_FrameSymbolItems(id, -1, box), 0);
    EXPECT_EQ(box.Xmin, 1) << "left alone when nothing matched";

    S_InsertEntry(id, 0, -1000, 500);
    S_InsertEntry(id, 0, 3000, -200);
    ASSERT_TRUE(S_FrameSymbolEntries(id, -1, box));
    EXPECT_EQ(box.Xmin, -1000);
    EXPECT_EQ(box.Ymax, 500);
    S_SetCompLocation(10000, 20000, 0, 0);
    ASSERT_TRUE(S_FrameSymbolEntries(id, -1, box));
    // The location is added to the symbol's own extent: 10000 - 1000 = 9000, and below 20000 - 200
    // = 19800.
    EXPECT_EQ(box.Xmin, 9000);
    EXPECT_EQ(box.Ymin, 19800);
    // The location stays in force for later calls, and the frame of the circle below expects plain
    // coordinates.
    S_SetCompLocation(0, 0, 0, 0);

    const Array entries = S_SymbolEntryArray(id);
    EXPECT_EQ(OA_Cover(entries, 1, 3000, -200, 10), 2);
    EXPECT_EQ(OA_Cover(entries, 1, 0, 0, 10), 0);

    ItemRec circle;
    circle.Type = kItemCircle;
    circle.Stat = 1;
    circle.Layer = 96;
    circle.P1 = 1000;
    circle.Flags = kStyleFilled;
    OA_Add(S_SymbolItemArray(id), I_MakeItem(circle));
    // The centre is 1000 away from the edge and the range is 1, so it is the fill that gets hit.
    EXPECT_EQ(OA_Cover(S_SymbolItemArray(id), 1, 0, 0, 1), 1);
    EXPECT_EQ(OA_Cover(S_SymbolItemArray(id), 2, 0, 0, 1), 0);
    ASSERT_TRUE(S_FrameSymbolItems(id, -1, box));
    EXPECT_EQ(box.Xmax, 1000);

    // A point on the corner counts as inside, and one unit further does not.
    EXPECT_EQ(DB_CoverRectangle(10, 10, 0, 0, 0, 10, 10), 1);
    EXPECT_EQ(DB_CoverRectangle(11, 10, 0, 0, 0, 10, 10), 0);
    // Drawing with no context open does nothing, and harms nothing.
    S_DrawSymbol(id, -1, -1);
    S_DrawItem(id, 1);
    S_DrawEntry(id, 9);
    T_DrawLayoutText(1);
}

}  // namespace
}  // namespace kernel::testing
