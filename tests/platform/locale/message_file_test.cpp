/*
 * Checks the message file parser and the lookup that a LocaleState feeds. The parser tests pass
 * text straight to ParseMessageFile and look at its Texts and Errors. The owner tests write files
 * to the temp folder, load them through a LocaleState and ask L32_Object_GetMessage, which takes
 * no state argument. What it answers therefore depends on which LocaleState objects are alive, so
 * declaration order and scopes matter in these tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/locale/locale.h"
#include "platform/locale/message_file.h"

namespace {

using locale::L32_Object_GetMessage;
using locale::LocaleState;
using locale::ParseMessageFile;

// The stream is a temporary, so it is flushed and closed at the end of its statement, before a
// caller can open the path. Binary mode keeps CR and LF as given.
std::filesystem::path WriteTemp(const std::string& name, std::string_view bytes) {
    const auto path = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(MessageFile, ReadsIdsAndTextsWithAnyLineEnd) {
    // The input mixes CRLF, LF and a lone CR (after id 2), with a comment, an empty line and a
    // last line without an end. Only the four numbered lines give texts.
    const auto file = ParseMessageFile("# note\r\n1\tOne\r\n\n2\t  two \r3\tth\xe9\n4\tlast");
    EXPECT_TRUE(file.Errors.empty());
    ASSERT_EQ(file.Texts.size(), 4u);
    EXPECT_EQ(file.Texts.at(1), "One");
    EXPECT_EQ(file.Texts.at(2), "  two ");  // blanks are kept; the caller trims
    EXPECT_EQ(file.Texts.at(3), "th\xe9");  // bytes, not UTF-8
    EXPECT_EQ(file.Texts.at(4), "last");
}

TEST(MessageFile, SkipsBadLinesAndKeepsTheRest) {
    struct Case {
        const char* Line;
        const char* Reason;
    };
    // 4294967296 is 2 to the 32nd, one past the largest unsigned 32-bit number; a parser that let
    // it wrap would store it as id 0.
    const Case cases[] = {
        {"12 no tab", "no tab"},      {"x1\tText", "not a number"},
        {"-5\tText", "not a number"}, {"4294967296\tText", "not a number"},
        {"\tText", "not a number"},
    };
    for (const auto& c : cases) {
        const auto file = ParseMessageFile(std::string(c.Line) + "\n7\tGood\n");
        ASSERT_EQ(file.Errors.size(), 1u) << c.Line;
        EXPECT_EQ(file.Errors[0].Line, 1);
        EXPECT_NE(file.Errors[0].Text.find(c.Reason), std::string::npos) << c.Line;
        EXPECT_EQ(file.Texts.size(), 1u) << c.Line;
    }
}

TEST(MessageFile, LaterLineHoldsAndAnEmptyTextMeansNoTranslation) {
    const auto file = ParseMessageFile("5\tfirst\n5\tsecond\n6\tsix\n6\t\n");
    EXPECT_EQ(file.Texts.at(5), "second");
    EXPECT_FALSE(file.Texts.contains(6));
    EXPECT_EQ(file.Errors.size(), 2u);
}

TEST(LocaleState, AnswersFromTheLastFileAndKeepsHandedOutTexts) {
    EXPECT_EQ(L32_Object_GetMessage(99422), nullptr);  // no owner yet
    LocaleState state;
    std::string error;
    ASSERT_TRUE(state.Load(WriteTemp("a.msg", "99422\tClose\n"), error)) << error;
    const char* first = L32_Object_GetMessage(99422);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "Close");
    EXPECT_EQ(L32_Object_GetMessage(1), nullptr);

    // The literal is split after \xdf because a hex escape takes every hex digit that follows, and
    // the "e" of "en" is one.
    ASSERT_TRUE(state.Load(WriteTemp("b.msg",
                                     "99422\tSchlie\xdf"
                                     "en\n"),
                           error));
    EXPECT_STREQ(L32_Object_GetMessage(99422),
                 "Schlie\xdf"
                 "en");
    EXPECT_STREQ(first, "Close");  // an earlier answer is never freed under its caller

    EXPECT_FALSE(state.Load("/nonexistent/x.msg", error));
    EXPECT_NE(error.find("can't read"), std::string::npos);
    EXPECT_STREQ(L32_Object_GetMessage(99422),
                 "Schlie\xdf"
                 "en");  // a failed load changes nothing
}

TEST(LocaleState, AnInnerOwnerGivesTheLookupBack) {
    LocaleState outer;
    std::string error;
    ASSERT_TRUE(outer.Load(WriteTemp("o.msg", "1\touter\n"), error));
    {
        // This state has loaded nothing, yet the lookup turns null: the newest owner answers
        // alone, without falling back to the outer one. Its end at the closing brace restores the
        // outer texts.
        LocaleState inner;
        EXPECT_EQ(L32_Object_GetMessage(1), nullptr);
    }
    EXPECT_STREQ(L32_Object_GetMessage(1), "outer");
}

TEST(LocaleState, TheShippedFilesAreValid) {
    const char* source = std::getenv("ZUZ_SOURCE_DIR");
    // Stops the test before a null pointer reaches the path constructor, which needs a real
    // string.
    ASSERT_NE(source, nullptr);
    for (const char* name : {"zuzud32.msg", "test.msg"}) {
        const auto file = locale::ReadMessageFile(std::filesystem::path(source) / "data/messages" / name);
        EXPECT_TRUE(file.ReadError.empty()) << name;
        EXPECT_TRUE(file.Errors.empty()) << name;
    }
}

}  // namespace
