/*
 * Checks the way from a padstack specification to kernel items: PadItems and HrfArcs on plain
 * numbers, BuildPadstack on a fresh kernel whose item counts are read back. Lengths are integers,
 * 100000 to the millimetre, and angles are thousandths of a degree. Further tests cover the shape
 * that follows on a click and the list of packages.
 */
#include "editor/dialogs/padstack_builder.h"

#include "editor/workspace/kernel_fixture.h"
#include "kernel/objects.h"

namespace editor::dialogs {
namespace {

// Start of an arc of this sweep centred on `centre` degrees. The added full turn keeps a small
// centre from giving a negative start; centre 360 with sweep 48000 gives 336000, centre 90 gives
// 66000.
std::int32_t AdjustedStart(std::int32_t sweep, std::int32_t centre) {
    return (centre * 1000 - sweep / 2 + 360000) % 360000;
}

// The first and last rows are the outer pads, 157480 across; those between are 142240, so a test
// can drop the inner pads by zeroing rows 2 to kPmdRows - 1.
PadstackSpec Pmd(std::int32_t gap) {
    PadstackSpec spec;
    spec.Hole = 88900;
    spec.MakeHrf = true;
    spec.HrfGap = gap;
    spec.Airgap = gap;
    for (int n = 1; n <= kPmdRows; ++n)
        spec.Rows.push_back(
            {"Round", n == 1 || n == kPmdRows ? 157480 : 142240, n == 1 || n == kPmdRows ? 157480 : 142240});
    return spec;
}

TEST(PadstackBuilder, SmdShapes) {
    PadstackSpec spec;
    // The blanks round Rectangle and the lower-case line must still be recognised; the row with a
    // zero size gives no item, hence three items from four rows.
    spec.Rows = {
        {" Rectangle ", 100000, 50000}, {"Line", 50000, 100000}, {"line", 60000, 60000}, {"Round", 0, 5}};
    const auto items = PadItems(spec);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].Type, kernel::kItemRectangle);
    EXPECT_EQ(items[0].X, -50000);
    EXPECT_EQ(items[0].Y, -25000);
    EXPECT_EQ(items[0].Layer, 0x61);
    EXPECT_EQ(items[0].Flags, 0x10);
    EXPECT_EQ(items[1].Type, kernel::kItemLine);
    // The width is the shorter side, 50000, and P1 the remaining 100000 - 50000; the start lies
    // half of P1 before the centre.
    EXPECT_EQ(items[1].P1, 50000);
    EXPECT_EQ(items[1].X, -25000);
    EXPECT_EQ(items[1].Width, 50000);
    // Equal sides leave no length, so the line gets a length of 2 and starts at -1.
    EXPECT_EQ(items[2].P1, 2);
    EXPECT_EQ(items[2].X, -1);
    EXPECT_EQ(items[2].Width, 60000);
}

TEST(PadstackBuilder, HrfArcsAroundTheInnerPads) {
    const auto arcs = HrfArcs({-71120, -71120, 71120, 71120}, 25400);
    ASSERT_EQ(arcs.size(), 4U);
    // The radius, 83820, runs midway through the gap: the pad ends at 71120 and half the gap adds
    // 12700.
    EXPECT_EQ(arcs[0].P1, (25400 + 142240) / 2);
    EXPECT_GT(arcs[0].P3, 48000);
    EXPECT_LT(arcs[0].P3, 49000);
    EXPECT_EQ(arcs[0].Stat, 0);
    EXPECT_EQ(arcs[0].Layer, 191);
    EXPECT_NEAR(arcs[1].P2, AdjustedStart(arcs[1].P3, 90), 1);
    EXPECT_NEAR(arcs[0].P2, AdjustedStart(arcs[0].P3, 360), 1);
    EXPECT_TRUE(HrfArcs({0, 0, 0, 0}, 25400).empty());
    EXPECT_TRUE(HrfArcs({0, 0, 100, 100}, 100000).empty()) << "a gap this wide leaves no sweep";
}

using PadstackBuild = testing::KernelTest;

TEST_F(PadstackBuild, ThroughHoleWithArcsAndSurfaceWithout) {
    const auto package = MakeSymbol("P", 3, {});
    const auto key = BuildPadstack(package, false, Pmd(25400));
    ASSERT_TRUE(key);
    const auto padstack = kernel::OM_Object(kernel::S_SymbolPadStackMap(package), *key);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_PadStackItemArray(padstack)), 34);
    kernel::PadStackRec rec;
    ASSERT_NE(kernel::S_ReadPadStack(padstack, rec), 0);
    EXPECT_EQ(rec.HoleDiameter, 88900);

    auto noInner = Pmd(25400);
    // Row n sits at index n - 1. Without inner pads there are no arcs either, which leaves the two
    // outer pads.
    for (int n = 2; n < kPmdRows; ++n) noInner.Rows[static_cast<std::size_t>(n - 1)].X = 0;
    const auto outer = BuildPadstack(package, false, noInner);
    ASSERT_TRUE(outer);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_PadStackItemArray(
                  kernel::OM_Object(kernel::S_SymbolPadStackMap(package), *outer))),
              2);

    // In its symbol form the items become the work symbol's own.
    const auto work = kernel::S_CreateSymbol(-1, "");
    PadstackSpec smd;
    smd.Rows = {{"Rectangle", 100000, 50000}};
    // With the flag set the single pad goes into the symbol's own item array instead of a padstack
    // map.
    ASSERT_TRUE(BuildPadstack(work, true, smd));
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(work)), 1);
}

}  // namespace
}  // namespace editor::dialogs

namespace editor::dialogs {
namespace {

TEST(PadstackBuilder, ShapeClicks) {
    // Without the flag the shape flips between two values; with it the cycle is Rectangle, Round,
    // Line, and the blanks round Rectangle do no harm.
    EXPECT_EQ(NextShape("Round", false), "Square");
    EXPECT_EQ(NextShape("Square", false), "Round");
    EXPECT_EQ(NextShape(" Round", false), " Round") << "untrimmed text stays";
    EXPECT_EQ(NextShape(" Rectangle ", true), "Round");
    EXPECT_EQ(NextShape("Round", true), "Line");
    EXPECT_EQ(NextShape("Line", true), "Rectangle");
}

}  // namespace
}  // namespace editor::dialogs

#include "editor/dialogs/padstack_choice.h"

namespace editor::dialogs {
namespace {

class PadstackChoiceTest : public testing::KernelTest {};

TEST_F(PadstackChoiceTest, ThePackageListGoesOnPastWorkSymbolsAndLeavesOutTheBackup) {
    MakeSymbol("A", 3, {});
    // The work symbols of the padstack window and the symbol dialogs are packages too.
    for (const kernel::SymbolId work : {-1, -2}) {
        // An explicit id is taken as given, whereas MakeSymbol passes 0 and gets a new one. The
        // mask then gives status 3, so status alone can't keep these symbols off the list.
        ASSERT_EQ(kernel::S_CreateSymbol(work, "WORK"), work);
        kernel::O_Mask(kernel::S_Symbol(work), 3, -1);
    }
    MakeSymbol("@COPY@", 3, {});
    MakeSymbol("B", 3, {});
    MakeSymbol("SCH", 1, {});
    const std::vector<std::string> names = ListPackages();
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[0].substr(0, 1), "A");
    EXPECT_EQ(names[1].substr(0, 1), "B") << "a package after a work symbol is listed";
}

}  // namespace
}  // namespace editor::dialogs
