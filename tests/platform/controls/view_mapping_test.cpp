/*
 * Checks the arithmetic between world units and pixels, where world Y grows upwards and pixel Y
 * downwards. A fitted box is kept and fitted again when the pixel size changes, until a zoom ends
 * that.
 */
#include <gtest/gtest.h>

#include "platform/controls/view_mapping.h"

namespace controls {
namespace {

TEST(ViewMapping, FitsTheBoxCentredWithYUp) {
    ViewMapping view;
    view.SetPixelSize(200, 100);
    view.Fit({0, 0, 1000, 1000});
    // The tighter side decides: 1000/200 is 5 and 1000/100 is 10, so 10 is used. The width then
    // spans 2000 units centred on 500, from -500.
    EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 10.0);
    const WorldPoint topLeft = view.PixelToWorld({0, 0});
    EXPECT_DOUBLE_EQ(topLeft.X, -500);
    EXPECT_DOUBLE_EQ(topLeft.Y, 1000);
    // X is (250 + 500) / 10 and Y is (1000 - 250) / 10.
    const PixelPoint back = view.WorldToPixel({250, 250});
    EXPECT_DOUBLE_EQ(back.X, 75);
    EXPECT_DOUBLE_EQ(back.Y, 75);
}

TEST(ViewMapping, AnUnshownViewKeepsItsBoxAndFitsOnceItHasASize) {
    ViewMapping view;
    view.Fit({-100, -100, 100, 100});
    EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 1.0);
    view.SetPixelSize(0, 0);
    EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 1.0);
    view.SetPixelSize(50, 400);
    // 200 units over 50 pixels gives 4, more than 200 over 400.
    EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 4.0);
    EXPECT_TRUE(view.Fitted());
}

TEST(ViewMapping, ZoomKeepsThePointUnderThePointer) {
    ViewMapping view;
    view.SetPixelSize(300, 300);
    view.Fit({0, 0, 300, 300});
    const WorldPoint before = view.PixelToWorld({40, 260});
    view.Zoom(4, {40, 260});
    const WorldPoint after = view.PixelToWorld({40, 260});
    EXPECT_NEAR(after.X, before.X, 1e-9);
    EXPECT_NEAR(after.Y, before.Y, 1e-9);
    EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 0.25);
    EXPECT_FALSE(view.Fitted());
    view.SetPixelSize(600, 600);  // no refit after a zoom
    EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 0.25);
    // Zero and negative factors are ignored.
    view.Zoom(0, {0, 0});
    view.Zoom(-2, {0, 0});
    EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 0.25);
}

TEST(ViewMapping, AnEmptyBoxDoesNotDivideByZero) {
    ViewMapping view;
    view.SetPixelSize(100, 100);
    view.Fit({5, 5, 5, 5});
    EXPECT_GT(view.UnitsPerPixel(), 0);
    // Pixel 50 is the centre of the view, so it shows the box's own point.
    EXPECT_DOUBLE_EQ(view.PixelToWorld({50, 50}).X, 5);
}

}  // namespace
}  // namespace controls
