/*
 * Tests the reference data beside the library searches: element profiles, subcircuit indexes, the
 * grid rows made from them, the message table and the family check. The FileTest cases write real
 * files into a fresh folder, run a reader over them and check the returned tables and the boxes
 * recorded in boxes_. The other cases call functions on values built in memory. Entry 0 of the
 * profile, pin and subcircuit tables is a placeholder, so sizes are one above the entries read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/fakes.h"
#include "common/file_service.h"
#include "search/element_profiles.h"
#include "search/reference_rows.h"
#include "search/search_fixture.h"
#include "search/search_messages.h"
#include "search/subcircuit_index.h"

namespace search {
namespace {

using testing::FreshFolder;
using testing::WriteText;

SimElementRec Element(std::string code, std::string model, std::string variant, std::string description = "",
                      std::string family = "") {
    SimElementRec record;
    record.Code = std::move(code), record.Model = std::move(model), record.Variant = std::move(variant);
    record.Description = std::move(description), record.SubcircuitFamily = std::move(family);
    return record;
}

// Members are built in declaration order, so boxes_ and state_ must stay above files_, which is
// constructed from them. invalid_ is not cleared between Parse calls.
class FileTest : public ::testing::Test {
  protected:
    support::RecordingBoxes boxes_;
    common::FileState state_;
    common::FileService files_{state_, boxes_};
    std::vector<std::string> invalid_;
    std::optional<ElementTables> Parse(const std::string& text) {
        const auto path = FreshFolder("SYS") / "elements.spc";
        WriteText(path, text);
        return ParseElementProfiles(files_, state_, path,
                                    [this](const std::string& line) { invalid_.push_back(line); });
    }
};

// The first line has no star and is skipped. R takes two pins and one parameter line, V nothing, Q
// three pins: 3 + 1 profiles and 5 + 1 pins. FirstPin is an index into the shared pin table, 1 for
// R and 3 for Q, and 0 for V, which has no pins. Lines may end in CRLF or a bare LF, and the
// blanks around Q are trimmed.
TEST_F(FileTest, ElementProfilesWithTheirPins) {
    const auto tables = Parse(
        "comment without the marker\r\n*R,Resistor,R,,2,1\r\n1,A\r\n2,B\r\nR,value\r\n"
        "*V,Source,V,DC,0,0\r\n* Q ,Transistor, Q ,NPN,3,0\n1,C\n2,B\n3,E\n");
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->ElementTable.size(), 4u);
    const ElementProfileRec& r = tables->ElementTable[1];
    EXPECT_EQ(r.Code + "|" + r.Description + "|" + r.Model + "|" + r.Variant, "R|Resistor|R|");
    EXPECT_EQ(r.PinCount, 2);
    EXPECT_EQ(r.FirstPin, 1);
    EXPECT_EQ(r.ParamCount, 1);
    EXPECT_EQ(tables->ElementTable[2].FirstPin, 0);
    EXPECT_EQ(tables->ElementTable[3].FirstPin, 3);
    EXPECT_EQ(tables->ElementPinTable.size(), 6u);
    EXPECT_EQ(tables->ElementPinTable[2].Name, "B");
    EXPECT_EQ(tables->ElementPinTable[5].Name, "E");

    SimElementRec wanted = Element("Q", "Q", "NPN");
    const int found = FindElementProfile(*tables, wanted);
    EXPECT_EQ(found, 3);
    EXPECT_EQ(wanted.Description, "Transistor");
    // This list is one-based too: pin 3 of Q is entry 3 + 3 - 1 = 5 of the pin table, E.
    const SimPinList pins = GetElementPins(*tables, found);
    ASSERT_EQ(pins.size(), 4u);
    EXPECT_EQ(pins[3].Name, "E");
    // Unlike the file's own fields, the code looked for is compared with its case and blanks; 0
    // means no match.
    SimElementRec lower = Element("q", "Q", "NPN"), blanks = Element(" Q", "Q", "NPN");
    EXPECT_EQ(FindElementProfile(*tables, lower), 0);
    EXPECT_EQ(FindElementProfile(*tables, blanks), 0);
}

TEST_F(FileTest, AnInvalidOrCutProfileFailsWithItsMessage) {
    EXPECT_FALSE(Parse("*R,Resistor,R,,2,1\r\n1\r\n"));
    EXPECT_EQ(invalid_, (std::vector<std::string>{"1"}));
    // A star opens a profile, so a starred remark is taken for a broken header.
    EXPECT_FALSE(Parse("* comment with the marker\r\n"));
    EXPECT_EQ(invalid_.back(), "* comment with the marker");
    boxes_.Shown.clear();
    EXPECT_FALSE(Parse("*R,Resistor,R,,2,1\r\n1,A\r\n"));  // the file ends inside the pins
    ASSERT_EQ(boxes_.Shown.size(), 1u);
    EXPECT_NE(boxes_.Shown[0].Text.find("elements.spc"), std::string::npos);
    EXPECT_TRUE(Parse(""));
}

// Lower case, doubled blanks and an empty line between the nodes must all be accepted. The E1 line
// is needed: a file that ends right after its nodes is refused, as CUT.SBC shows below.
const char* const kOpamp =
    ".subckt  opamp 1 2 3\r\n*Generic op amp,3\r\n*Node 1,IN+\r\n\r\n*Node 2,IN-\r\n*Node 3,OUT\r\nE1 3 0 1 "
    "2 1E5\r\n";

// Five fields are too few, so model A and the empty line are passed over, while a seventh field
// does no harm. The pin count 2.5 is read as 2.
TEST_F(FileTest, TheIndexFileWhenItCanBeRead) {
    const auto folder = FreshFolder("SIM");
    WriteText(folder / "SUBCIR.IDX",
              "X|A|library|five fields|F\r\n\r\nX|B|library|Seven|FILTERS|2.5|extra\r\n");
    const auto index = BuildSubcircuitIndex({files_, state_, folder});
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[1].Model, "B");
    EXPECT_EQ(index[1].SubcircuitFamily, "FILTERS");
    EXPECT_EQ(index[1].PinCount, 2);
}

TEST_F(FileTest, WithoutAnIndexTheHeadsOfTheFilesAreChecked) {
    const auto folder = FreshFolder("SIM");
    WriteText(folder / "OPAMP.SBC", kOpamp);
    WriteText(folder / "Filters" / "LOWPASS.SBC",
              ".SUBCKT LOWPASS 1 2\r\n*,2\r\n*Node 1,IN\r\n*Node 2,OUT\r\nR1 1 2 1K\r\n");
    // A family folder outside ASCII keeps those characters whole, or its files are not found again.
    WriteText(folder / "Gr\u00fcn\u20ac" / "HIGHPASS.SBC",
              ".SUBCKT HIGHPASS 1 2\r\n*,2\r\n*Node 1,IN\r\n*Node 2,OUT\r\nC1 1 2 1U\r\n");
    // From here on the files must stay out of the index: a leading blank, a trailing blank, a node
    // line without its star, nothing after the nodes, and a second dot in the file name.
    WriteText(folder / "LEAD.SBC", " .SUBCKT LEAD 1\r\n*x,1\r\n*Node 1,A\r\nR\r\n");
    WriteText(folder / "TRAIL.SBC", ".SUBCKT TRAIL 1 \r\n*x,1\r\n*Node 1,A\r\nR\r\n");
    WriteText(folder / "NODE.SBC", ".SUBCKT NODE 1\r\n*x,1\r\nnode 1,A\r\nR\r\n");
    WriteText(folder / "CUT.SBC", ".SUBCKT CUT 1\r\n*x,1\r\n*Node 1,A\r\n");
    WriteText(folder / "A.B.SBC", ".SUBCKT A 1\r\n*x,1\r\n*Node 1,A\r\nR\r\n");
    const auto index = BuildSubcircuitIndex({files_, state_, folder});
    std::vector<std::string> found;
    for (std::size_t i = 1; i < index.size(); ++i)
        found.push_back(index[i].SubcircuitFamily + "/" + index[i].Model + ":" + index[i].Description + ":" +
                        std::to_string(index[i].PinCount));
    // Files in the folder itself come first, with an empty family before the slash. Upper-casing
    // changes the r and n of the last family but leaves its two characters outside ASCII.
    EXPECT_EQ(found, (std::vector<std::string>{"/OPAMP:Generic op amp:3", "FILTERS/LOWPASS::2",
                                               "GR\u00fcN\u20ac/HIGHPASS::2"}));
    EXPECT_EQ(SubcircuitFamilies(folder), (std::vector<std::string>{"FILTERS", "GR\u00fcN\u20ac"}));
    // The missing index and the file that ends after its nodes are both reported.
    ASSERT_EQ(boxes_.Shown.size(), 2u);
    EXPECT_NE(boxes_.Shown[1].Text.find("CUT.SBC"), std::string::npos);
}

TEST_F(FileTest, AnIndexOrASubcircuitFileThatIsAPipeIsPassedOverAtOnce) {
    const auto folder = FreshFolder("SIM");
    // Nobody writes them: a blocking open would never end.
    ASSERT_EQ(::mkfifo((folder / "SUBCIR.IDX").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "PIPE.SBC").c_str(), 0600), 0);
    WriteText(folder / "OPAMP.SBC", kOpamp);
    const auto index = BuildSubcircuitIndex({files_, state_, folder});
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[1].Model, "OPAMP");

    const auto profiles = FreshFolder("SYS") / "elements.spc";
    ASSERT_EQ(::mkfifo(profiles.c_str(), 0600), 0);
    boxes_.Shown.clear();
    EXPECT_FALSE(ParseElementProfiles(files_, state_, profiles, [](const std::string&) {}));
    ASSERT_EQ(boxes_.Shown.size(), 1u);
    EXPECT_NE(boxes_.Shown[0].Text.find("elements.spc"), std::string::npos);
}

TEST(SubcircuitWords, NormalisingAndSplitting) {
    // Runs of blanks shrink to one, also at the front, and byte B5, the micro sign in
    // Windows-1252, becomes U. The literal is split because the A would otherwise be read as
    // another digit of the hex escape.
    EXPECT_EQ(NormaliseSubcktLine("  .SUBCKT   \xb5"
                                  "A  1"),
              " .SUBCKT UA 1");
    // Words count from 1, behind an empty entry 0. Each blank separates, so two in a row or one at
    // the end give an empty word, and empty text still gives one word.
    EXPECT_EQ(SplitWords("A  B "), (std::vector<std::string>{"", "A", "", "B", ""}));
    EXPECT_EQ(SplitWords(""), (std::vector<std::string>{"", ""}));
}

TEST(ReferenceRows, ModelsDigitalFirstThenByCode) {
    const common::SimModelTable models{
        {}, {7, "AND", 0, ""}, {-7, "RES", 0, ""}, {12, "OR", 0, ""}, {0, "NONE", 0, ""}};
    SearchOptions options;
    // The sign goes to the front and the number is padded to five places, so 7 stands before 12,
    // and the plus rows come before the minus row. Code 0 gives no row.
    const auto rows = ModelRows(models, options);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (GridRow{"+    7", "AND"}));
    EXPECT_EQ(rows[1], (GridRow{"+   12", "OR"}));
    EXPECT_EQ(rows[2], (GridRow{"-    7", "RES"}));
    options.MxAnalog = 0;
    options.MxDigital = 0;
    EXPECT_TRUE(ModelRows(models, options).empty());
}

TEST(ReferenceRows, ElementsSubcircuitsAndResultsFollowTheOptionsAndSortAsRecords) {
    ElementTables tables;
    tables.ElementTable.push_back({"R", "Resistor", "R", "", 2, 1, 1});
    tables.ElementTable.push_back({" a", "Gain", "GAIN", "", 2, 3, 1});
    SearchOptions options;
    // Gain is dropped as a code model although its code has a blank and is in lower case; clearing
    // SpStandard then drops R too.
    options.SpCodeModel = 0;
    EXPECT_EQ(ElementRows(tables, options), (std::vector<GridRow>{{"R", "R", "", "Resistor"}}));
    options.SpStandard = 0;
    EXPECT_TRUE(ElementRows(tables, options).empty());

    const std::vector<SimElementRec> index{
        {}, {"X", "opamp", "library", "Op amp", "opamps"}, {"X", "TOP", "library", "", ""}};
    EXPECT_EQ(SubcircuitRows(index, SearchOptions{}).size(), 2u);
    options.Family = "OPAMPS";
    EXPECT_EQ(SubcircuitRows(index, options), (std::vector<GridRow>{{"OPAMPS", "OPAMP", "Op amp"}}));

    // "|" sorts after the letters, so joined lines would put AB before A: records do not.
    ResultCollector results;
    results.Append("AB", "LIB.PART", "");
    results.Append("A", "Z.PART", "x ");
    results.Append("A", "LIB.PART", "");
    const auto rows = ResultRows(results.ResultList());
    EXPECT_EQ(rows,
              (std::vector<GridRow>{{"A", "LIB.PART", ""}, {"A", "Z.PART", "x"}, {"AB", "LIB.PART", ""}}));
}

TEST(SearchMessages, TheTableAndUnknownNumbers) {
    EXPECT_EQ(SearchMessageText(200, "/lib/X.PART").Text, "Library File: /lib/X.PART not found");
    EXPECT_EQ(SearchMessageText(120, "*R,R").Text, "Element Template File Invalid.\r\n*R,R");
    EXPECT_EQ(SearchMessageText(2, "hidden").Text, "Can't quit at this time");
    for (const int number : {100, 0, -5}) {
        const SearchMessage unknown = SearchMessageText(number, "hidden");
        EXPECT_EQ(unknown.Text, "Unknown Error");
        EXPECT_EQ(unknown.Icon, common::kBoxStop);
    }
    support::RecordingBoxes boxes;
    common::FileState files;
    files.ProgramTitle = "Library Search Engine";
    ShowSearchMessage(boxes, files, 200, "p");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "Zuzud32 - Library Search Engine ()");
    EXPECT_EQ(boxes.Shown[0].Style, common::kBoxExclamation + common::kBoxSystemModal);
}

TEST(SearchOptions, AFamilyMustBeListedAndPlain) {
    const std::vector<std::string> listed{"ALL", "OP_AMPS2", "FILTERS"};
    // The answer is the listed spelling, matched after the input is trimmed and upper-cased;
    // underscores and digits are allowed.
    EXPECT_EQ(ConfirmFamily(" op_amps2 ", listed), "OP_AMPS2");
    EXPECT_FALSE(ConfirmFamily("OP.AMPS", listed));
    EXPECT_FALSE(ConfirmFamily("", listed));
    EXPECT_FALSE(ConfirmFamily("OTHER", listed));
}

}  // namespace
}  // namespace search
