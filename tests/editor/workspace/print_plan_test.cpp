/*
 * Checks how a print is divided into pages and how the printed frame is formed. Both functions
 * compute from their arguments alone, so no kernel is needed.
 */
#include "editor/workspace/print_plan.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

kernel::PrintScaleRec Scale(std::int32_t across, std::int32_t down) {
    kernel::PrintScaleRec rec;
    rec.View = {2540, 1000, 1400, 100, 200, 0};
    rec.PagesAcross = across;
    rec.PagesDown = down;
    // The steps are the scale times the page values in View: 2540 * 1000 across and 2540 * 1400
    // down, negative because rows go downwards.
    rec.StepX = 2540000;
    rec.StepY = -3556000;
    return rec;
}

TEST(PrintPlan, OnePageDoesNotStep) {
    const auto pages = PrintPages(Scale(1, 1));
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].OriginX, 100);
    EXPECT_EQ(pages[0].OriginY, 200);
    EXPECT_EQ(pages[0].Scale, 2540);
}

TEST(PrintPlan, PagesRunRowByRowAndEachRowStartsAtTheLeft) {
    const auto pages = PrintPages(Scale(2, 3));
    ASSERT_EQ(pages.size(), 6U);
    // The third row starts at 200 - 2 * 3556000 = -7111800, and X returns to 100 at each new row.
    const std::pair<std::int32_t, std::int32_t> origins[] = {{100, 200},      {2540100, 200},
                                                             {100, -3555800}, {2540100, -3555800},
                                                             {100, -7111800}, {2540100, -7111800}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].OriginX, origins[i].first) << i;
        EXPECT_EQ(pages[i].OriginY, origins[i].second) << i;
    }
    EXPECT_EQ(PrintPages(Scale(0, -5)).size(), 1U) << "counts below one print one page";
}

TEST(PrintPlan, TheFrameIsWidenedByTheMargin) {
    // Without extents the frame grows from a zero box at the origin.
    const auto frame = PrintFrame(std::nullopt, std::nullopt, 1270000);
    EXPECT_EQ(frame.Xmin, -1270000);
    EXPECT_EQ(frame.Ymax, 1270000);
    // Two extents are joined first, then widened: Xmin is min(10, -5) - 1 = -6.
    const auto both = PrintFrame(kernel::ExtentRec{10, 20, 30, 40}, kernel::ExtentRec{-5, 0, 5, 50}, 1);
    EXPECT_EQ(both.Xmin, -6);
    EXPECT_EQ(both.Ymin, -1);
    EXPECT_EQ(both.Xmax, 31);
    EXPECT_EQ(both.Ymax, 51);
}

}  // namespace
}  // namespace editor
