/*
 * Checks the text that pad listings show by building a small package in the kernel's tables and
 * reading it back through the viewer's functions. The fixture creates one package under a fixed id
 * for each test and deletes it afterwards. Its helpers put a padstack in the package first and
 * then pads that refer to it by key. Lengths run at 100000 to the millimetre, so 254000 reads as
 * 0.1000 inch.
 */
#include "viewer/pad_rows.h"

#include <gtest/gtest.h>

#include "common/units.h"
#include "kernel/database.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "viewer/library_fixture.h"

namespace viewer {
namespace {

// Keeps a failed read apart from a package without pads: the first gives nullopt, the second an
// empty vector. Each row is copied out of the callback's reference.
std::optional<std::vector<PadRowCells>> Rows(kernel::SymbolId package, const common::LengthUnits& units) {
    std::vector<PadRowCells> rows;
    if (!ReadPadRows(package, units, [&rows](std::int32_t, PadRowCells& cells) { rows.push_back(cells); }))
        return std::nullopt;
    return rows;
}

class PadRows : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::EnsureKernel();
        common::InitUnits(units_, 0);
        package_ = kernel::S_CreateSymbol(-20, "P");
        ASSERT_EQ(package_, -20);
        kernel::O_Mask(kernel::S_Symbol(package_), 2, -1);
    }
    // The id is fixed, so the package has to go before the next test's SetUp asks for -20 again.
    void TearDown() override { kernel::OM_Delete(kernel::DB_SymbMap(), -20); }

    // Returns the key under which the padstack was added, which is what a pad refers to. A radius
    // of 0 leaves the padstack with a hole but no shape.
    kernel::Key AddPadstack(std::int32_t hole, std::int32_t category, std::int32_t radius) {
        const kernel::Object padstack = kernel::S_MakePadStack();
        const kernel::Key key = kernel::OM_Add(kernel::S_SymbolPadStackMap(package_), padstack, 0);
        kernel::S_ChangePadStackHole(padstack, hole, category);
        if (radius > 0) {
            kernel::ItemRec round;
            round.Type = 4;
            round.Stat = 1;
            round.Layer = 1;
            round.P1 = radius;
            kernel::OA_Add(kernel::S_PadStackItemArray(padstack), kernel::I_MakeItem(round));
        }
        return key;
    }

    // The key goes in unchecked, so a test can point a pad at a padstack that does not exist.
    std::int32_t AddPad(std::int32_t x, std::int32_t y, std::int32_t rotation, kernel::Key key) {
        const std::int32_t n = kernel::S_InsertEntry(package_, -1, x, y);
        kernel::S_ChangePadRotation(package_, n, rotation);
        kernel::S_ChangePadPadStack(package_, n, key);
        return n;
    }

    common::Units units_;
    kernel::SymbolId package_ = 0;
};

TEST_F(PadRows, CellsOfEachPad) {
    // The hole of 80000 is 0.8 mm, shown as 0.0315 inch; the radius of 100000 shows as its
    // diameter, 2 mm or 0.07874 inch.
    const kernel::Key key = AddPadstack(80000, 0, 100000);
    AddPad(0, 0, -90000, key);
    AddPad(254000, 0, 45500, key);
    AddPad(508000, 0, 44500, key);
    const auto rows = Rows(-20, {units_, common::kUnitInch});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3U);
    const PadRowCells& first = (*rows)[0];
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "0.0000\"");
    EXPECT_EQ(first[3], "# " + std::to_string(key));
    EXPECT_EQ(first[4], "0.07874\"");
    EXPECT_EQ(first[6], "270");
    EXPECT_EQ(first[7], "0.0315\"");
    EXPECT_EQ(first[8], " 0");
    // Rotations are thousandths of a degree and halves round to the even number: 45.5 gives 46 and
    // 44.5 gives 44.
    EXPECT_EQ((*rows)[1][6], "46");
    EXPECT_EQ((*rows)[2][6], "44");
    EXPECT_EQ((*rows)[1][1], "0.1000\"");
}

TEST_F(PadRows, APadWithoutAPadstackShowsNoOtherPadsValues) {
    const kernel::Key key = AddPadstack(80000, 2, 100000);
    AddPad(0, 0, 0, key);
    AddPad(100000, 0, 0, 999);  // no such padstack
    const auto rows = Rows(-20, {units_, common::kUnitMm});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2U);
    EXPECT_EQ((*rows)[0][7], "0.800mm");
    EXPECT_EQ((*rows)[1][7], "") << "the hole of the pad before it";
    EXPECT_EQ((*rows)[1][4], "");
    EXPECT_EQ((*rows)[1][1], "1.000mm");
    EXPECT_FALSE(Rows(-10, {units_, common::kUnitMm})) << "no package";
}

TEST_F(PadRows, PadstackDescriptionOfAPad) {
    const kernel::Key key = AddPadstack(80000, 2, 50800);
    AddPad(0, 0, 0, key);
    std::array<std::string, 32> layers;
    for (std::size_t n = 0; n < layers.size(); ++n) layers[n] = "L" + std::to_string(n);
    const std::string text = DescribePadPadstack(-20, "P", 1, layers, {units_, common::kUnitInch});
    // With a start of 0, rfind tries position 0 alone, so this is a prefix test. The heading is L1
    // because the circle lies on layer 1.
    EXPECT_EQ(text.rfind("Package: P - Padstack info for Pad No. 1 using Padstack No. #" +
                             std::to_string(key) + "\r\n\r\nL1:\r\n CIRCLE ",
                         0),
              0U)
        << text;
    EXPECT_EQ(DescribePadPadstack(-20, "P", 7, layers, {units_, common::kUnitInch}),
              "Package: P - Padstack info for Pad No. 7");
}

TEST_F(PadRows, PadstackListingHasItsHoleLine) {
    // A padstack library element: the shapes are the symbol's own items, the hole its first padstack's.
    AddPadstack(80000, 2, 0);
    kernel::ItemRec round;
    round.Type = 4;
    round.Stat = 1;
    round.P1 = 50800;
    kernel::OA_Add(kernel::S_SymbolItemArray(package_), kernel::I_MakeItem(round));
    std::array<std::string, 32> layers;
    // The size comes from the bounds: 50800 less -50800 is 101600, or 1.016 mm.
    const std::string text = ListPadstackInfo(-20, "PAD60", "/lib/P.PADSTACK", {-50800, -50800, 50800, 50800},
                                              layers, {units_, common::kUnitMm});
    EXPECT_EQ(text.rfind("Padstack: PAD60//lib/P.PADSTACK SizeX=1.016mm SizeY=1.016mm\r\n"
                         " Hole Diameter: 0.800mm HoleCategory:  2\r\n CIRCLE ",
                         0),
              0U)
        << text;
}

}  // namespace
}  // namespace viewer
