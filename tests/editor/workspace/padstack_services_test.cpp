/*
 * Tests how padstacks travel between a package, the work symbol -1 and a library file, and how
 * symbols are looked up by name. PadstackToTempSymbol fills the work symbol; from there
 * UpdatePadstackFromTemp writes it back, TempSymbolToPadstack gives it to another package and
 * SavePadstackToLibrary stores it. These calls share the one work symbol in the kernel's database,
 * so the filling call has to come first. Failures are checked twice: by the message number that
 * reaches the scripted prompts and by what is left in the database.
 */
#include "editor/workspace/padstack_services.h"

#include <filesystem>

#include "common/file_service.h"
#include "common/library_access.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/scripted_prompts.h"
#include "editor/workspace/symbol_services.h"

namespace editor {
namespace {

class PadstackServices : public testing::KernelTest {
  protected:
    /// A package with a pad per padstack key given.
    kernel::SymbolId Package(std::initializer_list<kernel::Key> padKeys) {
        // Status 3 makes the symbol a package; the schematic symbols in these tests are stored
        // with 1.
        const kernel::SymbolId id = MakeSymbol("PKG", 3, {});
        for (kernel::Key key : padKeys) {
            kernel::EntryRec pad;
            pad.Mask = 1;
            // A pad names its padstack by key in PaShiftX. Nothing here creates that padstack, so
            // a test adds it with AddPadstack.
            pad.PaShiftX = key;
            EXPECT_TRUE(AddPad(id, pad, kAppend));
        }
        return id;
    }

    /// A padstack under `key` with a circle on layer 2 and a text "T1".
    void AddPadstack(kernel::SymbolId id, kernel::Key key, std::int32_t hole) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // an incomplete padstack.
        const auto made = MakeSymbolPadstack(id, key, 1, hole);
        ASSERT_TRUE(made);
        kernel::ItemRec circle;
        circle.Type = kernel::kItemCircle;
        circle.Stat = 1;
        circle.Layer = 0x60 | 2;
        circle.P1 = 5000;
        ASSERT_TRUE(AddPadstackItem(made->Padstack, circle));
        const kernel::Object text = kernel::I_MakeText(0, 0, 0, 1000, 1000, "T1", 1, 0x60 | 2, 10);
        ASSERT_NE(kernel::OA_Add(kernel::S_PadStackItemArray(made->Padstack), text), 0);
    }

    // Gives a null object when the package has no padstack under the key, which the tests use to
    // check for deletion.
    kernel::Object Padstack(kernel::SymbolId id, kernel::Key key) {
        return kernel::OM_Object(kernel::S_SymbolPadStackMap(id), key);
    }

    testing::ScriptedPrompts prompts_;
};

TEST_F(PadstackServices, DeletesOnlyThePadstacksNoPadUses) {
    const kernel::SymbolId id = Package({1, 2, 3});
    for (kernel::Key key : {1, 2, 3, 4}) AddPadstack(id, key, 100);
    // Four padstacks exist but only keys 1 to 3 have pads. The first argument spares key 4 here;
    // with 0 in the second call nothing spares it and it goes.
    DeleteUnusedPadstacks(4, id);
    EXPECT_TRUE(Padstack(id, 4)) << "the kept key stays";
    DeleteUnusedPadstacks(0, id);
    EXPECT_FALSE(Padstack(id, 4));
    for (kernel::Key key : {1, 2, 3}) {
        ASSERT_TRUE(Padstack(id, key));
        kernel::PadStackRec rec;
        EXPECT_NE(kernel::S_ReadPadStack(Padstack(id, key), rec), 0);
        // The scratch bit must be clear on the surviving padstacks once the call returns.
        EXPECT_EQ(kernel::O_GetStatus(Padstack(id, key)) & kPadstackScratch, 0);
    }
}

TEST_F(PadstackServices, AnEditedPadstackGoesBackWithItsTexts) {
    const kernel::SymbolId id = Package({3});
    AddPadstack(id, 3, 80000);
    ASSERT_TRUE(PadstackToTempSymbol(prompts_, -1, "#3", id, 3));
    ASSERT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(-1)), 2);
    EXPECT_EQ(ItemText(Item(-1, 2)), "T1") << "a padstack's text survives the work symbol";

    // The edit touches only the work symbol. The package's padstack changes when the update copies
    // the items back, in the same order: circle first, text second.
    kernel::ItemRec moved = Item(-1, 1);
    moved.X = 777;
    UpdateSymbolItem(-1, 1, moved);
    ASSERT_TRUE(UpdatePadstackFromTemp(prompts_, -1, id, 3));
    const kernel::Array items = kernel::S_PadStackItemArray(Padstack(id, 3));
    ASSERT_EQ(kernel::OA_GetCount(items), 2);
    kernel::ItemRec first;
    ASSERT_NE(kernel::I_ReadItem(kernel::OA_Object(items, 1), first), 0);
    EXPECT_EQ(first.X, 777);
    kernel::ItemRec second;
    ASSERT_NE(kernel::I_ReadItem(kernel::OA_Object(items, 2), second), 0);
    EXPECT_EQ(ItemText(second), "T1");
    // The hole diameter belongs to the padstack record, not to its items, so replacing the items
    // must leave it at 80000.
    kernel::PadStackRec hole;
    ASSERT_NE(kernel::S_ReadPadStack(Padstack(id, 3), hole), 0);
    EXPECT_EQ(hole.HoleDiameter, 80000);
    EXPECT_TRUE(prompts_.Messages.empty());
}

TEST_F(PadstackServices, AnUpdateWithoutAWorkSymbolLeavesThePadstackWhole) {
    const kernel::SymbolId id = Package({5});
    AddPadstack(id, 5, 100);
    // No work symbol was made, so the update has to fail before it removes the old items;
    // otherwise the padstack would end up empty.
    EXPECT_FALSE(UpdatePadstackFromTemp(prompts_, -1, id, 5));
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_PadStackItemArray(Padstack(id, 5))), 2);
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0], (std::pair<int, std::string>{79, "# 5"}));
}

TEST_F(PadstackServices, GivingAPadstackToAPackageKeepsWhatWasThere) {
    const kernel::SymbolId source = Package({1});
    AddPadstack(source, 1, 100);
    const kernel::SymbolId target = Package({2});
    AddPadstack(target, 2, 200);
    ASSERT_TRUE(PadstackToTempSymbol(prompts_, -1, "#1", source, 1));
    // Asking for a key in use fails instead of overwriting. The work symbol is deleted even so,
    // which is why it is filled again below before the second attempt.
    EXPECT_FALSE(TempSymbolToPadstack(prompts_, -1, target, 2)) << "key 2 is taken";
    EXPECT_TRUE(Padstack(target, 2)) << "a failure deletes only what it added";
    EXPECT_FALSE(kernel::S_Symbol(-1));
    EXPECT_EQ(prompts_.Messages.back().first, 77);

    ASSERT_TRUE(PadstackToTempSymbol(prompts_, -1, "#1", source, 1));
    // Key 0 leaves the choice of a key to the call, which returns the one it took. That must
    // differ from 2, already used in the target.
    const auto key = TempSymbolToPadstack(prompts_, -1, target, 0);
    ASSERT_TRUE(key);
    EXPECT_NE(*key, 2);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_PadStackItemArray(Padstack(target, *key))), 2);
    EXPECT_FALSE(kernel::S_Symbol(-1));
}

TEST_F(PadstackServices, AMissingSourceLeavesNoWorkSymbol) {
    const kernel::SymbolId id = Package({});
    // The package has no padstack 9. The call must not leave a half-made symbol -1 behind, since
    // later calls would take it for a valid one.
    EXPECT_FALSE(PadstackToTempSymbol(prompts_, -1, "#9", id, 9));
    EXPECT_FALSE(kernel::S_Symbol(-1));
    EXPECT_EQ(prompts_.Messages.back().first, 76);
}

// Starts each test with a padstack already in the work symbol under the name ROUND and with no
// library file on disk.
class PadstackLibrary : public PadstackServices {
  protected:
    void SetUp() override {
        PadstackServices::SetUp();
        // The seed and the test's name keep the libraries of different tests apart. Removing the
        // file first clears a leftover of an aborted run and does no harm when there is none.
        library_ = std::filesystem::temp_directory_path() /
                   ("zuz-padstack-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".PADSTACK");
        std::filesystem::remove(library_);
        const kernel::SymbolId id = Package({1});
        AddPadstack(id, 1, 100);
        ASSERT_TRUE(PadstackToTempSymbol(prompts_, -1, "ROUND", id, 1));
    }
    void TearDown() override { std::filesystem::remove(library_); }

    bool InLibrary(std::string_view name) {
        const kernel::Library lib = kernel::E_OpenLibrary(library_, kernel::kSymbolLibTag, kernel::kLibRead);
        const bool found = lib && kernel::E_OpenLibToRead(lib, name);
        // The result is taken before closing, and the library is closed on both outcomes, so that
        // a later save can open it for writing.
        if (lib) kernel::E_CloseLibrary(lib);
        return found;
    }

    std::filesystem::path library_;
};

TEST_F(PadstackLibrary, ConfirmingSavesUnderTheCurrentNameWithoutAskingToOverwrite) {
    // One answer for each save. The second save meets an existing ROUND, and an overwrite question
    // would show up as a third entry in Questions.
    prompts_.Answers = {true, true};
    EXPECT_TRUE(SavePadstackToLibrary(prompts_, PadstackSaveMode::ConfirmName, -1, "ROUND", library_));
    EXPECT_TRUE(SavePadstackToLibrary(prompts_, PadstackSaveMode::ConfirmName, -1, "ROUND", library_));
    EXPECT_TRUE(InLibrary("ROUND"));
    EXPECT_EQ(prompts_.Questions,
              (std::vector<std::string>{"Save Padstack: ROUND?", "Save Padstack: ROUND?"}));
}

TEST_F(PadstackLibrary, ATypedNameIsCheckedAndTheWorkSymbolKeepsItsName) {
    // Sixteen characters are too long for a name: the entry costs one beep and must not reach the
    // library.
    prompts_.Inputs = {std::string(16, 'X'), std::string("SQUARE")};
    EXPECT_TRUE(SavePadstackToLibrary(prompts_, PadstackSaveMode::AskName, -1, "ROUND", library_));
    EXPECT_EQ(prompts_.Beeps, 1);
    EXPECT_FALSE(InLibrary(std::string(16, 'X')));
    EXPECT_TRUE(SavePadstackToLibrary(prompts_, PadstackSaveMode::AskName, -1, "ROUND", library_));
    EXPECT_TRUE(InLibrary("SQUARE"));
    // Saving as SQUARE must not rename the work symbol, which is still being edited as ROUND.
    EXPECT_EQ(kernel::E_Text(kernel::O_GetName(kernel::S_Symbol(-1))), "ROUND");
}

TEST_F(PadstackLibrary, AFailedSaveIsReported) {
    prompts_.Answers = {true};
    // The parent folder does not exist, so the library cannot be created there.
    const auto nowhere = std::filesystem::temp_directory_path() / "zuz-no-such-folder" / "X.PADSTACK";
    EXPECT_FALSE(SavePadstackToLibrary(prompts_, PadstackSaveMode::ConfirmName, -1, "ROUND", nowhere));
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0].first, 82);
    EXPECT_EQ(kernel::E_Text(kernel::O_GetName(kernel::S_Symbol(-1))), "ROUND");
}

TEST_F(PadstackServices, FindsStoredSymbolsOfTheRightKindOnly) {
    const kernel::SymbolId stored = MakeSymbol("DIP8", 3, {});
    // The work symbol gets the same name as the stored one. The search must return the stored id
    // and never -1.
    ASSERT_EQ(kernel::S_CreateSymbol(-1, "DIP8"), -1);
    EXPECT_EQ(FindSymbolInDatabase(SymbolKindFilter::Package, "DIP8"), stored);
    EXPECT_FALSE(FindSymbolInDatabase(SymbolKindFilter::Schematic, "DIP8"));
    EXPECT_EQ(FindSymbolInDatabase(SymbolKindFilter::Any, "DIP8"), stored);
}

// Sets up a folder of its own with two package libraries and one symbol library in the
// configuration. The files themselves appear only when a test calls Store.
class FetchPartSymbolTest : public PadstackServices {
  protected:
    void SetUp() override {
        PadstackServices::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("zuz-fetch-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        config_.LibDirPath = folder_.string();
        // The lists count from 1: slot 0 is a blank filler that LayLibCount leaves out.
        // LibraryIndex 2 therefore means SECOND.PACKAGE.
        config_.LayLibList = {"", "FIRST.PACKAGE", "SECOND.PACKAGE"};
        config_.LayLibCount = 2;
        config_.SchLibList = {"", "FIRST.SYMBOL"};
        config_.SchLibCount = 1;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    /// Stores a symbol of `status` in a library of the folder and takes it out of the design.
    void Store(const char* library, std::string_view name, std::int32_t status) {
        // Saving needs the symbol in the design. It is deleted afterwards, or a fetch would find
        // it there and not open the library.
        const kernel::SymbolId id = MakeSymbol(name, status, {{0, 0}});
        ASSERT_TRUE(common::SaveSymToLib(folder_ / library, id, name));
        kernel::OM_Delete(kernel::DB_SymbMap(), id);
    }

    std::filesystem::path folder_;
    common::Configuration config_;
    common::FileState files_;
};

TEST_F(FetchPartSymbolTest, APackageOfTheSecondLibraryIsLoadedAsTheWorkPackage) {
    Store("FIRST.PACKAGE", "SO8", 3);
    Store("SECOND.PACKAGE", "DIP8", 3);
    // Symbol -1 is occupied beforehand, so the fetch has to replace OLD and not fail on the taken
    // id.
    kernel::S_CreateSymbol(-1, "OLD");
    const auto fetched = FetchPartSymbol(config_, files_, SymbolKindFilter::Package, "DIP8");
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->Id, -1);
    EXPECT_EQ(fetched->LibraryIndex, 2);
    EXPECT_EQ(std::filesystem::path(fetched->Library), folder_ / "SECOND.PACKAGE");
    EXPECT_EQ(kernel::E_Text(kernel::O_GetName(kernel::S_Symbol(-1))), "DIP8");
    // The library is closed again: it can be written at once.
    const kernel::SymbolId other = MakeSymbol("QFN", 3, {});
    EXPECT_TRUE(common::SaveSymToLib(folder_ / "SECOND.PACKAGE", other, "QFN"));
}

TEST_F(FetchPartSymbolTest, TheDesignsOwnSymbolComesFirstAndAMissingOneIsNotFound) {
    Store("FIRST.SYMBOL", "NAND", 1);
    // NAND now exists both in the library and in the design. The design's copy wins and is
    // reported with index 0, which is no library slot.
    const kernel::SymbolId local = MakeSymbol("NAND", 1, {});
    const auto fetched = FetchPartSymbol(config_, files_, SymbolKindFilter::Schematic, "NAND");
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->Id, local);
    EXPECT_EQ(fetched->Library, "Local library");
    EXPECT_EQ(fetched->LibraryIndex, 0);
    kernel::OM_Delete(kernel::DB_SymbMap(), local);
    const auto loaded = FetchPartSymbol(config_, files_, SymbolKindFilter::Schematic, "NAND");
    ASSERT_TRUE(loaded);
    // A schematic symbol is loaded as -2, a package as -1, so the two do not displace each other.
    EXPECT_EQ(loaded->Id, -2);
    EXPECT_FALSE(FetchPartSymbol(config_, files_, SymbolKindFilter::Schematic, "NOR"));
    // The filter also selects the library list. NAND is stored only in a symbol library, so a
    // search for a package misses it.
    EXPECT_FALSE(FetchPartSymbol(config_, files_, SymbolKindFilter::Package, "NAND"));
}

}  // namespace
}  // namespace editor
