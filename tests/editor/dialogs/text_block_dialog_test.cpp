// The text block dialog: what it accepts and what it refuses.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/ui/text_block_dialog.h"
#include "editor/workspace/units.h"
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
    // The database holds 100000 units to the millimetre, so 30480 is 0.3048 mm and the field
    // rounds it to three decimals.
    EXPECT_EQ(pitch->text(), "0.305mm");
    pitch->clear();
    support::Type(pitch, "0");
    // Return makes the dialog judge the typed pitch: 0 is refused with one beep and the old text
    // comes back.
    support::Key(pitch, Qt::Key_Return);
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(pitch->text(), "0.305mm");
    support::Click(dialog.findChild<QPushButton*>("F_Accept"));
    EXPECT_EQ(dialog.Result().TextAccepted, -1);
    EXPECT_EQ(dialog.Result().TextBuffer, "ONE\r\nTWO");
    // Still 30480, not the 30500 that the rounded 0.305 would read back as.
    EXPECT_EQ(dialog.Result().TextLineGap, 30480);

    TextBlockDialog cancelled({"TEXT", true}, settings, prompts);
    cancelled.show();
    support::Click(cancelled.findChild<QPushButton*>("F_Cancel"));
    // Acceptance is reported as -1 and cancelling as 0, and a cancelled dialog hands back no text.
    EXPECT_EQ(cancelled.Result().TextAccepted, 0);
    EXPECT_TRUE(cancelled.Result().TextBuffer.empty());
}

}  // namespace
}  // namespace editor::dialogs::ui
