/*
 * Checks the arithmetic behind the package preview without opening a window. The first tests feed
 * boxes to the fitting and text-placing functions and compare the scale, its limits, the centre
 * and the text positions. The later ones keep such a fit in a PreviewState, where mouse position
 * and zoom steps move scale and centre, and where drawing options turn into flag bits.
 */
#include "editor/wizards/package/preview_fit.h"

#include <gtest/gtest.h>

namespace editor::wizards {
namespace {

TEST(PreviewFit, ScaleFollowsTheWiderNeedAndNeverFallsBelowOne) {
    // 400000 units across 400 pixels need 1000 a pixel; 100000 up 300 pixels need less.
    PreviewFit fit = FitPackageView({-100000, 0, 300000, 100000}, 400, 300);
    EXPECT_EQ(fit.ViewScale, 1635);
    // Both limits hang on the scale: 1635 / 20 = 81.75 rounds to 82, and 1635 * 2 = 3270.
    EXPECT_EQ(fit.ViewScaleMin, 82);  // 81.75
    EXPECT_EQ(fit.ViewScaleMax, 3270);
    EXPECT_EQ(fit.ViewCentreX, 100000);
    // The sign of Y is turned: the middle of 0 to 100000 comes back as -50000.
    EXPECT_EQ(fit.ViewCentreY, -50000);
    fit = FitPackageView({0, 0, 100, 100}, 400, 300);
    EXPECT_EQ(fit.ViewScale, 1);
    EXPECT_EQ(fit.ViewScaleMin, 1);
    EXPECT_EQ(fit.ViewScaleMax, 2);
    fit = FitPackageView({0, 0, 0, 0}, 0, 0);  // an unshown preview divides by nothing
    EXPECT_GE(fit.ViewScale, 1);
}

TEST(PreviewFit, TextsThreeHeightsAboveAndBelowTheFrame) {
    const PackageTextPlaces places = PlacePackageTexts({0, -600, 300, 0}, 80, 20);
    // The frame's middle is 150, and half of 80 less gives 110.
    EXPECT_EQ(places.Name.X, 110);
    EXPECT_EQ(places.Name.Y, 60);
    EXPECT_EQ(places.Description.X, 110);
    EXPECT_EQ(places.Description.Y, -660);
    EXPECT_EQ(Union({0, -5, 3, 0}, {-1, 0, 2, 7}).YMax, 7);
}

}  // namespace
}  // namespace editor::wizards

#include "editor/wizards/package/preview_state.h"

namespace editor::wizards {
namespace {

TEST(PreviewState, ZoomStaysWithinTheFittedLimitsAboutTheMouse) {
    PreviewState state;
    state.Fit = FitPackageView({-100000, 0, 300000, 100000}, 400, 300);  // 1635, limits 82 and 3270
    state.TrackMouse(5000.4, -7000);
    state.Zoom(ZoomStep::Closer);
    EXPECT_EQ(state.Fit.ViewScale, 1000);
    // Zooming centres on the tracked mouse in whole units, with Y's sign turned.
    EXPECT_EQ(state.Fit.ViewCentreX, 5000);
    EXPECT_EQ(state.Fit.ViewCentreY, 7000);
    state.Zoom(ZoomStep::Closer);
    state.Zoom(ZoomStep::Closer);
    EXPECT_EQ(state.Fit.ViewScale, 82);
    for (int i = 0; i < 9; ++i) state.Zoom(ZoomStep::Farther);
    EXPECT_EQ(state.Fit.ViewScale, 3270);
    state.Fit = FitPackageView({0, 0, 10, 10}, 400, 300);
    state.Zoom(ZoomStep::Closer);
    EXPECT_EQ(state.Fit.ViewScale, 1);
    state.TrackMouse(-1e12, 1e12);
    EXPECT_EQ(state.MouseX, -220000000);
    EXPECT_EQ(state.MouseY, 220000000);
}

TEST(PreviewState, OptionBitsAndTheFlagsHandedBack) {
    PreviewState state;
    state.SetTrueSize(true);
    state.SetPadFrames(true);
    // The true-size bit works in reverse, set while true size is off, so this leaves just the
    // pad-frame bit.
    EXPECT_EQ(state.PreviewDrawFlags, kPadFramesBit);
    state.SetTrueSize(false);
    state.SetPadFrames(false);
    EXPECT_EQ(state.PreviewDrawFlags, kTrueSizeOffBit);
    EXPECT_EQ(EditorDrawFlags(true, false), 32 | 0x80);
    EXPECT_EQ(EditorDrawFlags(false, true), 0);
}

}  // namespace
}  // namespace editor::wizards
