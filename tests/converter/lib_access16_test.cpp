#include "converter/lib_access16.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine_fixture.h"

namespace converter {
namespace {

class LibAccess16 : public ::testing::Test, public testing::EngineFixture {
  protected:
    void SetUp() override {
        path = (Folder() / "GATES.QSL").string();
        std::ofstream(path) << "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"MAINHIER\"\nSYMBOL 1 0\nEND\n"
                            << "ENTRY \"AND\"\nSYMBOL 1 0\nEND\n";
    }
    std::string path;
};

TEST_F(LibAccess16, LoadsUnderTheWorkIdAndNamesTheItemAsAsked) {
    EXPECT_EQ(LoadLibSymbol16(K16, path, "AND", 5), 5);
    EXPECT_EQ(K16.O_GetName(K16.S_Symbol(5)), "AND");
    EXPECT_EQ(LoadLibSymbol16(K16, path, "OR", 6), 0);
    EXPECT_EQ(K16.S_Symbol(6), 0);
    EXPECT_EQ(LoadLibSymbol16(K16, (Folder() / "NONE.QSL").string(), "AND", 6), 0);
    EXPECT_EQ(LoadDevFromLib16(K16, path, "AND", -1), 0);  // no part library
}

TEST_F(LibAccess16, ASymbolNamedAfterAHierarchyCountsAsUsedOnlyInSchematics) {
    ASSERT_EQ(LoadLibSymbol16(K16, path, "MAINHIER", 1), 1);
    ASSERT_EQ(LoadLibSymbol16(K16, path, "AND", 2), 2);
    const UseFound16 schematic = FindSymbolUse16(K16, 1, 1);
    EXPECT_EQ(schematic.Component, -1);
    EXPECT_EQ(schematic.Hierarchy, 1);
    EXPECT_EQ(schematic.HierarchyName, "MAINHIER");
    EXPECT_EQ(FindSymbolUse16(K16, 0, 1).Component, 0);
    EXPECT_EQ(FindSymbolUse16(K16, 1, 2).Component, 0);
    EXPECT_EQ(FindDeviceUse16(K16, 1).Component, 0);  // a database without components
    EXPECT_EQ(K16.DB_CurHier(), 1);
}

}  // namespace
}  // namespace converter
