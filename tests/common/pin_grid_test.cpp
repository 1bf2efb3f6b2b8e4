#include <gtest/gtest.h>

#include "common/pin_grid.h"

namespace {

using common::EntryPosition;
using common::PinGridNames;

TEST(ParsePinGrid, NeedsThreeFieldsAndASaneColumnCount) {
    const auto grid = common::ParsePinGrid("PGA,3,A,B");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Columns, 3);
    EXPECT_EQ(grid->Rows, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(common::ParsePinGrid("PGA,3"));
    EXPECT_FALSE(common::ParsePinGrid("PGA,1001,A"));
    EXPECT_FALSE(common::ParsePinGrid("PGA,1e12,A"));
    EXPECT_TRUE(common::ParsePinGrid("PGA,1000,A"));
}

// A 3 x 2 grid with a pitch of 100, top row A at y 100, bottom row B at y 0, one pad missing.
PinGridNames SmallGrid() {
    std::vector<EntryPosition> pads = {{0, 100}, {100, 100}, {200, 100}, {0, 0}, {200, 0}};
    return PinGridNames(common::ParsePinGrid("PGA,3,A,B"), kernel::ExtentRec{0, 0, 200, 100}, pads);
}

TEST(PinGridNames, NamesEntriesByRowAndColumn) {
    const auto names = SmallGrid();
    EXPECT_EQ(names.Pitch().X, 100);
    EXPECT_EQ(names.Pitch().Y, 100);
    struct Case {
        int Entry;
        const char* Name;
    };
    const Case cases[] = {{1, "A1"}, {2, "A2"}, {3, "A3"}, {4, "B1"}, {5, "B3"}, {6, "6"}, {0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(names.NameOf(c.Entry), c.Name) << c.Entry;
    for (const Case& c : cases) {
        if (c.Entry >= 1 && c.Entry <= 5) {
            EXPECT_EQ(names.EntryOf(c.Name), c.Entry) << c.Name;
        }
    }
    EXPECT_EQ(names.EntryOf("B2"), 0);   // no pad there: the name's number, of which there is none
    EXPECT_EQ(names.EntryOf("b2"), 0);   // lower case is dropped; no row matches
    EXPECT_EQ(names.EntryOf("12"), 12);  // no row: the number
    EXPECT_EQ(names.EntryOf("A-3"), 3);  // other characters drop out
}

TEST(PinGridNames, WithoutAGridNamesAreNumbers) {
    const PinGridNames names(std::nullopt, {}, {{0, 0}});
    EXPECT_EQ(names.EntryOf("12"), 12);
    EXPECT_EQ(names.EntryOf("2.5"), 2);
    EXPECT_EQ(names.NameOf(7), "7");
}

TEST(PinGridNames, AllPadsOnTheEdgeTakeTheFrameAsPitch) {
    const PinGridNames names(common::ParsePinGrid("X,2,A"), kernel::ExtentRec{0, 0, 50, 0},
                             {{0, 0}, {50, 0}});
    EXPECT_EQ(names.Pitch().X, 50);
    EXPECT_EQ(names.Pitch().Y, 0);
    EXPECT_EQ(names.NameOf(2), "A2");
    EXPECT_EQ(names.EntryOf("A2"), 2);
}

}  // namespace
