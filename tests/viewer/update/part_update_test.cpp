// The part update on a part held as the viewer holds it, with its package and symbols in libraries
// of the search sequence, saved back into a part library.
#include "viewer/update/part_update.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/configuration.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/part_info.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "viewer/library_fixture.h"
#include "viewer/usage_scan.h"

namespace viewer::update {
namespace {

using namespace viewer::testing;

// One message as the update reported it. The text is an owned copy, because the string_view handed
// to ShowLibError need not outlive that call.
struct Shown {
    std::int32_t Code;
    std::string Text;
};

/// Records what the update tells and answers its questions from a list.
class RecordingPrompts final : public PartUpdatePrompts {
  public:
    void ShowLibError(std::int32_t code, std::string_view text) override {
        Messages.push_back({code, std::string(text)});
    }
    void Beep() override { ++Beeps; }
    void Warning(std::string_view text) override { Warnings.emplace_back(text); }
    // Each question uses up the front answer, and a question beyond the list is answered No. A
    // test that sets no answers therefore refuses whatever it is asked, while the question is
    // still recorded.
    bool ConfirmYesNo(std::string_view question) override {
        Questions.emplace_back(question);
        if (Answers.empty()) return false;
        const bool answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    // Gives the codes alone, in the order shown, so that a test can compare the whole sequence
    // with one vector and notice an extra or missing message.
    [[nodiscard]] std::vector<std::int32_t> Codes() const {
        std::vector<std::int32_t> codes;
        for (const auto& m : Messages) codes.push_back(m.Code);
        return codes;
    }
    std::vector<Shown> Messages;
    std::vector<std::string> Warnings;
    std::vector<std::string> Questions;
    std::vector<bool> Answers;
    int Beeps = 0;
};

// Every test starts with fresh libraries on disk and U1 in the viewer's part slot, and U1 itself
// is not yet in T.PART. The kernel's maps outlive a test, so TearDown has to empty the slots that
// the tests fill.
class PartUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureKernel();
        folder_ = FreshFolder("lib");
        // DIP6 and DIP4 differ in their pad count, which is what the pin table tests depend on.
        // Pin 7 is out of range for DIP6, and a change to DIP4 leaves room for four pins only.
        WriteSymbolLibrary(folder_ / "P.PACKAGE", {{"DIP6", 0, 2, Row(6)}, {"DIP4", 0, 2, Row(4)}});
        // Entries are named by their number: INV has "1" and "2".
        WriteSymbolLibrary(folder_ / "S.SYMBOL", {{"INV", 0, 1, Row(2)}, {"BUF3", 0, 1, Row(3)}});
        WritePartLibrary(folder_ / "T.PART", {{"OTHER", "DIP4", {}}});
        config_.LibDirPath = folder_.string();
        config_.LayLibList = {"", "P.PACKAGE"};
        config_.SchLibList = {"", "S.SYMBOL"};
        // The text is the package, a blank, and then the information strings with \x80 between
        // them. Here the package is DIP6, string 1 is "Full name" and string 2 is "X1".
        MakeViewerPart("DIP6 Full name\x80X1");
    }
    void TearDown() override {
        // The update goes before the slots are emptied, so it never outlives the kernel part it
        // was loaded from.
        update_.reset();
        for (const kernel::DeviceId id : {kPartSlot, kCheckPart, kEditorPart})
            kernel::OM_Delete(kernel::DB_DeviceMap(), id);
        for (const kernel::SymbolId id : {kEditorSymbol, kEditorSymbol2})
            kernel::OM_Delete(kernel::DB_SymbMap(), id);
    }
    // Lays the points on one horizontal line, 254000 apart and starting at the origin. Row(3)
    // gives (0,0), (254000,0) and (508000,0).
    static std::vector<std::pair<std::int32_t, std::int32_t>> Row(int pads) {
        std::vector<std::pair<std::int32_t, std::int32_t>> points;
        for (int i = 0; i < pads; ++i) points.emplace_back(i * 254000, 0);
        return points;
    }
    /// U1 under the viewer's part slot: groups A and B on INV, pins 1-2 and 3-4, supplies 5 and 6.
    void MakeViewerPart(const std::string& text) {
        // Emptying the slot first lets a test call this again to replace the part that SetUp made,
        // as the tests with "NOSUCH" and plain "DIP6" do.
        kernel::OM_Delete(kernel::DB_DeviceMap(), kPartSlot);
        ASSERT_EQ(kernel::D_CreateDevice(kPartSlot, "U1", "U", text), kPartSlot);
        kernel::D_AddPin(kernel::D_SupplyPinArray(kPartSlot), 5, "VCC");
        kernel::D_AddPin(kernel::D_SupplyPinArray(kPartSlot), 6, "GND");
        // A takes pins 1 and 2, and B takes 3 and 4. In both groups the pins carry the entry names
        // "1" and "2", which are the two entries of INV, so both groups match their symbol.
        for (const auto& [name, first] : {std::pair{"A", 1}, std::pair{"B", 3}}) {
            const std::int32_t g = kernel::D_AddGroup(kPartSlot, name, "INV");
            kernel::D_AddPin(kernel::D_GroupPinArray(kPartSlot, g), first, "1");
            kernel::D_AddPin(kernel::D_GroupPinArray(kPartSlot, g), first + 1, "2");
        }
    }
    PartUpdate& Update() {
        // The update is made on first use, so a test can still rework the kernel part or the
        // library beforehand. Later calls return the same object, and with it the edits made so
        // far.
        if (!update_) update_ = std::make_unique<PartUpdate>(prompts_, config_, files_);
        return *update_;
    }
    void Load() {
        ASSERT_TRUE(Update().TakeViewerPart("U1", "T.PART"));
        // Clears what loading recorded, so counts in a test start from zero. It also drops any
        // prepared answers, so Answers must be filled after Load, not before. The assignment keeps
        // the same prompts_ object, which the update goes on using.
        prompts_ = RecordingPrompts{};
    }
    std::string Folder() const { return folder_.string(); }
    /// The part as the library holds it now, or an empty text when it has none of that name.
    std::string StoredText(const std::string& name) {
        // Without this a part read earlier could remain in the check slot. A successful read
        // leaves the part there afterwards, and both StoredTables and the pin order test read it
        // from that slot.
        kernel::OM_Delete(kernel::DB_DeviceMap(), kCheckPart);
        kernel::DeviceId id = kCheckPart;
        if (!common::LoadDevFromLib(id, folder_ / "T.PART", name)) return {};
        kernel::DeviceRec rec{};
        EXPECT_TRUE(kernel::D_ReadDevice(kCheckPart, rec));
        return common::PtrToStr(rec.Text);
    }
    // Calls StoredText only to bring the part into the check slot, then reads the tables from
    // there. If the library has no such name, the expectation below fails.
    common::PartTables StoredTables(const std::string& name) {
        (void)StoredText(name);
        common::PartTables tables;
        EXPECT_TRUE(common::ReadPartTables(kCheckPart, name, tables));
        return tables;
    }
    // The index is the pin number itself, without a shift: Pin(5) is the VCC pin. The reference
    // points into the live tables, so read it right after the step under test.
    const common::PartPinRec& Pin(std::int32_t i) {
        return Update().State().Tables.PartPins[static_cast<std::size_t>(i)];
    }

    static constexpr kernel::DeviceId kCheckPart = -35;
    // The editor's part and its first symbol can share the id -1, because parts and symbols are
    // kept in separate kernel maps.
    static constexpr kernel::DeviceId kEditorPart = -1;
    static constexpr kernel::SymbolId kEditorSymbol = -1;
    static constexpr kernel::SymbolId kEditorSymbol2 = -2;
    std::filesystem::path folder_;
    common::Configuration config_;
    common::FileState files_;
    RecordingPrompts prompts_;
    // Declared last so that it is destroyed first, while the prompts, configuration and file state
    // passed to it still exist.
    std::unique_ptr<PartUpdate> update_;
};

// The editor's objects are created before loading, so an update that used their ids for its own
// copies would overwrite them, and the checks after Save and Clear would fail.
TEST_F(PartUpdateTest, LoadsACopyWithItsPackageAndFirstGroupAndLeavesTheEditorsWorkAlone) {
    // The editor's unsaved work under its own ids.
    ASSERT_NE(kernel::S_CreateSymbol(kEditorSymbol, "EDITED"), 0);
    ASSERT_NE(kernel::S_CreateSymbol(kEditorSymbol2, "EDITED2"), 0);
    ASSERT_EQ(kernel::D_CreateDevice(kEditorPart, "EDITPART", "X", "DIP4"), kEditorPart);

    Load();
    const PartUpdateState& s = Update().State();
    EXPECT_EQ(s.WorkPartId, kUpdatePartSlot);
    EXPECT_EQ(s.Tables.PinCount(), 6);
    EXPECT_EQ(s.Tables.GroupCount(), 2);
    EXPECT_EQ(s.ViewSymbolIds[kPackageView], kUpdatePackageSlot);
    EXPECT_EQ(s.ViewSymbolIds[kGroupSymbolView], kUpdateGroupSymbolSlot);
    EXPECT_EQ(s.CurrentGroup, 1);
    EXPECT_FALSE(s.MatchFailed);
    // The caption joins the name and the information strings with blanks and leaves out the
    // package.
    EXPECT_EQ(Update().Caption(), "Part: U1 Full name X1");
    EXPECT_TRUE(prompts_.Messages.empty());

    const SaveResult saved = Update().Save(Folder());
    EXPECT_EQ(saved.Outcome, SaveOutcome::Closed);
    Update().Clear();
    EXPECT_TRUE(kernel::S_Symbol(kEditorSymbol));
    EXPECT_TRUE(kernel::S_Symbol(kEditorSymbol2));
    kernel::DeviceRec rec{};
    EXPECT_TRUE(kernel::D_ReadDevice(kEditorPart, rec));
    EXPECT_TRUE(kernel::D_ReadDevice(kPartSlot, rec)) << "the viewer's part stays";
    // The working copies are gone after Clear, while the part they were copied from is still in
    // its slot.
    EXPECT_FALSE(kernel::D_ReadDevice(kUpdatePartSlot, rec));
    EXPECT_FALSE(kernel::S_Symbol(kUpdatePackageSlot));
}

TEST_F(PartUpdateTest, APartThatCannotBeCopiedLeavesTheWindowEmpty) {
    // With the viewer's slot empty there is nothing to copy. The refusal is reported as code 62
    // with the part's name, and the caption falls back to the plain window title.
    kernel::OM_Delete(kernel::DB_DeviceMap(), kPartSlot);
    EXPECT_FALSE(Update().TakeViewerPart("U1", "T.PART"));
    ASSERT_EQ(prompts_.Codes(), std::vector<std::int32_t>{62});
    EXPECT_EQ(prompts_.Messages[0].Text, "U1 (Temp)");
    EXPECT_FALSE(Update().State().Loaded());
    EXPECT_EQ(Update().Caption(), "Zuzud32 - Edit Part");
}

TEST_F(PartUpdateTest, ThePinTableFollowsThePackage) {
    MakeViewerPart("NOSUCH");
    // Calls TakeViewerPart directly because Load would wipe the message that is checked next. An
    // unknown package does not make the call fail: the part is loaded, only without pins.
    ASSERT_TRUE(Update().TakeViewerPart("U1", "T.PART"));
    EXPECT_EQ(prompts_.Messages[0].Code, 6);
    EXPECT_EQ(Update().State().Tables.PinCount(), 0) << "an unknown package empties the pins";
    prompts_ = RecordingPrompts{};
    EXPECT_EQ(Update().Save(Folder()).Outcome, SaveOutcome::Incomplete);
    EXPECT_EQ(prompts_.Codes(), std::vector<std::int32_t>{55});
    EXPECT_EQ(StoredText("U1"), "");

    // Pins appear again, unused, once a package that exists is typed; no warning for an empty table.
    prompts_ = RecordingPrompts{};
    EXPECT_TRUE(Update().CommitNameField(kPackageField, "DIP6"));
    EXPECT_EQ(Update().State().Tables.PinCount(), 6);
    // Pin 3 belonged to group B in the viewer's part. Its role was lost when the table was
    // emptied, and a valid package does not bring it back.
    EXPECT_EQ(Pin(3).Kind, 0);
    EXPECT_TRUE(prompts_.Warnings.empty());
    EXPECT_TRUE(Update().CommitNameField(kPackageField, "DIP4"));
    // The warning compares the pin counts, 4 against 6, and comes even though the pins are unused.
    // The change is still carried out and the table is cut to four rows.
    ASSERT_EQ(prompts_.Warnings.size(), 1U);
    EXPECT_EQ(prompts_.Warnings[0], "Package: DIP4 has less pins as defined");
    EXPECT_EQ(Update().State().Tables.PinCount(), 4);
}

TEST_F(PartUpdateTest, NameFieldsTakeTheirFirstWordWithinTheirLimits) {
    Load();
    struct Case {
        int Field;
        const char* Typed;
        bool Taken;
    };
    // "NEWNAME rest" passes because only its first word counts. The refused names have 16 letters
    // for the part and 8 for the prefix.
    const Case cases[] = {
        {kPartNameField, "NEWNAME rest", true},      {kPartNameField, "", false},
        {kPartNameField, "ABCDEFGHIJKLMNOP", false}, {kPrefixField, "IC", true},
        {kPrefixField, "ABCDEFGH", false},           {kGroupSymbolField, "BUF3", true},
    };
    // All cases run on one update, so the checks after the loop also show that a refused entry
    // leaves the field alone: the name is still NEWNAME after two refusals.
    for (const Case& c : cases) {
        const int beeps = prompts_.Beeps;
        EXPECT_EQ(Update().CommitNameField(c.Field, c.Typed), c.Taken) << c.Typed;
        EXPECT_EQ(prompts_.Beeps - beeps, c.Taken ? 0 : 1) << c.Typed;
    }
    const PartUpdateState& s = Update().State();
    EXPECT_EQ(s.Tables.PartName, "NEWNAME");
    EXPECT_EQ(s.Tables.PartPrefix, "IC");
    EXPECT_TRUE(s.NewGroupPending) << "a typed symbol is previewed for a new group";
    EXPECT_FALSE(s.GroupShown());
    EXPECT_EQ(s.Tables.PartGroups[1].Symbol, "INV") << "no group changes";
}

TEST_F(PartUpdateTest, SupplyPins) {
    Load();
    EXPECT_FALSE(Update().AddSupplyPin("7", "X")) << "beyond the package's pads";
    EXPECT_EQ(prompts_.Beeps, 1);
    EXPECT_FALSE(Update().AddSupplyPin("5", "X"));
    // A pin that already has a supply role is reported by message 52 with its number, not by a
    // beep. A pin out of range or a name that is too long only beeps.
    ASSERT_EQ(prompts_.Codes(), std::vector<std::int32_t>{52});
    EXPECT_EQ(prompts_.Messages[0].Text, " 5");
    EXPECT_FALSE(Update().AddSupplyPin("1", "NINECHARS"));
    EXPECT_EQ(prompts_.Beeps, 2);
    EXPECT_TRUE(Update().AddSupplyPin("1", "")) << "an empty supply name is taken";
    // Pin 1 belongs to group A, and the supply role is added as a second bit beside the signal
    // role. Deleting the supply role later must clear that bit only.
    EXPECT_EQ(Pin(1).Kind, common::kSignalPin | common::kSupplyPin);

    EXPECT_FALSE(Update().ChangeSupplyPin(5, "")) << "Change wants a name";
    EXPECT_TRUE(Update().ChangeSupplyPin(5, "VDD"));
    EXPECT_EQ(Pin(5).SupplyName, "VDD");
    EXPECT_TRUE(Update().DeleteSupplyPin(1));
    EXPECT_EQ(Pin(1).Kind, common::kSignalPin) << "the pin stays its group's";
    EXPECT_EQ(Pin(1).Group, 1);
    // The two beeps are those for pin 7 and for NINECHARS, so the refused ChangeSupplyPin added
    // none.
    EXPECT_EQ(prompts_.Beeps, 2) << "Change and Delete refuse silently";
}

TEST_F(PartUpdateTest, GroupsMoveTheirPinsAndActOnlyOnAVisibleSelection) {
    Load();
    ASSERT_TRUE(Update().AddGroup("C", "INV"));
    EXPECT_EQ(Update().State().CurrentGroup, 3);
    EXPECT_TRUE(Update().State().MatchFailed) << "a new group has no pins";

    Update().SelectGroup(2);
    // The last argument is the first visible row. With row 3 on top the selected group 2 is out of
    // view, so the command is refused.
    EXPECT_FALSE(Update().InsertGroup("N", "BUF3", 3)) << "group 2 is above the top row";
    EXPECT_EQ(prompts_.Beeps, 1);
    EXPECT_FALSE(Update().InsertGroup("TOOLONGNAME", "BUF3", 1));
    // N goes in before the selected group 2, which turns A, B, C into A, N, B, C. The pins store
    // group numbers, so those of B have to change from 2 to 3.
    ASSERT_TRUE(Update().InsertGroup("N", "BUF3", 1));
    // This refers to the live tables, so the checks further down see the result of the later
    // edits.
    const common::PartTables& t = Update().State().Tables;
    ASSERT_EQ(t.GroupCount(), 4);
    EXPECT_EQ(t.PartGroups[2].Name, "N");
    EXPECT_EQ(t.PartGroups[3].Name, "B");
    EXPECT_EQ(Pin(3).Group, 3) << "the old group 2's pins follow it";
    EXPECT_EQ(Pin(1).Group, 1);

    ASSERT_TRUE(Update().DeleteGroup(1));  // N, group 2
    Update().SelectGroup(2);
    // Deleting B frees its pins 3 and 4, and C moves up from 3 to 2. The selection stays on number
    // 2 and so now means C.
    ASSERT_TRUE(Update().DeleteGroup(1));  // B
    EXPECT_EQ(Pin(3).Kind, 0);
    EXPECT_EQ(Pin(3).EntryName, "");
    EXPECT_EQ(Pin(5).Kind, common::kSupplyPin) << "supply roles stay";
    EXPECT_EQ(t.PartGroups[2].Name, "C");
    EXPECT_EQ(Update().State().CurrentGroup, 2);

    Update().SelectGroup(1);
    ASSERT_TRUE(Update().ChangeGroup("A2", "BUF3", 1));
    EXPECT_EQ(t.PartGroups[1].Symbol, "BUF3");
    // The group still has only pins 1 and 2, while BUF3 has three entries.
    EXPECT_TRUE(Update().State().MatchFailed) << "BUF3's third entry has no pin";
    ASSERT_TRUE(Update().DeleteGroup(1));
    // After A2 is gone C has become group 1 and is selected, so the same call removes it too.
    ASSERT_TRUE(Update().DeleteGroup(1));
    EXPECT_EQ(t.GroupCount(), 0);
    EXPECT_FALSE(Update().State().GroupShown());
}

TEST_F(PartUpdateTest, SaveWritesThePartAsTheTablesHoldIt) {
    Load();
    EXPECT_TRUE(Update().SetInfo(2, "EIC7"));
    EXPECT_TRUE(Update().AddSupplyPin("1", "VPP"));
    const SaveResult saved = Update().Save(Folder());
    EXPECT_EQ(saved.Outcome, SaveOutcome::Closed);
    EXPECT_EQ(saved.WrittenName, "U1");
    EXPECT_EQ(std::filesystem::path(saved.WrittenLibrary), folder_ / "T.PART");
    EXPECT_TRUE(prompts_.Questions.empty()) << "a new entry asks nothing";
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x80 escape.
    EXPECT_EQ(StoredText("U1"),
              "DIP6 Full name\x80"
              "EIC7");
    const common::PartTables stored = StoredTables("U1");
    ASSERT_EQ(stored.GroupCount(), 2);
    EXPECT_EQ(stored.PartGroups[2].Name, "B");
    // Pin 4 is the second pin of B, hence entry "2" and group 2.
    EXPECT_EQ(stored.PartPins[4].EntryName, "2");
    EXPECT_EQ(stored.PartPins[4].Group, 2);
    EXPECT_EQ(stored.PartPins[1].Kind, common::kSignalPin | common::kSupplyPin);
    EXPECT_EQ(stored.PartPins[6].SupplyName, "GND");
    EXPECT_FALSE(Update().State().Loaded());

    // Writing it again asks first; No ends the window and writes nothing.
    Load();
    EXPECT_TRUE(Update().SetInfo(1, "Changed"));
    // The second load starts from the viewer's part again, not from the saved entry, but U1 is in
    // the library by now and so Save asks.
    prompts_.Answers = {false};
    // Closed does not prove that anything was written: it is also the outcome when the user
    // declines to overwrite. The stored text below shows that the entry is unchanged.
    EXPECT_EQ(Update().Save(Folder()).Outcome, SaveOutcome::Closed);
    ASSERT_EQ(prompts_.Questions.size(), 1U);
    // rfind with position 0 tests for a prefix. The rest of the question is left open because the
    // library's location depends on the test folder.
    EXPECT_EQ(prompts_.Questions[0].rfind("Overwrite Part: U1 in library: ", 0), 0U);
    EXPECT_EQ(StoredText("U1"),
              "DIP6 Full name\x80"
              "EIC7");
    EXPECT_FALSE(Update().State().Loaded());
}

TEST_F(PartUpdateTest, ARenamedPartIsANewEntryAndRestoreBringsTheOldNameBack) {
    Load();
    ASSERT_TRUE(Update().CommitNameField(kPartNameField, "OTHER"));
    prompts_.Answers = {true};
    EXPECT_EQ(Update().Save(Folder()).WrittenName, "OTHER");
    EXPECT_EQ(prompts_.Questions.size(), 1U) << "OTHER is in the library already";
    // SetUp stored OTHER with the package DIP4, so DIP6 at the start proves that the entry was
    // replaced.
    EXPECT_EQ(StoredText("OTHER").substr(0, 4), "DIP6");

    Load();
    ASSERT_TRUE(Update().CommitNameField(kPartNameField, "NEW1"));
    ASSERT_TRUE(Update().SetInfo(1, "Lost"));
    EXPECT_TRUE(Update().Restore());
    EXPECT_EQ(Update().State().Tables.PartName, "U1");
    EXPECT_EQ(Update().Caption(), "Part: U1 Full name X1");
    ASSERT_TRUE(Update().CommitNameField(kPartNameField, "NEW1"));
    // No answers are prepared here, so an overwrite question would be answered No and nothing
    // would be stored. Finding NEW1 afterwards shows that none stood in the way.
    EXPECT_EQ(Update().Save(Folder()).Outcome, SaveOutcome::Closed);
    EXPECT_NE(StoredText("NEW1"), "");
    EXPECT_NE(StoredText("OTHER"), "") << "the old entry stays";
}

TEST_F(PartUpdateTest, SaveKeepsThePinOrderSoThatACopyStaysAnAliasOfItsTwin) {
    // The part holds its supply and group pins out of number order, as a library may.
    kernel::OM_Delete(kernel::DB_DeviceMap(), kPartSlot);
    ASSERT_EQ(kernel::D_CreateDevice(kPartSlot, "U1", "U", "DIP6"), kPartSlot);
    kernel::D_AddPin(kernel::D_SupplyPinArray(kPartSlot), 6, "GND");
    kernel::D_AddPin(kernel::D_SupplyPinArray(kPartSlot), 5, "VCC");
    for (const auto& [name, first] : {std::pair{"A", 1}, std::pair{"B", 3}}) {
        const std::int32_t g = kernel::D_AddGroup(kPartSlot, name, "INV");
        kernel::D_AddPin(kernel::D_GroupPinArray(kPartSlot, g), first + 1, "2");
        kernel::D_AddPin(kernel::D_GroupPinArray(kPartSlot, g), first, "1");
    }
    // Stores the twin straight from the kernel part, not through the update, so its pin order is
    // exactly the one built above.
    ASSERT_TRUE(common::SaveDevToLib(folder_ / "T.PART", kPartSlot, "U1"));
    Load();
    ASSERT_TRUE(Update().CommitNameField(kPartNameField, "U1COPY"));
    ASSERT_EQ(Update().Save(Folder()).WrittenName, "U1COPY");
    const AliasProbe twin = ReadAliasProbe(folder_ / "T.PART", "U1");
    // Without this check two absent keys would compare equal on the next line and the test would
    // prove nothing.
    ASSERT_TRUE(twin.Key);
    EXPECT_EQ(ReadAliasProbe(folder_ / "T.PART", "U1COPY").Key, twin.Key);
    const auto aliases = FindAliases(twin, folder_ / "T.PART", "U1");
    // The search starts from U1 and does not list U1 itself, so the copy is the only hit.
    ASSERT_EQ(aliases.size(), 1U);
    EXPECT_EQ(aliases[0].Name, "U1COPY");

    // A pin the window added goes after the pins the part held, in number order.
    Load();
    ASSERT_TRUE(Update().AddSupplyPin("1", "VPP"));
    prompts_.Answers = {true};
    ASSERT_EQ(Update().Save(Folder()).Outcome, SaveOutcome::Closed);
    (void)StoredText("U1");
    const common::PinOrder order = common::ReadPinOrder(kCheckPart);
    // 6 and 5 keep the order in which the part held them, and the new pin 1 follows. In the signal
    // list pin 1 keeps its place after 2, although it now has both roles.
    EXPECT_EQ(order.Supply, (std::vector<std::int32_t>{6, 5, 1}));
    EXPECT_EQ(order.Signal, (std::vector<std::int32_t>{2, 1, 4, 3}));
}

TEST_F(PartUpdateTest, MismatchedGroupsAskWhetherToGoOn) {
    Load();
    Update().SelectGroup(2);
    // BUF3 has three entries and each group has two pins, so both groups fail to match when Save
    // checks them.
    ASSERT_TRUE(Update().ChangeGroup("B", "BUF3", 1));
    Update().SelectGroup(1);
    ASSERT_TRUE(Update().ChangeGroup("A", "BUF3", 1));
    prompts_ = RecordingPrompts{};
    prompts_.Answers = {true, false};
    EXPECT_EQ(Update().Save(Folder()).Outcome, SaveOutcome::Incomplete);
    // Each mismatched group shows 51 and then asks. Yes for A moves on to B, and No for B ends the
    // save with 55.
    EXPECT_EQ(prompts_.Codes(), (std::vector<std::int32_t>{51, 51, 55}));
    EXPECT_EQ(prompts_.Messages[0].Text, "\r\nGroup: A, Symbol: BUF3");
    EXPECT_EQ(prompts_.Messages[1].Text, "\r\nGroup: B, Symbol: BUF3");
    EXPECT_EQ(prompts_.Questions.size(), 2U);
    EXPECT_TRUE(Update().State().Loaded()) << "the edits stay";
    // Save went on to group B, yet the selection and its symbol view are the ones the user had
    // before.
    EXPECT_EQ(Update().State().CurrentGroup, 1);
    EXPECT_EQ(Update().State().ViewSymbolIds[kGroupSymbolView], kUpdateGroupSymbolSlot);
    EXPECT_EQ(StoredText("U1"), "");

    // A good second group after a bad first raises one question only.
    Update().SelectGroup(2);
    // INV fits the two pins of B again, so only A still raises message 51, and a single Yes is
    // enough.
    ASSERT_TRUE(Update().ChangeGroup("B", "INV", 1));
    prompts_ = RecordingPrompts{};
    prompts_.Answers = {true};
    EXPECT_EQ(Update().Save(Folder()).Outcome, SaveOutcome::Closed);
    EXPECT_EQ(prompts_.Codes(), std::vector<std::int32_t>{51});
}

TEST_F(PartUpdateTest, AFailedWriteKeepsTheEdits) {
    // The part's library was replaced by a file that is no part library.
    const auto library = folder_ / "T.PART";
    std::filesystem::remove(library);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the update reads the file. Loading still works because the part comes from the kernel slot.
    std::ofstream{library} << "not a library";
    Load();
    ASSERT_TRUE(Update().SetInfo(1, "Kept"));
    const SaveResult result = Update().Save(Folder());
    EXPECT_EQ(result.Outcome, SaveOutcome::Failed);
    ASSERT_EQ(prompts_.Codes(), std::vector<std::int32_t>{20});
    EXPECT_EQ(prompts_.Messages[0].Text.rfind("U1 in lib: ", 0), 0U);
    EXPECT_TRUE(result.WrittenName.empty());
    EXPECT_TRUE(Update().State().Loaded());
    EXPECT_EQ(Update().InfoValue(1), "Kept");
    // Once the library is one again, the same window saves.
    WritePartLibrary(library, {{"OTHER", "DIP4", {}}});
    // There is no new Load before this call, so the stored "Kept" can only come from the edits
    // that survived the failed save.
    EXPECT_EQ(Update().Save(Folder()).WrittenName, "U1");
    EXPECT_EQ(StoredText("U1"), "DIP6 Kept\x80X1");
}

TEST_F(PartUpdateTest, InformationStrings) {
    MakeViewerPart("DIP6");
    Load();
    // This refusal is silent: the single beep counted further down belongs to the separator case.
    EXPECT_FALSE(Update().SetInfo(1, "   ")) << "an empty answer keeps the string";
    EXPECT_TRUE(Update().SetInfo(3, " REF1 "));
    EXPECT_EQ(Update().InfoValue(3), "REF1");
    EXPECT_FALSE(Update().SetInfo(3,
                                  "A\x80"
                                  "B"));
    EXPECT_EQ(prompts_.Beeps, 1);
    EXPECT_EQ(Update().InfoValue(3), "REF1") << "a separator inside is refused";
    // Strings 1 and 2 are empty but keep their blanks, which gives three blanks before REF1. The
    // saved text likewise keeps both separators, so REF1 is still string 3 when read back.
    EXPECT_EQ(Update().Caption(), "Part: U1   REF1");
    EXPECT_EQ(Update().Save(Folder()).Outcome, SaveOutcome::Closed);
    EXPECT_EQ(StoredText("U1"), "DIP6 \x80\x80REF1");
}

}  // namespace
}  // namespace viewer::update
