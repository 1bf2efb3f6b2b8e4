/*
 * Tests the check of a symbol's simulation names against a table of models, and the renumbering of
 * entry names. CheckSimNames takes a code, the names and the table and answers with flags and one
 * Clear mark per name. The tests share nothing but the constant table.
 */
#include "editor/workspace/sim_data.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

const common::SimModelRec kModels[] = {{12, "", 3, "D,G,S"}, {-7, "", 2, "A,B"}};

// Entry 1 gives up D, which leaves D and G named and S unassigned.
TEST(SimData, ADuplicateValidNameIsTakenFromTheEarlierEntry) {
    const std::vector<std::string> names{"D", "D", "G"};
    const SimCheck check = CheckSimNames(12, names, kModels);
    EXPECT_EQ(check.Result, kSimCodePresent | kSimNameTwice);
    EXPECT_EQ(check.Clear, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(check.Incomplete());
}

TEST(SimData, UnknownCodesAndMissingCodesClearEveryName) {
    // Code 99 is in neither model, so the empty name is marked too.
    const std::vector<std::string> names{"D", ""};
    const SimCheck unknown = CheckSimNames(99, names, kModels);
    EXPECT_EQ(unknown.Result, kSimCodePresent | kSimCodeMissing | kSimNameNotAPin);
    EXPECT_EQ(unknown.Clear, (std::vector<bool>{true, true}));
    EXPECT_EQ(CheckSimNames(0, {}, kModels).Result, kSimCodeMissing);
    EXPECT_FALSE(CheckSimNames(0, names, kModels).Incomplete())
        << "without a code there is nothing to ask about";
}

TEST(SimData, NamesAreTrimmedAndComparedWithCase) {
    const std::vector<std::string> names{" A ", "b"};
    const SimCheck check = CheckSimNames(-7, names, kModels);
    EXPECT_EQ(check.Result, kSimCodePresent | kSimNameNotAPin);
    EXPECT_EQ(check.Clear, (std::vector<bool>{false, true}));
}

TEST(SimData, RenumberingReplacesOnlyPlainNumbers) {
    // Blank names are renumbered like 12, but 012 and 0 are kept.
    const struct {
        const char* name;
        const char* result;
    } cases[] = {{"12", "3"},    {"", "3"},  {"  ", "3"},   {"A1", "A1"},
                 {"012", "012"}, {"0", "0"}, {" B2 ", "B2"}};
    for (const auto& c : cases) EXPECT_EQ(RenumberedName(c.name, 3), c.result) << '"' << c.name << '"';
}

}  // namespace
}  // namespace editor
