/*
 * Drives edits of symbols, packages and padstacks from opening through restoring to ending,
 * against a kernel database and scripted answers. EndEdit closes the edit in progress and takes
 * the kind and domain of the next one; the session is then given its object, by a test or by one
 * of the create calls, and OpenEdit starts the work on it. The lifecycle object shares session,
 * settings, view and options with the tests, which read the results there and in the kernel. The
 * calls pass 2 for a symbol, 3 for a package and 4 for a padstack.
 */
#include "editor/workspace/edit_lifecycle.h"

#include <filesystem>

#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/scripted_prompts.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/units.h"

namespace editor {
namespace {

class EditLifecycleTest : public testing::KernelTest {
  protected:
    void SetUp() override {
        KernelTest::SetUp();
        InitEditUnits(settings_);
        ResetEditDefaults(settings_, kDomainSchematic);
        // The 5000 in slot 1 is the value the new symbol's text is later expected to carry in P2,
        // so changing it here breaks that test.
        settings_.EditTextSizes[1] = {4000, 5000, 100};
        settings_.EditTextSizes[17] = {3000, 4000, 100};
        // Simulation code 12 has the pin names D, G and S; the simulation tests build complete and
        // incomplete symbols against this row.
        settings_.SimModelTable = {{12, "D,G,S"}};
    }

    /// Opens the edit of `id` as the selection dialog would leave it.
    void Open(kernel::SymbolId id, std::int32_t kind, std::int32_t domain) {
        // EndEdit has to come first: it resets CurSymbolId to 0, so an id set before it would be
        // lost.
        lifecycle_.EndEdit(kind, domain);
        session_.CurSymbolId = id;
        session_.CurSymbolName = std::string(kernel::E_Text(kernel::O_GetName(kernel::S_Symbol(id))));
        ASSERT_TRUE(lifecycle_.OpenEdit(kind));
    }

    kernel::ItemRec LineAt(std::int32_t x, std::int32_t y) {
        kernel::ItemRec rec;
        rec.Type = kernel::kItemLine;
        rec.Stat = 1;
        rec.X = x;
        rec.Y = y;
        rec.P1 = 10;
        return rec;
    }

    EditSession session_;
    EditorSettings settings_;
    PickedObject picked_;
    ViewState view_;
    DisplayOptions options_;
    testing::ScriptedPrompts prompts_;
    // Declared last because members are constructed in order of declaration and destroyed in
    // reverse, so the objects it works on exist before it and outlive it.
    EditLifecycle lifecycle_{session_, settings_, picked_, view_, options_, prompts_};
};

// Entry 1 lies at (1000, -500), so the whole symbol moves by (-1000, 500): entry 2 goes from
// (3000, 0) to (2000, 500) and the line from (1500, 500) to (500, 1000). The shown mark set at
// opening must be cleared again, or it would stay in the stored symbol.
TEST_F(EditLifecycleTest, EndingASymbolMovesEntryOneToTheOriginAndDropsTheBackup) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{1000, -500}, {3000, 0}});
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, LineAt(1500, 500), ""));
    Open(id, 2, kDomainSchematic);
    const kernel::SymbolId backup = session_.BackupSymbolId;
    ASSERT_NE(backup, 0);
    EXPECT_EQ(kernel::E_Text(kernel::O_GetName(kernel::S_Symbol(backup))), "@COPY@");
    EXPECT_NE(Item(id, 1).Stat & kernel::kMarkShown, 0);

    lifecycle_.EndEdit(2, kDomainSchematic);
    EXPECT_EQ(Entry(id, 1).X, 0);
    EXPECT_EQ(Entry(id, 1).Y, 0);
    EXPECT_EQ(Entry(id, 2).X, 2000);
    EXPECT_EQ(Entry(id, 2).Y, 500);
    EXPECT_EQ(Item(id, 1).X, 500);
    EXPECT_EQ(Item(id, 1).Y, 1000);
    EXPECT_EQ(Item(id, 1).Stat & kernel::kMarkShown, 0);
    EXPECT_FALSE(kernel::S_Symbol(backup));
    EXPECT_EQ(session_.CurSymbolId, 0);
    EXPECT_FALSE(session_.EditOpen);
}

TEST_F(EditLifecycleTest, ASymbolMarkedNotToNormaliseStaysWhereItIs) {
    // The 4 added to the status is what holds the symbol in place. It also keeps the entry name
    // "12", which would otherwise be renumbered to "1"; the backup is still dropped.
    const kernel::SymbolId id = MakeSymbol("S", 1 | 4, {{1000, -500}});
    kernel::S_ChangeEntryAttrib(id, 1, "12", -1);
    Open(id, 2, kDomainSchematic);
    const kernel::SymbolId backup = session_.BackupSymbolId;
    lifecycle_.EndEdit(2, kDomainSchematic);
    EXPECT_EQ(Entry(id, 1).X, 1000);
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).NamePtr), "12");
    EXPECT_FALSE(kernel::S_Symbol(backup));
}

TEST_F(EditLifecycleTest, ASymbolIsPutInOrderInItsOwnDomainBeforeThePackageListOpens) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}});
    kernel::S_ChangeEntryAttrib(id, 1, "12", -1);
    Open(id, 2, kDomainSchematic);
    // The arguments describe the next edit, not the one being closed. The symbol must be put in
    // order while the session still has its old kind and domain; switching to package 3 first
    // would leave the entry named "12".
    const EditEnd end = lifecycle_.EndEdit(3, kDomainLayout);
    EXPECT_TRUE(end.KindChanged);
    EXPECT_TRUE(end.DomainChanged);
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).NamePtr), "1")
        << "renumbered as a symbol, not skipped as a package";
    // These are the settings of the layout domain, taken over once the symbol has been dealt with.
    EXPECT_EQ(session_.EditDomain, kDomainLayout);
    EXPECT_EQ(view_.DrawModeBase, 4);
    EXPECT_EQ(settings_.TextSizeIndex, 16);
}

TEST_F(EditLifecycleTest, AskingAboutSimulationDataChangesNothing) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}, {1, 0}});
    kernel::S_ChangeSimCode(id, 12);
    // X is none of the pin names D, G and S of code 12, so the simulation data counts as
    // incomplete.
    kernel::S_ChangeEntrySimName(id, 1, "X");
    Open(id, 2, kDomainSchematic);
    prompts_.Answers = {true};
    // The question is a check without side effects. The removal of the simulation name, and
    // message 88 about it, come with EndEdit below.
    EXPECT_TRUE(lifecycle_.WantsToReturnToEdit());
    EXPECT_EQ(prompts_.Questions.back(), "Simulation parameters incomplete. Return to Edit?");
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).SimNamePtr), "X") << "Yes must find the edit as it was";

    lifecycle_.EndEdit(2, kDomainSchematic);
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).SimNamePtr), "");
    ASSERT_FALSE(prompts_.Messages.empty());
    EXPECT_EQ(prompts_.Messages.back(), (std::pair<int, std::string>{88, "S"}));
}

TEST_F(EditLifecycleTest, WithoutAModelTableSimulationDataIsLeftAlone) {
    // With no table there is nothing to judge the data by, so code 12 and the name D must survive
    // the end of the edit, with neither a question nor a message.
    settings_.SimModelTable.clear();
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}});
    kernel::S_ChangeSimCode(id, 12);
    kernel::S_ChangeEntrySimName(id, 1, "D");
    Open(id, 2, kDomainSchematic);
    EXPECT_FALSE(lifecycle_.WantsToReturnToEdit());
    lifecycle_.EndEdit(2, kDomainSchematic);
    kernel::SymbolHeaderRec header;
    ASSERT_NE(kernel::S_ReadSymbol(id, header), 0);
    EXPECT_EQ(header.SimCode, 12);
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).SimNamePtr), "D");
    // The streamed front() is evaluated just when the expectation fails, and then the list has an
    // element to show.
    EXPECT_TRUE(prompts_.Messages.empty()) << prompts_.Messages.front().first;
}

TEST_F(EditLifecycleTest, RestorePutsTheBackupBackUnderItsOwnNameAndKeepsIt) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}});
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, LineAt(10, 10), ""));
    Open(id, 2, kDomainSchematic);
    kernel::ItemRec moved = Item(id, 1);
    moved.X = 999;
    UpdateSymbolItem(id, 1, moved);

    // One answer is used up by each Restore below: the refusal leaves X at 999, the first Yes
    // brings back 10, and the second shows that the backup was not consumed.
    prompts_.Answers = {false, true, true};
    EXPECT_FALSE(lifecycle_.Restore());
    EXPECT_EQ(Item(id, 1).X, 999);
    EXPECT_TRUE(lifecycle_.Restore());
    EXPECT_EQ(Item(id, 1).X, 10);
    // The backup is stored under "@COPY@" during the edit; a restore that copied the name too
    // would leave the symbol with it.
    EXPECT_EQ(kernel::E_Text(kernel::O_GetName(kernel::S_Symbol(id))), "S");
    EXPECT_TRUE(lifecycle_.Restore()) << "the backup stays for another Restore";
    EXPECT_EQ(prompts_.Questions[0], "Restore Original : S ?");
}

TEST_F(EditLifecycleTest, RestoreOfAPackageGivesNewPadsAPadstackThatExists) {
    const kernel::SymbolId id = MakeSymbol("P", 3, {});
    ASSERT_TRUE(MakeSymbolPadstack(id, 1, 1, 100));
    kernel::EntryRec pad;
    pad.Mask = 1;
    // In a pad, PaShiftX holds the number of its padstack, here the padstack 1 made above.
    pad.PaShiftX = 1;
    ASSERT_TRUE(AddPad(id, pad, kAppend));
    Open(id, 3, kDomainLayout);
    EXPECT_EQ(session_.LastPadstackNumber, 1);
    ASSERT_TRUE(MakeSymbolPadstack(id, 7, 1, 200));
    // This stands for an edit that made padstack 7 and would use it for the next pad. The restore
    // removes 7, so the remembered number has to fall back to 1, or a new pad would refer to a
    // padstack that is gone.
    session_.LastPadstackNumber = 7;
    prompts_.Answers = {true};
    ASSERT_TRUE(lifecycle_.Restore());
    EXPECT_FALSE(kernel::OM_Object(kernel::S_SymbolPadStackMap(id), 7))
        << "the padstack made in the edit is gone";
    EXPECT_EQ(session_.LastPadstackNumber, 1);
}

TEST_F(EditLifecycleTest, ANewSymbolHasOneEntryAndItsTwoTexts) {
    lifecycle_.EndEdit(2, kDomainSchematic);
    session_.CurSymbolName = "NEW";
    lifecycle_.CreateNewSymbol();
    // The create call leaves the id of the new symbol in the session, ready for OpenEdit.
    const kernel::SymbolId id = session_.CurSymbolId;
    ASSERT_GT(id, 0);
    ASSERT_TRUE(lifecycle_.OpenEdit(2));
    kernel::SymbolHeaderRec header;
    ASSERT_NE(kernel::S_ReadSymbol(id, header), 0);
    EXPECT_EQ(header.EntryCount, 1);
    EXPECT_EQ(header.SimCode, 0);
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Symbol(id)) & 3, 1);
    EXPECT_EQ(kernel::E_Text(Entry(id, 1).NamePtr), "1");
    EXPECT_EQ(Entry(id, 1).PaShiftX, 20000);
    ASSERT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(id)), 2);
    EXPECT_EQ(ItemText(Item(id, 1)), "COMPNAME");
    EXPECT_EQ(Item(id, 1).X, 254000);
    EXPECT_EQ(Item(id, 1).Stat & 0xFF, 130);
    EXPECT_EQ(ItemText(Item(id, 2)), "COMPDESC");
    EXPECT_EQ(Item(id, 2).Y, 508000);
    EXPECT_EQ(Item(id, 2).P2, 5000);

    lifecycle_.EndEdit(2, kDomainSchematic);
    // The id has to be set again because EndEdit cleared it. Opening the same symbol a second time
    // must find the two texts already there and add none.
    session_.CurSymbolId = id;
    ASSERT_TRUE(lifecycle_.OpenEdit(2));
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(id)), 2) << "no second set of texts";
}

// Stands in for the padstack windows. A Choice of 0 acts as Cancel and -1 as acceptance; on -1
// CreatePadstack makes a padstack in the package and puts its key in LastPadstackNumber, where the
// new pad's padstack number is looked for.
class Dialogs : public PadstackDialogs {
  public:
    std::int32_t Choice = 0;
    kernel::Key Made = 0;
    void ChooseLibraryPadstack(EditSession& session) override { session.DialogChoice = Choice; }
    void CreatePadstack(EditSession& session, kernel::SymbolId package) override {
        session.DialogChoice = Choice;
        if (Choice == -1) session.LastPadstackNumber = MakeSymbolPadstack(package, 0, 1, 100)->Key;
    }
};

TEST_F(EditLifecycleTest, ANewPackageNeedsItsPadstackOrIsNotMade) {
    lifecycle_.EndEdit(3, kDomainLayout);
    Dialogs dialogs;
    session_.CurSymbolName = "PKG";
    lifecycle_.CreateNewPackage(dialogs);
    EXPECT_EQ(session_.CurSymbolId, 0);
    // The package must not remain in the database without a padstack for its first pad, so a
    // cancelled dialog has to leave no trace under the name either.
    EXPECT_FALSE(FindSymbolInDatabase(SymbolKindFilter::Any, "PKG")) << "a cancelled padstack leaves nothing";

    dialogs.Choice = -1;
    session_.CurSymbolName = "PKG";
    lifecycle_.CreateNewPackage(dialogs);
    const kernel::SymbolId id = session_.CurSymbolId;
    ASSERT_GT(id, 0);
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Symbol(id)) & 2, 2);
    EXPECT_EQ(Entry(id, 1).PaShiftX, session_.LastPadstackNumber);
    ASSERT_TRUE(lifecycle_.OpenEdit(3));
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(id)), 3);
    // The escape \x0B ends before the u, which is no hex digit, so the text is that one control
    // byte followed by "user ref.".
    EXPECT_EQ(ItemText(Item(id, 3)), "\x0Buser ref.");
}

/// The padstack window's choice as it comes back: the padstack in the work symbol, named its object.
class LibraryChoice : public PadstackDialogs {
  public:
    explicit LibraryChoice(kernel::SymbolId source, testing::ScriptedPrompts& prompts)
        : source_(source), prompts_(prompts) {}
    // The choice overwrites the session's current id and name with those of the work symbol, so
    // the caller must put the package back afterwards. A failed ASSERT returns early and leaves
    // DialogChoice as it was.
    void ChooseLibraryPadstack(EditSession& session) override {
        ASSERT_TRUE(PadstackToTempSymbol(prompts_, kPadstackWorkSymbol, "#3", source_, 3));
        session.CurSymbolId = kPadstackWorkSymbol;
        session.CurSymbolName = "#3";
        session.DialogChoice = -1;
    }
    void CreatePadstack(EditSession&, kernel::SymbolId) override {
        FAIL() << "a library padstack was asked for";
    }

  private:
    kernel::SymbolId source_;
    testing::ScriptedPrompts& prompts_;
};

TEST_F(EditLifecycleTest, ANewPackageWithALibraryPadstackOpensForEditing) {
    const kernel::SymbolId source = MakeSymbol("SRC", 3, {});
    ASSERT_TRUE(MakeSymbolPadstack(source, 3, 1, 100));
    lifecycle_.EndEdit(3, kDomainLayout);
    LibraryChoice dialogs(source, prompts_);
    // This flag sends the creation to ChooseLibraryPadstack; the other dialog call fails the test.
    session_.UseLibPadstack = 1;
    session_.CurSymbolName = "PKG";
    lifecycle_.CreateNewPackage(dialogs);
    const kernel::SymbolId id = session_.CurSymbolId;
    ASSERT_GT(id, 0) << "the new package stays the object of the edit";
    EXPECT_EQ(session_.CurSymbolName, "PKG");
    kernel::SymbolHeaderRec header;
    EXPECT_EQ(kernel::S_ReadSymbol(kPadstackWorkSymbol, header), 0) << "the work symbol is gone";
    // The padstack must have been copied into the package under a number of its own, since the
    // work symbol it came from no longer exists.
    EXPECT_EQ(Entry(id, 1).PaShiftX, session_.LastPadstackNumber);
    EXPECT_NE(session_.LastPadstackNumber, 0);
    ASSERT_TRUE(lifecycle_.OpenEdit(3));
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(id)), 3) << "with its default texts";
}

// Opens a padstack through a work copy, symbol -1, so that a package's own padstack stays
// unchanged until the user agrees to the update.
class PadstackEdit : public EditLifecycleTest {
  protected:
    /// Package P with padstack 3, its work copy open for edit as "#3".
    kernel::SymbolId OpenPackagePadstack() {
        const kernel::SymbolId id = MakeSymbol("P", 3, {});
        const auto made = MakeSymbolPadstack(id, 3, 1, 100);
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns an id.
        EXPECT_TRUE(made);
        lifecycle_.EndEdit(4, kDomainLayout);
        EXPECT_TRUE(PadstackToTempSymbol(prompts_, -1, "#3", id, 3));
        session_.CurSymbolId = -1;
        session_.CurSymbolName = "#3";
        session_.CurPadstackSource = "Smb:P";
        // Mode 1, with the package id below, makes the answer Yes write to the package; the
        // library test sets mode 0 instead.
        session_.PadstackSourceMode = 1;
        session_.PadstackPackageId = id;
        EXPECT_TRUE(lifecycle_.OpenEdit(4));
        return id;
    }
};

TEST_F(PadstackEdit, YesWritesThePadstackBackIntoItsPackage) {
    const kernel::SymbolId id = OpenPackagePadstack();
    kernel::ItemRec circle;
    circle.Type = kernel::kItemCircle;
    circle.Stat = 1;
    circle.P1 = 4000;
    // The circle goes into the work copy alone. Padstack 3 starts empty, so the count of 1 after
    // Yes proves that the copy was written back.
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, -1, circle, ""));
    prompts_.Answers = {true};
    lifecycle_.EndEdit(4, kDomainLayout);
    EXPECT_EQ(prompts_.Questions.back(), "Update Padstack:#3 in Smb:P");
    EXPECT_EQ(kernel::OA_GetCount(
                  kernel::S_PadStackItemArray(kernel::OM_Object(kernel::S_SymbolPadStackMap(id), 3))),
              1);
    EXPECT_FALSE(kernel::S_Symbol(-1));
}

TEST_F(PadstackEdit, NoDiscardsTheChanges) {
    const kernel::SymbolId id = OpenPackagePadstack();
    kernel::ItemRec circle;
    circle.Type = kernel::kItemCircle;
    circle.Stat = 1;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, -1, circle, ""));
    prompts_.Answers = {false};
    // The next edit is a symbol here, yet the question still concerns the open padstack, and No
    // both leaves padstack 3 empty and deletes the work copy.
    lifecycle_.EndEdit(2, kDomainSchematic);
    EXPECT_EQ(kernel::OA_GetCount(
                  kernel::S_PadStackItemArray(kernel::OM_Object(kernel::S_SymbolPadStackMap(id), 3))),
              0);
    EXPECT_FALSE(kernel::S_Symbol(-1));
}

TEST_F(PadstackEdit, ALibraryPadstackGoesBackToItsOwnLibrary) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("zuz-lifecycle-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const auto chosen = folder / "CHOSEN.PADSTACK";
    const auto fallback = folder / "PADSTACK.PADSTACK";
    // The same seed gives the same folder name, so files of an earlier run may still be there and
    // would spoil the checks on which library was written.
    std::filesystem::remove(chosen);
    std::filesystem::remove(fallback);
    settings_.PadstackLibIni = fallback.string();

    const kernel::SymbolId id = MakeSymbol("P", 3, {});
    ASSERT_TRUE(MakeSymbolPadstack(id, 1, 1, 100));
    lifecycle_.EndEdit(4, kDomainLayout);
    ASSERT_TRUE(PadstackToTempSymbol(prompts_, -1, "ROUND", id, 1));
    // The chosen library has to be in the settings before OpenEdit, because the edit must hold on
    // to the path it was opened with. The defaults are reset before the edit ends, and a path read
    // only at that point could lead to the fallback library.
    settings_.PadstackLibPath = chosen.string();
    session_.CurSymbolId = -1;
    session_.CurSymbolName = "ROUND";
    session_.PadstackSourceMode = 0;
    ASSERT_TRUE(lifecycle_.OpenEdit(4));
    ResetEditDefaults(settings_, kDomainLayout);  // what "UP" does meanwhile
    prompts_.Answers = {true};
    lifecycle_.EndEdit(2, kDomainSchematic);

    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_FALSE(std::filesystem::exists(fallback));
    std::filesystem::remove_all(folder);
}

TEST_F(PadstackEdit, HrfItemsKeepTheirColourInMonochromeAndEndEditRestoresTheColour) {
    OpenPackagePadstack();
    kernel::ItemRec hrf;
    hrf.Type = kernel::kItemCircle;
    hrf.Stat = 0;
    hrf.Layer = 5;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, -1, hrf, ""));
    options_.MonoLayout = true;
    view_.DrawColor = DrawColourFor(kDomainLayout, options_);
    // Marking changes the item itself: its layer goes from 5 to 223 although the monochrome option
    // is on.
    MarkHrfItems(-1, kernel::kMarkShown, session_.EditDomain);
    EXPECT_EQ(Item(-1, 1).Layer, 223);
    EXPECT_NE(Item(-1, 1).Stat & kernel::kMarkShown, 0);
    prompts_.Answers = {false};
    lifecycle_.EndEdit(4, kDomainLayout);
    // Ending the edit switches the monochrome option off and sets the draw colour anew, so the
    // next edit does not inherit either.
    EXPECT_FALSE(options_.MonoLayout);
    EXPECT_EQ(view_.DrawColor, 223);
}

}  // namespace
}  // namespace editor
