#include "platform/kernel/render/print_scale.h"

#include <gtest/gtest.h>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/kernel/render/ui/print_scale_dialog.h"

namespace kernel::impl {
namespace {

// A page of 1000 x 800 pixels at 100 dpi: 1:1 is 25400 units a pixel.
const PrintScaleRequest kRequest{{0, 0, 30000000, -10000000}, {1000, 800, 100}, kUnitsPerInch};

TEST(PrintScale, OneToOneCoversTheFrameWithWholePages) {
    PrintScaleRec in;
    in.Init0 = in.Init1 = 1;
    const PrintScaleRec r = AtPercent(kRequest, 100, in);
    EXPECT_EQ(r.View.Scale, 25400);
    EXPECT_EQ(r.View.Width, 1000);
    EXPECT_EQ(r.View.Height, 800);
    EXPECT_EQ(r.PagesAcross, 2);  // 30,000,000 over 25,400,000 a page
    EXPECT_EQ(r.PagesDown, 1);
    EXPECT_EQ(r.StepX, 1000 * 25400);
    EXPECT_EQ(r.StepY, -800 * 25400);
    EXPECT_EQ(r.Init0, 1);
    // The view is the top left page, with the frame centred in the block of pages.
    const std::int32_t left = (30000000 - 2 * 25400000) / 2;
    EXPECT_EQ(r.View.OriginX, left + 25400000 / 2);
    EXPECT_EQ(r.View.OriginY, -5000000);
}

TEST(PrintScale, FitAndExtremesGiveOnePageAndSteps32Bits) {
    const PrintScaleRec fit = FitToPage(kRequest, {});
    EXPECT_EQ(fit.PagesAcross, 1);
    EXPECT_EQ(fit.PagesDown, 1);
    EXPECT_EQ(fit.View.Scale, 30000);

    const PrintScaleRequest empty{{5, 5, 5, 5}, {1000, 800, 100}, kUnitsPerInch};
    EXPECT_EQ(FitToPage(empty, {}).View.Scale, 1);
    EXPECT_EQ(FitToPage(empty, {}).PagesAcross, 1);

    // A coarse scale on a big page must not overflow the step.
    const PrintScaleRequest big{
        {-220000000, -220000000, 220000000, 220000000}, {20000, 20000, 1}, kUnitsPerInch};
    const PrintScaleRec r = AtPercent(big, 1, {});
    EXPECT_GT(r.StepX, 0);
    EXPECT_LT(r.StepY, 0);
    EXPECT_GE(r.PagesAcross, 1);
    EXPECT_EQ(static_cast<std::int64_t>(r.StepX), static_cast<std::int64_t>(r.View.Width) * r.View.Scale);
}

TEST(PrintScale, DialogGivesTheChosenScale) {
    PrintScaleDialog dialog(kRequest, {}, nullptr);
    EXPECT_TRUE(dialog.FitButton()->isChecked());
    EXPECT_EQ(dialog.Result().PagesAcross, 1);
    dialog.PercentBox()->setValue(200);
    EXPECT_FALSE(dialog.FitButton()->isChecked());
    EXPECT_EQ(dialog.Result().View.Scale, 12700);
    EXPECT_EQ(dialog.Result().PagesAcross, 3);
}

}  // namespace
}  // namespace kernel::impl
