// The active layers dialog: toggles in its own copy of the table.
#include <gtest/gtest.h>

#include "editor/dialogs/ui/active_layers_dialog.h"
#include "platform/controls/grid.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

// Layer index 2 appears in grid row 3: a row is one more than its table index.
TEST(ActiveLayersDialog, AClickTogglesOneLayerInTheDialogsOwnCopy) {
    common::LayerTable layers{};
    layers[2].Name = "COMP.LAYER";
    const LocalMessage local = [](std::string_view text, std::string_view) { return std::string(text); };
    ActiveLayersDialog dialog(layers, {}, local);
    dialog.show();
    auto* grid = dialog.findChild<controls::Grid*>("F_Layer");
    EXPECT_EQ(grid->cell(3, 1), "COMP.LAYER");
    // Both states are three characters long; No is padded with a blank, which a comparison must
    // include.
    EXPECT_EQ(grid->cell(3, 2), "No ");
    // The cell's rectangle is used in viewport coordinates, so the click goes to the viewport and
    // not to the grid itself.
    support::Click(grid->viewport(), grid->CellRect(3, 2).center());
    EXPECT_EQ(dialog.Layers()[2].Flag, 1);
    EXPECT_EQ(grid->cell(3, 2), "Yes");
    EXPECT_EQ(layers[2].Flag, 0) << "the caller's table changes only when it takes the result";
}

}  // namespace
}  // namespace editor::dialogs::ui
