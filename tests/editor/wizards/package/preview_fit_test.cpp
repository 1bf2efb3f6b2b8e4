#include "editor/wizards/package/preview_fit.h"

#include <gtest/gtest.h>

namespace editor::wizards {
namespace {

TEST(PreviewFit, ScaleFollowsTheWiderNeedAndNeverFallsBelowOne) {
    // 400000 units across 400 pixels need 1000 a pixel; 100000 up 300 pixels need less.
    PreviewFit fit = FitPackage({-100000, 0, 300000, 100000}, 400, 300);
    EXPECT_EQ(fit.ViewScale, 1635);
    EXPECT_EQ(fit.ViewScaleMin, 82);  // 81.75
    EXPECT_EQ(fit.ViewScaleMax, 3270);
    EXPECT_EQ(fit.ViewCentreX, 100000);
    EXPECT_EQ(fit.ViewCentreY, -50000);
    fit = FitPackage({0, 0, 100, 100}, 400, 300);
    EXPECT_EQ(fit.ViewScale, 1);
    EXPECT_EQ(fit.ViewScaleMin, 1);
    EXPECT_EQ(fit.ViewScaleMax, 2);
    fit = FitPackage({0, 0, 0, 0}, 0, 0);  // an unshown preview divides by nothing
    EXPECT_GE(fit.ViewScale, 1);
}

TEST(PreviewFit, TextsThreeHeightsAboveAndBelowTheFrame) {
    const PackageTextPlaces places = PlacePackageTexts({0, -600, 300, 0}, 80, 20);
    EXPECT_EQ(places.Name.X, 110);
    EXPECT_EQ(places.Name.Y, 60);
    EXPECT_EQ(places.Description.X, 110);
    EXPECT_EQ(places.Description.Y, -660);
    EXPECT_EQ(Union({0, -5, 3, 0}, {-1, 0, 2, 7}).YMax, 7);
}

}  // namespace
}  // namespace editor::wizards
