/*
 * Checks the texts shown to the user: numbered messages with their icons, the window title, Yes
 * and No, and the line about a picked entry. Texts are put together from pieces that go through a
 * localising callback, while the caller's own text is inserted as it is.
 */
#include "editor/workspace/editor_messages.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

// Marks each localised piece, so the test sees which id was asked for.
const LocalMessage kTagged = [](std::string_view text, std::string_view id) {
    return "[" + std::string(id) + "]" + std::string(text);
};

TEST(EditorMessages, BuildsPiecesAroundTheCallersText) {
    const struct {
        int number;
        const char* text;
        MessageIcon icon;
    } cases[] = {
        {3, "[99562]Part: X[99196] already exists", MessageIcon::Exclamation},
        {16, "[99350]Can't find Symbol/Package: X", MessageIcon::Exclamation},
        {19, "[99360]Can't move Symbol/Package: X", MessageIcon::Exclamation},
        {7, "[991280]Symbol with name: X[99197] already loaded", MessageIcon::Exclamation},
        {150, "[991280]Package with name: X[99197] already loaded", MessageIcon::Exclamation},
        {88, "X[11158] simulation parameters found incomplete and has been removed.",
         MessageIcon::Exclamation},
        {12, "[99367]Can't Read Menu Profile", MessageIcon::Critical},
        {73, "[99339]Can't delete last entry/pad", MessageIcon::Exclamation},
        {109, "[11207]Swap level values  should be numeric expression", MessageIcon::Exclamation},
    };
    for (const auto& c : cases) {
        // For number 3 the caller's X stands between the pieces 99562 and 99196, and it carries no
        // tag because it is not localised. Number 88 starts with X, and number 73 leaves it out.
        const EditorMessage message = ComposeEditorMessage(c.number, "X", kTagged);
        EXPECT_EQ(message.Text, c.text) << c.number;
        EXPECT_EQ(message.Icon, c.icon) << c.number;
    }
}

TEST(EditorMessages, NumbersWithoutARowAreAnUnknownError) {
    // The list mixes gaps between valid numbers with 0, a negative number and one just past 150,
    // so a lookup by position alone would not pass. The caller's text is dropped.
    for (int number : {0, 1, 2, 11, 21, 49, 56, 64, 89, 105, 131, 151, -3}) {
        const EditorMessage message = ComposeEditorMessage(number, "X", kTagged);
        EXPECT_EQ(message.Text, "[991362]Unknown Error") << number;
        EXPECT_EQ(message.Icon, MessageIcon::Critical);
    }
}

TEST(EditorMessages, TitleAndYesNo) {
    EXPECT_EQ(EditorMessageTitle("Library Editor", "Symbol"), "Library Editor(Symbol)");
    EXPECT_EQ(YesNoText(-1, kTagged), "[991426]Yes");
    // The blank after No belongs to the text, so a comparison against "No" would fail.
    EXPECT_EQ(YesNoText(0, kTagged), "[99938]No ");
}

TEST(EditorMessages, ThePickedEntrysLineNamesItWithItsSimulationName) {
    EXPECT_EQ(PickedEntryLine(5, "CLK", "C1", kTagged),
              "[1160]ENTRY # 5[99917] named: CLK[11125] simname: C1");
}

}  // namespace
}  // namespace editor
