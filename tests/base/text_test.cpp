/*
 * Checks the conversions between code page 1252, UTF-8 and QString, then case mapping, trimming
 * and wildcards on the same one-byte text. Expected values are raw bytes, so one char is one
 * character.
 */
#include <gtest/gtest.h>

#include "base/qt_text.h"
#include "base/text_1252.h"
#include "base/wildcard.h"

namespace {

TEST(Text1252, EveryByteSurvivesTheRoundTrip) {
    // Includes NUL and the five bytes that 1252 leaves undefined; each must still come back as
    // itself.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(base::Cp1252FromUtf8(base::Utf8From1252(all)), all);
    EXPECT_EQ(base::FromQString(base::ToQString(all)), all);
}

TEST(Text1252, MapsTheSpecialBytes) {
    EXPECT_EQ(base::Utf8From1252("\x80"), "\u20AC");
    EXPECT_EQ(base::Utf8From1252("\xB0"), "\u00B0");  // degree sign
    EXPECT_EQ(base::ToQString("\xB5").at(0), QChar(0x00B5));
    EXPECT_EQ(base::ToQString("\x80\x9F"), QString::fromUtf8("\u20AC\u0178"));
    // Beyond the first plane, as half of such a character, is beyond the code page: one "?" each.
    EXPECT_EQ(base::FromQString(QString::fromUtf8("a\u2014\U0001F600b")), "a\x97?b");
    EXPECT_EQ(base::FromQString(QString(QChar(0xD800)) + QChar('x') + QChar(0xDC00)), "?x?");
    EXPECT_EQ(base::Cp1252FromUtf8("\u2014x\u4E00"), "\x97x?");
    EXPECT_EQ(base::Cp1252FromUtf8("a\xC3"), "a?");  // cut sequence
}

TEST(Text1252, CaseAndTrim) {
    // \xFF pairs with \x9F, not with the byte 0x20 below it as \xE9 does; \xF7 is the division
    // sign and has no capital.
    EXPECT_EQ(base::UpperCase1252("abc\xE9\xFF\xF7"), "ABC\xC9\x9F\xF7");
    EXPECT_EQ(base::LowerCase1252("ABC\xC9"), "abc\xE9");
    // Only spaces are trimmed, so the tab stops the cut from the right.
    EXPECT_EQ(base::TrimBlanks("  a b\t "), "a b\t");
    EXPECT_EQ(base::TrimBlanks("   "), "");
}

TEST(Wildcard, MatchesWholeText) {
    struct Case {
        const char* Text;
        const char* Pattern;
        bool Match;
    };
    // "?" takes exactly one character and "#" is an ordinary one. The last row explodes in a
    // matcher that retries each star at every position.
    const Case cases[] = {
        {"R0805.PACKAGE", "*.package", true},
        {"R0805", "R0?05", true},
        {"R0805", "R0?5", false},
        {"", "*", true},
        {"", "?", false},
        {"abc", "a*c*", true},
        {"abcbd", "a*bd", true},
        {"a#b", "a#b", true},
        {"a1b", "a#b", false},
        {"x", "", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::WildcardMatch(c.Text, c.Pattern), c.Match) << c.Text << " ~ " << c.Pattern;
    EXPECT_FALSE(base::WildcardMatch("ABC", "abc", base::CaseMode::Exact));
    EXPECT_TRUE(base::WildcardMatch("\xC9T\xC9", "\xE9t*"));
}

}  // namespace
