/*
 * Checks the ribbon's state rules without any widget: a press releases the rest of its group, and
 * only real changes are reported. The fixture records each report in order, so the tests compare
 * whole sequences as well as final states.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/controls/ribbon_model.h"

namespace controls {
namespace {

struct RibbonFixture : ::testing::Test {
    RibbonFixture() {
        // Buttons 0 to 2 share group 1, while button 3 has group 0.
        for (int i = 0; i < 4; ++i) ribbon.Fill(i, {false, i < 3 ? 1 : 0, true, true, "tip", i});
        ribbon.OnChange([this](int index, bool pressed) { changes.emplace_back(index, pressed); });
    }
    RibbonModel ribbon{4};
    std::vector<std::pair<int, bool>> changes;
};

TEST_F(RibbonFixture, PressingReleasesTheRestOfTheGroupAndReportsEachChange) {
    ribbon.Set(0, true);
    ribbon.Set(1, true);
    EXPECT_FALSE(ribbon.At(0).Pressed);
    EXPECT_TRUE(ribbon.At(1).Pressed);
    // The release of button 0 is reported before the press of button 1 that causes it.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));
}

TEST_F(RibbonFixture, NotifiesOnAChangeOnlyEvenWhenDisabled) {
    ribbon.Set(3, false);
    EXPECT_TRUE(changes.empty());
    RibbonButton off = ribbon.At(3);
    off.Enabled = false;
    ribbon.Fill(3, off);
    ribbon.Set(3, true);
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{3, true}}));
}

TEST_F(RibbonFixture, FillingIsSilentAndAGroupMayBeAllUp) {
    ribbon.Fill(2, {true, 1, true, true, "", 2});
    EXPECT_TRUE(changes.empty());
    ribbon.Toggle(2);
    EXPECT_FALSE(ribbon.At(2).Pressed);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ribbon.At(i).Pressed);
    // Index 9 is past the four buttons and is ignored, so the one change counted is the toggle's.
    ribbon.Set(9, true);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(RibbonFixture, ObserverSeesFillsAsWellAsChanges) {
    std::vector<int> seen;
    ribbon.SetObserver([&seen](int index) { seen.push_back(index); });
    // A default button replaces the old one; the observer hears of this although the change
    // callback would not.
    ribbon.Fill(3, {});
    ribbon.Set(0, true);
    EXPECT_EQ(seen, (std::vector<int>{3, 0}));
}

}  // namespace
}  // namespace controls
