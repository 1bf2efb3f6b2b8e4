/*
 * Tests the conversion of lengths and angles to and from text and the reset of the edit defaults.
 * Lengths are whole numbers, 2540000 to the inch and so 100000 to the millimetre, and UnitIndex
 * picks the form of the text. Each test works on its own settings.
 */
#include "editor/workspace/units.h"

#include <gtest/gtest.h>

#include "editor/workspace/edit_session.h"

namespace editor {
namespace {

EditorSettings Fresh() {
    EditorSettings settings;
    InitEditUnits(settings);
    ResetEditDefaults(settings, kDomainSchematic);
    return settings;
}

TEST(Units, LengthsReadBackInBothUnits) {
    EditorSettings settings = Fresh();
    EXPECT_EQ(LengthText(settings, 2540000), "1.0000\"");
    EXPECT_EQ(LengthText(settings, 2540), "0.0010\"");
    EXPECT_EQ(ReadLength(settings, "0,1\""), 254000);
    settings.UnitIndex = kUnitMm;
    EXPECT_EQ(LengthText(settings, 88900), "0.889mm");
    EXPECT_EQ(ReadLength(settings, "0.889mm"), 88900);
    // In millimetres this would be 1e14 units.
    EXPECT_EQ(ReadLength(settings, "1e9"), std::nullopt) << "beyond 32 bits is refused";
}

TEST(Units, AnglesInDegrees) {
    const EditorSettings settings = Fresh();
    // Angles are thousandths of a degree, and 12.345 is rounded up to two decimals; B0 is the
    // degree sign in Latin-1.
    EXPECT_EQ(AngleText(settings, 45000), "45.0\xB0");
    EXPECT_EQ(AngleText(settings, 12345), "12.35\xB0");
    EXPECT_EQ(ReadAngle("12,5"), 12500);
}

TEST(Units, ResetFollowsTheDomainAndForgetsAChosenPadstackLibrary) {
    EditorSettings settings = Fresh();
    settings.PadstackLibIni = "/lib/PADSTACK.PADSTACK";
    settings.PadstackLibPath = "/other/CHOSEN.PADSTACK";
    settings.MaxItemSize = 1;
    // The reset copies PadstackLibIni over the path chosen above.
    ResetEditDefaults(settings, kDomainLayout);
    EXPECT_EQ(settings.TextSizeIndex, 16);
    EXPECT_EQ(settings.PadstackLibPath, "/lib/PADSTACK.PADSTACK");
    EXPECT_EQ(settings.MaxItemSize, 25400000);
    ResetEditDefaults(settings, kDomainSchematic);
    EXPECT_EQ(settings.TextSizeIndex, 0);
    EXPECT_DOUBLE_EQ(settings.DegToRad * 180.0, settings.PiValue);
}

}  // namespace
}  // namespace editor
