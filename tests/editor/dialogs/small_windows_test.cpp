#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/dialogs/ui/active_layers_dialog.h"
#include "editor/dialogs/ui/text_block_dialog.h"
#include "editor/workspace/units.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

TEST(TextBlockDialog, AcceptGivesCrLfAndABadPitchKeepsTheOld) {
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    controls::ScriptedPrompts prompts;
    TextBlockDialog dialog({"ONE\r\nTWO", false, 2, 30480}, settings, prompts);
    dialog.show();
    auto* pitch = dialog.findChild<QLineEdit*>("F_Pitch");
    EXPECT_EQ(pitch->text(), "0.305mm");
    pitch->clear();
    support::Type(pitch, "0");
    support::Key(pitch, Qt::Key_Return);
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(pitch->text(), "0.305mm");
    support::Click(dialog.findChild<QPushButton*>("F_Accept"));
    EXPECT_EQ(dialog.Result().TextAccepted, -1);
    EXPECT_EQ(dialog.Result().TextBuffer, "ONE\r\nTWO");
    EXPECT_EQ(dialog.Result().TextLineGap, 30480);

    TextBlockDialog cancelled({"TEXT", true}, settings, prompts);
    cancelled.show();
    support::Click(cancelled.findChild<QPushButton*>("F_Cancel"));
    EXPECT_EQ(cancelled.Result().TextAccepted, 0);
    EXPECT_TRUE(cancelled.Result().TextBuffer.empty());
}

TEST(ActiveLayersDialog, AClickTogglesOneLayerInTheDialogsOwnCopy) {
    common::LayerTable layers{};
    layers[2].Name = "COMP.LAYER";
    const LocalMessage local = [](std::string_view text, std::string_view) { return std::string(text); };
    ActiveLayersDialog dialog(layers, {}, local);
    dialog.show();
    auto* grid = dialog.findChild<controls::Grid*>("F_Layer");
    EXPECT_EQ(grid->cell(3, 1), "COMP.LAYER");
    EXPECT_EQ(grid->cell(3, 2), "No ");
    support::Click(grid->viewport(), grid->CellRect(3, 2).center());
    EXPECT_EQ(dialog.Layers()[2].Flag, 1);
    EXPECT_EQ(grid->cell(3, 2), "Yes");
    EXPECT_EQ(layers[2].Flag, 0) << "the caller's table changes only when it takes the result";
}

}  // namespace
}  // namespace editor::dialogs::ui

#include <QCheckBox>
#include <QComboBox>

#include "editor/dialogs/ui/entry_attributes_window.h"
#include "editor/workspace/kernel_fixture.h"

namespace editor::dialogs::ui {
namespace {

using EntryAttributesWindowTest = editor::testing::KernelTest;

TEST_F(EntryAttributesWindowTest, WritesTheEntryItShowsAndRestores) {
    const auto symbol = MakeSymbol("S", 1, {{0, 0}, {1, 0}, {2, 0}});
    const common::SimModelTable models(1);
    controls::ScriptedPrompts prompts;
    EntryAttributesWindow window({models, 1, 2}, prompts);
    ASSERT_TRUE(window.ShowEntry({symbol, 3}));
    window.show();
    EXPECT_TRUE(window.findChild<QLineEdit*>("F_Ename")->isEnabled()) << "added since the edit began";
    auto* swap = window.findChild<QLineEdit*>("F_Slevel");
    swap->clear();
    support::Type(swap, "2.5");
    support::Key(swap, Qt::Key_Return);
    EXPECT_EQ(Entry(symbol, 3).SwapLevel, 2);
    swap->clear();
    support::Type(swap, "4");
    support::Key(swap, Qt::Key_Return);
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(Entry(symbol, 3).SwapLevel, 2);
    window.findChild<QCheckBox*>("F_Pinout")->click();
    support::Click(window.findChild<QPushButton*>("F_Accept"));
    EXPECT_EQ(Entry(symbol, 3).Mask & 2, 2);
    EXPECT_EQ(Entry(symbol, 1).SwapLevel, -1) << "no other entry is written";
    support::Click(window.findChild<QPushButton*>("F_Restore"));
    EXPECT_EQ(Entry(symbol, 3).SwapLevel, -1);
    EXPECT_EQ(Entry(symbol, 3).Mask & 2, 0);

    ASSERT_TRUE(window.ShowEntry({symbol, 2}));
    EXPECT_FALSE(window.findChild<QLineEdit*>("F_Ename")->isEnabled())
        << "a used symbol's old entry keeps its name";
}

}  // namespace
}  // namespace editor::dialogs::ui

#include <QLabel>

#include "editor/dialogs/ui/sim_code_dialog.h"
#include "platform/controls/sorted_list.h"

namespace editor::dialogs::ui {
namespace {

TEST(SimCodeDialog, MatchFiltersByPinsAndTypedCodesAreBounded) {
    common::SimModelTable models(1);
    models.push_back({3, "DIODE", 2, "A,K"});
    models.push_back({-4, "NMOS", 3, "D,G,S"});
    controls::ScriptedPrompts prompts;
    SimCodeDialog dialog({models, 2, 0}, prompts);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Count")->text(), "1(2)");
    dialog.findChild<QCheckBox*>("F_Match")->click();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseList");
    EXPECT_EQ(list->Names().Count(), 2);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Count")->text(), "2");
    auto* current = dialog.findChild<QLineEdit*>("F_Current");
    support::Type(current, "10001");
    support::Key(current, Qt::Key_Return);
    EXPECT_EQ(prompts.Beeps(), 1);
    current->clear();
    support::Type(current, "-4");
    support::Key(current, Qt::Key_Return);
    EXPECT_EQ(dialog.SimCode(), -4);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_CurrentName")->text(), "NMOS");
}

}  // namespace
}  // namespace editor::dialogs::ui
