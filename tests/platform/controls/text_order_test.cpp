/*
 * Pins down how names are compared, kept in order and matched against patterns, ignoring case in
 * all three. The expected positions follow from the sequence of inserts and pins, so the steps of
 * the ordering test depend on one another.
 */
#include <gtest/gtest.h>

#include "platform/controls/cp1252.h"
#include "platform/controls/name_order.h"
#include "platform/controls/wildcard.h"

namespace controls {
namespace {

TEST(Cp1252, ComparesIgnoringCaseWithATotalOrder) {
    EXPECT_EQ(CompareNoCase("abc", "ABD"), -1);
    EXPECT_TRUE(EqualNoCase("\xE9t\xE9", "\xC9T\xC9"));  // accented letters of the code page
    // These two bytes differ by 0x20, just as accented letter pairs do, so flipping that bit
    // blindly would make them equal.
    EXPECT_FALSE(EqualNoCase("\xF7", "\xD7"));           // division and multiplication signs differ
    EXPECT_NE(CompareNoCase("Abc", "abc"), 0);           // ties broken by the bytes
    EXPECT_EQ(CompareNoCase("ab", "abc"), -1);
}

TEST(NameOrder, SortsAsTextIgnoringCaseAndPinsOneFirst) {
    NameOrder order;
    order.Assign({"r10", "R2", "cap", "Zeta", "alpha"});
    // Digits sort as characters: "r10" precedes "R2" because '1' is below '2'.
    EXPECT_EQ(order.Names(), (std::vector<std::string>{"alpha", "cap", "r10", "R2", "Zeta"}));
    EXPECT_EQ(order.Insert("BETA"), 1);
    order.Pin("zeta");
    EXPECT_EQ(order.At(0), "Zeta");
    EXPECT_EQ(order.Insert("aaa"), 1);  // below the pinned name even though it sorts first
    // The list is now Zeta, aaa, alpha, BETA, cap, r10, R2.
    EXPECT_EQ(order.Find("r2"), 6);
    EXPECT_FALSE(order.Find("none"));
    EXPECT_FALSE(order.RemoveAt(order.Count()));
}

TEST(Wildcard, MatchesPatternsIgnoringCase) {
    struct Case {
        const char* Name;
        const char* Pattern;
        bool Match;
    };
    // Semicolons separate alternatives, and an empty pattern matches any name.
    constexpr Case kCases[] = {
        {"parts.LIB", "*.lib", true},
        {"parts.lib.bak", "*.lib", false},
        {"a.lib", "?.lib", true},
        {"ab.lib", "?.lib", false},
        {"x.pkg", "*.lib;*.pkg", true},
        {"x", "*.*", true},
        {"x.sym", "", true},
        {"aaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
        {"#1.lib", "#*.lib", true},
        {"lib", "*.lib", false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(MatchesPattern(c.Name, c.Pattern), c.Match) << c.Name << " " << c.Pattern;
}

}  // namespace
}  // namespace controls
