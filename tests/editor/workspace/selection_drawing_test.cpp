// The selection mark follows what is drawn as selected, and unselecting can delete.
#include "editor/workspace/selection_drawing.h"

#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/symbol_services.h"

namespace editor {
namespace {

// Builds a symbol with two entries and two lines. Both kinds then have an index 1 and 2, so code
// that mixes up the kinds or the neighbours marks the wrong object and is caught.
class SelectionDrawingTest : public testing::KernelTest {
  protected:
    void SetUp() override {
        KernelTest::SetUp();
        symbol_ = MakeSymbol("GATE", 1, {{0, 0}, {100000, 0}});
        kernel::ItemRec line;
        line.Type = kernel::kItemLine;
        line.P1 = 100000;
        ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol_, line, ""));
        ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol_, line, ""));
        session_.CurSymbolId = symbol_;
        session_.EditDomain = kDomainSchematic;
        view_.DrawModeBase = 0;
        // The labels are redrawn around an entry; they must not disturb the marks.
        options_.ShowNumbers = options_.ShowPaText = true;
    }

    // Reads the mark from the object's status in the kernel, not from anything drawn.
    bool Marked(kernel::Object object) { return (kernel::O_GetStatus(object) & kernel::kMarkShown) != 0; }

    kernel::SymbolId symbol_ = 0;
    EditSession session_;
    EditorSettings settings_;
    ViewState view_;
    DisplayOptions options_;
    // Must stay below the members it is built from, which are initialised in declaration order.
    SelectionDrawing drawing_{session_, settings_, view_, options_};
};

TEST_F(SelectionDrawingTest, ItemsAndEntriesAreMarkedAndUnmarkedAlone) {
    // For each kind, object fetches what gets selected and other fetches the object of the other
    // kind with the same index.
    const struct {
        std::int32_t kind;
        kernel::Object (*object)(kernel::SymbolId, std::int32_t);
        kernel::Object (*other)(kernel::SymbolId, std::int32_t);
    } cases[] = {
        {kernel::kItemLine, kernel::S_SymbolItem, kernel::S_Entry},
        {kPickedEntry, kernel::S_Entry, kernel::S_SymbolItem},
    };
    for (const auto& c : cases) {
        drawing_.DrawObjectSelected(symbol_, 2, view_.DrawModeBase, c.kind);
        EXPECT_TRUE(Marked(c.object(symbol_, 2))) << c.kind;
        EXPECT_FALSE(Marked(c.object(symbol_, 1))) << c.kind;
        EXPECT_FALSE(Marked(c.other(symbol_, 2))) << c.kind;
        // With false the object is only unmarked; the counts after the loop confirm that nothing
        // was deleted.
        drawing_.UnselectObject(false, symbol_, 2, c.kind);
        EXPECT_FALSE(Marked(c.object(symbol_, 2))) << c.kind;
    }
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(symbol_)), 2);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(symbol_)), 2);
}

TEST_F(SelectionDrawingTest, UnselectingWithDeleteRemovesOnlyThatObject) {
    drawing_.UnselectObject(true, symbol_, 1, kPickedEntry);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(symbol_)), 1);
    // Deleting entry 1 moves the second one up, so index 1 now gives the entry at X 100000.
    EXPECT_EQ(Entry(symbol_, 1).X, 100000);
    drawing_.UnselectObject(true, symbol_, 2, kernel::kItemLine);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(symbol_)), 1);
    // Deleting item 2 must not touch the entries, whose count stays at the one left before.
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(symbol_)), 1);
}

}  // namespace
}  // namespace editor
