// The simulation code dialog: matching by pins and bounds on typed codes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "editor/dialogs/ui/sim_code_dialog.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/sorted_list.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

TEST(SimCodeDialog, MatchFiltersByPinsAndTypedCodesAreBounded) {
    // The table starts with one element that the dialog's counts leave out, so the total after two
    // additions is 2, not 3.
    common::SimModelTable models(1);
    models.push_back({3, "DIODE", 2, "A,K"});
    models.push_back({-4, "NMOS", 3, "D,G,S"});
    controls::ScriptedPrompts prompts;
    SimCodeDialog dialog({models, 2, 0}, prompts);
    dialog.show();
    // One of two: DIODE alone has the 2 pins asked for.
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Count")->text(), "1(2)");
    // Matching is on from the start, so this click turns it off and NMOS joins the list.
    dialog.findChild<QCheckBox*>("F_Match")->click();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseList");
    EXPECT_EQ(list->Names().Count(), 2);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Count")->text(), "2");
    auto* current = dialog.findChild<QLineEdit*>("F_Current");
    support::Type(current, "10001");
    support::Key(current, Qt::Key_Return);
    // 10001 is refused with a beep, while the negative code typed next is accepted and brings up
    // its model's name.
    EXPECT_EQ(prompts.Beeps(), 1);
    current->clear();
    support::Type(current, "-4");
    support::Key(current, Qt::Key_Return);
    EXPECT_EQ(dialog.SimCode(), -4);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_CurrentName")->text(), "NMOS");
}

}  // namespace
}  // namespace editor::dialogs::ui
