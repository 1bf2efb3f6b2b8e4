// The entry attributes window beside the view: what it shows, what it writes, what it restores.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/ui/entry_attributes_window.h"
#include "editor/workspace/kernel_fixture.h"
#include "platform/controls/scripted_prompts.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

using EntryAttributesWindowTest = editor::testing::KernelTest;

// Return stores a valid swap level at once, without Accept. Restore brings back the values from
// before the changes, even after Accept.
TEST_F(EntryAttributesWindowTest, WritesTheEntryItShowsAndRestores) {
    const auto symbol = MakeSymbol("S", 1, {{0, 0}, {1, 0}, {2, 0}});
    const common::SimModelTable models(1);
    controls::ScriptedPrompts prompts;
    // With the 1 and 2 given here, entry 3 can be renamed and entry 2 cannot; the first and last
    // checks rest on this.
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
    // The symbol has three entries, so 4 is refused with a beep and the stored 2 stays. That 2
    // came from 2.5, rounded to the even number.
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

    // The same window now turns to another entry, and the state of the name field must follow.
    ASSERT_TRUE(window.ShowEntry({symbol, 2}));
    EXPECT_FALSE(window.findChild<QLineEdit*>("F_Ename")->isEnabled())
        << "a used symbol's old entry keeps its name";
}

}  // namespace
}  // namespace editor::dialogs::ui
