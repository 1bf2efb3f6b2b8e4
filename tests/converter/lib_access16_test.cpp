/*
 * Checks loading symbols from 16-bit libraries and finding out whether a symbol is in use. The
 * libraries are small text files written by the tests. One-off loads go through LoadLibSymbol16,
 * while LegacySymbolSource serves a series of loads and must give the same results, also when the
 * file changes between calls.
 */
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
        // The temporary stream is closed at the end of this statement, so the library is complete
        // before a test reads it.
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

TEST_F(LibAccess16, ARunsSourceLoadsAsEachLoadWouldAndFollowsTheChosenFile) {
    const std::string other = (Folder() / "OTHER.QSL").string();
    std::ofstream(other)
        << "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"AND\"\nSYMBOL 1 0\nPIN 1 1 0 0 \"A\" 0 0 0 0 \"\"\nEND\n";
    const std::string later = (Folder() / "LATER.QSL").string();
    LegacySymbolSource source(K16);
    struct Step {
        const std::string& Path;
        const char* Name;
        kvxkern16to32::Id16 Id;
        kvxkern16to32::Id16 Loaded;
        kvxkern16to32::Id16 Entries;
    };
    // AND has one pin in OTHER and none in GATES, so the entry count tells which file was read
    // after each switch. LATER does not exist yet and gives 0.
    const Step steps[] = {
        {path, "AND", 3, 3, 0},  {path, "OR", 4, 0, 0},  {path, "MAINHIER", 4, 4, 0},
        {other, "AND", 5, 5, 1}, {path, "AND", 6, 6, 0}, {later, "AND", 7, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Path + " " + step.Name);
        EXPECT_EQ(source.Load(step.Path, step.Name, step.Id), step.Loaded);
        if (step.Loaded == 0) continue;
        EXPECT_EQ(K16.O_GetName(K16.S_Symbol(step.Id)), step.Name);
        kvxkern16to32::LegacySymbolRec rec;
        ASSERT_EQ(K16.S_ReadSymbol(step.Id, rec), 1);
        EXPECT_EQ(rec.EntryCount, step.Entries);
    }
    // A library that could not be opened is looked for again.
    std::ofstream(later) << "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"AND\"\nSYMBOL 1 0\nEND\n";
    EXPECT_EQ(source.Load(later, "AND", 7), 7);
    EXPECT_EQ(source.Load(later, "AND", 8), 8) << "an item read twice";
}

TEST_F(LibAccess16, ASymbolNamedAfterAHierarchyCountsAsUsedOnlyInSchematics) {
    ASSERT_EQ(LoadLibSymbol16(K16, path, "MAINHIER", 1), 1);
    ASSERT_EQ(LoadLibSymbol16(K16, path, "AND", 2), 2);
    // The symbol shares its name with the hierarchy MAINHIER. That counts as a use when the second
    // argument is 1: Component is then -1 and Hierarchy tells where.
    const UseFound16 schematic = FindSymbolUse16(K16, 1, 1);
    EXPECT_EQ(schematic.Component, -1);
    EXPECT_EQ(schematic.Hierarchy, 1);
    EXPECT_EQ(schematic.HierarchyName, "MAINHIER");
    EXPECT_EQ(FindSymbolUse16(K16, 0, 1).Component, 0);
    EXPECT_EQ(FindSymbolUse16(K16, 1, 2).Component, 0);
    EXPECT_EQ(FindDeviceUse16(K16, 1).Component, 0);  // a database without components
    // The search must leave the current hierarchy as it was.
    EXPECT_EQ(K16.DB_CurHier(), 1);
}

}  // namespace
}  // namespace converter
