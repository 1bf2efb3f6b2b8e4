/*
 * Feeds the engine 3000 random clicks, moves, keys and option changes and checks after each step
 * that ends in the idle state that no object has vanished or kept a scratch mark. A copy of the
 * symbol made at the start is written back at the end, which must bring back the six original
 * lines.
 */
#include <random>
#include <set>

#include "editor/engine/op_state.h"
#include "engine_fixture.h"

namespace editor::engine {
namespace {

using Invariant = testing::EngineTest;

TEST_F(Invariant, RandomInputLeavesEveryObjectShownAndRestoreBringsBackTheStart) {
    for (int i = 0; i < 6; ++i) AddItem(Line(i * 40000, -i * 30000, 30000, 10000));
    const kernel::SymbolId backup = kernel::S_CopySymbol(Id(), 0);
    ASSERT_NE(backup, 0);
    // The fixed seed repeats the same run, though another standard library may draw other numbers
    // from it.
    std::mt19937 random(20261228);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Every yes or no question is answered with no.
    prompts_.Yes = false;
    // The text window answers, so that text blocks and edited texts take part as well.
    windows_.TextAnswer = "AB";
    settings_.EditTextSizes[1] = {1000, 2000, 100};
    // A wide aperture, so that random clicks often hit the entry and the lines.
    view_.PickAperture = 20000;
    const kernel::SymbolId start = Id();
    std::set<OpState> seen;
    for (int step = 0; step < 3000; ++step) {
        const double px = pick(2000), py = pick(2000);
        switch (pick(10)) {
            case 0:
            case 1:
                input_->MouseUp(MouseButton::Left, px, py, false);
                break;
            case 2:
            case 3:
                input_->MouseMove(px, py, pick(4) == 0);
                break;
            case 4:
                input_->KeyDown(kKeyEscape, {});
                break;
            case 5:
                input_->KeyDown(kKeyF1 + pick(11), {});
                break;
            case 6:
                // A function is pressed only when no operation is running.
                if (engine_->State() == OpState::Idle) ribbon_.PressFunction(pick(kEntryFunction + 1));
                break;
            case 7:
                Option(pick(10), pick(2) == 0);
                break;
            case 8:
                // The user closes a window beside the view.
                windows_.PropertiesOpen = windows_.EntryWindowOpen = false;
                break;
            default:
                input_->KeyDown(kKeyLeft + pick(4), {});
                break;
        }
        seen.insert(engine_->State());
        // Scratch marks are allowed during an operation, so the check waits for idle.
        if (engine_->State() == OpState::Idle) {
            SCOPED_TRACE(step);
            ExpectClean();
            EXPECT_FALSE(windows_.PropertiesOpen) << "a window beside the view outlived its state";
            EXPECT_FALSE(windows_.EntryWindowOpen) << "a window beside the view outlived its state";
            // Stops at the first broken step, whose number is in the trace.
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Guards the test itself: a run that misses these states would prove little.
    for (const OpState s :
         {OpState::PlaceTextBlock, OpState::ItemWindow, OpState::EntryWindow, OpState::Renumber})
        EXPECT_TRUE(seen.contains(s)) << "state " << static_cast<int>(s) << " was never reached";
    input_->KeyDown(kKeyEscape, {});
    engine_->Abort();
    ExpectClean();
    EXPECT_EQ(Id(), start);
    // Given a target, the copy overwrites that symbol and keeps its number; with 0 above it made a
    // new one.
    ASSERT_EQ(kernel::S_CopySymbol(backup, Id()), Id());
    ASSERT_EQ(ItemCount(), 6);
    for (std::int32_t n = 1; n <= 6; ++n) {
        kernel::ItemRec rec;
        ASSERT_NE(kernel::I_ReadItem(kernel::S_SymbolItem(Id(), n), rec), 0);
        EXPECT_EQ(rec.X, (n - 1) * 40000);
    }
}

}  // namespace
}  // namespace editor::engine
