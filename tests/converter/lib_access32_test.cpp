/*
 * Drives the 32-bit library helpers through a fresh engine fixture in each test. The first follows
 * a batch writer from lookup through save to Close, and outside lookups find the entries only
 * after that last step. The second sets up a used and an unused symbol and searches the
 * hierarchies for them. Order matters in both, since later checks read what earlier lines created.
 */
#include "converter/lib_access32.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "kernel/kernel.h"

namespace converter {
namespace {

TEST(LibAccess32, SavesFindsAndReplacesEntries) {
    testing::EngineFixture f;
    auto& k32 = f.K32;
    const auto path = f.Folder() / "A.SYMBOL";
    EXPECT_FALSE(FindLibSymbol32(k32, path, "RES"));
    EXPECT_FALSE(std::filesystem::exists(path));
    // The work symbol under id -1 is the source that the saves below write.
    ASSERT_EQ(k32.Symbols.CreateSymbol(-1, "RES"), -1);
    {
        LibraryWriter32 library(k32, path, kernel::kSymbolLibTag);
        EXPECT_FALSE(library.Has("RES"));
        EXPECT_FALSE(std::filesystem::exists(path)) << "a look makes no library";
        EXPECT_TRUE(library.SaveSymbol("RES", -1));
        EXPECT_TRUE(library.Has("RES")) << "the batch sees its own saves";
        EXPECT_FALSE(FindLibSymbol32(k32, path, "RES")) << "others see it once the batch is in place";
        EXPECT_TRUE(library.SaveSymbol("RES", -1));
        EXPECT_FALSE(library.SaveSymbol("", -1));
        // Sixteen characters are already too many for a name. Neither this refusal nor that of the
        // empty name spoils the batch, which still closes with success.
        EXPECT_FALSE(library.SaveSymbol("SIXTEEN_BYTES_XX", -1));
        EXPECT_TRUE(library.Close());
    }
    EXPECT_TRUE(FindLibSymbol32(k32, path, "RES"));
    EXPECT_FALSE(FindLibSymbol32(k32, path, "CAP"));
    EXPECT_FALSE(FindLibDevice32(k32, path, "RES"));  // another kind of library

    ASSERT_EQ(k32.Parts.CreateDevice(-1, "7400", "U", "DIP14"), -1);
    const auto parts = f.Folder() / "A.PART";
    LibraryWriter32 partLibrary(k32, parts, kernel::kPartLibTag);
    EXPECT_TRUE(partLibrary.SaveDevice("7400", -1));
    EXPECT_TRUE(partLibrary.Close());
    EXPECT_TRUE(FindLibDevice32(k32, parts, "7400"));
    // The file at path already holds symbols, so a writer opened on it with the part tag must
    // refuse the save.
    LibraryWriter32 wrongKind(k32, path, kernel::kPartLibTag);
    EXPECT_FALSE(wrongKind.SaveDevice("7400", -1));
}

TEST(LibAccess32, WhereUsedSearchesEveryHierarchyAndRestoresTheCurrent) {
    testing::EngineFixture f;
    auto& k32 = f.K32;
    ASSERT_EQ(kernel::DB_AddHierarchy(2, "AMP"), 2);
    ASSERT_NE(kernel::DB_AddPage(2, 1, "P"), 0);
    ASSERT_EQ(k32.Symbols.CreateSymbol(5, "AMP"), 5);
    ASSERT_EQ(k32.Parts.CreateDevice(3, "LM358", "U", "DIP8"), 3);
    ASSERT_EQ(k32.Database.SetCurHier(2), 2);
    kernel::ComponentPlacement place;
    place.Part = 3;
    place.SymbolOrPackage = 9;
    ASSERT_NE(kernel::C_AddComponent(4, "U1", place), 0);
    // The search starts away from hierarchy 2, so finding U1 means leaving the current hierarchy,
    // and CurHier must read 1 again afterwards.
    ASSERT_EQ(k32.Database.SetCurHier(1), 1);

    // No component here uses symbol 5. The hit is hierarchy 2, which bears the same name AMP, and
    // Component -1 marks that no component was found.
    const UseFound symbol = FindSymbolUse32(k32, 1, 5);
    EXPECT_EQ(symbol.Component, -1);
    EXPECT_EQ(symbol.Hierarchy, 2);
    EXPECT_EQ(symbol.HierarchyName, "AMP");
    EXPECT_EQ(FindSymbolUse32(k32, 0, 5).Component, 0);

    const UseFound part = FindDeviceUse32(k32, 3);
    EXPECT_EQ(part.Component, 4);
    EXPECT_EQ(part.Hierarchy, 2);
    EXPECT_EQ(FindSymbolUse32(k32, 1, 9).ComponentName, "U1");
    EXPECT_EQ(k32.Database.CurHier(), 1);

    EXPECT_EQ(FindMapName32(k32, k32.Database.HierarchyMap(), "AMP"), 2);
    EXPECT_FALSE(FindMapName32(k32, k32.Database.HierarchyMap(), "amp"));
}

}  // namespace
}  // namespace converter
