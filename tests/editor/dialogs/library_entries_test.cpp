/*
 * Runs the library side of the symbol dialogs against files in a temporary folder: listing,
 * searching, copying, deleting and loading entries. Loading goes in two stages: LoadWorkSymbol
 * brings an entry into kLoadWorkSymbol, and a copy or a load into the design then takes it from
 * there. Answers to questions are queued in the scripted prompts before the call that asks them.
 */
#include "editor/dialogs/library_entries.h"

#include "common/library_access.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/scripted_prompts.h"
#include "kernel/design_builder.h"
#include "support/temp_folder.h"

namespace editor::dialogs {
namespace {

class LibraryEntriesTest : public testing::KernelTest {
  protected:
    // Builds each entry as a one-pin schematic symbol, saves it and deletes it again, so a later
    // load can't find it already in the design under the same name.
    std::filesystem::path Library(const char* file, std::initializer_list<const char*> names) {
        const auto path = folder_.Path() / file;
        for (const char* name : names) {
            const auto id = MakeSymbol(name, 1, {{0, 0}});
            EXPECT_TRUE(common::SaveSymToLib(path, id, name));
            kernel::OM_Delete(kernel::DB_SymbMap(), id);
        }
        return path;
    }

    support::TempFolder folder_;
    editor::testing::ScriptedPrompts prompts_;
};

TEST_F(LibraryEntriesTest, ListFindCopyAndDelete) {
    const auto first = Library("A.SYMBOL", {"R", "C"});
    const auto second = Library("M\u00fcll\u20ac.SYMBOL", {"C", "L"});
    EXPECT_EQ(ListLibraryNames(first, kSymbolLibraries)->size(), 2U);
    EXPECT_FALSE(ListLibraryNames(folder_.Path() / "NONE.SYMBOL", kSymbolLibraries));
    const std::vector<std::filesystem::path> files{first, second};
    EXPECT_EQ(FindInLibraries(files, kSymbolLibraries, "C"), 0U) << "the first file in order wins";
    EXPECT_EQ(FindInLibraries(files, kSymbolLibraries, "L"), 1U);
    EXPECT_FALSE(FindInLibraries(files, kSymbolLibraries, "X"));

    ASSERT_TRUE(LoadWorkSymbol(first, "R"));
    const LibraryEntries entries(kSymbolLibraries, prompts_);
    const SaveEntryFn save = [](const std::filesystem::path& library, std::string_view name) {
        return common::SaveSymToLib(library, kLoadWorkSymbol, name);
    };
    // The second library holds C and L, so R is new there and is saved without a question; the
    // same call repeated below finds R and has to ask.
    EXPECT_TRUE(entries.CopyTo(second, "R", SymbolEntryExists, save));
    EXPECT_TRUE(prompts_.Questions.empty());
    prompts_.Answers = {false};
    EXPECT_FALSE(entries.CopyTo(second, "R", SymbolEntryExists, save));
    EXPECT_EQ(prompts_.Questions.back().rfind("Overwrite Symbol: R in library: ", 0), 0U);
    // The box shows the code page: the name as the file system spells it, not its UTF-8 bytes.
    EXPECT_TRUE(prompts_.Questions.back().ends_with("/M\xFCll\x80.SYMBOL")) << prompts_.Questions.back();
    // NEW.SYMBOL has no entry R, so the result rests on the save function alone: its false must
    // reach the caller and show message 9.
    const auto failing = [](const std::filesystem::path&, std::string_view) { return false; };
    EXPECT_FALSE(entries.CopyTo(folder_.Path() / "NEW.SYMBOL", "R", SymbolEntryExists, failing));
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0].first, 9) << "a failed copy is not silent";

    prompts_.Answers = {true};
    EXPECT_TRUE(entries.DeleteFrom(second, "R", DeleteSymbolEntry));
    EXPECT_FALSE(common::SymEntryExists(second, "R"));
    // R went with the first delete, so a confirmed second one has nothing to remove: it returns
    // false and reports message 8.
    prompts_.Answers = {true};
    EXPECT_FALSE(entries.DeleteFrom(second, "R", DeleteSymbolEntry));
    EXPECT_EQ(prompts_.Messages.back().first, 8);
    EXPECT_TRUE(prompts_.Questions.back().ends_with("/M\xFCll\x80.SYMBOL?")) << prompts_.Questions.back();
}

TEST_F(LibraryEntriesTest, TargetNamesTakeTheExtensionAndStayInTheirFolder) {
    // The extension is replaced, not appended; a path without a file name and a name with a
    // backslash give no target.
    EXPECT_EQ(TargetLibrary("/x/NEW.LIB", kSymbolLibraries), std::filesystem::path("/x/NEW.SYMBOL"));
    EXPECT_FALSE(TargetLibrary("/x/", kSymbolLibraries));
    EXPECT_FALSE(TargetLibrary("/x/A\\B.SYMBOL", kSymbolLibraries));
}

TEST_F(LibraryEntriesTest, LoadReplacesInPlaceAndKeepsTheId) {
    const auto library = Library("A.SYMBOL", {"R"});
    // The design's R has no pins and the library's has one, so EntryCount tells which is in place:
    // 0 after a refusal, 1 after the load.
    const auto existing = MakeSymbol("R", 1, {});
    kernel::ComponentPlacement place;
    // U1 refers to the symbol by id, so a replacement has to fill that same id or the reference
    // would go stale.
    place.SymbolOrPackage = existing;
    ASSERT_NE(kernel::C_AddComponent(0, "U1", place), 0);
    ASSERT_TRUE(LoadWorkSymbol(library, "R"));

    prompts_.Answers = {true, false};
    EXPECT_FALSE(LoadIntoDesign(prompts_, kLoadSymbols, "R")) << "the second question was refused";
    kernel::SymbolHeaderRec header;
    ASSERT_NE(kernel::S_ReadSymbol(existing, header), 0);
    EXPECT_EQ(header.EntryCount, 0);

    // Both attempts ask two questions, which makes the four counted below.
    prompts_.Answers = {true, true};
    EXPECT_EQ(LoadIntoDesign(prompts_, kLoadSymbols, "R"), existing);
    ASSERT_NE(kernel::S_ReadSymbol(existing, header), 0);
    EXPECT_EQ(header.EntryCount, 1);
    EXPECT_EQ(prompts_.Questions.size(), 4U);

    const auto fresh = LoadIntoDesign(prompts_, kLoadPackages, "R");
    ASSERT_TRUE(fresh);
    EXPECT_NE(*fresh, existing) << "no package of that name: a new id";
    DropWorkSymbol();
    EXPECT_EQ(kernel::S_ReadSymbol(kLoadWorkSymbol, header), 0);
}

}  // namespace
}  // namespace editor::dialogs
