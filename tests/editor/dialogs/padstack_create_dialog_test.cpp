// The padstack creation dialog: its defaults and its form switch.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/scripted_prompts.h"
#include "editor/workspace/units.h"
#include "kernel/objects.h"
#include "platform/controls/grid.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

using PadstackCreateTest = editor::testing::KernelTest;

TEST_F(PadstackCreateTest, DefaultThroughHoleAndAFormSwitchThatKeepsTheSizes) {
    const auto package = MakeSymbol("P", 3, {});
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    settings.ItemDefaults[0] = 25400;
    std::array<std::string, 32> layers;
    editor::testing::ScriptedPrompts prompts;
    PadstackCreateDialog dialog({package, false, 0, layers}, settings, prompts);
    // show() doesn't block, so the test can go on to click and read Result() afterwards.
    dialog.show();
    auto* grid = dialog.findChild<controls::Grid*>("F_Layer");
    // 157480 at 100000 units to the millimetre is 1.5748, shown with three decimals.
    EXPECT_EQ(grid->cell(1, 1), "1.575");
    dialog.findChild<QRadioButton*>("F_SmdOpt")->click();
    // The shape sits in column 3 in this form and in column 2 in the through-hole one; switching
    // back has to restore both the layout and the sizes.
    EXPECT_EQ(grid->Model().Cols(), 4);
    EXPECT_EQ(grid->cell(1, 3), " Rectangle ");
    dialog.findChild<QRadioButton*>("F_PmdOpt")->click();
    EXPECT_EQ(grid->cell(2, 1), "1.422");
    EXPECT_EQ(grid->cell(2, 2), "Round");
    support::Click(dialog.findChild<QPushButton*>("F_Accept"));
    ASSERT_EQ(dialog.Result().DialogChoice, -1);
    // The result carries the new padstack's key in the package's map; 34 items is also what the
    // builder gives for a through hole with arcs.
    const auto padstack =
        kernel::OM_Object(kernel::S_SymbolPadStackMap(package), dialog.Result().LastPadstackNumber);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_PadStackItemArray(padstack)), 34);
    EXPECT_TRUE(prompts.Messages.empty());
}

}  // namespace
}  // namespace editor::dialogs::ui
