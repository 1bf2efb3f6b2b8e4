/*
 * Checks the conversions between numbers and text in both directions, and the rounding between
 * them. Reading comes in a lenient form that takes what it can from the start of a text and a
 * strict one that wants the whole text to be a number. Results that do not fit come back empty and
 * are not clamped or wrapped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/number_format.h"
#include "base/number_reading.h"
#include "base/rounding.h"

namespace {

TEST(ReadLeadingNumber, ReadsLeniently) {
    struct Case {
        const char* Text;
        double Value;
    };
    // Blanks, tabs and line feeds are skipped even between digits, so "\t7\n8" is 78. D marks an
    // exponent as E does, and one without digits is ignored. Up to four hex digits are read as a
    // signed 16-bit number, so &HFFFF is -1 while &H10000 is 65536.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {" 1 2", 12},
        {"0.889mm", 0.889},
        {"-2.5", -2.5},
        {"+3", 3},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"1E3", 1000},
        {"1D-2", 0.01},
        {"2e", 2},
        {"\t7\n8", 78},
        {"&HFF", 255},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&O17", 15},
        {"&X1", 0},
        {"-", 0},
        {"1e-400", 0},
        {"@E", 0},
        {"1 2", 12},
        {"-7,5", -7},
        {"12d", 12},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456789", 1234567890123456789.0},
    };
    for (const Case& c : cases) {
        const auto value = base::ReadLeadingNumber(c.Text);
        ASSERT_TRUE(value) << c.Text;
        EXPECT_DOUBLE_EQ(*value, c.Value) << c.Text;
    }
    // Too large gives no value, whereas the too small 1e-400 above gives 0. The hex number needs
    // 33 bits.
    EXPECT_FALSE(base::ReadLeadingNumber("1e400"));
    EXPECT_FALSE(base::ReadLeadingNumber("&H1FFFFFFFF"));
}

TEST(ParseInt32, RefusesWhatDoesNotFit) {
    EXPECT_EQ(base::ParseInt32("2147483647"), 2147483647);
    EXPECT_EQ(base::ParseInt32("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(base::ParseInt32("+12"), 12);
    // Unlike the lenient reader, this one refuses a leading blank and trailing text. 4294967296 is
    // 2^32, which would become 0 if its upper bits were cut off.
    for (const char* bad : {"2147483648", "", "1x", " 1", "++1", "4294967296"})
        EXPECT_FALSE(base::ParseInt32(bad)) << bad;
}

TEST(Rounding, HalfToEvenWithinRange) {
    EXPECT_EQ(base::RoundToInt32(2.5), 2);
    EXPECT_EQ(base::RoundToInt32(3.5), 4);
    EXPECT_EQ(base::RoundToInt32(-2.5), -2);
    EXPECT_EQ(base::RoundToInt32(-0.6), -1);
    EXPECT_EQ(base::RoundToInt32(2147483647.4), 2147483647);
    // The half goes to the even neighbour 2147483648, one past the largest value, while .4 above
    // still rounds down into range.
    EXPECT_FALSE(base::RoundToInt32(2147483647.5));
    EXPECT_FALSE(base::RoundToInt32(-2147483649.0));
    EXPECT_FALSE(base::RoundToInt32(NAN));
    EXPECT_FALSE(base::RoundToInt32(INFINITY));
    EXPECT_EQ(base::RoundHalfEven<std::int16_t>(32767.0), 32767);
    EXPECT_FALSE(base::RoundHalfEven<std::int16_t>(32768.0));
    EXPECT_EQ(base::ToInt32Exact(12.0), 12);
    EXPECT_FALSE(base::ToInt32Exact(12.5));
    EXPECT_FALSE(base::ToInt32(std::int64_t{1} << 31));
}

TEST(FormatNumber, FollowsItsPattern) {
    struct Case {
        double Value;
        const char* Pattern;
        const char* Text;
    };
    // A 0 in the pattern forces a digit and a # allows one, so 0.5 under "#.##" has no leading
    // zero. Halves go away from zero here, 2.5 to "3", unlike RoundToInt32, and a value that
    // rounds to zero loses its minus sign.
    const Case cases[] = {
        {1, "#0.0000#", "1.0000"},
        {0.123456, "#0.0000#", "0.12346"},
        {0.1234, "#0.0000#", "0.1234"},
        {-0.5, "#0.0000#", "-0.5000"},
        {1234.5, "###0.000", "1234.500"},
        {0.0004, "###0.000", "0.000"},
        {-0.0004, "###0.000", "0.000"},
        {0.125, "##0.0#", "0.13"},
        {90, "##0.0#", "90.0"},
        {-45.25, "##0.0#", "-45.25"},
        {99.999, "##0.0#", "100.0"},
        {12345678, "##0.0#", "12345678.0"},
        {2.5, "0", "3"},
        {0.5, "#.##", ".5"},
        {NAN, "#0.0", "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::FormatNumber(c.Value, c.Pattern), c.Text) << c.Value << " " << c.Pattern;
}

TEST(NumberToText, GeneralForm) {
    struct Case {
        double Value;
        const char* Text;
    };
    // A number that is not negative gets a blank where the minus would stand, and the zero before
    // the point is dropped. The sum 0.1 + 0.2 is slightly above 0.3 in binary; the text is rounded
    // to fewer digits and hides that.
    const Case cases[] = {
        {0, " 0"},          {12, " 12"},
        {-12, "-12"},       {0.5, " .5"},
        {-0.25, "-.25"},    {1.5, " 1.5"},
        {1e20, " 1E+20"},   {1e-7, " 1E-07"},
        {0.0001, " .0001"}, {123456789012345, " 123456789012345"},
        {0.1 + 0.2, " .3"},
    };
    for (const Case& c : cases) EXPECT_EQ(base::NumberToText(c.Value), c.Text) << c.Value;
    EXPECT_EQ(base::WholeNumberText(3), " 3");
    EXPECT_EQ(base::WholeNumberText(-3), "-3");
}

}  // namespace
