// The pinout window driven as a user would: pick an entry, then a pad or a grid row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "common/design_services.h"
#include "editor/parts/ui/pinout_window.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/controls/grid.h"

namespace {

using editor::parts::ui::PinoutRequest;
using editor::parts::ui::PinoutWindow;

// Answers every prompt without opening a dialog, which would stop the test waiting for a user.
// Message numbers and beeps are kept for the tests to check; a question gets yes and an input box
// counts as cancelled.
class SilentPrompts : public editor::EditorPrompts {
  public:
    void ShowEditorMessage(int number, std::string_view) override { Messages.push_back(number); }
    bool AskYesNo(std::string_view) override { return true; }
    std::optional<std::string> InputBox(std::string_view, std::string_view) override { return std::nullopt; }
    void Beep() override { ++Beeps; }
    void SetMsgLine(std::string_view) override {}
    std::string Local(std::string_view text, std::string_view) override { return std::string(text); }
    std::vector<int> Messages;
    int Beeps = 0;
};

constexpr std::int32_t kPitch = 254000;

// Builds a symbol in the open database with one named entry per pair, numbered from 1 in list
// order. The attributes go to the number the insertion returned.
kernel::SymbolId MakeSymbol(std::string_view name, std::int32_t status,
                            const std::vector<std::pair<std::string, kernel::PointRec>>& entries) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), status, 3);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [entry, at] = entries[i];
        const std::int32_t n = kernel::S_InsertEntry(id, static_cast<std::int32_t>(i + 1), at.X, at.Y);
        kernel::S_ChangeEntryAttrib(id, n, entry, 0);
    }
    return id;
}

// The kernel state is a member, so it exists before the constructor body creates the database and
// symbols in it. Tables is shared with the window through a pointer in the request, which is why
// the tests read assignments straight from it.
class PinoutWindowTest : public ::testing::Test {
  protected:
    PinoutWindowTest() {
        kernel::DB_CreateDataBase("TEST", "TOP", "P1");
        std::vector<std::pair<std::string, kernel::PointRec>> pads;
        // Pads 1 to 7 run rightwards at y = 0 and 8 to 14 come back at y = 3 pitches: pad 8 is at
        // x = 15 - 8 = 7 pitches, opposite pad 7, and pad 14 is opposite pad 1.
        for (int i = 1; i <= 14; ++i)
            pads.push_back(
                {std::to_string(i), {i <= 7 ? i * kPitch : (15 - i) * kPitch, i <= 7 ? 0 : 3 * kPitch}});
        request.PinoutSymbolIds[0] = MakeSymbol("DIP14", 2, pads);
        request.PinoutSymbolNames[0] = "DIP14";
        symbol = MakeSymbol("NAND2", 1, {{"A", {0, 0}}, {"B", {0, 2 * kPitch}}, {"Y", {4 * kPitch, kPitch}}});
        // Fourteen pins and the slot 0, which stands for no pin.
        tables.PartPins.resize(15);
        for (int g = 1; g <= 4; ++g) tables.PartGroups.push_back({std::to_string(g), "NAND2", 0});
        tables.PartPins[3] = {common::kSignalPin, 1, "Y", ""};
        tables.PartPins[6] = {common::kSignalPin, 2, "Y", ""};
        tables.PartPins[14] = {common::kSupplyPin, 0, "", "VCC"};
        request.Tables = &tables;
        request.PinoutGroup = 1;
        // Looks for symbols of the kind given to NAND2 above, status 1; the package has status 2.
        request.FetchSymbol = [](const std::string& name) { return common::FindSymbol(1, name); };
    }
    kernel::KernelState state;
    common::PartTables tables;
    PinoutRequest request;
    kernel::SymbolId symbol = 0;
    SilentPrompts prompts;
    editor::parts::ui::EditorPinoutPrompts pinoutPrompts{prompts};
};

TEST_F(PinoutWindowTest, PicksAnEntryThenARowOrAPad) {
    PinoutWindow window(request, pinoutPrompts);
    ASSERT_TRUE(window.Open());
    window.show();
    QApplication::processEvents();
    auto* grid = window.findChild<controls::Grid*>("F_Pins");
    ASSERT_NE(grid, nullptr);
    // The star marks pins of the current group; pin 3 already holds its Y.
    EXPECT_EQ(grid->cell(3, 0), "*3");
    EXPECT_EQ(window.windowTitle(), "Define Pinout for Group number # 1 named: 1 (Smb: NAND2)");

    window.PickEntry(0, 0);
    ASSERT_TRUE(window.EntrySelected());
    // While an entry is waiting for its pin, the group cannot be changed.
    EXPECT_FALSE(window.findChild<QPushButton*>("F_NextGroup(0)")->isEnabled());
    window.ChooseRow(12);
    EXPECT_FALSE(window.EntrySelected());
    EXPECT_EQ(tables.PartPins[12].EntryName, "A");
    EXPECT_EQ(tables.PartPins[12].Group, 1);
    EXPECT_EQ(grid->cell(12, 0), "*12");

    window.PickEntry(0, 0);  // A moves from 12 to pad 5, picked in the package view
    // Pad 5 lies in the lower row at x = 5 pitches.
    window.PickPad(5 * kPitch, 0);
    EXPECT_EQ(tables.PartPins[5].EntryName, "A");
    EXPECT_EQ(tables.PartPins[12].Kind, 0);

    window.PickEntry(4 * kPitch, kPitch);  // Y of group 1 onto group 2's pin
    window.ChooseRow(6);
    // This is the whole list, so the two assignments before raised no message.
    EXPECT_EQ(prompts.Messages, std::vector<int>{52});
    // A refusal keeps the entry selected, so the next row is chosen without picking Y again.
    EXPECT_TRUE(window.EntrySelected());
    window.ChooseRow(14);  // a supply pin takes the signal too
    EXPECT_EQ(tables.PartPins[14].Kind, 3);
    EXPECT_EQ(grid->cell(14, 1), "Gnd/Vcc\r\n1");
}

TEST_F(PinoutWindowTest, GroupsWrapAndAMissingSymbolCloses) {
    PinoutWindow window(request, pinoutPrompts);
    ASSERT_TRUE(window.Open());
    // Button 1 steps back, from group 1 round to 4, and button 0 steps forward, from 4 round to 1.
    // The window writes the group back into the request.
    window.findChild<QPushButton*>("F_NextGroup(1)")->click();
    EXPECT_EQ(request.PinoutGroup, 4);
    window.findChild<QPushButton*>("F_NextGroup(0)")->click();
    EXPECT_EQ(request.PinoutGroup, 1);

    // Index 1 is group 2, while the request stands on group 1: one group with a symbol that cannot
    // be found is enough to keep the window from opening.
    tables.PartGroups[1].Symbol = "NOSUCH";
    PinoutWindow missing(request, pinoutPrompts);
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(prompts.Messages.back(), 6);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before any widget is made, and it takes its own arguments
    // out of argv before the test framework reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
