#include "converter/duvaro_names.h"

#include <gtest/gtest.h>

namespace converter {
namespace {

TEST(DuvaroNames, AnInputFileSuggestsItsLibrary) {
    EXPECT_EQ(SuggestedLibName("ABC.TSS", 1), "ABC.SYMBOL");
    EXPECT_EQ(SuggestedLibName("abc.tss", 1), "abc.SYMBOL");
    EXPECT_EQ(SuggestedLibName("ABC.TSS", 0), "ABC.TSS");
    EXPECT_EQ(SuggestedLibName("X.TSL", 2), "X.PACKAGE");
}

TEST(DuvaroNames, TypedNamesAreCutAtTheFirstDotAndChecked) {
    struct Case {
        const char* Typed;
        int Type;
        std::optional<std::string> Formed;
    };
    const Case cases[] = {
        {"MYLIB", 0, "MYLIB.PART"},
        {" A.B.C ", 0, "A.PART"},
        {"ABCDEFGH.SYMBOL", 1, "ABCDEFGH.SYMBOL"},
        {"ABCDEFGHI.TSS", 1, std::nullopt},
        {".PART", 0, std::nullopt},
        {"", 2, std::nullopt},
        {"dir\\x", 2, std::nullopt},
        {"../x", 2, std::nullopt},
        {"a/b", 2, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckQWTLibName(c.Typed, c.Type), c.Formed) << c.Typed;
}

}  // namespace
}  // namespace converter
