/*
 * Runs part listings over small libraries written to a fresh folder and compares the text that
 * reaches a string sink. The fixture builds the libraries and a request; a test then changes
 * options, files or sink, so the expected rows follow from the fixture's parts, symbols and
 * packages. Whole listings go through RunOn, while the column combinations call WritePartRows for
 * one part and see only its rows. The remaining tests end a run early and check how far it got.
 */
#include "listgen/part_listing.h"

#include <fstream>

#include <gtest/gtest.h>

#include "listgen/listing_support.h"

namespace listgen {
namespace {

using namespace listgen::testing;

// Byte 0x80 parts the text into three fields. In the rows, DIL14 becomes the package, Quad NAND
// the description, and X12 and Q1 the columns after it.
const std::string kNand = std::string{"DIL14 Quad NAND"} + '\x80' + "X12" + '\x80' + "Q1";

class PartListingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshFolder("lib");
        // REG, X1, 7400 is not name order, yet the listing must come out as 7400, REG, X1.
        WritePartLibrary(folder_ / "A.PART",
                         {{"REG", "+5V", {{"A", "AP1"}}},
                          {"X1", "SO8 Buffer", {}},
                          {"7400", kNand, {{"A", "NAND2"}, {"B", "NAND2"}, {"C", "INV"}}}});
        // A library without parts adds nothing to the listing, not even its heading.
        WritePartLibrary(folder_ / "B.PART", {});
        // NAND2 is in both symbol libraries, AP1 in one and INV in neither, which gives the check
        // two hits, one hit and a miss.
        WriteSymbolLibrary(folder_ / "S1.SYMBOL", {{"NAND2", 0}, {"AP1", 0}});
        WriteSymbolLibrary(folder_ / "S2.SYMBOL", {{"NAND2", 0}});
        WriteSymbolLibrary(folder_ / "P1.PACKAGE", {{"DIL14", 0}});
        // A part library in the package list: the kernel would refuse it, so the check skips it.
        WritePartLibrary(folder_ / "W.PACKAGE", {{"SO8", "SO8", {}}});
        request_ = RequestFor(ListKind::Parts, folder_, {"A.PART", "B.PART"});
        request_.SymbolLibFiles = {"S1.SYMBOL", "S2.SYMBOL"};
        request_.PackageLibFiles = {"P1.PACKAGE", "W.PACKAGE"};
    }

    std::filesystem::path folder_;
    ListingRequest request_;
};

TEST_F(PartListingTest, AFullListingWithTheLibraryCheckReadsAsWorkedOut) {
    request_.OptionChecked = {true, true, true, true};
    StringSink sink;
    ASSERT_EQ(RunOn(request_, sink).Status, RunStatus::Done);

    const std::string n = B15 + "\t" + B15 + "\t     \t";  // continuation up to the symbol column
    // Each line gets its own ending, so an entry that already carries one is followed by an empty
    // line. The libraries of NAND2 appear under its first row only, not under the second NAND2 of
    // the same part. REG has a single word as text, so +5V is its package and the description
    // stays empty. X1 has no symbols: it counts 0 groups and is left out of the missing symbols.
    const std::string expected = Lines({
        "*** PART DESCRIPTIONS IN Zuzud32 LIBRARIES ***\r\n",
        "\r\n",
        "Following Parts are contained in the Library " + (folder_ / "A.PART").string() + "\r\n",
        "Part Name    \tPackage  \tGrps \tSymbol(s) ",
        "              \t(in libraries:)\t     \t(in libraries:)",
        Rule + "\r\n",
        "7400           \t" + Fit("Quad NAND", 30) + "\tX12\tQ1",
        B15 + "\tDIL14          ",
        B15 + "\t(P1.PACKAGE)",
        B15 + "\t" + B15 + "\t 3   \tNAND2          ",
        n + "(S1.SYMBOL)",
        n + "(S2.SYMBOL)",
        n + "NAND2          ",
        n + "INV            ",
        n + "not found in any library",
        " ",
        "REG            \t",
        B15 + "\t+5V            ",
        B15 + "\tnot found in any library",
        B15 + "\t" + B15 + "\t 1   \tAP1            ",
        n + "(S1.SYMBOL)",
        " ",
        "X1             \t" + Fit("Buffer", 30),
        B15 + "\tSO8            ",
        B15 + "\tnot found in any library",
        B15 + "\t" + B15 + "\t 0   \t! no symbol",
        " ",
        Rule + "\r\n",
        "*** PARTS WITH MISSING PACKAGES ***\r\n",
        "Part Name    \tMissing Symbol  \tPart Library ",
        Rule + "\r\n",
        "REG            \t+5V            \tA.PART         ",
        "X1             \tSO8            \tA.PART         ",
        Rule + "\r\n",
        "*** PARTS WITH MISSING SYMBOLS ***\r\n",
        "Part Name    \tMissing Symbol  \tPart Library ",
        Rule + "\r\n",
        "7400           \tINV            \tA.PART         ",
        Rule,
    });
    EXPECT_EQ(sink.Text, expected);
}

struct BlockCase {
    const char* What;
    std::array<bool, 4> Options;  // package, groups, symbols, check
    // Rows below the first one; the test itself adds the first row, which does not depend on the
    // options, and the closing blank row.
    std::vector<std::string> Block;
};

// The base already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PartBlockTest : public PartListingTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PartBlockTest, EachCombinationOfColumnsGivesItsRows) {
    const auto& c = GetParam();
    request_.OptionChecked = c.Options;
    StringSink sink;
    ListLines lines{sink, {}};
    KernelLibraryLookup lookup;
    RunHooks hooks;
    RunContext run{request_, hooks, lines, lookup};
    PartListing listing{run};
    const FixturePart part{"7400", kNand, {{"A", "NAND2"}, {"B", "NAND2"}, {"C", "INV"}}};
    ASSERT_EQ(listing.WritePartRows(EncodePart(part), "7400", "A.PART"), RunStatus::Done);
    std::string expected = "7400           \t" + Fit("Quad NAND", 30) + "\tX12\tQ1\r\n";
    for (const auto& row : c.Block) expected += row + "\r\n";
    EXPECT_EQ(sink.Text, expected + " \r\n");
}

const std::string kDip = "DIL14          ";
// A column that is switched off goes together with its tab, so symbols alone follow the name
// directly, while in a full row the later symbols come after blank package and group columns. The
// check adds rows for packages and symbols; with groups alone it changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Combinations, PartBlockTest,
    ::testing::Values(
        BlockCase{"none", {false, false, false, false}, {}},
        BlockCase{"package", {true, false, false, false}, {B15 + "\t" + kDip}},
        BlockCase{"groups", {false, true, false, false}, {B15 + "\t 3   "}},
        BlockCase{"symbols",
                  {false, false, true, false},
                  {B15 + "\tNAND2          ", B15 + "\tNAND2          ", B15 + "\tINV            "}},
        BlockCase{"package and groups", {true, true, false, false}, {B15 + "\t" + kDip + "\t 3   "}},
        BlockCase{
            "package, groups and symbols",
            {true, true, true, false},
            {B15 + "\t" + kDip + "\t 3   \tNAND2          ", B15 + "\t" + B15 + "\t     \tNAND2          ",
             B15 + "\t" + B15 + "\t     \tINV            "}},
        BlockCase{"package checked", {true, false, false, true}, {B15 + "\t" + kDip, B15 + "\t(P1.PACKAGE)"}},
        BlockCase{"symbols checked",
                  {false, false, true, true},
                  {B15 + "\tNAND2          ", B15 + "\t(S1.SYMBOL)", B15 + "\t(S2.SYMBOL)",
                   B15 + "\tNAND2          ", B15 + "\tINV            ", B15 + "\tnot found in any library"}},
        BlockCase{"groups checked", {false, true, false, true}, {B15 + "\t 3   "}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(PartListingTest, CancelActsBetweenLibrariesAndLeavesNoClosingSections) {
    request_.OptionChecked = {true, false, false, true};
    // The same library twice: listing it a second time would repeat the heading, which the last
    // check would notice.
    request_.Files = {{"A.PART", false}, {"A.PART", false}};
    int pumps = 0;
    bool stop = false;
    RunHooks hooks;
    hooks.PumpEvents = [&] { stop = ++pumps == 3; };  // the start, then before each library
    hooks.StopRequested = [&] { return stop; };
    StringSink sink;
    EXPECT_EQ(RunOn(request_, sink, hooks).Status, RunStatus::Stopped);
    EXPECT_EQ(sink.Text.find("*** PARTS WITH MISSING"), std::string::npos);
    // The blank row that closes a part: the first library was finished before the stop took
    // effect.
    EXPECT_TRUE(sink.Text.ends_with(" \r\n"));
    EXPECT_EQ(sink.Text.find("Following Parts"), sink.Text.rfind("Following Parts"));
}

TEST_F(PartListingTest, ADamagedLibraryEndsTheRunWithoutACrash) {
    std::ofstream out(folder_ / "B.PART", std::ios::binary);
    // The length is passed because the text holds zero bytes; built from the pointer alone, the
    // string would end after 12 of its 20 bytes.
    out << std::string("VavazARO00\x20\x01\0\0\0\0\xff\xff\xff\x7f", 20);
    StringSink sink;
    const auto outcome = RunOn(request_, sink);
    EXPECT_EQ(outcome.Status, RunStatus::ReadFailed);
    EXPECT_EQ(outcome.FailedFile, folder_ / "B.PART");
    EXPECT_FALSE(sink.Text.ends_with(Rule));
}

TEST_F(PartListingTest, AFailedWriteEndsTheRunAtThatLine) {
    StringSink sink;
    sink.FailAfter = 4;
    EXPECT_EQ(RunOn(request_, sink).Status, RunStatus::WriteFailed);
    // The title, the empty line and the library heading bring their own line ending and count
    // twice, the column heading once: 3 * 2 + 1 = 7.
    EXPECT_EQ(std::count(sink.Text.begin(), sink.Text.end(), '\n'), 7);  // four lines, three of them doubled
}

}  // namespace
}  // namespace listgen
