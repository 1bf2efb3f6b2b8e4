/*
 * Checks the angle and scale conversions and the reads that fill the engine's database names, page
 * and units. Each database test builds its own EngineFixture, whose 16-bit and 32-bit databases
 * can both be read from the start. A failed read returns 0 and shows a message, which the tests
 * find in f.Boxes.
 */
#include "converter/dbase_info.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace converter {
namespace {

TEST(AngleTo32, RoundsToWholeDegreesHalvesToEvenAndTurnsNegativesOnce) {
    // Input counts hundredths of a degree, output thousandths. 4550 is 45.5 and goes to the even
    // 46; 4450 is 44.5 and goes to 44. A negative result gets one turn added and no more: -15050
    // rounds to -150 and gives 210000, while -72000 ends at -360000.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {4525, 45000},   {4550, 46000}, {4450, 44000},    {-9000, 270000},   {-50, 0},
        {36000, 360000}, {0, 0},        {-15050, 210000}, {-72000, -360000},
    };
    for (const auto& [legacy, expected] : cases) EXPECT_EQ(AngleTo32(legacy), expected) << legacy;
}

TEST(ScaleChecked, RefusesProductsBeyond32Bits) {
    EXPECT_EQ(ScaleChecked(10, 5080), 50800);
    EXPECT_EQ(ScaleChecked(-845454, 2540), -2147453160);
    // 845500 * 2540 is 2147570000, just above the 32-bit maximum of 2147483647.
    EXPECT_FALSE(ScaleChecked(845500, 2540));
    EXPECT_FALSE(ScaleChecked(std::int64_t{1} << 40, 1));
}

TEST(DbaseInfo, ReadsBothWorkDatabasesAndFixesTheUnits) {
    testing::EngineFixture f;
    EXPECT_NE(GetDbaseInfo16(f.Engine), 0);
    EXPECT_EQ(f.Engine.Info16.DbaseName16, "Untitled");
    EXPECT_EQ(f.Engine.Info16.HierName16, "MAINHIER");
    EXPECT_EQ(f.Engine.Info16.PageName16, "MAINPAGE");
    EXPECT_EQ(f.Engine.Info16.PageFrameId16, -101);
    EXPECT_EQ(f.Engine.Units.LayFactor, 2540);
    EXPECT_EQ(f.Engine.Units.UnitFlag, 0);

    // The units follow this status bit of hierarchy 1, but Units shows the change only after
    // another read.
    f.K16.O_Mask(f.K16.OM_Object(f.K16.DB_HierarchyMap(), 1), 2, 2);
    GetDbaseInfo16(f.Engine);
    EXPECT_EQ(f.Engine.Units.LayFactor, 1000);
    EXPECT_EQ(f.Engine.Units.UnitFlag, 2);
    EXPECT_EQ(f.Engine.Units.SchFactor, 5080);

    EXPECT_NE(GetDbaseInfo32(f.Engine), 0);
    EXPECT_EQ(f.Engine.Info32.DbaseName32, "Untitled");
    EXPECT_EQ(f.Engine.Info32.CurHier32, 1);
    EXPECT_EQ(f.Engine.Info32.PageName32, "MAINPAGE");
    EXPECT_EQ(f.Engine.Info32.PageFrameId32, -101);
    EXPECT_TRUE(f.Boxes.Texts.empty());
}

TEST(DbaseInfo, WithoutADatabaseSays46AndKeepsWhatItHad) {
    testing::EngineFixture f;
    // Fills Info16 first, so that the name can be seen to survive the failed read.
    GetDbaseInfo16(f.Engine);
    f.K16.DB_DiscardDataBase();
    f.K32.Database.DiscardDataBase();
    EXPECT_EQ(GetDbaseInfo16(f.Engine), 0);
    EXPECT_EQ(GetDbaseInfo32(f.Engine), 0);
    EXPECT_EQ(f.Engine.Info16.DbaseName16, "Untitled");
    ASSERT_EQ(f.Boxes.Texts.size(), 2u);
    EXPECT_EQ(f.Boxes.Texts[0], "Can't access the database");
}

TEST(FindMapName16, FindsExactNamesOnly) {
    testing::EngineFixture f;
    EXPECT_EQ(FindMapName16(f.K16, f.K16.DB_HierarchyMap(), "MAINHIER"), 1);
    EXPECT_FALSE(FindMapName16(f.K16, f.K16.DB_HierarchyMap(), "NONE"));
}

}  // namespace
}  // namespace converter
