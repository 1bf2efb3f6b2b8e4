/*
 * Builds the sample libraries and the sample design from their text sources into a temporary
 * folder, then reads them back through the kernel to see that they are whole. The fixture builds
 * afresh for each of its tests and keeps a KernelState alive around the kernel calls, which take
 * no state argument. The last two tests give the source parser and the builder bad text and check
 * that the message names the place and the cause.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "host/temp_folder.h"
#include "kernel/kernel.h"
#include "platform/host/tools/sample_builder.h"
#include "platform/host/tools/sample_source.h"

namespace {

namespace fs = std::filesystem;

// ZUZ_SOURCE_DIR must be set in the environment: getenv() returns null otherwise, and no path can
// be made from that.
fs::path SampleSources() {
    return fs::path(std::getenv("ZUZ_SOURCE_DIR")) / "data" / "samples";
}

// Collects names by index from 0 until the kernel returns 0 for a name. As a set merges equal
// names, a size that matches the builder's count also shows that no name occurs twice.
std::set<std::string> EntryNames(const fs::path& path, const char* tag) {
    std::set<std::string> names;
    const auto lib = kernel::E_OpenLibrary(path, tag, kernel::kLibRead);
    for (std::int32_t i = 0;; ++i) {
        const auto name = kernel::E_GetLibDirName(lib, i);
        if (name == 0) break;
        // Stored as a string of its own, so the set stays valid after the library is closed.
        names.emplace(kernel::E_Text(name));
    }
    kernel::E_CloseLibrary(lib);
    return names;
}

class Samples : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp() keeps the test body from running, so no test reads a
        // half-built folder.
        ASSERT_TRUE(samples::BuildSamples(SampleSources(), temp_.Path(), counts_, error)) << error;
    }
    // Declared first, so it exists before the other members and is destroyed after them.
    kernel::KernelState kernel_;
    test::TempFolder temp_;
    samples::BuildCounts counts_;
};

TEST_F(Samples, LookLikeAStarterLibrary) {
    EXPECT_GE(counts_.Symbols, 12);
    EXPECT_GE(counts_.Packages, 12);
    EXPECT_GE(counts_.Parts, 12);
    const auto symbols = EntryNames(temp_.Path() / "SYMBOLS.SYMBOL", kernel::kSymbolLibTag);
    for (const char* name : {"R", "C", "NPN", "PNP", "NAND2", "OPAMP", "+5V", "GND"}) {
        EXPECT_TRUE(symbols.contains(name)) << name;
    }
    EXPECT_EQ(EntryNames(temp_.Path() / "PACKAGES.PACKAGE", kernel::kSymbolLibTag).size(),
              static_cast<std::size_t>(counts_.Packages));
    EXPECT_TRUE(EntryNames(temp_.Path() / "PADSTACK.PADSTACK", kernel::kSymbolLibTag).contains("RND60H32"));
    EXPECT_EQ(EntryNames(temp_.Path() / "SAMPLE.PART", kernel::kPartLibTag).size(),
              static_cast<std::size_t>(counts_.Parts));
    for (const char* table : {"ANALOG.DLL", "DIGITAL.DLL"}) {
        EXPECT_EQ(kernel::E_LoadModels(temp_.Path() / table), 1) << table;
    }
}

TEST_F(Samples, PartsAndPackagesReadBackWhole) {
    const auto parts =
        kernel::E_OpenLibrary(temp_.Path() / "SAMPLE.PART", kernel::kPartLibTag, kernel::kLibRead);
    // The device is loaded while the library is open; the record is then read by its key after the
    // library has been closed.
    const auto part = kernel::D_LoadDevice(-30, kernel::E_OpenLibToRead(parts, "7400"));
    kernel::E_CloseLibrary(parts);
    kernel::DeviceRec rec;
    // Asserted, because the fields of rec mean nothing unless the read succeeded.
    ASSERT_EQ(kernel::D_ReadDevice(part, rec), 1);
    EXPECT_EQ(rec.GroupCount, 4);
    EXPECT_EQ(rec.SupplyPinCount, 2);
    EXPECT_EQ(kernel::E_Text(rec.Text), "DIP14 Quad 2-input NAND gate\x80IC-7400\x80X7400");

    const auto packages =
        kernel::E_OpenLibrary(temp_.Path() / "PACKAGES.PACKAGE", kernel::kSymbolLibTag, kernel::kLibRead);
    const auto grid = kernel::S_LoadSymbol(-20, kernel::E_OpenLibToRead(packages, "PGA16"));
    kernel::E_CloseLibrary(packages);
    kernel::SymbolHeaderRec header;
    ASSERT_EQ(kernel::S_ReadSymbol(grid, header), 1);
    EXPECT_EQ(header.EntryCount, 16);
    // Both low status bits have to be set; one of them alone would not pass.
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Symbol(grid)) & 3, 3);  // a package
}

TEST_F(Samples, TheDesignHasComponentsAndASubHierarchy) {
    ASSERT_EQ(kernel::DB_LoadDataBase(temp_.Path() / "SAMPLE.QPB"), 1);
    // Each search moves the cursor on, so the loop counts hits until the result is no longer
    // positive.
    int hierarchies = 0;
    auto cursor = kernel::OM_GetFirst(kernel::DB_HierarchyMap());
    while (kernel::OM_SearchMask(kernel::DB_HierarchyMap(), cursor, 0, 0) > 0) ++hierarchies;
    EXPECT_EQ(hierarchies, 2);

    // Stops at the first entry named 7400. Without one the loop ends with a value that is not
    // positive, which the assertion below catches.
    kernel::Key part = 0;
    auto partCursor = kernel::OM_GetFirst(kernel::DB_DeviceMap());
    while ((part = kernel::OM_SearchName(kernel::DB_DeviceMap(), partCursor, "7400")) > 0) break;
    ASSERT_GT(part, 0);
    auto users = kernel::OM_GetFirst(kernel::DB_SchCompMap());
    EXPECT_GT(kernel::C_SearchDevice(users, part), 0);  // the part is in use
    // No padstack library entry stands in the design as a package.
    auto symbols = kernel::OM_GetFirst(kernel::DB_SymbMap());
    EXPECT_EQ(kernel::OM_SearchName(kernel::DB_SymbMap(), symbols, "RND60H32"), 0);
}

TEST(SampleSource, BadInputSaysWhereAndWhat) {
    struct Case {
        const char* Text;
        const char* Says;
    };
    const Case cases[] = {
        {"SYMBOL R\n  LINE 0 0 1\n", "x.txt:1: R has no END"},
        {"SYMBOL R\n  TEXT NAME 0 0 \"open\nEND\n", "2: a quote is not closed"},
        {"END\n", "1: END without a block"},
        {"SYMBOL\n", "1: SYMBOL needs a name"},
    };
    for (const auto& c : cases) {
        const auto file = samples::ParseSource(c.Text, "x.txt");
        EXPECT_NE(file.Error.find(c.Says), std::string::npos) << c.Text << " -> " << file.Error;
    }
    const auto good =
        samples::ParseSource("# note\r\nSYMBOL \"A B\" SIMCODE 3 # tail\r\n PIN 1 0 0\r\nEND\r\n", "x");
    ASSERT_TRUE(good.Error.empty()) << good.Error;
    ASSERT_EQ(good.Blocks.size(), 1u);
    // The quoted "A B" stays one word, the comment after # is dropped, and no carriage return
    // clings to the 3.
    EXPECT_EQ(good.Blocks[0].Head.Words, (std::vector<std::string>{"SYMBOL", "A B", "SIMCODE", "3"}));
    // The body holds the PIN line only; END closes the block and is not part of it.
    EXPECT_EQ(good.Blocks[0].Body.size(), 1u);
}

TEST(SampleBuilder, RefusesABadStatementWithItsFileAndLine) {
    kernel::KernelState kernel;
    test::TempFolder temp;
    const fs::path source = temp.Path() / "src";
    // The other sources exist but are empty, so a reported error can only stem from symbols.txt.
    for (const char* name : {"padstacks.txt", "packages.txt", "parts.txt", "design.txt"})
        test::WriteFile(source / name, "");
    const struct {
        const char* Symbols;
        const char* Says;
    } cases[] = {
        {"SYMBOL R\n  LINE 0 0 x 1\nEND\n", "symbols.txt:2: \"x\" is not a whole number of mil"},
        {"SYMBOL R\n  BLOB 1\nEND\n", "symbols.txt:2: \"BLOB\" is no shape"},
        {"SYMBOL R\n  RECT 0 0 1 1 SHINY\nEND\n", "symbols.txt:2: \"SHINY\" is not FILLED"},
        {"SYMBOL R\n  LINE 0 0 99999999 0\nEND\n", "symbols.txt:2:"},
        {"PART R\nEND\n", "symbols.txt:1: a SYMBOL block was expected"},
    };
    for (const auto& c : cases) {
        // Overwrites the text of the round before; the other source files stay as they are.
        test::WriteFile(source / "symbols.txt", c.Symbols);
        samples::BuildCounts counts;
        std::string error;
        EXPECT_FALSE(samples::BuildSamples(source, temp.Path() / "out", counts, error));
        EXPECT_NE(error.find(c.Says), std::string::npos) << error;
    }
}

}  // namespace
