/*
 * Checks the helpers behind the symbol update: fitting and zooming the view, placing and showing
 * the pinout texts of entries, reading shift fields in inches or millimetres, and listing the pin
 * names of a simulation model. The tests on entries build a symbol in the kernel, open its update
 * set, change it through the helper and read the entry back from the kernel. The view, shift and
 * model tests need no kernel symbol and work on plain values.
 */
#include "viewer/update/symbol_update.h"

#include <gtest/gtest.h>

#include "common/kernel_text.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "viewer/library_fixture.h"

namespace viewer::update {
namespace {

class SymbolUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::EnsureKernel(); }
    void TearDown() override {
        if (kernel::S_Symbol(kSymbol)) kernel::OM_Delete(kernel::DB_SymbMap(), kSymbol);
    }
    // Appends the points in order and names each entry by the number the kernel returns, so the
    // first point is entry 1, named "1". The update set is opened at the end, when all entries
    // exist.
    kernel::SymbolId Make(const std::vector<kernel::PointRec>& entries) {
        const kernel::SymbolId id = kernel::S_CreateSymbol(kSymbol, "S");
        for (const auto& p : entries) {
            const std::int32_t n = kernel::S_InsertEntry(id, -1, p.X, p.Y);
            kernel::S_ChangeEntryAttrib(id, n, std::to_string(n), -1);
        }
        OpenUpdateSet(id);
        return id;
    }
    // Reads the entry anew on each call, so a check after an edit sees the kernel's current
    // values. The returned record is a copy and does not follow later changes.
    static kernel::EntryRec Entry(kernel::SymbolId id, std::int32_t n) {
        kernel::EntryRec rec{};
        EXPECT_TRUE(kernel::S_ReadEntry(id, n, rec));
        return rec;
    }
    static constexpr kernel::SymbolId kSymbol = -11;
};

TEST(SymbolViewFit, FramesScaleAndLimits) {
    struct Case {
        kernel::ExtentRec Frame;
        std::int32_t Zoom, Min, Max;
        kernel::PointRec Centre;
    };
    // The limits are a fifth and twice the zoom. For 5081 a fifth is 1016.2, giving 1016, and the
    // double is 10162. In the last case 1000 units over 100 pixels give 10, and 5080 is added. At
    // zoom 1 a fifth would be 0, so the lower limit is 1.
    const Case cases[] = {
        {{0, 0, 0, 0}, 1, 1, 2, {0, 0}},               // nothing to frame
        {{0, 0, 100, 50}, 1, 1, 2, {50, 25}},          // at most one unit per pixel
        {{0, 0, 101, 0}, 5081, 1016, 10162, {50, 0}},  // just above: r + 5080; centre half to even
        {{-300, -100, 700, 100}, 5090, 1018, 10180, {200, 0}},
    };
    for (const Case& c : cases) {
        // Xmax differs in every case, so it serves as the label that tells which one failed.
        const SymbolView view = FitFrame(c.Frame, 100, 100);
        EXPECT_EQ(view.ZoomFactor, c.Zoom) << c.Frame.Xmax;
        EXPECT_EQ(view.ZoomMin, c.Min) << c.Frame.Xmax;
        EXPECT_EQ(view.ZoomMax, c.Max) << c.Frame.Xmax;
        EXPECT_EQ(view.ViewCentre.X, c.Centre.X) << c.Frame.Xmax;
        EXPECT_EQ(view.ViewCentre.Y, c.Centre.Y) << c.Frame.Xmax;
    }
}

TEST(SymbolViewFit, ZoomKeysStayWithinTheLimitsAndRecentre) {
    SymbolView view{1000, 800, 2000, {0, 0}};
    ZoomStep(view, true, {7, 8});
    EXPECT_EQ(view.ZoomFactor, 800);
    EXPECT_EQ(view.ViewCentre.X, 7);
    ZoomStep(view, true, {9, 9});
    EXPECT_EQ(view.ZoomFactor, 800) << "at the limit the zoom stays but the view recentres";
    EXPECT_EQ(view.ViewCentre.Y, 9);
    // Four steps are enough to get from 800 to the upper limit, where the zoom then stays.
    for (int i = 0; i < 4; ++i) ZoomStep(view, false, {0, 0});
    EXPECT_EQ(view.ZoomFactor, 2000);
    // Both coordinates lie outside the range, on opposite sides, and each is limited with its sign
    // kept.
    const kernel::PointRec far = ClampPoint({230000000, -230000000});
    EXPECT_EQ(far.X, kPointLimit);
    EXPECT_EQ(far.Y, -kPointLimit);
}

TEST_F(SymbolUpdateTest, FixAllPlacesTextsBySideAndEdge) {
    // Left, right, bottom edge, top edge, and the bottom corner (not an edge entry).
    const auto id = Make({{0, 50}, {1000, 50}, {500, 0}, {500, 100}, {0, 0}, {501, 50}});
    FixAllPinoutTexts(id);
    struct Want {
        std::int32_t Dx, Dy, Angle;
    };
    // The frame runs from 0 to 1000 across and from 0 to 100 upwards. Entry 5 sits in a corner and
    // takes the left side's values, not the bottom's. Entry 6 touches no edge; at 501 it is just
    // past the middle, 500, and takes the right side's values.
    const Want want[] = {{3000, 2000, 0},       {-5000, 2000, 0}, {-2000, -1000, 90000},
                         {-1000, -6000, 90000}, {3000, 2000, 0},  {-5000, 2000, 0}};
    for (std::int32_t n = 1; n <= 6; ++n) {
        const auto e = Entry(id, n);
        EXPECT_EQ(e.PaShiftX, want[n - 1].Dx) << n;
        EXPECT_EQ(e.PaShiftY, want[n - 1].Dy) << n;
        EXPECT_EQ(e.PaAngle, want[n - 1].Angle) << n;
    }
}

TEST_F(SymbolUpdateTest, FixAllOnOneRowGivesTheInnerEntriesTheTopValues) {
    const auto id = Make({{0, 0}, {500, 0}, {1000, 0}});
    FixAllPinoutTexts(id);
    // With all entries in one row the bottom and the top edge coincide. The top is what counts:
    // -6000 here, where a bottom entry would get -1000.
    EXPECT_EQ(Entry(id, 2).PaShiftY, -6000);
    EXPECT_EQ(Entry(id, 2).PaAngle, 90000);
    EXPECT_EQ(Entry(id, 1).PaShiftX, 3000) << "an end is not an edge entry";
    EXPECT_EQ(Entry(id, 3).PaShiftX, -5000);
}

TEST_F(SymbolUpdateTest, VisibilityPickSwapLevelAndShift) {
    const auto id = Make({{0, 0}, {1000, 0}});
    SetAllPinoutVisibility(id, false);
    EXPECT_EQ(Entry(id, 1).Mask & kPinoutVisibleBit, kPinoutVisibleBit);
    EXPECT_EQ(Entry(id, 2).Mask & kPinoutVisibleBit, kPinoutVisibleBit);
    SetPinoutVisibility(id, 2, false);
    // False leaves the bit clear for a single entry, whereas false for all entries left it set.
    // The meaning of the flag must not be carried over from one function to the other.
    EXPECT_EQ(Entry(id, 2).Mask & kPinoutVisibleBit, 0);
    SetAllPinoutVisibility(id, true);
    EXPECT_EQ(Entry(id, 1).Mask & kPinoutVisibleBit, 0);

    // The point is 4 and 3 units away from entry 2, a straight distance of exactly 5, and is still
    // a hit.
    EXPECT_EQ(FindEntryAt(id, {1004, 3}, 5, 1).Index, 2);
    EXPECT_EQ(FindEntryAt(id, {1004, 3}, 5, 1).Kind, kSchematicEntryKind);
    // Halfway between the entries nothing is near enough, and index 0 means no entry, since
    // numbers start at 1.
    EXPECT_EQ(FindEntryAt(id, {500, 0}, 5, 1).Index, 0);

    SetSwapLevel(id, 1, "2.5");
    EXPECT_EQ(Entry(id, 1).SwapLevel, 2) << "rounded half to even";
    EXPECT_EQ(common::PtrToStr(Entry(id, 1).NamePtr), "1") << "the name stays";
    // Gives the entry a nonzero angle first, so the check below can tell a kept angle from one
    // reset to zero.
    kernel::S_ChangeEntryPA(id, 1, 0, 0, 90000);
    FixPinoutText(id, 1, 127000, -5);
    EXPECT_EQ(Entry(id, 1).PaShiftX, 127000);
    EXPECT_EQ(Entry(id, 1).PaAngle, 90000) << "the angle stays";

    CloseUpdateSet(id);
    EXPECT_EQ(Entry(id, 1).Mask & kUpdateSetBit, 0);
}

TEST(ShiftFields, KeysRangesAndUnits) {
    common::Units units;
    EXPECT_FALSE(IsRejectedKey('7'));
    EXPECT_FALSE(IsRejectedKey('-'));
    EXPECT_FALSE(IsRejectedKey('\b'));
    EXPECT_TRUE(IsRejectedKey(','));
    EXPECT_TRUE(IsRejectedKey('a'));
    // 86.614 inches are 2199.996 mm and 86.615 are 2200.021 mm, so both units share the limit of
    // 2200 mm.
    EXPECT_TRUE(ShiftInRange("86.614", units, common::kUnitInch));
    EXPECT_FALSE(ShiftInRange("86.615", units, common::kUnitInch));
    EXPECT_TRUE(ShiftInRange("2200", units, common::kUnitMm));
    EXPECT_FALSE(ShiftInRange("2200.1", units, common::kUnitMm));
    // The inch sign after the number is accepted. 0.05 inch is 1.27 mm and gives 127000, that is
    // 100000 units per millimetre.
    EXPECT_EQ(ShiftFromText("0.0500\"", units, common::kUnitInch), 127000);
    EXPECT_EQ(ShiftFromText("", units, common::kUnitInch), 0);
    // Millimetres come out with three decimals and inches with four, without a unit sign, so
    // 0.0500 survives the way there and back.
    EXPECT_EQ(ConvertShiftText("0.0500\"", units, common::kUnitInch, common::kUnitMm), "1.270");
    EXPECT_EQ(ConvertShiftText("1.270", units, common::kUnitMm, common::kUnitInch), "0.0500");
}

TEST(SimNames, RowsOfTheModelOfACode) {
    const common::SimModelTable models{{}, {5, "NMOS", 3, "D,G,S"}, {6, "EMPTY", 0, ""}};
    // The lookup goes by the code stored in the row, not by position: code 5 is in the second row.
    const auto rows = ReadSimNameRows(5, models);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->ModelName, "NMOS");
    // An empty string comes first, so the name of pin 1 is at index 1.
    EXPECT_EQ(rows->Rows, (std::vector<std::string>{"", "D", "G", "S"}));
    EXPECT_FALSE(ReadSimNameRows(6, models)) << "a model without pins gives no list";
    EXPECT_FALSE(ReadSimNameRows(7, models));
    EXPECT_FALSE(ReadSimNameRows(0, models));
}

}  // namespace
}  // namespace viewer::update
