// Assigning pins in the pinout window, its grid rows, scrolling and zoom.
#include <gtest/gtest.h>

#include "common/pinout_assignment.h"

namespace {

using common::AssignResult;

// Two groups and pins 1 to 14. Slot 0 of PartPins is no pin, so a pin number indexes the table
// directly. Group numbers count from 1: pin 5 belongs to A, pin 9 to B, and the supply pin 14 to
// group 0, that is, to none.
common::PartTables Part() {
    common::PartTables t;
    t.PartGroups.push_back({"A", "DFF", 0});
    t.PartGroups.push_back({"B", "DFF", 0});
    t.PartPins.resize(15);
    t.PartPins[5] = {common::kSignalPin, 1, "CLK", ""};
    t.PartPins[9] = {common::kSignalPin, 2, "Q", ""};
    t.PartPins[14] = {common::kSupplyPin, 0, "", "VCC"};
    return t;
}

TEST(PinoutAssignment, MovesAssignsAndRefuses) {
    struct Case {
        const char* Entry;
        std::int32_t Target;
        AssignResult Result;
        std::int32_t ClearedPin;  // the entry's old pin, 0 when it keeps none
    };
    const Case cases[] = {
        {"CLK", 5, AssignResult::Unchanged, 0},
        {"CLK", 7, AssignResult::Assigned, 5},          // moves to a free pin
        {"D", 9, AssignResult::HeldByOtherGroup, 0},    // group 2's pin
        {"CLK", 9, AssignResult::HeldByOtherGroup, 0},  // keeps its own pin
        {"D", 14, AssignResult::Assigned, 0},           // a supply pin becomes both
        {"D", 15, AssignResult::NoPin, 0},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, so that no assignment shows up in the next one.
        common::PartTables t = Part();
        EXPECT_EQ(common::AssignPin(t, 1, c.Entry, c.Target), c.Result) << c.Entry << c.Target;
        if (c.Result == AssignResult::Assigned) {
            EXPECT_EQ(t.PartPins[c.Target].Group, 1);
            EXPECT_EQ(t.PartPins[c.Target].EntryName, c.Entry);
        }
        if (c.ClearedPin) {
            EXPECT_EQ(t.PartPins[c.ClearedPin].Kind, 0);
        }
    }
    common::PartTables t = Part();
    ASSERT_EQ(common::AssignPin(t, 1, "D", 14), AssignResult::Assigned);
    // Kind 3 is a pin that carries a signal and a supply at once.
    EXPECT_EQ(t.PartPins[14].Kind, 3);
    // A long entry name is kept to the field's 15 characters.
    ASSERT_EQ(common::AssignPin(t, 1, "ENTRYNAMEOF17CHR", 7), AssignResult::Assigned);
    EXPECT_EQ(t.PartPins[7].EntryName, "ENTRYNAMEOF17CH");
    // An entry without a pin may take its own group's pin from another entry.
    ASSERT_EQ(common::AssignPin(t, 1, "Q", 5), AssignResult::Assigned);
    // Q overwrote CLK on pin 5, its only pin, so CLK is now without one, which the lookup reports
    // as 0.
    EXPECT_EQ(common::FindPartPin(t, 1, "CLK"), 0);
}

TEST(PinoutAssignment, EntryPinsAgreeWithTheLookupOfOneEntry) {
    common::PartTables t = Part();
    t.PartPins[2] = {common::kSignalPin, 1, "CLK", ""};  // a second pin of the entry: the first counts
    const auto pins = common::EntryPins(t, 1);
    // Both must settle on pin 2, which comes before pin 5.
    EXPECT_EQ(pins.at("CLK"), common::FindPartPin(t, 1, "CLK"));
    // Q sits on a pin of group 2, so the map of group 1 leaves it out.
    EXPECT_EQ(pins.count("Q"), 0U);
    EXPECT_EQ(common::EntryPins(t, 2).at("Q"), 9);
}

TEST(PinoutAssignment, GridRowsStarTheGroupAndStackBothKinds) {
    common::PartTables t = Part();
    t.PartPins[14] = {3, 2, "R", "VCC"};
    const auto rows = common::BuildPinGridRows(t, 2, [](std::int32_t pin) { return std::to_string(pin); });
    // Row 0 is counted too, which keeps row index and pin number the same.
    ASSERT_EQ(rows.Rows.size(), 15U);
    // Group 2 holds pins 9 and 14; the first of them is the row to bring into view.
    EXPECT_EQ(rows.GroupTopRow, 9);
    EXPECT_EQ(rows.Rows[9].Cells, (std::array<std::string, 3>{"*9", "B", "Q"}));
    EXPECT_EQ(rows.Rows[5].Cells, (std::array<std::string, 3>{"5", "A", "CLK"}));
    EXPECT_EQ(rows.Rows[1].Cells, (std::array<std::string, 3>{"1", "", ""}));
    EXPECT_TRUE(rows.Rows[14].DoubleHeight);
    // The supply line comes first and the signal line below it, in the same order in both columns.
    EXPECT_EQ(rows.Rows[14].Cells[1], "Gnd/Vcc\r\nB");
    EXPECT_EQ(rows.Rows[14].Cells[2], "VCC\r\nR");
}

TEST(PinoutAssignment, ScrollsARowIntoTheSeventeenShown) {
    // The arguments are the present top row, the wanted row and the row count. From top row 1 the
    // rows 1 to 17 show, so row 17 moves nothing and row 18 becomes the new top.
    EXPECT_EQ(common::ScrollToRow(1, 17, 40), 1);
    EXPECT_EQ(common::ScrollToRow(1, 18, 40), 18);
    // The count includes row 0, so the last top row is 40 - 17 = 23.
    EXPECT_EQ(common::ScrollToRow(1, 30, 40), 23);  // the last 17 rows
    EXPECT_EQ(common::ScrollToRow(20, 3, 40), 3);
    // Ten rows fit at once, so the top stays at 1.
    EXPECT_EQ(common::ScrollToRow(1, 18, 10), 1);
}

TEST(PinoutAssignment, ZoomStaysBetweenTheBounds) {
    common::PinoutView view = common::FitPinoutView({0, 0, 2540000, 1270000}, 254, 254);
    EXPECT_EQ(view.CentreX, 1270000);
    // The larger ratio decides: 2540000 / 254 = 10000 for the width against 5000 for the height.
    // The 12700 is added on top.
    EXPECT_EQ(view.Scale, 10000 + 12700);
    ZoomPinoutView(view, false);
    EXPECT_EQ(view.Scale, view.MaxScale);
    // Forty steps are more than enough to reach the lower bound of 100; a smaller scale is a
    // closer view.
    for (int i = 0; i < 40; ++i) ZoomPinoutView(view, true);
    EXPECT_EQ(view.Scale, 100);
    const common::PinoutView empty = common::FitPinoutView({}, 100, 100);
    EXPECT_EQ(empty.Scale, 1);
    EXPECT_EQ(empty.CentreX, 0);
}

TEST(PinoutAssignment, EntryLabels) {
    // The leading blank of the pin's text is dropped inside the brackets, and without a pin the
    // whole bracket goes.
    EXPECT_EQ(common::EntryPinLabel(3, "CLK", " 12"), "[Lp:12]Se:#3(CLK)");
    EXPECT_EQ(common::EntryPinLabel(3, "CLK", ""), "Se:#3(CLK)");
}

}  // namespace
