/*
 * Runs PropertyEditor on symbols built in the kernel and checks the outcome in the stored records
 * as well as in the editor's own target. Each case opens one item, entry or pad by kind and index,
 * sends pairs of label and text through Change, and reads the record back. The fixture works in
 * millimetres, where 1 mm is stored as 100000, so typed numbers and stored integers can be matched
 * by hand.
 */
#include "editor/dialogs/property_editor.h"

#include <array>
#include <cstring>

#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/units.h"

namespace editor::dialogs {
namespace {

class PropertyEditorTest : public testing::KernelTest {
  protected:
    PropertyEditorTest() {
        InitEditUnits(settings_);
        settings_.UnitIndex = kUnitMm;
    }
    PropertyContext Context() { return {settings_, 1, layers_}; }

    EditorSettings settings_;
    std::array<std::string, 32> layers_;
};

TEST_F(PropertyEditorTest, StepsOfUndoBackToTheOpeningState) {
    const auto symbol = MakeSymbol("S", 1, {});
    kernel::ItemRec line;
    line.Type = 1;
    line.Stat = 1;
    // This is 1.23456 mm, more digits than the sheet shows. A change that rewrote every row from
    // its text would alter X and fail the checks below.
    line.X = 123456;
    line.Width = 1000;
    line.Flags = 2;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, line, ""));

    PropertyEditor editor(symbol, 1);
    ASSERT_TRUE(editor.Open(1, 1));
    const auto opening = editor.Target();
    EXPECT_TRUE(editor.Change("dEndX", "1", Context()).Changed);
    EXPECT_TRUE(editor.Change("dEndY", "2", Context()).Changed);
    EXPECT_TRUE(editor.Change("LWidth", "0.5", Context()).Changed);
    EXPECT_EQ(Item(symbol, 1).P2, 200000);
    EXPECT_EQ(Item(symbol, 1).X, 123456);
    EXPECT_EQ(Item(symbol, 1).Flags, 2);
    // The newest change goes first: the width returns from 50000 to 1000. The next two calls take
    // back the end offsets.
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(Item(symbol, 1).Width, 1000);
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Undo());
    EXPECT_FALSE(editor.CanUndo());
    // Comparing the raw bytes covers every field of the record, not just those with a row.
    EXPECT_EQ(std::memcmp(&editor.Target().Item, &opening.Item, sizeof opening.Item), 0);
    EXPECT_EQ(Item(symbol, 1).P1, 0);

    EXPECT_TRUE(editor.Change("StartY", "3", Context()).Changed);
    EXPECT_TRUE(editor.Change("StartX", "4", Context()).Changed);
    // Cancel takes back both moves in one call and leaves an undo depth of 1, not 0.
    EXPECT_TRUE(editor.Cancel());
    EXPECT_EQ(editor.UndoDepth(), 1U);
    EXPECT_EQ(Item(symbol, 1).Y, 0);
    EXPECT_EQ(Item(symbol, 1).X, 123456);
}

TEST_F(PropertyEditorTest, ANewTextReplacesItsItemOnlyWhenMade) {
    const auto symbol = MakeSymbol("S", 1, {});
    kernel::ItemRec text;
    text.Type = 6;
    text.Stat = 1;
    text.P1 = 1000;
    text.P2 = 1000;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, text, "OLD"));
    kernel::ItemRec line;
    line.Type = 1;
    line.Stat = 1;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, line, ""));

    PropertyEditor editor(symbol, 1);
    ASSERT_TRUE(editor.Open(6, 1));
    EXPECT_TRUE(editor.Change("Xpos", "1", Context()).Changed);
    EXPECT_EQ(editor.Target().PickedIndex, 1) << "a move changes the item in place";
    EXPECT_TRUE(editor.Change("Text", "A long text of more than fifteen", Context()).Changed);
    EXPECT_EQ(editor.Target().Text, "A long text of more than fifteen");
    // New text makes a new item at the end: the old item 1 goes, the line becomes 1 and the text
    // 2, so an index kept from before is stale. The count stays 2 and the earlier move to 1 mm is
    // carried over.
    EXPECT_EQ(editor.Target().PickedIndex, 2);
    EXPECT_EQ(ItemText(Item(symbol, 2)), "A long text of more than fifteen");
    EXPECT_EQ(Item(symbol, 2).X, 100000);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(symbol)), 2);
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Target().Text, "OLD");
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(symbol)), 2);
}

TEST_F(PropertyEditorTest, EntryAndPadWrites) {
    const auto symbol = MakeSymbol("S", 1, {{0, 0}, {10, 0}});
    PropertyEditor editor(symbol, 1);
    ASSERT_TRUE(editor.Open(21, 2));
    EXPECT_TRUE(editor.Change("Ent.Name", "IN", Context()).Changed);
    EXPECT_TRUE(editor.Change("Swaplevel", "3", Context()).Changed);
    EXPECT_EQ(kernel::E_Text(Entry(symbol, 2).NamePtr), "IN");
    EXPECT_EQ(Entry(symbol, 2).SwapLevel, 3);

    const auto package = MakeSymbol("P", 3, {{0, 0}});
    PropertyEditor pads(package, 0);
    ASSERT_TRUE(pads.Open(22, 1));
    EXPECT_TRUE(pads.Change("Rot", "90", PropertyContext{settings_, 0, layers_}).Changed);
    // The padstack is given as the number in the last argument; the text stays empty.
    EXPECT_TRUE(pads.Change("PadStack", "", PropertyContext{settings_, 0, layers_}, {4}).Changed);
    // A pad uses NamePtr for its rotation in thousandths of a degree, so 90 is stored as 90000.
    EXPECT_EQ(Entry(package, 1).NamePtr, 90000);
    EXPECT_EQ(Entry(package, 1).PaShiftX, 4);
    // The package has a single pad, so index 9 cannot be opened.
    EXPECT_FALSE(PropertyEditor(package, 0).Open(22, 9));
}

}  // namespace
}  // namespace editor::dialogs
