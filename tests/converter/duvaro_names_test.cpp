/*
 * Checks how a library's file name is formed, either suggested from an input file or built from a
 * typed name, with type 0 giving .PART, 1 .SYMBOL and 2 .PACKAGE.
 */
#include "converter/duvaro_names.h"

#include <gtest/gtest.h>

namespace converter {
namespace {

TEST(DuvaroNames, AnInputFileSuggestsItsLibrary) {
    EXPECT_EQ(SuggestedLibName("ABC.TSS", 1), "ABC.SYMBOL");
    EXPECT_EQ(SuggestedLibName("abc.tss", 1), "abc.SYMBOL");
    // The input's ending has to belong to the type, in capitals or not; .TSS does not belong to
    // type 0, so the name comes back unchanged.
    EXPECT_EQ(SuggestedLibName("ABC.TSS", 0), "ABC.TSS");
    EXPECT_EQ(SuggestedLibName("X.TSL", 2), "X.PACKAGE");
    EXPECT_EQ(SuggestedLibName("x\u20acy.TDV", 0), "x\u20acy.PART");
}

TEST(DuvaroNames, TypedNamesAreCutAtTheFirstDotAndChecked) {
    struct Case {
        const char* Typed;
        int Type;
        std::optional<std::string> Formed;
    };
    // Outer spaces are dropped, one to eight characters must remain before the first dot, and the
    // type sets the ending whatever was typed.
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
        {"B\u00fcro", 0, "B\u00fcro.PART"},  // file names are UTF-8: eight characters, not eight bytes
        {"\u00c4\u00d6\u00dc\u20ac\u00e4\u00f6\u00fc\u00df.TDV", 0,
         "\u00c4\u00d6\u00dc\u20ac\u00e4\u00f6\u00fc\u00df.PART"},
        {"\u00c4\u00d6\u00dc\u20ac\u00e4\u00f6\u00fc\u00dfx", 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckQWTLibName(c.Typed, c.Type), c.Formed) << c.Typed;
}

}  // namespace
}  // namespace converter
