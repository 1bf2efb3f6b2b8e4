// The runtime's library access and design services over a real kernel and real library files.
#include <gtest/gtest.h>

#include "../base/support_temp_dir.h"
#include "common/command_lists.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/lib_directory.h"
#include "common/library_access.h"
#include "common/part_info.h"
#include "common/symbol_drawing.h"
#include "fakes.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh kernel with one database and an empty library folder. The kernel calls
// take no state argument, so the tests reach the database through the kernel's own functions.
class KernelServicesTest : public ::testing::Test {
  protected:
    KernelServicesTest() {
        kernel::DB_CreateDataBase("TEST", "TOP", "P1");
        config.LibDirPath = dir.Path().string();
    }
    // Callers go on with the returned id, since an id of 0 does not name the new symbol; a
    // negative id such as -1 is kept as given. The package tests pass status 3, the schematic ones
    // keep 1.
    kernel::SymbolId MakeSymbol(kernel::SymbolId id, std::string_view name, std::int32_t status = 1) {
        const kernel::SymbolId made = kernel::S_CreateSymbol(id, name);
        kernel::O_Mask(kernel::S_Symbol(made), status, 3);
        return made;
    }
    fs::path Lib(const char* name) const { return dir.Path() / name; }

    // Declared first, so the kernel state exists before the constructor body creates the database
    // and is destroyed after the other members.
    kernel::KernelState state;
    support::TempDir dir;
    common::Configuration config;
    common::FileState files;
};

TEST_F(KernelServicesTest, SavesFindsLoadsAndDeletesEntries) {
    const kernel::SymbolId symbol = MakeSymbol(0, "NAND2");
    ASSERT_TRUE(common::SaveSymToLib(Lib("GATES.SYMBOL"), symbol, "NAND2"));
    EXPECT_TRUE(common::SymEntryExists(Lib("GATES.SYMBOL"), "NAND2"));
    EXPECT_FALSE(common::SymEntryExists(Lib("GATES.SYMBOL"), "NOR2"));
    EXPECT_FALSE(common::DevEntryExists(Lib("GATES.SYMBOL"), "NAND2"));  // the other kind's tag
    EXPECT_FALSE(common::SaveSymToLib(Lib("GATES.SYMBOL"), symbol, ""));

    // A missing entry leaves the object under the target id alone.
    const kernel::SymbolId work = MakeSymbol(-1, "OLD");
    // The load takes the id by reference: it names the target and is checked again after both the
    // failed and the successful load. Only the successful one replaces OLD with NAND2 under -1.
    kernel::SymbolId id = work;
    EXPECT_FALSE(common::LoadSymFromLib(id, Lib("GATES.SYMBOL"), "NOR2"));
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(kernel::S_Symbol(-1));
    ASSERT_TRUE(common::LoadSymFromLib(id, Lib("GATES.SYMBOL"), "NAND2"));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(common::PtrToStr(kernel::O_GetName(kernel::S_Symbol(-1))), "NAND2");

    EXPECT_FALSE(common::DeleteSymEntry(Lib("GATES.SYMBOL"), "NOR2"));
    EXPECT_TRUE(common::DeleteSymEntry(Lib("GATES.SYMBOL"), "NAND2"));
    EXPECT_FALSE(common::SymEntryExists(Lib("GATES.SYMBOL"), "NAND2"));
}

TEST_F(KernelServicesTest, SearchesTheSequenceAndTheDesign) {
    const kernel::SymbolId saved = MakeSymbol(0, "DIODE");
    ASSERT_TRUE(common::SaveSymToLib(Lib("B.SYMBOL"), saved, "DIODE"));
    // Takes DIODE out of the design, leaving it only in the library file. Otherwise the later
    // FindLibSymbol call would meet it in the design, which is searched before the libraries.
    kernel::OM_Delete(kernel::DB_SymbMap(), saved);
    // The empty name and the missing file are passed over without ending the search, and the index
    // counts them: the hit is at 2. The lower case name still finds B.SYMBOL, and the path comes
    // back as the file is spelled on disk.
    config.SchLibList = {"", "MISSING.SYMBOL", "b.symbol"};
    const auto found = common::SearchLibs(config, files, common::LibList::Symbols, "DIODE");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ListIndex, 2);
    EXPECT_EQ(found->Path, Lib("B.SYMBOL"));
    EXPECT_FALSE(common::SearchLibs(config, files, common::LibList::Packages, "DIODE"));

    // The design's own symbol comes first; a work symbol does not count as the design's.
    const kernel::SymbolId local = MakeSymbol(0, "LED");
    const auto inDesign = common::FindLibSymbol(config, files, common::SymbolKind::Schematic, "LED", -2);
    ASSERT_TRUE(inDesign);
    EXPECT_EQ(inDesign->Id, local);
    EXPECT_EQ(inDesign->Where, "Local library");
    // The negative id makes this a work symbol, so the search goes on to the library and loads its
    // DIODE under the requested id -2.
    MakeSymbol(-5, "DIODE");
    const auto fromLib = common::FindLibSymbol(config, files, common::SymbolKind::Schematic, "DIODE", -2);
    ASSERT_TRUE(fromLib);
    EXPECT_EQ(fromLib->Id, -2);
    EXPECT_EQ(fromLib->Where, Lib("B.SYMBOL").string());
    EXPECT_FALSE(common::FindSymbol(1, "NONE"));
}

TEST_F(KernelServicesTest, TheRawReaderReadsWhatTheKernelWrites) {
    // The first word, DIP14, comes back as RecASField. The rest is split at byte 0x80 into info 1,
    // "Quad NAND", and info 2, "X12". The hex escape ends before X because X is no hex digit; a
    // text starting with a digit or A to F there would be read as part of the escape.
    const kernel::DeviceId part = kernel::D_CreateDevice(0, "7400", "U", "DIP14 Quad NAND\x80X12");
    ASSERT_NE(part, 0);
    kernel::D_AddPin(kernel::D_SupplyPinArray(part), 14, "VCC");
    const std::int32_t group = kernel::D_AddGroup(part, "A", "AP1");
    kernel::D_AddPin(kernel::D_GroupPinArray(part, group), 1, "A");
    kernel::D_AddGroup(part, "B", "+5V");
    ASSERT_TRUE(common::SaveDevToLib(Lib("TTL.PART"), part, "7400"));

    const auto file = common::OpenLibDirectory(Lib("TTL.PART"));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Count(), 1);
    EXPECT_EQ(file->Entry(1).Name, "7400");
    const auto data = file->ReadEntryData(1);
    ASSERT_TRUE(data);
    const auto record = common::ParsePartRecord(*data);
    EXPECT_EQ(record.RecASField, "DIP14");
    // Field 0 is there besides the groups, so the two groups' values stand at 1 and 2.
    ASSERT_EQ(record.RecAPFields.size(), 3u);
    EXPECT_EQ(record.RecAPFields[1], "AP1");
    EXPECT_EQ(record.RecAPFields[2], "+5V");
    EXPECT_EQ(record.Info.Info(2), "X12");

    EXPECT_EQ(common::ReadPartInfo(part).Info(1), "Quad NAND");
    EXPECT_EQ(common::ReadPartInfo(9999).Count(), 0);
    EXPECT_EQ(common::FindDeviceId("7400"), part);
    kernel::DeviceId copy = 0;
    // The copy gets its own name and id, and the counts below show that both groups and the supply
    // pin came along. An unknown source id makes the call fail.
    ASSERT_TRUE(common::RebuildDevice(part, copy, "7400A"));
    kernel::DeviceRec rec{};
    ASSERT_TRUE(kernel::D_ReadDevice(copy, rec));
    EXPECT_EQ(rec.GroupCount, 2);
    EXPECT_EQ(rec.SupplyPinCount, 1);
    kernel::DeviceId none = 0;
    EXPECT_FALSE(common::RebuildDevice(9999, none, "X"));
}

TEST_F(KernelServicesTest, NamesThePadsOfAPinGridPackage) {
    const kernel::SymbolId package = MakeSymbol(0, "PGA4", 3);
    // Entries are numbered from 1 in the order they are inserted: the upper row is 1 and 2, the
    // lower row 3 and 4. The text added next names two columns and the rows A and B from the top,
    // so entry 3 at (0, 0) is B1.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 100}, {100, 100}, {0, 0}, {100, 0}})
        kernel::S_InsertEntry(package, 0, x, y);
    kernel::OA_Add(kernel::S_SymbolItemArray(package),
                   kernel::I_MakeText(0, 0, 0, 1000, 1000, "PGA,2,A,B", 4, 0, 10));
    EXPECT_EQ(common::EntryToPinName(0, package, 1), "A1");
    EXPECT_EQ(common::EntryToPinName(0, package, 4), "B2");
    EXPECT_EQ(common::PinNameToEntry(0, package, "B1"), 3);
    EXPECT_EQ(common::PinNameToEntry(0, package, "12"), 12);
    // Without a grid text the name is just the entry number, even for an entry the package does
    // not have.
    const kernel::SymbolId plain = MakeSymbol(0, "SO8", 3);
    EXPECT_EQ(common::EntryToPinName(0, plain, 7), "7");
}

}  // namespace
