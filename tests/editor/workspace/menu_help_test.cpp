/*
 * Looks up the help position and timing flags that belong to a menu item's name, and builds the
 * hint text for a function. The lookup gives an optional result, empty for names without help.
 */
#include "editor/workspace/menu_help.h"

#include "editor/workspace/menu_table.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

struct HelpCase {
    const char* Name;
    std::array<std::int32_t, 4> Position;
};

TEST(MenuHelp, PositionsOfPlainAndIndexedItems) {
    const HelpCase cases[] = {
        {"M_Scopy", {1, 9, 0, 0}},        {"M_Ccolor(45)", {2, 2, 1, 0}},  {"M_Scolor(0)", {2, 3, 1, 0}},
        {"M_DrawStyle(4)", {3, 1, 0, 0}}, {"M_SelLayS(18)", {4, 5, 1, 0}}, {"M_XYmeasure(2)", {6, 9, 0, 0}},
        {"M_FSI(3)", {5, 3, 0, 0}},       {"M_EndEdit", {5, 6, 0, 0}},     {"M_MonoLay", {8, 2, 6, 0}},
    };
    for (const HelpCase& c : cases) {
        // The index need not show in the position: M_Ccolor(45) gives 2, 2, 1, 0 here, and the
        // window test expects the same for 63.
        const auto help = MenuHelpFor(c.Name);
        ASSERT_TRUE(help) << c.Name;
        EXPECT_EQ(help->Position, c.Position) << c.Name;
    }
}

TEST(MenuHelp, TimingFlags) {
    EXPECT_TRUE(MenuHelpFor("M_TrueSize")->AfterCommand);
    EXPECT_FALSE(MenuHelpFor("M_Pnumber")->AfterCommand);
    EXPECT_TRUE(MenuHelpFor("M_Enumber")->QuietWhileRenumbering);
    EXPECT_FALSE(MenuHelpFor("M_Pnumber")->QuietWhileRenumbering);
}

TEST(MenuHelp, UnknownAndMalformedNamesHaveNone) {
    for (const char* name : {"M_Exit", "M_Ccolor", "M_Ccolor()", "M_Ccolor(x)", "M_Ccolor(3", "M_Nothing(1)"})
        EXPECT_FALSE(MenuHelpFor(name)) << name;
}

TEST(FunctionHint, NamesTheShortcutWhenThereIsOne) {
    MenuFunctionRec add;
    add.Tip = "Add";
    add.Shortcut = "AD";
    // The caller's text opens the bracket and the function closes it; without a shortcut both are
    // left out.
    EXPECT_EQ(FunctionHint(add, " (Shortcut: *"), "Add (Shortcut: *AD)");
    add.Shortcut.clear();
    EXPECT_EQ(FunctionHint(add, " (Shortcut: *"), "Add");
}

}  // namespace
}  // namespace editor
