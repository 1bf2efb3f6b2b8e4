/*
 * Tests listing, naming, copying and deleting a design's symbols against a kernel database.
 * MakeSymbol fills the database, and ScriptedPrompts plays the user: it hands out prepared Inputs
 * and Answers and records Beeps, Messages and Questions. A refusal is judged by the return value
 * together with what the user would have heard or read. The records run on through a whole test,
 * so the order of the calls matters.
 */
#include "editor/dialogs/design_symbols.h"

#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/scripted_prompts.h"
#include "kernel/design_builder.h"

namespace editor::dialogs {
namespace {

class DesignSymbolsTest : public testing::KernelTest {
  protected:
    editor::testing::ScriptedPrompts prompts_;
};

TEST_F(DesignSymbolsTest, ListsTheDomainWithACopyPinnedOnTop) {
    MakeSymbol("B", 1, {});
    MakeSymbol("A", 1, {});
    MakeSymbol("PKG", 3, {});
    auto list = ListDesignSymbols(1, "");
    // B was made first and comes first: the names are not sorted. Domain 1 lists the symbols made
    // with 1, domain 0 the one made with 3.
    EXPECT_EQ(list.Names, (std::vector<std::string>{"B", "A"}));
    list = ListDesignSymbols(1, "B");
    EXPECT_EQ(list.Pinned, "B");
    EXPECT_EQ(ListDesignSymbols(0, "").Names, (std::vector<std::string>{"PKG"}));
    EXPECT_EQ(ItemCountText(0, prompts_), " 0 item(s)");
}

// A name of blanks gives back the old name, while a taken one gives an empty result and message 4.
// Fifteen characters still pass.
TEST_F(DesignSymbolsTest, NewNamesTakeTheFirstWordAndRefuseTakenOnes) {
    MakeSymbol("USED", 1, {});
    const DesignSymbols symbols(1, prompts_);
    EXPECT_EQ(symbols.CheckNewName("  NEW ONE", "OLD"), "NEW");
    EXPECT_EQ(symbols.CheckNewName("ABCDEFGHIJKLMNO", ""), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(symbols.CheckNewName("   ", "OLD"), "OLD");
    EXPECT_EQ(prompts_.Beeps, 1);
    EXPECT_EQ(symbols.CheckNewName("USED", "OLD"), "");
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0], (std::pair<int, std::string>{4, "USED"}));
}

TEST_F(DesignSymbolsTest, CopyAnswers) {
    MakeSymbol("SRC", 1, {{0, 0}});
    const DesignSymbols symbols(1, prompts_);
    // Each Copy call below uses up one input. The third has 16 characters, one more than the
    // longest name accepted in the test above; nullopt is a cancelled prompt.
    prompts_.Inputs = {std::string("SRC"), std::string(""), std::string("SIXTEEN_LETTERS_"), std::nullopt,
                       std::string("COPY")};
    EXPECT_FALSE(symbols.Copy("SRC"));  // exists: message 71
    EXPECT_FALSE(symbols.Copy("SRC"));  // empty: beep
    EXPECT_FALSE(symbols.Copy("SRC"));  // too long: beep
    EXPECT_FALSE(symbols.Copy("SRC"));  // cancelled: silent
    EXPECT_EQ(symbols.Copy("SRC"), "COPY");
    EXPECT_EQ(prompts_.Beeps, 2);
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0].first, 71);
    EXPECT_EQ(prompts_.Questions.back(), "Copy symbol SRC");
    const auto copy = FindSymbolInDatabase(SymbolKindFilter::Schematic, "COPY");
    ASSERT_TRUE(copy);
    kernel::SymbolHeaderRec header;
    ASSERT_NE(kernel::S_ReadSymbol(*copy, header), 0);
    // The source has one entry, so the copy must carry the entries over and not just the name.
    EXPECT_EQ(header.EntryCount, 1);
}

TEST_F(DesignSymbolsTest, DeleteOnlyWhatNothingUses) {
    const auto used = MakeSymbol("USED", 1, {});
    MakeSymbol("FREE", 1, {});
    MakeSymbol("FREE2", 1, {});
    kernel::ComponentPlacement place;
    place.SymbolOrPackage = used;
    ASSERT_NE(kernel::C_AddComponent(0, "U1", place), 0);
    const DesignSymbols symbols(1, prompts_);
    EXPECT_FALSE(symbols.Delete("USED"));
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0].first, 70);
    EXPECT_EQ(prompts_.Messages[0].second.rfind("used by U1(hier: ", 0), 0U);
    // USED was refused before any answer was prepared. Here the first answer declines the deletion
    // of FREE and the second confirms it.
    prompts_.Answers = {false, true};
    EXPECT_FALSE(symbols.Delete("FREE"));
    EXPECT_TRUE(symbols.Delete("FREE"));
    EXPECT_FALSE(FindSymbolInDatabase(SymbolKindFilter::Schematic, "FREE"));
    // One answer serves the whole DeleteUnused call, which removes FREE2, the last unused symbol.
    prompts_.Answers = {true};
    EXPECT_EQ(symbols.DeleteUnused(), 1);
    EXPECT_TRUE(FindSymbolInDatabase(SymbolKindFilter::Schematic, "USED"));
    EXPECT_EQ(ListDesignSymbols(1, "").Names.size(), 1U);
}

}  // namespace
}  // namespace editor::dialogs
