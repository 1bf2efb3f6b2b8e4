/*
 * Checks the splitter that takes one token at a time from the front of a command line and shortens
 * the line it was given.
 */
#include "converter/cmd_token.h"

#include <gtest/gtest.h>

namespace converter {
namespace {

TEST(NextCmdToken, TakesTokensAtBlanksAndLeavesTheRest) {
    std::string line = "  zuzud32.ini 1 ";
    EXPECT_EQ(NextCmdToken(line), "zuzud32.ini");
    // The blanks around the rest are gone too, so after the second token the line is empty and the
    // third call gives nothing.
    EXPECT_EQ(line, "1");
    EXPECT_EQ(NextCmdToken(line), "1");
    EXPECT_EQ(line, "");
    EXPECT_FALSE(NextCmdToken(line));
}

TEST(NextCmdToken, QuotedTokensHoldBlanksAndSlashesStayInAToken) {
    std::string line = "\"/home/a b/zuzud32.ini\" \"-1\"";
    EXPECT_EQ(NextCmdToken(line), "/home/a b/zuzud32.ini");
    EXPECT_EQ(NextCmdToken(line), "-1");

    std::string path = "/etc/x.ini/1";
    EXPECT_EQ(NextCmdToken(path), "/etc/x.ini/1");
    EXPECT_EQ(path, "");
}

TEST(NextCmdToken, GivesNothingForBlanksOrAnUnclosedQuote) {
    // Quotes holding nothing or only blanks give no token, just like an unclosed quote.
    for (std::string line : {"", "   ", "\"open", "\"\"", "\"  \""}) {
        const std::string before = line;
        EXPECT_FALSE(NextCmdToken(line)) << before;
    }
    // A quote ends an unquoted token even without a blank before it, and stays in the line to open
    // the next one.
    std::string quoteAfter = "abc\"def\"";
    EXPECT_EQ(NextCmdToken(quoteAfter), "abc");
    EXPECT_EQ(quoteAfter, "\"def\"");
}

}  // namespace
}  // namespace converter
