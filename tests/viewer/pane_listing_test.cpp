/*
 * Checks how a library pane picks what it lists: the name pattern, the order of the names, the
 * file a name is found in, and the folder and file pattern to search. The library tests write
 * small files to a fresh folder and read them back.
 */
#include "viewer/pane_listing.h"

#include <gtest/gtest.h>

#include "viewer/library_fixture.h"
#include "viewer/pattern_match.h"

namespace viewer {
namespace {

using namespace viewer::testing;

TEST(MatchPattern, WildcardsAndCase) {
    struct Case {
        const char* Pattern;
        const char* Name;
        bool Matches;
    };
    // Some rows differ from usual wildcards: a closing ? also matches nothing, so "AB?" takes
    // "AB", and text after * is not compared, so "A*Z" takes "ABC".
    const Case cases[] = {
        {"AB*", "ABC", true},   {"AB*", "AB", true},  {"A?C", "ABC", true},  {"A?C", "ABCD", false},
        {"ABC", "ABCD", false}, {"AB?", "AB", true},  {"A$*", "A$B", false}, {"ab*", "ABC", false},
        {"*", "", true},        {"A*Z", "ABC", true}, {"", "A", false},      {"74*", "7400", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchPattern(c.Pattern, c.Name), c.Matches) << c.Pattern << " " << c.Name;
}

TEST(PaneNames, SortedFilteredAndTheChosenNameOnTop) {
    const auto folder = FreshFolder("lib");
    WritePartLibrary(folder / "A.PART", {{"b2", "P", {}}, {"C3", "P", {}}, {"A1", "P", {}}, {"X9", "P", {}}});
    const auto all = ListPaneNames(folder / "A.PART", kPartPane, "", "");
    ASSERT_TRUE(all);
    // The order ignores case; by character code "b2" would come last.
    EXPECT_EQ(all->Names, (std::vector<std::string>{"A1", "b2", "C3", "X9"}));

    // The pattern lets through A1 alone, yet X9 is listed, and ahead of it.
    const auto filtered = ListPaneNames(folder / "A.PART", kPartPane, "?1*", "X9");
    ASSERT_TRUE(filtered);
    EXPECT_TRUE(filtered->SelectedOnTop);
    EXPECT_EQ(filtered->Names, (std::vector<std::string>{"X9", "A1"}))
        << "the chosen name passes the pattern";

    EXPECT_FALSE(ListPaneNames(folder / "A.PART", kSymbolPane, "", ""))
        << "a part library is no symbol library";
    EXPECT_FALSE(ListPaneNames(folder / "MISSING.PART", kPartPane, "", ""));
}

TEST(PaneNames, TheFirstFileHoldingTheName) {
    const auto folder = FreshFolder("lib");
    WriteSymbolLibrary(folder / "A.SYMBOL", {{"NAND2"}});
    WriteSymbolLibrary(folder / "B.SYMBOL", {{"RES"}});
    const std::vector<std::filesystem::path> files{folder / "MISSING.SYMBOL", folder / "A.SYMBOL",
                                                   folder / "B.SYMBOL"};
    // The result is an index into the list as given, so the missing file at 0 is passed over but
    // still counts.
    EXPECT_EQ(FindLibFile(files, kSymbolPane, "RES"), 2U);
    EXPECT_EQ(FindLibFile(files, kSymbolPane, "NAND2"), 1U);
    EXPECT_EQ(FindLibFile(files, kSymbolPane, "nand2"), std::nullopt);
}

TEST(PaneFolders, ABareDriveBecomesItsRoot) {
    // On Windows a drive without a slash means the current folder of that drive, not its root.
    EXPECT_EQ(PaneFolder("C:"), std::filesystem::path("C:/"));
    EXPECT_EQ(PaneFolder("/lib"), std::filesystem::path("/lib"));
    EXPECT_EQ(PanePattern(kPackagePane, true), "*.PADSTACK");
    EXPECT_EQ(PanePattern(kPackagePane, false), "*.PACKAGE");
}

}  // namespace
}  // namespace viewer
