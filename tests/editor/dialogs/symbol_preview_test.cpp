/*
 * Checks how a preview gets its zoom and offset. FitPreview works on a given box, pane size and
 * kind, so a table of cases covers it, while FramePreview first gathers the box from a kernel
 * symbol and needs the fixture. The box checks on outlines are mostly inequalities, which leave
 * room for a margin.
 */
#include "common/symbol_preview.h"

#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"

namespace editor::dialogs {
namespace {

using common::FitPreview;
using common::FramePreview;
using common::PreviewKind;

TEST(FitPreview, ZoomAndPlacement) {
    struct Case {
        kernel::ExtentRec Box;
        double Width, Height;
        PreviewKind Kind;
        std::int32_t Zoom, X, Y;
    };
    // The offset is the negated centre of the box: 100000 by 50000 gives -50000 and -25000. An
    // empty box, a tiny one and a pane of size 0 all end at zoom 2540, while the 100000 wide box
    // gets 1213.
    const Case cases[] = {
        {{0, 0, 0, 0}, 173, 123, PreviewKind::Symbol, 2540, 0, 0},
        {{0, 0, 100000, 50000}, 173, 123, PreviewKind::Symbol, 1213, -50000, -25000},
        {{0, 0, 100, 50}, 173, 123, PreviewKind::Symbol, 2540, -50, -25},
        {{-500, -500, 500, 500}, 129, 141, PreviewKind::Padstack, 643, 0, 0},
        {{1, 1, 2, 2}, 0, 0, PreviewKind::Symbol, 2540, -2, -2},  // halves go to even
    };
    for (const auto& c : cases) {
        const auto frame = FitPreview(c.Box, c.Width, c.Height, c.Kind);
        EXPECT_EQ(frame.PreviewZoom, c.Zoom) << c.Box.Xmax;
        EXPECT_EQ(frame.PreviewX, c.X) << c.Box.Xmax;
        EXPECT_EQ(frame.PreviewY, c.Y) << c.Box.Xmax;
    }
}

using FramePreviewTest = testing::KernelTest;

TEST_F(FramePreviewTest, TheOriginJoinsWhenEntriesFrameNothing) {
    const auto symbol = MakeSymbol("S", 1, {});
    kernel::ItemRec line;
    line.Type = 1;
    line.Stat = 1;
    line.X = 1000000;
    line.Y = 1000000;
    line.P1 = 100000;
    line.Width = 0;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, line, ""));
    const auto frame = FramePreview(symbol, 173, 123, PreviewKind::Symbol);
    // The line runs from 1000000 to 1100000 and the symbol has no entries, so the origin is taken
    // in and the box starts at 0.
    EXPECT_EQ(frame.PreviewBox.Xmin, 0);
    EXPECT_EQ(frame.PreviewBox.Ymin, 0);
    EXPECT_GE(frame.PreviewBox.Xmax, 1100000);
    const auto alone = FramePreview(symbol, 173, 123, PreviewKind::Padstack);
    EXPECT_GE(alone.PreviewBox.Xmin, 999000) << "a padstack is framed by its items alone";
}

TEST_F(FramePreviewTest, APackagesOuterPadsShowWhole) {
    const auto package = MakeSymbol("P", 3, {});
    const auto made = MakeSymbolPadstack(package, 0, 0, 0);
    ASSERT_TRUE(made);
    kernel::ItemRec round;
    round.Type = 4;
    round.Stat = 1;
    round.Layer = 1;
    round.P1 = 100000;  // radius
    round.Flags = 16;
    ASSERT_TRUE(AddPadstackItem(made->Padstack, round));
    for (const std::int32_t x : {-1000000, 1000000}) {
        kernel::EntryRec pad;
        pad.Mask = 1;
        pad.X = x;
        // The key of the new padstack ties the pad to its shape.
        pad.PaShiftX = made->Key;
        ASSERT_TRUE(AddPad(package, pad, kAppend));
    }
    const auto frame = FramePreview(package, 173, 123, PreviewKind::Symbol);
    // A pad centre at 1000000 plus the radius of 100000 reaches 1100000; a box around the centres
    // alone would cut the outer pads.
    EXPECT_LE(frame.PreviewBox.Xmin, -1100000);
    EXPECT_GE(frame.PreviewBox.Xmax, 1100000);
    EXPECT_GE(frame.PreviewBox.Ymax, 100000);
}

}  // namespace
}  // namespace editor::dialogs
