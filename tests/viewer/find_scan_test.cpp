/*
 * Tests how typed search text is parsed and how a library file is scanned for matching names. The
 * parser tests run tables of cases, each failure naming the typed text. The scan tests first write
 * a symbol library into a fresh folder and then read it back through ScanLibFile.
 */
#include "viewer/find_scan.h"

#include <gtest/gtest.h>

#include "viewer/library_fixture.h"

namespace viewer {
namespace {

TEST(FindText, ModesAndSuffixes) {
    struct Case {
        const char* Typed;
        std::optional<std::string> Text;
        FindMode Mode;
        const char* Suffix;
    };
    // Outer blanks go, and so do the blanks before a star and everything after it: "74 *XYZ"
    // becomes "74*". A star outranks question marks, so "7?*" is a prefix. Text of wildcards alone
    // gives no query.
    const Case cases[] = {
        {" 7400 ", "7400", FindMode::Exact, ""},
        {"74*", "74*", FindMode::Prefix, "(Prefix)"},
        {"74 *XYZ", "74*", FindMode::Prefix, "(Prefix)"},
        {"74L???", "74L???", FindMode::Wildcard, "(Wildcard)"},
        {"7?*", "7?*", FindMode::Prefix, "(Prefix)"},
        {"*", std::nullopt, FindMode::Exact, ""},
        {"???", std::nullopt, FindMode::Exact, ""},
        {"  ", std::nullopt, FindMode::Exact, ""},
    };
    for (const auto& c : cases) {
        const auto query = ParseFindText(c.Typed);
        // Stops the test on a mismatch, so that below this point both the query and the expected
        // text hold a value.
        ASSERT_EQ(query.has_value(), c.Text.has_value()) << c.Typed;
        if (!query) continue;
        EXPECT_EQ(query->Text, *c.Text) << c.Typed;
        EXPECT_EQ(query->Mode, c.Mode) << c.Typed;
        EXPECT_EQ(query->Suffix, c.Suffix) << c.Typed;
    }
}

TEST(PrefixText, PatternsOfThePrefixView) {
    struct Case {
        const char* Typed;
        const char* Pattern;
        const char* Shown;
    };
    const Case cases[] = {
        {"74*", "74*", "74"}, {"*", "", ""}, {"???", "", ""}, {"??*", "*", ""}, {"R?", "R?", "R?"}};
    for (const auto& c : cases) {
        const auto prefix = ParsePrefixText(c.Typed);
        EXPECT_EQ(prefix.Pattern(), c.Pattern) << c.Typed;
        EXPECT_EQ(prefix.Text, c.Shown) << c.Typed;
    }
}

TEST(ScanLibFile, NamesFourToALine) {
    const auto folder = testing::FreshFolder("lib");
    testing::WriteSymbolLibrary(folder / "A.SYMBOL", {{"R1"}, {"R2"}, {"C1"}, {"R3"}, {"R4"}, {"R5"}});
    const ScanResult scan = ScanLibFile("R*", folder / "A.SYMBOL");
    EXPECT_TRUE(scan.Matched);
    // C1 is the one name of the six that "R*" passes over.
    EXPECT_EQ(scan.Count, 5);
    EXPECT_EQ(scan.First, "R1");
    const std::string cell = "R1" + std::string(14, ' ') + "\t";
    EXPECT_EQ(scan.List.substr(0, cell.size()), cell);
    // A cell is the name padded to 16 characters and a tab, 17 in all, so the first line break
    // stands at 68, after four names.
    EXPECT_EQ(scan.List.find("\r\n"), 4 * cell.size());
    EXPECT_FALSE(ScanLibFile("X*", folder / "A.SYMBOL").Matched);
    // A file that does not exist counts as no match.
    EXPECT_FALSE(ScanLibFile("*", folder / "MISSING.SYMBOL").Matched);
}

TEST(ScanLibFile, ALongListIsCutWithANote) {
    const auto folder = testing::FreshFolder("lib");
    std::vector<testing::FixtureSymbol> many;
    for (int i = 0; i < 2100; ++i) many.push_back({"S" + std::to_string(i)});
    testing::WriteSymbolLibrary(folder / "A.SYMBOL", many);
    const ScanResult scan = ScanLibFile("S*", folder / "A.SYMBOL");
    EXPECT_TRUE(scan.Cut);
    // The exact limit is left open; the count must only fall short of the 2100 names written.
    EXPECT_LT(scan.Count, 2100);
    // A cut list opens with a line break, where the short list above starts with its first name,
    // and closes with the note.
    EXPECT_EQ(scan.List.substr(0, 2), "\r\n");
    EXPECT_TRUE(scan.List.ends_with("Not all Libs Scanned!"));
}

}  // namespace
}  // namespace viewer
