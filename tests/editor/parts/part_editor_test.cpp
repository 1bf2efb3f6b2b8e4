// The part editor over a real kernel: making a part, storing it in place of the one components
// use, text edits and the failures that must leave the edit open.
#include <gtest/gtest.h>

#include <deque>

#include "common/configuration.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/part_table_edits.h"
#include "common/pinout_assignment.h"
#include "editor/parts/part_editor.h"
#include "editor/parts/part_usage.h"
#include "kernel/design_builder.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace {

using editor::parts::EndEditResult;
using editor::parts::PartEditor;

// Answers the editor's questions without a user and records what it was told. Message numbers,
// questions and beeps add up over a whole test, so checks look at the last message or at the
// difference from an earlier count.
class ScriptedPrompts : public editor::EditorPrompts {
  public:
    void ShowEditorMessage(int number, std::string_view text) override {
        Messages.push_back(number);
        LastText = std::string(text);
    }
    bool AskYesNo(std::string_view) override {
        ++Questions;
        // One switch answers every question alike until a test changes it; the default agrees to
        // whatever is asked.
        return Yes;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view) override {
        // With no answer left, the input counts as cancelled, so a test that forgot to queue one
        // fails and does not wait.
        if (Answers.empty()) return std::nullopt;
        std::string answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void Beep() override { ++Beeps; }
    void SetMsgLine(std::string_view) override {}
    std::string Local(std::string_view text, std::string_view) override { return std::string(text); }

    std::vector<int> Messages;
    std::string LastText;
    std::deque<std::string> Answers;
    int Questions = 0;
    int Beeps = 0;
    bool Yes = true;
};

class PartEditorTest : public ::testing::Test {
  protected:
    PartEditorTest() {
        kernel::DB_CreateDataBase("TEST", "TOP", "P1");
        MakeSymbol("DIP14", 2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"});
        MakeSymbol("NAND2", 1, {"A", "B", "Y"});
    }
    static void MakeSymbol(std::string_view name, std::int32_t status, std::vector<std::string> entries) {
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
        kernel::O_Mask(kernel::S_Symbol(id), status, 3);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries are numbered from 1 and stand 254000 apart in X, so the third is at 508000.
            // The name is attached afterwards, through the number the insertion returned.
            const std::int32_t n = kernel::S_InsertEntry(id, static_cast<std::int32_t>(i + 1),
                                                         static_cast<std::int32_t>(i) * 254000, 0);
            kernel::S_ChangeEntryAttrib(id, n, entries[i], 0);
        }
    }
    // The four gates of a quad NAND with its supply pins, typed and assigned as a user would.
    void MakeQuadNand() {
        // The header gives name, prefix, package, number of groups and the symbol of the groups.
        // Four groups of NAND2 on DIP14 give the four groups and fourteen pins checked next.
        prompts.Answers.push_back("7400,U,DIP14,4,NAND2");
        ASSERT_TRUE(editor.NewPart());
        ASSERT_EQ(editor.State().Tables.GroupCount(), 4);
        ASSERT_EQ(editor.State().Tables.PinCount(), 14);
        const char* entries[] = {"A", "B", "Y"};
        // One row per gate, in the order A, B, Y. The third gate has its output on pin 8, below
        // its inputs 9 and 10. The twelve pins here and the two supply pins leave none of the
        // fourteen free.
        const int pins[4][3] = {{1, 2, 3}, {4, 5, 6}, {9, 10, 8}, {12, 13, 11}};
        for (int g = 1; g <= 4; ++g)
            for (int e = 0; e < 3; ++e)
                ASSERT_EQ(common::AssignPin(editor.Tables(), g, entries[e], pins[g - 1][e]),
                          common::AssignResult::Assigned);
        ASSERT_EQ(common::AddSupplyPin(editor.Tables(), 14, "VCC"), common::EditResult::Done);
        ASSERT_EQ(common::AddSupplyPin(editor.Tables(), 7, "GND"), common::EditResult::Done);
    }
    PartEditor Make() {
        return PartEditor(prompts, config, files,
                          [this](std::string_view text) { Warnings.emplace_back(text); });
    }

    kernel::KernelState state;
    common::Configuration config;
    common::FileState files;
    ScriptedPrompts prompts;
    std::vector<std::string> Warnings;
    // Has to stay the last member: Make hands it references to the prompts, the configuration and
    // the files, and members are initialised in the order of their declaration. It is also
    // destroyed first, before what it refers to.
    PartEditor editor = Make();
};

TEST_F(PartEditorTest, MakesStoresAndReopensAFourGatePart) {
    MakeQuadNand();
    EXPECT_TRUE(editor.State().IsNewPart);
    ASSERT_EQ(editor.EndEdit(), EndEditResult::Stored);
    EXPECT_FALSE(editor.State().PartOpen());
    ASSERT_TRUE(editor.OpenPart("7400"));
    const common::PartTables& t = editor.State().Tables;
    EXPECT_EQ(t.GroupCount(), 4);
    EXPECT_EQ(t.PartPins[14].SupplyName, "VCC");
    // Pin 8 is the output of the third gate, so this also catches pins stored in plain order
    // instead of by their assignment.
    EXPECT_EQ(t.PartPins[8].Group, 3);
    EXPECT_EQ(t.PartPins[8].EntryName, "Y");
    EXPECT_FALSE(editor.State().MatchFailed);
    EXPECT_EQ(editor.State().CurGroup, 1);
}

TEST_F(PartEditorTest, UpdatingAPartInUseKeepsItsIdForTheComponents) {
    MakeQuadNand();
    ASSERT_EQ(editor.EndEdit(), EndEditResult::Stored);
    const kernel::DeviceId id = *common::FindDeviceId("7400");
    kernel::ComponentPlacement place;
    place.Part = id;
    ASSERT_NE(kernel::C_AddComponent(0, "U1", place), 0);

    ASSERT_TRUE(editor.OpenPart("7400"));
    ASSERT_EQ(common::AddSupplyPin(editor.Tables(), 1, "VDD"), common::EditResult::Done);
    // Declining must leave the part open with its changes, because the same edit is ended again
    // below, this time with agreement.
    prompts.Yes = false;
    EXPECT_EQ(editor.EndEdit(), EndEditResult::Declined);
    EXPECT_TRUE(editor.State().PartOpen());
    prompts.Yes = true;
    ASSERT_EQ(editor.EndEdit(), EndEditResult::Stored);
    // The component refers to the part by this id. Had the update made a new one, U1 would be left
    // pointing at the old part.
    EXPECT_EQ(common::FindDeviceId("7400"), id);
    EXPECT_NE(common::FindDeviceInDesign(id).Component, 0);
    ASSERT_TRUE(editor.OpenPart("7400"));
    EXPECT_EQ(editor.State().Tables.PartPins[1].Kind, 3);

    const auto local = [](std::string_view text, std::string_view) { return std::string(text); };
    // U1 exists already, so the design now has ten components of the part. That is enough to show
    // the line break in the report: nine names on the first line, U10 on the second.
    for (int i = 2; i <= 10; ++i) ASSERT_NE(kernel::C_AddComponent(0, "U" + std::to_string(i), place), 0);
    const std::string report = editor::parts::PartUsageReport(false, id, true, kernel::DB_CurHier(), local);
    EXPECT_EQ(report,
              "Usage by Schematic Components (hier: TOP):\r\n\r\n *7400:\r\n  U1,U2,U3,U4,U5,U6,U7,U8,U9"
              "\r\n  U10\r\n\r\n-----------\r\n");
    EXPECT_NE(editor::parts::PartUsageReport(true, id, true, 0, local).find(" *7400: not used"),
              std::string::npos);
}

TEST_F(PartEditorTest, AnIncompletePartStaysOpenAndTheStoredOneUntouched) {
    MakeQuadNand();
    ASSERT_EQ(editor.EndEdit(), EndEditResult::Stored);
    ASSERT_TRUE(editor.OpenPart("7400"));
    ASSERT_EQ(editor.State().CurGroup, 1);
    common::ClearSignal(editor.Tables(), 11);  // gate 4 loses Y
    prompts.Yes = false;                       // do not continue past the failing group
    EXPECT_EQ(editor.EndEdit(), EndEditResult::Incomplete);
    EXPECT_EQ(prompts.Messages.back(), 55);
    EXPECT_TRUE(editor.State().PartOpen());
    // Every group was shown in turn; the last one stays shown, with its own check.
    EXPECT_EQ(editor.State().CurGroup, 4);
    EXPECT_TRUE(editor.State().MatchFailed);
    // Reads the stored part directly from the kernel, not through the editor, whose tables hold
    // the incomplete edit.
    kernel::DeviceRec rec{};
    ASSERT_TRUE(kernel::D_ReadDevice(*common::FindDeviceId("7400"), rec));
    EXPECT_EQ(rec.GroupCount, 4);
}

TEST_F(PartEditorTest, AnUnknownTypedPackageKeepsThePackageAndThePinout) {
    MakeQuadNand();
    EXPECT_FALSE(editor.CommitPackage("NOSUCH"));
    EXPECT_EQ(prompts.Messages.back(), 6);
    EXPECT_EQ(editor.State().ViewSymbolNames[0], "DIP14");
    EXPECT_NE(editor.State().ViewSymbolIds[0], 0);
    EXPECT_EQ(editor.State().Tables.PartPins[3].EntryName, "Y");
    // Sixteen characters are refused with a beep, where the unknown name above gave a message. The
    // count of exactly 1 shows that the first refusal did not beep.
    EXPECT_FALSE(editor.CommitPackage("SIXTEEN_CHARS_XX"));
    EXPECT_EQ(prompts.Beeps, 1);
}

TEST_F(PartEditorTest, NameFieldAndNewHeaderChecks) {
    MakeQuadNand();
    ASSERT_EQ(editor.EndEdit(), EndEditResult::Stored);
    prompts.Answers = {"74LS00,U,DIP14"};
    ASSERT_TRUE(editor.NewPart());
    EXPECT_EQ(editor.State().Tables.GroupCount(), 0);
    EXPECT_FALSE(editor.CommitPartName("7400"));
    EXPECT_EQ(prompts.Messages.back(), 3);
    EXPECT_EQ(editor.State().PartEditName, "74LS00");
    // Only the first word of the typed text becomes the name; the rest is dropped without a
    // refusal.
    EXPECT_TRUE(editor.CommitPartName("7401 more words"));
    EXPECT_EQ(editor.State().PartEditName, "7401");
    EXPECT_FALSE(editor.CommitPrefix("EIGHTCHR"));
    editor.ResetEditor();

    // Refused in turn for a missing package, a group count of 0, a count of 513 and a prefix of
    // nine characters. The beeps are compared with the count before each try, as they add up over
    // the loop.
    for (const char* bad : {"X,U", "X,U,DIP14,0,NAND2", "X,U,DIP14,513,NAND2", "X,NINECHARS,DIP14"}) {
        prompts.Answers = {bad};
        const int beeps = prompts.Beeps;
        EXPECT_FALSE(editor.NewPart()) << bad;
        EXPECT_EQ(prompts.Beeps, beeps + 1) << bad;
    }
    prompts.Answers = {"7400,U,DIP14"};  // an existing name opens that part
    ASSERT_TRUE(editor.NewPart());
    EXPECT_EQ(prompts.Messages.back(), 17);
    EXPECT_FALSE(editor.State().IsNewPart);
    // The header typed above names no groups, so four of them prove that the stored part was
    // opened and not a new one made.
    EXPECT_EQ(editor.State().Tables.GroupCount(), 4);
}

TEST_F(PartEditorTest, ATextEditRebuildsThePartOrLeavesItAsItWas) {
    MakeQuadNand();
    const std::string text = editor.PartText();
    EXPECT_NE(text.find("@PART,7400,U,DIP14(GND: 7,VCC: 14)"), std::string::npos);

    std::string edited = text;
    // The replaced text is seven characters long, as is its replacement. The pin number stays, so
    // the supply name is the one change in the part.
    edited.replace(edited.find("VCC: 14"), 7, "VDD: 14");
    ASSERT_TRUE(editor.ApplyPartText(editor::parts::ReadPartText(edited)));
    EXPECT_EQ(editor.State().Tables.PartPins[14].SupplyName, "VDD");
    EXPECT_EQ(editor.State().Tables.PartPins[13].EntryName, "B");
    EXPECT_EQ(editor.State().PartEditName, "7400");
    EXPECT_TRUE(editor.State().IsNewPart);

    ASSERT_EQ(editor.EndEdit(), EndEditResult::Stored);
    prompts.Answers = {"OTHER,U,DIP14"};
    ASSERT_TRUE(editor.NewPart());
    // The second argument lets the reader ask the editor whether a name belongs to another part.
    // 7400 is stored while OTHER is open, so the text is read as faulty, and applying it must
    // change nothing.
    const auto taken =
        editor::parts::ReadPartText("@PART,7400,U,DIP14()\r\n@END\r\n",
                                    [&](std::string_view name) { return editor.NameTakenByOther(name); });
    EXPECT_EQ(taken.Fault, editor::parts::PartTextFault::PartNameTaken);
    EXPECT_FALSE(editor.ApplyPartText(taken));
    EXPECT_EQ(editor.State().PartEditName, "OTHER");
}

TEST_F(PartEditorTest, CopyDeleteAndDeleteUnused) {
    MakeQuadNand();
    ASSERT_EQ(editor.EndEdit(), EndEditResult::Stored);
    ASSERT_TRUE(editor.OpenPart("7400"));
    prompts.Answers = {"7400"};
    EXPECT_FALSE(editor.CopyPart());
    EXPECT_EQ(prompts.Messages.back(), 61);
    prompts.Answers = {"7400B"};
    ASSERT_TRUE(editor.CopyPart());
    EXPECT_FALSE(editor.State().PartOpen());
    ASSERT_TRUE(common::FindDeviceId("7400B"));

    kernel::ComponentPlacement place;
    // Only 7400 gets a component, its copy 7400B none. This is why deleting the first is refused
    // while DeleteUnused removes exactly one part.
    place.Part = *common::FindDeviceId("7400");
    ASSERT_NE(kernel::C_AddComponent(0, "U1", place), 0);
    ASSERT_TRUE(editor.OpenPart("7400"));
    EXPECT_FALSE(editor.DeletePart());
    EXPECT_EQ(prompts.Messages.back(), 60);
    editor.ResetEditor();
    EXPECT_EQ(editor.DeleteUnused(), 1);
    EXPECT_FALSE(common::FindDeviceId("7400B"));
    EXPECT_TRUE(common::FindDeviceId("7400"));
}

}  // namespace
