/*
 * Checks how simulation codes are read from raw bytes, ordered and printed as rows, matched to the
 * symbols of a library, and reported for primitive lists and single symbols. Text functions are
 * tested on literals, while the scans run on libraries written to a fresh folder or on the shipped
 * ones. SortedCodeChoices turns a model table into a list and ScanSymbolCodes fills that same list
 * in place, so results build up from call to call. Symbols made in the kernel live in its shared
 * symbol map under the id -10, so the tests that put one there delete it before they end.
 */
#include "viewer/sim_codes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/design_services.h"
#include "common/fakes.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/lib_directory.h"
#include "common/library_access.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/records.h"
#include "kernel/symbols.h"
#include "viewer/library_fixture.h"

namespace viewer {
namespace {

using namespace viewer::testing;

TEST(SimCodes, TheCodeBeforeTheFirstAI) {
    // The code is the little-endian 32-bit number just before the tag: 0c 00 00 00 gives 12. The
    // length 6 is passed because a plain literal would end at its first zero byte.
    EXPECT_EQ(ReadSimCode(std::string("\x0c\0\0\0AI", 6)), 12);
    // The first tag starts at offset 6, so bytes 2 to 5, f4 ff ff ff, are read as -12. Taking the
    // second tag at offset 9 would read other bytes and give another number.
    EXPECT_EQ(ReadSimCode(std::string("xx\xf4\xff\xff\xff"
                                      "AI AI",
                                      11)),
              -12);
    EXPECT_EQ(ReadSimCode("AI"), std::nullopt) << "fewer than four bytes before it";
    EXPECT_EQ(ReadSimCode("abcAI"), std::nullopt);
    EXPECT_EQ(ReadSimCode("no tag"), std::nullopt);
}

TEST(SimCodes, RowsAndTheirOrder) {
    EXPECT_EQ(CodeRow(-12, "DIODE"), "-     12  DIODE");
    EXPECT_EQ(CodeRow(12, "R"), "+     12  R");
    // Row 0 of a model table is a blank placeholder, so it must not turn up among the choices.
    common::SimModelTable models{
        {}, {-3, "N3", 0, ""}, {12, "R", 2, "A,B"}, {-1, "N1", 0, ""}, {2, "C", 0, ""}};
    std::vector<std::int32_t> order;
    for (const auto& row : SortedCodeChoices(models)) order.push_back(row.Code);
    // Positive codes come first and then negative ones, each group by rising magnitude: 2, 12,
    // then -1, -3.
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 12, -1, -3}));
}

TEST(SimCodes, SymbolsOfLibrariesWrittenByOurKernel) {
    const auto folder = FreshFolder("lib");
    // Names holding "AI" must not hide the code that follows them.
    WriteSymbolLibrary(folder / "A.SYMBOL", {{"GAIN", 12}, {"DRAIN", -7}, {"R", 82}, {"NONE", 0}, {"AI", 5}});
    // Code 12 has a symbol in the library and 99 has none, which covers a filled and an empty
    // entry of the same list.
    std::vector<SimCodeSel> chosen{{12, "AMP", {}, {}}, {99, "NOTHING", {}, {}}};
    ScanSymbolCodes(folder / "A.SYMBOL", chosen, true);
    // A library that does not exist must leave the list as the first scan made it.
    ScanSymbolCodes(folder / "MISSING.SYMBOL", chosen, true);
    // Two given codes plus the new ones -7, 82 and 5 make five. NONE has code 0 and adds no entry.
    ASSERT_EQ(chosen.size(), 5U);
    EXPECT_EQ(chosen[0].Symbols, (std::vector<std::string>{"GAIN"}));
    EXPECT_EQ(chosen[1].Symbols.size(), 0U);
    EXPECT_EQ(chosen[2].Code, -7);
    EXPECT_EQ(chosen[2].Name, "unknown");
    EXPECT_EQ(chosen[3].Code, 82);
    EXPECT_EQ(chosen[4].Code, 5);
    EXPECT_EQ(CodeBlock(chosen[1]), "Simulation Code:  99 NOTHING\r\nNo symbols set for this code\r\n" +
                                        std::string(70, '-') + "\r\n");
    EXPECT_EQ(CodeBlock(chosen[2]), "Simulation Code: -7 unknown\r\nSymbols:\r\n  DRAIN            " +
                                        (folder / "A.SYMBOL").string() + "\r\n" + std::string(70, '-') +
                                        "\r\n");
    // With the last argument false the scan only fills codes already in the list, so -7, 82 and 5
    // are not appended.
    std::vector<SimCodeSel> only{{12, "AMP", {}, {}}};
    ScanSymbolCodes(folder / "A.SYMBOL", only, false);
    EXPECT_EQ(only.size(), 1U);
}

TEST(SimCodes, TheShippedTablesAndSymbolsMakeAnalogModelsNegativeAndDigitalOnesPositive) {
    EnsureKernel();
    const std::filesystem::path shipped = std::filesystem::path(std::getenv("ZUZ_BIN_DIR")) / "LIB";
    support::RecordingBoxes boxes;
    common::FileState state;
    common::FileService files{state, boxes};
    common::SimModelTable both{{}};
    // The sign folds both checks into one: an analog code of -3 times -1 and a digital code of 3
    // times 1 are both above zero.
    for (const auto& [table, sign] : {std::pair{"ANALOG.DLL", -1}, std::pair{"DIGITAL.DLL", 1}}) {
        // Each table is copied alone into its own folder, so the models built from that folder can
        // come from no other table.
        const auto folder = FreshFolder(table);
        std::filesystem::copy_file(shipped / table, folder / table);
        const common::SimModelTable models = common::BuildSimModelTable(files, folder);
        ASSERT_GT(models.size(), 1U) << table;
        // Counting starts at 1 to skip the blank row 0. The joined table already begins with one
        // such row of its own.
        for (std::size_t i = 1; i < models.size(); ++i) {
            EXPECT_GT(models[i].Code * sign, 0) << table << " " << models[i].Name;
            both.push_back(models[i]);
        }
    }
    // Every sample symbol's code names a model of the table of its kind.
    std::vector<SimCodeSel> codes = SortedCodeChoices(both);
    const std::size_t known = codes.size();
    // Unknown codes would be appended by this scan, so an unchanged size proves that each code
    // found has a model.
    ScanSymbolCodes(shipped / "SYMBOLS.SYMBOL", codes, true);
    EXPECT_EQ(codes.size(), known) << "a sample symbol has a code without a model";
    for (const auto& [name, analog] : {std::pair{"R", true}, std::pair{"NPN", true}, std::pair{"OPAMP", true},
                                       std::pair{"NAND2", false}, std::pair{"DFF", false}}) {
        // Without this flag a symbol missing from the library would pass unnoticed, since the sign
        // check inside the loop would never run.
        bool found = false;
        for (const SimCodeSel& c : codes)
            for (const std::string& symbol : c.Symbols)
                if (symbol == name) {
                    found = true;
                    EXPECT_EQ(c.Code < 0, analog) << name << " has code " << c.Code;
                }
        EXPECT_TRUE(found) << name;
    }
}

TEST(SimCodes, PrimitiveListAndSymbolInfo) {
    EnsureKernel();
    const common::SimModelTable models{{}, {-3, "DIODE", 2, "A,K"}};
    const std::string list =
        PrimitiveList("/lib", std::vector<std::string>{"analog.dll", "empty.dll"}, models);
    EXPECT_NE(
        list.find(
            "Total of 1 Simulation Primitives stored in following files:\r\nANALOG.DLL\r\nEMPTY.DLL\r\n"),
        std::string::npos)
        << list;
    EXPECT_NE(list.find("-      3  DIODE"), std::string::npos);
    // A model table holding just the blank row counts as no primitives.
    EXPECT_NE(PrimitiveList("/lib", {}, {{}}).find("Not found"), std::string::npos);

    const kernel::SymbolId id = kernel::S_CreateSymbol(-10, "D");
    ASSERT_EQ(id, -10);
    kernel::S_ChangeSimCode(id, -3);
    const std::int32_t n = kernel::S_InsertEntry(id, -1, 0, 0);
    kernel::S_ChangeEntryAttrib(id, n, "1", -1);
    kernel::S_ChangeEntrySimName(id, n, "A");
    const std::string info = SymbolSimInfo(id, "D", models);
    EXPECT_EQ(info,
              "Simulation info for symbol: D\r\nSimulation Code: -3   function: DIODE\r\n\r\n"
              "Valid Simulation Entry Names for this code are:\r\nA\r\nK\r\n\r\n"
              "Assigned Simulation Entry Names in this symbol are:\r\n#1 named: '1' sim. name: 'A' \r\n");
    // The models hold only code -3, so 7 takes the path for an unknown code, which still prints
    // the sign.
    kernel::S_ChangeSimCode(id, 7);
    EXPECT_NE(SymbolSimInfo(id, "D", models).find("Simulation Code: +7 - not found in Primitive Libraries"),
              std::string::npos);
    // Once the symbol is gone from the map, the report for its id is empty text.
    kernel::OM_Delete(kernel::DB_SymbMap(), -10);
    EXPECT_EQ(SymbolSimInfo(-10, "D", models), "");
}

TEST(SymbolFix, OffsetsLessPositionsAndNoSimulationData) {
    const auto folder = FreshFolder("lib");
    WriteSymbolLibrary(folder / "A.SYMBOL", {{"S", 12, 1, {{1000, 2000}}}});
    kernel::SymbolId id = -10;
    ASSERT_TRUE(common::LoadSymFromLib(id, folder / "A.SYMBOL", "S"));
    kernel::S_ChangeEntryPA(-10, 1, 1500, 2500, 0);
    kernel::S_ChangeEntrySimName(-10, 1, "A");
    kernel::EntryRec before;
    // The shifts are read after the move, so the check below compares with what the kernel stored
    // and not with a figure worked out here.
    ASSERT_NE(kernel::S_ReadEntry(-10, 1, before), 0);
    // FixSymbolLibrary works on the file, so the moved attribute and the entry name must be saved
    // before it runs.
    ASSERT_TRUE(common::SaveSymToLib(folder / "A.SYMBOL", -10, "S"));

    const FixOutcome outcome = FixSymbolLibrary(folder / "A.SYMBOL", -10);
    EXPECT_EQ(outcome.Saved, 1);
    EXPECT_EQ(outcome.ErrorCode, 0);
    id = -10;
    ASSERT_TRUE(common::LoadSymFromLib(id, folder / "A.SYMBOL", "S"));
    kernel::SymbolHeaderRec header;
    ASSERT_NE(kernel::S_ReadSymbol(-10, header), 0);
    EXPECT_EQ(header.SimCode, 0);
    kernel::EntryRec after;
    ASSERT_NE(kernel::S_ReadEntry(-10, 1, after), 0);
    // The entry stands at 1000, 2000, and exactly that position must be taken off the stored shift
    // on each axis.
    EXPECT_EQ(after.PaShiftX, before.PaShiftX - 1000);
    EXPECT_EQ(after.PaShiftY, before.PaShiftY - 2000);
    // A null pointer and a pointer to empty text both count as having no simulation name.
    EXPECT_EQ(after.SimNamePtr == 0 || common::PtrToStr(after.SimNamePtr).empty(), true);
    kernel::OM_Delete(kernel::DB_SymbMap(), -10);
}

}  // namespace
}  // namespace viewer
