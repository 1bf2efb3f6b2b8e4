// The hole attributes dialog: checked values, written on accept.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/padstack_builder.h"
#include "editor/dialogs/ui/hole_attributes_dialog.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/units.h"
#include "kernel/objects.h"
#include "platform/controls/scripted_prompts.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

using HoleAttributesTest = editor::testing::KernelTest;

TEST_F(HoleAttributesTest, ValuesAreCheckedAndWrittenOnAccept) {
    const auto work = kernel::S_CreateSymbol(-1, "");
    PadstackSpec spec;
    spec.Hole = 88900;
    // The dialog edits a padstack that already exists, so one is built first. At 100000 units to
    // the millimetre its hole of 88900 is shown as 0.889mm.
    ASSERT_TRUE(BuildPadstack(work, true, spec));
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    controls::ScriptedPrompts prompts;
    HoleAttributesDialog dialog(work, settings, prompts);
    dialog.show();
    auto* hole = dialog.findChild<QLineEdit*>("F_Hole");
    auto* cat = dialog.findChild<QLineEdit*>("F_Cat");
    EXPECT_EQ(hole->text(), "0.889mm");
    struct Case {
        const char* Typed;
        std::int32_t Category;
    };
    // The cases build on each other, so their order matters: a refused value leaves the category
    // of the case before. 3.5 gives 4 and 2.5 gives 2, as halves round to the even number; 8 and
    // -1 each beep and leave the 2.
    for (const Case c : {Case{"3.5", 4}, Case{"2.5", 2}, Case{"8", 2}, Case{"-1", 2}, Case{"7", 7}}) {
        cat->clear();
        support::Type(cat, c.Typed);
        support::Key(cat, Qt::Key_Return);
        EXPECT_EQ(dialog.HoleCategory(), c.Category) << c.Typed;
    }
    EXPECT_EQ(prompts.Beeps(), 2);
    hole->clear();
    // The comma is read as a decimal point: 1.2 mm, or 120000 units. No Return follows, so
    // accepting must take the text as it stands in the field.
    support::Type(hole, "1,2");
    support::Click(dialog.findChild<QPushButton*>("F_Accept"));
    const auto map = kernel::S_SymbolPadStackMap(work);
    auto cursor = kernel::OM_GetFirst(map);
    kernel::PadStackRec rec;
    // Read back from the kernel and not from the dialog, which shows that accepting really wrote
    // the record.
    ASSERT_NE(kernel::S_ReadPadStack(kernel::OM_Object(map, kernel::OM_SearchMask(map, cursor, 0, 0)), rec),
              0);
    EXPECT_EQ(rec.HoleDiameter, 120000);
    EXPECT_EQ(rec.HoleCategory, 7);
}

}  // namespace
}  // namespace editor::dialogs::ui
