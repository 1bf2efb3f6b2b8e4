// Multi-line texts: one item a line, a step apart, sharing a link; the extent of the block.
#include "editor/workspace/multiline_text.h"

#include <cmath>

#include "editor/workspace/kernel_fixture.h"

namespace editor {
namespace {

// Fixture with one empty symbol to write into and a style whose angle starts at zero. Expected
// positions are counted in step_, not in fixed numbers, so they hold whatever height the kernel
// measures.
class MultiLineTextTest : public testing::KernelTest {
  protected:
    void SetUp() override {
        KernelTest::SetUp();
        symbol_ = MakeSymbol("NOTE", 1, {});
        // The 90 degree test needs this factor, so the fixture sets it itself.
        settings_.DegToRad = std::acos(-1.0) / 180.0;
        kernel::TextExtentRec one;
        kernel::G_GetTextSize(style_.CharWidth, style_.CharHeight, 1, one);
        // One step is the height measured for a single character plus the gap from the settings.
        step_ = one.Height + settings_.TextLineGap;
    }

    kernel::SymbolId symbol_ = 0;
    EditSession session_;
    EditorSettings settings_;
    ViewState view_;
    DisplayOptions options_;
    // Members are initialised in declaration order, so the four passed here must stay declared
    // above it.
    SelectionDrawing drawing_{session_, settings_, view_, options_};
    TextBlockStyle style_{50000, 80000, 5000, 0.0, 0x60, 1};
    std::int32_t step_ = 0;
};

TEST_F(MultiLineTextTest, EachNonEmptyLineIsAnItemOneStepBelowTheLast) {
    const auto end = PlaceMultiLineText(drawing_, settings_, kDomainSchematic, OwnerKind::Symbol, symbol_,
                                        {1000, 0}, style_, "A\r\n\r\nBC\r\n");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->X, 1000);
    // The text splits into four lines, A, empty, BC and empty, at -1 to -4 steps. The returned end
    // lies one step further, at -5.
    EXPECT_EQ(end->Y, -5 * step_) << "every line steps, the empty last one too";
    ASSERT_EQ(kernel::OA_GetCount(kernel::S_SymbolItemArray(symbol_)), 2) << "the empty lines make no item";
    const kernel::ItemRec first = Item(symbol_, 1), second = Item(symbol_, 2);
    EXPECT_EQ(first.Y, -step_);
    EXPECT_EQ(second.Y, -3 * step_);
    EXPECT_EQ(ItemText(second), "BC");
    EXPECT_EQ(first.Link, second.Link);
    EXPECT_EQ(first.Stat & 0xFF, 0x81) << "a schematic text is marked as one";
    EXPECT_NE(kernel::O_GetStatus(kernel::S_SymbolItem(symbol_, 2)) & kernel::kMarkShown, 0);
}

TEST_F(MultiLineTextTest, TurnedLinesStepAlongTheTextsVertical) {
    style_.Angle = 90.0;
    const auto end = PlaceMultiLineText(drawing_, settings_, kDomainLayout, OwnerKind::Symbol, symbol_,
                                        {0, 0}, style_, "A\r\nB");
    ASSERT_TRUE(end);
    // Turned by 90 degrees, a step of (0, -step) becomes (step, 0), so two lines end at 3 steps in
    // X.
    EXPECT_EQ(end->X, 3 * step_);
    EXPECT_EQ(end->Y, 0);
    EXPECT_EQ(Item(symbol_, 2).X, 2 * step_);
    EXPECT_EQ(Item(symbol_, 1).Stat & 0xFF, 1);
}

TEST_F(MultiLineTextTest, AnOwnerThatCannotTakeItemsFails) {
    EXPECT_FALSE(
        PlaceMultiLineText(drawing_, settings_, kDomainLayout, OwnerKind::Symbol, 999, {0, 0}, style_, "A"));
}

TEST_F(MultiLineTextTest, TheBlockIsAsWideAsItsWidestLineAndOneStepDownPerLine) {
    kernel::TextExtentRec two;
    kernel::G_GetTextSize(style_.CharWidth, style_.CharHeight, 2, two);
    const TextBlockSize size =
        MeasureMultiLineText("AB\r\n\r\nC", style_.CharWidth, style_.CharHeight, settings_.TextLineGap);
    EXPECT_DOUBLE_EQ(size.Width, two.Width);
    // The height is negative because lines run downwards. It counts three lines, the empty one
    // included, without the extra step that placing returns.
    EXPECT_DOUBLE_EQ(size.Height, -3.0 * step_);
}

}  // namespace
}  // namespace editor
