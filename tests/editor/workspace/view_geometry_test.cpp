/*
 * Tests the arithmetic of the view: zoom, position, world limits, pick aperture and the text at
 * the cursor. The functions take plain values and return new ones, so no window is opened. A
 * larger ZoomFactor shows more of the drawing, and ViewY has the opposite sign to the drawing's Y.
 */
#include "editor/workspace/view_geometry.h"

#include <gtest/gtest.h>

#include "editor/workspace/units.h"

namespace editor {
namespace {

EditorSettings Settings(std::int32_t unit) {
    EditorSettings settings;
    InitEditUnits(settings);
    ResetEditDefaults(settings, 1);
    settings.UnitIndex = unit;
    return settings;
}

TEST(ViewGeometry, TypedZoomIsBoundedAndANonNumberKeepsTheZoom) {
    // The text is a length in the current unit, 100000 to the millimetre, held between 100 and
    // 2540000: 0.0001 mm is 10 and rises to 100.
    const struct {
        std::int32_t unit;
        const char* text;
        std::int32_t zoom;
    } cases[] = {
        {kUnitMm, "0.5", 50000},   {kUnitMm, "0.0001", 100}, {kUnitMm, "100", 2540000},
        {kUnitInch, "1", 2540000}, {kUnitMm, "zoom", 7000},  {kUnitInch, "", 7000},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoomFromText(Settings(c.unit), c.text, 7000), c.zoom) << c.text;
}

TEST(ViewGeometry, FitsTheObjectWithItsMargin) {
    const kernel::ExtentRec box{0, 0, 1000, 1000};
    const auto fit = FitFrames(box, box, {500, 400});
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->ZoomFactor, 638);
    EXPECT_EQ(fit->ViewX, 500);
    EXPECT_EQ(fit->ViewY, -500);
    // 20 units over 400 would be 0.05, so the zoom stops at 1.
    EXPECT_EQ(FitFrames(kernel::ExtentRec{-10, -10, 10, 10}, std::nullopt, {500, 400})->ZoomFactor, 1);
    EXPECT_FALSE(FitFrames(std::nullopt, std::nullopt, {500, 400})) << "an empty symbol keeps the zoom";
    EXPECT_TRUE(FitFrames(box, std::nullopt, {0, 0})) << "an unshown view must not divide by zero";
}

TEST(ViewGeometry, BoxZoomRefusesDegenerateAndOutOfWorldBoxes) {
    const auto placed = PlaceOnBox({2000, 1000, 2000, 1000, 0, 0}, {500, 400});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->ZoomFactor, 639);
    EXPECT_EQ(placed->ViewX, 1000);
    EXPECT_EQ(placed->ViewY, -500);
    EXPECT_FALSE(PlaceOnBox({2000, 1000, 0, 1000, 2000, 0}, {500, 400}));
    EXPECT_FALSE(PlaceOnBox({220000001, 1000, 2000, 1000, 219998001, 0}, {500, 400}));
    EXPECT_FALSE(PlaceOnBox({-2147483647 - 1, 0, 5, 5, 0, 0}, {500, 400}));
}

TEST(ViewGeometry, MagnifiesInFivePercentSteps) {
    // Direction 0 takes 5 percent off and 1 adds it; 2500000 would become 2625000 and stops at
    // 2540000.
    EXPECT_EQ(MagnifiedZoom(2000, 0), 1900);
    EXPECT_EQ(MagnifiedZoom(2500000, 1), 2540000);
    EXPECT_EQ(MagnifiedZoom(1, 0), 100);
    EXPECT_EQ(MagnifiedZoom(2000, 7), 2000);
}

TEST(ViewGeometry, ScrollBarsAndWorldBounds) {
    EXPECT_EQ(ScrollPosition(10000), 1);
    // The world's 220000000 maps to 32000, so one step is 6875 units and 10000 gives 1.45, cut to
    // 1.
    EXPECT_EQ(ScrollPosition(-220000000), -32000);
    EXPECT_EQ(ClampToWorld({500000, 0, 0}, {1000, 800}).ZoomFactor, 440000);
    const auto pulled = ClampToWorld({1000, 219000000, -219000000}, {4000, 4000});
    // Half the view is 2000 times the zoom of 1000, so its centre stays 2000000 away from the
    // world's edge.
    EXPECT_EQ(pulled.ViewX, 218000000);
    EXPECT_EQ(pulled.ViewY, -218000000);
    EXPECT_EQ(ClampToWorld({1000, 5, 6}, {4000, 4000}).ViewX, 5);
}

TEST(ViewGeometry, PickApertureAndReadout) {
    EditorSettings settings = Settings(kUnitMm);
    settings.PickSteps = {2, 2, 3, 5, 8};
    // Element 0 is an index into the same list: 2 picks the step 3, and 3 times the zoom, doubled,
    // is 6000.
    EXPECT_EQ(PickApertureFor(settings, 1000), 6000);
    settings.PickSteps[0] = 9;
    EXPECT_EQ(PickApertureFor(settings, 1000), 4000) << "an index outside the list takes the first step";
    const Readout xy = CursorReadout(settings, 100000, -50000, false);
    EXPECT_EQ(xy.X, "X= 1.000mm");
    EXPECT_EQ(xy.Y, "Y= -0.500mm");
    const Readout d = CursorReadout(settings, 300000, 400000, true);
    EXPECT_EQ(d.X, "D= 5.000mm");
    EXPECT_EQ(d.Y, "");
}

TEST(ViewGeometry, PadFrameTurnsTheCornerAboutThePad) {
    const auto frame = PadFrameOrigin(kernel::ExtentRec{-100, -50, 100, 50}, 1000, 2000, 90000, 8);
    // A quarter turn takes the corner -100, -50 to 50, -100, which is added to the pad's 1000,
    // 2000.
    EXPECT_NEAR(frame.X, 1050, 1e-6);
    EXPECT_NEAR(frame.Y, 1900, 1e-6);
    EXPECT_EQ(frame.Width, 200);
    EXPECT_EQ(frame.Height, 100);
    const auto none = PadFrameOrigin(std::nullopt, 0, 0, 0, 8);
    EXPECT_EQ(none.Width, 4);
    EXPECT_NEAR(none.X, -4, 1e-9);
    EXPECT_NEAR(none.Y, -4, 1e-9);
    EXPECT_EQ(PadFrameOrigin(kernel::ExtentRec{-100, 0, 100, 0}, 0, 0, 0, 8).Height, 8);
}

}  // namespace
}  // namespace editor
