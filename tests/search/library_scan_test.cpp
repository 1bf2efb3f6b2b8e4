/*
 * Runs the part, package and symbol searches against small libraries written to a fresh folder for
 * each test. A search takes a ScanScope, made of a library sequence and a recording port, and a
 * request, which is either built by hand or parsed by DispatchSearch. The tests then compare the
 * hits in scan order, the summary line with its note, and what the port was told about missing or
 * unreadable libraries and progress. The port can also cancel a scan after a given number of
 * yields, which shows what an interrupted search keeps.
 */
#include <gtest/gtest.h>

#include "kernel/env.h"
#include "kernel/symbols.h"
#include "search/library_scan.h"
#include "search/search_fixture.h"
#include "search/search_run.h"

namespace search {
namespace {

using testing::ConfigFor;
using testing::FixturePart;
using testing::FreshFolder;
using testing::HitNames;
using testing::PartText;
using testing::RecordingPort;
using Names = std::vector<std::string>;

// Appended when a scan ends before its last library. It begins with a space because it directly
// follows the label in a summary.
const std::string kNote = " (Not all Libs Scanned!)";

// Only for texts that start a search: a text such as "*" classifies as nothing, and the empty
// optional must not be dereferenced.
NamePattern Pattern(const char* text) {
    return *ClassifyNamePattern(text);
}

// The entries are near misses of each other. 74LS00W has the name prefix and package of 74LS00 but
// other groups, so a name search finds it and an alias search does not. R1 and SOCKET carry the
// text NAND2 in places where a symbol search must not look.
class LibraryScanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshFolder("LIB");
        // The texts after the package are, in order, the full name, the index code and the
        // simulation reference; R1 stops after the first.
        testing::WritePartLibrary(
            folder_ / "A.PART",
            {{"7400", PartText("DIP14", {"Quad NAND", "IC-7400", "X7400"}), {{"A", "NAND2"}, {"B", "NAND2"}}},
             {"74HC00", PartText("DIP14", {"Quad NAND CMOS", "IC-74HC00"}), {{"A", "NAND2"}, {"B", "NAND2"}}},
             {"R1", PartText("R0805", {"Resistor uses NAND2 nowhere"}), {{"A", "R"}}},
             {"LM358", PartText("DIP8", {"Dual op amp", "IC-LM358", "@LM358"}), {{"A", "OPAMP"}}}});
        testing::WritePartLibrary(folder_ / "B.PART",
                                  {{"74LS00", PartText("DIP14", {}), {{"A", "NAND2"}, {"B", "NAND2"}}},
                                   {"74LS00W", PartText("DIP14", {}), {{"A", "NAND2"}}, 2},
                                   {"SOCKET", PartText("NAND2", {}), {{"A", "CONN"}}}});
        // Each symbol has a stored simulation code and a text item of comma-separated fields. R
        // and RONLY share code 12, and the spaces and mixed case in their items are there for the
        // trimming and case rules.
        testing::WriteSymbolLibrary(folder_ / "S.SYMBOL", {{"R", 12, " r , R , "},
                                                           {"RONLY", 12, "R"},
                                                           {"NAND2", -1, ""},
                                                           {"OPAMP", 19, "X,opamp,LIBRARY"},
                                                           {"GAIN", 12, "A,GAIN,"}});
    }
    // Searches within a test share port_, so its recorded messages add up from one search to the
    // next.
    ScanScope Scope(const common::Configuration& config) { return {config, port_}; }

    std::filesystem::path folder_;
    RecordingPort port_;
};

// A missing library is reported and skipped: the hits of B.PART still follow those of A.PART, and
// the summary has no note.
TEST_F(LibraryScanTest, NameSearchWalksTheSequenceAndReportsAMissingLibrary) {
    const auto config = ConfigFor(folder_, {"A.PART", "GONE.PART", "B.PART"});
    const SearchEnd end =
        RunSearch(Scope(config), SearchKind::Parts, true, {kContextName, NameRequest{Pattern("74*")}});
    EXPECT_EQ(HitNames(end.Results), (Names{"7400", "74HC00", "74LS00", "74LS00W"}));
    EXPECT_EQ(end.Summary, " 4 Part(s) found [Prefix]");
    // Results count from 1. The remarks join the part's texts with a space after each, so a part
    // without texts has empty remarks.
    EXPECT_EQ(end.Results.ResultList()[1].Remarks, "Quad NAND IC-7400 X7400 ");
    EXPECT_EQ(end.Results.ResultList()[3].Remarks, "");
    ASSERT_EQ(port_.Missing.size(), 1u);
    EXPECT_EQ(port_.Missing[0], (folder_ / "GONE.PART").string());
    EXPECT_EQ(port_.Progresses.front(), "Scanning: " + (folder_ / "A.PART").string() + " for: 74*");
}

// Tells two libraries without hits apart: the damaged one is reported as unreadable, the empty one
// is not reported, and the scan goes on to B.PART after both.
TEST_F(LibraryScanTest, ALibraryCutShortIsNamedOnceAndAnEmptyOneIsNot) {
    std::filesystem::copy_file(folder_ / "B.PART", folder_ / "CUT.PART");
    std::filesystem::resize_file(folder_ / "CUT.PART", std::filesystem::file_size(folder_ / "B.PART") / 2);
    // Written with one part that is then deleted, which leaves a well-formed library file with no
    // entries.
    testing::WritePartLibrary(folder_ / "EMPTY.PART", {{"GONE", PartText("DIP8", {}), {{"A", "R"}}}});
    const kernel::Library emptied =
        kernel::E_OpenLibrary(folder_ / "EMPTY.PART", kernel::kPartLibTag, kernel::kLibWrite);
    // These kernel calls return non-zero on success.
    ASSERT_NE(kernel::E_DeleteLibObject(emptied, "GONE"), 0);
    ASSERT_NE(kernel::E_CloseLibrary(emptied), 0);
    const auto config = ConfigFor(folder_, {"A.PART", "CUT.PART", "EMPTY.PART", "B.PART"});
    const SearchEnd end =
        RunSearch(Scope(config), SearchKind::Parts, true, {kContextName, NameRequest{Pattern("74*")}});
    // CUT.PART is half of B.PART, so a hit taken from it would show up as a second 74LS00.
    EXPECT_EQ(HitNames(end.Results), (Names{"7400", "74HC00", "74LS00", "74LS00W"})) << "none of CUT.PART";
    EXPECT_TRUE(port_.Missing.empty());
    EXPECT_EQ(port_.Unreadable, Names{(folder_ / "CUT.PART").string()});
}

// In Windows-1252 the u with diaeresis is byte FC and the euro sign is byte 80. Latin-1 has no
// euro sign, so the pair tells the two code pages apart, and UTF-8 would use several bytes for
// each.
TEST_F(LibraryScanTest, TheMessagesNameAFolderOutsideAsciiInTheCodePage) {
    const auto folder = folder_ / "M\u00fcll\u20ac";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(folder_ / "A.PART", folder / "A.PART");
    const auto config = ConfigFor(folder, {"A.PART", "GONE.PART"});
    (void)RunSearch(Scope(config), SearchKind::Parts, true, {kContextName, NameRequest{Pattern("7400")}});
    const std::string shown = (folder_ / "M\xFCll\x80").string();
    ASSERT_EQ(port_.Missing.size(), 1u);
    EXPECT_EQ(port_.Missing[0], shown + "/GONE.PART");
    EXPECT_EQ(port_.Progresses.front(), "Scanning: " + shown + "/A.PART for: 7400");
}

// With no library to scan nothing was left out, so the summary ends at its label.
TEST_F(LibraryScanTest, AnEmptySequenceFindsNothingWithoutANote) {
    const auto config = ConfigFor(folder_, {});
    EXPECT_EQ(RunSearch(Scope(config), SearchKind::Parts, true, {kContextName, NameRequest{Pattern("7400")}})
                  .Summary,
              " 0 Part(s) found [Name]");
}

// An entry of the package sequence names a layout file; the search drops both trailing parts and
// reads the package library instead, so LONGLIBRARYNAME.B.LAY leads to LONGLIBRARYNAME.PACKAGE.
TEST_F(LibraryScanTest, PackageSequenceEntriesNameTheirPackageLibraryWhole) {
    testing::WriteSymbolLibrary(folder_ / "LONGLIBRARYNAME.PACKAGE", {{"DIP14", 0, ""}, {"SO8", 0, ""}});
    const auto config = ConfigFor(folder_, {}, {}, {"LONGLIBRARYNAME.B.LAY"});
    const ScanOutcome found = SearchByName(Scope(config), SearchKind::Packages, Pattern("DIP*"), true);
    ASSERT_EQ(found.Results.Count(), 1);
    // The whole name, so that the hit picked names a file that is there.
    EXPECT_EQ(found.Results.ResultList()[1].Library, "LONGLIBRARYNAME.PACKAGE");
    EXPECT_EQ(found.Results.ResultList()[1].Remarks, "");
    EXPECT_EQ(PackageLibraryName("A.B.LAY"), "A.PACKAGE");
}

// The limit is on the collected text, not on the number of hits. The note depends on whether
// anything was left to scan when the limit was passed, so the same 65 hits come once with the note
// and once without.
TEST_F(LibraryScanTest, TheLimitTakesTheHitThatPassesItAndStopsBeforeTheNext) {
    std::vector<FixturePart> parts;
    // Numbers from 100 to 169 keep the names at four characters, so every hit takes the same room
    // in the results.
    for (int i = 0; i < 70; ++i)
        parts.push_back(
            {"P" + std::to_string(100 + i), PartText("DIP8", {std::string(970, 'x')}), {{"A", "R"}}});
    testing::WritePartLibrary(folder_ / "BIG.PART", parts);
    // 64 hits of 1000 characters make 64000: the 65th passes the limit and is the last.
    auto config = ConfigFor(folder_, {"BIG.PART", "A.PART"});
    // Five parts of BIG.PART and the whole of A.PART are still to come here, hence the note.
    const ScanOutcome cut = SearchByName(Scope(config), SearchKind::Parts, Pattern("P*"), true);
    EXPECT_EQ(cut.Results.Count(), 65);
    EXPECT_EQ(cut.Note, kNote);
    // The same hit from the last entry of the last library ends the search normally.
    parts.resize(65);
    testing::WritePartLibrary(folder_ / "BIG.PART", parts);
    config = ConfigFor(folder_, {"BIG.PART"});
    const ScanOutcome whole = SearchByName(Scope(config), SearchKind::Parts, Pattern("P*"), true);
    EXPECT_EQ(whole.Results.Count(), 65);
    EXPECT_EQ(whole.Note, "");
}

TEST_F(LibraryScanTest, CancelStopsAtTheNextLibraryWithTheNote) {
    const auto config = ConfigFor(folder_, {"A.PART", "B.PART"});
    // The cancel takes effect when the scan reaches B.PART; the two hits already found in A.PART
    // are kept.
    port_.CancelAfterYields = 1;
    const ScanOutcome found = SearchByName(Scope(config), SearchKind::Parts, Pattern("74*"), true);
    EXPECT_EQ(HitNames(found.Results), (Names{"7400", "74HC00"}));
    EXPECT_EQ(found.Note, kNote);
}

TEST_F(LibraryScanTest, PartInformationFieldsByContext) {
    const auto config = ConfigFor(folder_, {"A.PART", "B.PART"});
    // The dispatched request is dereferenced unchecked, so the text must be one that
    // DispatchSearch accepts in that context.
    const auto run = [&](int context, const char* text, bool matchCase = true) {
        return HitNames(RunSearch(Scope(config), SearchKind::Parts, matchCase,
                                  *DispatchSearch(text, SearchKind::Parts, context))
                            .Results);
    };
    // The text has no wildcard and has to equal the whole field, so IC-74HC00 is no hit.
    EXPECT_EQ(run(kContextIndexCode, "IC-7400"), (Names{"7400"}));
    EXPECT_EQ(run(kContextFullName, "quad*", false), (Names{"7400", "74HC00"}));
    EXPECT_EQ(run(kContextFullName, "quad*"), (Names{}));
    // A part with only a full name has empty further fields, and a pattern is never empty.
    EXPECT_EQ(run(kContextSimReference, "\""), (Names{"7400", "LM358"}));
    // R1 has the word in its full name, but the index code context looks at the second text alone.
    EXPECT_EQ(run(kContextIndexCode, "\"Resistor"), (Names{}));
}

// Usage kind 0 compares the names with the symbols of a part's groups, and kind 1 with its package
// name. A part is a hit when one of the names fits.
TEST_F(LibraryScanTest, UsageComparesSymbolsWithGroupsAndPackagesWithThePackage) {
    const auto config = ConfigFor(folder_, {"A.PART", "B.PART"});
    // R1 holds NAND2 only in its full name; SOCKET's package is named NAND2.
    EXPECT_EQ(HitNames(SearchPartUsage(Scope(config), 0, {"NAND2"}).Results),
              (Names{"7400", "74HC00", "74LS00", "74LS00W"}));
    EXPECT_EQ(HitNames(SearchPartUsage(Scope(config), 1, {"NAND2"}).Results), (Names{"SOCKET"}));
    // Trailing spaces in a wanted name are ignored: "R  " finds R1 through its group symbol R.
    EXPECT_EQ(HitNames(SearchPartUsage(Scope(config), 0, {"R  ", "OPAMP"}).Results), (Names{"R1", "LM358"}));
    // An empty list of names matches no part, rather than every part.
    EXPECT_EQ(SearchPartUsage(Scope(config), 0, {}).Results.Count(), 0);
    port_.CancelAfterYields = 3;
    EXPECT_EQ(SearchPartUsage(Scope(config), 0, {"NAND2"}).Note, kNote);
}

// Candidates are compared with the named part, which is left out by its name together with its
// library path. 74LS00W is absent because its gating differs, although its package is the same.
TEST_F(LibraryScanTest, AliasesShareThePackagePinoutAndGatingButNeverListTheReference) {
    const auto config = ConfigFor(folder_, {"A.PART", "B.PART"});
    const std::string reference = LibraryPathText(config, "A.PART");
    EXPECT_EQ(HitNames(SearchAliases(Scope(config), "7400", reference).Results), (Names{"74HC00", "74LS00"}));
    // Another spelling of the path is another library, so the reference lists itself.
    std::string otherCase = reference;
    otherCase.replace(otherCase.size() - 4, 4, "part");
    EXPECT_EQ(HitNames(SearchAliases(Scope(config), "7400", otherCase).Results),
              (Names{"7400", "74HC00", "74LS00"}));
    // A reference part that is not in its library gives an empty result; a reference library that
    // is missing aborts the search and is reported to the port.
    EXPECT_EQ(SearchAliases(Scope(config), "NOPART", reference).Results.Count(), 0);
    const ScanOutcome missing = SearchAliases(Scope(config), "7400", (folder_ / "GONE.PART").string());
    EXPECT_TRUE(missing.Aborted);
    EXPECT_EQ(port_.Missing.size(), 1u);
}

// The code -1 is searched for like other stored values, while 0 finds nothing and does not start a
// scan.
TEST_F(LibraryScanTest, CodeSearchReadsTheStoredCode) {
    const auto config = ConfigFor(folder_, {"A.PART"}, {"S.SYMBOL"});
    EXPECT_EQ(HitNames(SearchSimCode(Scope(config), 12).Results), (Names{"R", "RONLY", "GAIN"}));
    EXPECT_EQ(HitNames(SearchSimCode(Scope(config), -1).Results), (Names{"NAND2"}));
    const ScanOutcome none = SearchSimCode(Scope(config), 0);
    EXPECT_EQ(none.Results.Count(), 0);
    // The sequence has one symbol library, so the searches for 12 and -1 gave one progress message
    // each and the search for 0 gave none.
    EXPECT_TRUE(port_.Progresses.size() == 2u);
    const SearchEnd symbols = RunSearch(Scope(config), SearchKind::Symbols, true,
                                        *DispatchSearch("12", SearchKind::Symbols, kContextSimCode));
    EXPECT_EQ(symbols.Summary, " 3 Symbol(s) found [Mixed-Mode Simulatation]");
    // In the parts kind a code search has two stages: code 19 first finds the symbol OPAMP, then
    // the parts are searched for that symbol, which gives LM358.
    const SearchEnd parts = RunSearch(Scope(config), SearchKind::Parts, true,
                                      *DispatchSearch("19", SearchKind::Parts, kContextSimCode));
    EXPECT_EQ(HitNames(parts.Results), (Names{"LM358"}));
}

// The cancel is lifted again at the third yield, so it hits the symbol stage and spares the part
// stage. The first stage has then found R alone, which leads to R1, and its note has to survive
// into the summary of the second.
TEST_F(LibraryScanTest, ACodeSearchCutShortKeepsItsNoteWhenThePartScanCompletes) {
    const auto config = ConfigFor(folder_, {"A.PART"}, {"S.SYMBOL"});
    port_.CancelAfterYields = 2;  // at the second symbol
    port_.CancelUntilYields = 3;
    const SearchEnd parts = RunSearch(Scope(config), SearchKind::Parts, true,
                                      *DispatchSearch("12", SearchKind::Parts, kContextSimCode));
    EXPECT_EQ(HitNames(parts.Results), (Names{"R1"}));
    EXPECT_EQ(parts.Summary, " 1 Part(s) found [Mixed-Mode Simulatation]" + kNote);
}

// Code, model and variant must all agree, and an empty one matches only an empty field. So R with
// no model finds RONLY, whose item is just "R", while R with model R finds the symbol whose item
// is " r , R , ".
TEST_F(LibraryScanTest, ElementSearchComparesTheTextItemTrimmedAndInAnyCase) {
    const auto config = ConfigFor(folder_, {"A.PART"}, {"S.SYMBOL"});
    EXPECT_EQ(HitNames(SearchSimElement(Scope(config), "x", "OPAMP", "library").Results), (Names{"OPAMP"}));
    EXPECT_EQ(HitNames(SearchSimElement(Scope(config), "R", "", "").Results), (Names{"RONLY"}));
    EXPECT_EQ(HitNames(SearchSimElement(Scope(config), "R", "R", "").Results), (Names{"R"}));
    // The searches must not leave a symbol behind under id -30.
    EXPECT_FALSE(kernel::S_Symbol(-30));

    // The request has four words but the item of GAIN has three fields; the fourth word does not
    // prevent the match.
    const SearchEnd symbols =
        RunSearch(Scope(config), SearchKind::Symbols, true,
                  *DispatchSearch("A, GAIN, , Gain", SearchKind::Symbols, kContextElement));
    EXPECT_EQ(symbols.Summary, " 1Symbol(s) found [Quelsim Simulatation]");
    const SearchEnd parts =
        RunSearch(Scope(config), SearchKind::Parts, true,
                  *DispatchSearch("X,OPAMP,library", SearchKind::Parts, kContextSubcircuit));
    EXPECT_EQ(HitNames(parts.Results), (Names{"LM358"}));
    EXPECT_EQ(parts.Summary, " 1 Part(s) found [Qlsim Simulatation]");
}

// No symbol has the model lm358, so the search turns to the simulation references and finds
// "@LM358" on the part. Case is ignored there even though match case is on, and the label changes
// to show which way the hit was found.
TEST_F(LibraryScanTest, ASubcircuitWithoutASymbolFindsThePartsThatReferToIt) {
    const auto config = ConfigFor(folder_, {"A.PART"}, {"S.SYMBOL"});
    const SearchEnd parts =
        RunSearch(Scope(config), SearchKind::Parts, true,
                  *DispatchSearch("X,lm358,library", SearchKind::Parts, kContextSubcircuit));
    EXPECT_EQ(HitNames(parts.Results), (Names{"LM358"}));
    EXPECT_EQ(parts.Summary, " 1 Part(s) found [Subcircuit Name] ");
    // The element context gets no such second attempt: without a fitting symbol it ends with no
    // hits and its usual label.
    const SearchEnd other = RunSearch(Scope(config), SearchKind::Parts, true,
                                      *DispatchSearch("Q,Q,NPN", SearchKind::Parts, kContextElement));
    EXPECT_EQ(other.Summary, " 0 Part(s) found [Qlsim Simulatation]");
}

}  // namespace
}  // namespace search
