/*
 * Checks the two steps of saving into a library: CheckLibName turns typed text into a library
 * name, and SaveDesignSymbols writes a list of design symbols and returns how many it saved. The
 * scripted prompts supply the overwrite answers and record beeps, questions and messages.
 */
#include "editor/dialogs/symbol_saving.h"

#include "common/library_access.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/scripted_prompts.h"
#include "support/temp_folder.h"

namespace editor::dialogs {
namespace {

class SymbolSavingTest : public testing::KernelTest {
  protected:
    support::TempFolder folder_;
    editor::testing::ScriptedPrompts prompts_;
};

TEST_F(SymbolSavingTest, TypedLibraryNames) {
    struct Case {
        const char* Typed;
        const char* Name;
    };
    // The name ends at its first dot or blank and takes the given extension. Text with a path
    // separator, a leading dot or nothing in it gives back the old name exactly as passed, with
    // one beep for each of those four.
    const Case cases[] = {{"NEWLIB.OLD", "NEWLIB.PACKAGE"},
                          {"LIB TWO", "LIB.PACKAGE"},
                          {"..\\UP", "OLD"},
                          {"SUB/LIB", "OLD"},
                          {".HIDDEN", "OLD"},
                          {"", "OLD"}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckLibName(prompts_, c.Typed, "OLD", ".PACKAGE"), c.Name) << c.Typed;
    EXPECT_EQ(prompts_.Beeps, 4);
}

TEST_F(SymbolSavingTest, OneQuestionCoversEveryStoredName) {
    MakeSymbol("A", 1, {});
    const auto b = MakeSymbol("B", 1, {});
    MakeSymbol("C", 1, {});
    const auto target = folder_.Path() / "M\u00fcll\u20ac.SYMBOL";
    ASSERT_TRUE(common::SaveSymToLib(target, b, "B"));
    const std::vector<std::string> names{"A", "B", "C"};
    prompts_.Answers = {false};
    // Only B is stored already, but a refusal stops the whole batch: A, which comes before it, is
    // not written either.
    EXPECT_EQ(SaveDesignSymbols(prompts_, kLoadSymbols, target, names), 0);
    EXPECT_FALSE(common::SymEntryExists(target, "A"));
    prompts_.Answers = {true};
    EXPECT_EQ(SaveDesignSymbols(prompts_, kLoadSymbols, target, names), 3);
    EXPECT_EQ(prompts_.Questions.size(), 2U);
    // The box shows the code page: the name as the file system spells it, not its UTF-8 bytes.
    EXPECT_NE(prompts_.Questions.back().find("/M\xFCll\x80.SYMBOL."), std::string::npos)
        << prompts_.Questions.back();
    EXPECT_TRUE(common::SymEntryExists(target, "C"));

    // A name the design lacks stops the save there, with its message.
    const std::vector<std::string> broken{"A", "GONE", "C"};
    prompts_.Answers = {true};
    // A is saved, GONE fails and C is not tried, so the count is 1.
    EXPECT_EQ(SaveDesignSymbols(prompts_, kLoadSymbols, folder_.Path() / "U.SYMBOL", broken), 1);
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0].first, 10);
    EXPECT_FALSE(common::SymEntryExists(folder_.Path() / "U.SYMBOL", "C"));
}

}  // namespace
}  // namespace editor::dialogs
