/*
 * Drives the editor engine through complete operations with simulated clicks, moves, keys and
 * ribbon options, then checks the stored symbol, the engine state and the recorded screen output.
 * The usual path is to press a ribbon function, click to enter a state, move to change the object,
 * and click again or press Esc to get back to Idle. Objects under the mouse are changed in the
 * kernel itself, so the tests read records afresh after a step. Ribbon options, units and prompt
 * answers are shared fixture state and stay in force for later clicks of the same test, so their
 * order matters.
 */
#include "editor/engine/op_state.h"
#include "engine_fixture.h"
#include "kernel/database.h"

namespace editor::engine {
namespace {

using Operations = testing::EngineTest;

// Items are numbered from 1. The record is a snapshot, so read it again after each move. A failed
// read is reported but does not stop the test; the caller then gets the record as
// default-constructed.
kernel::ItemRec Read(kernel::SymbolId id, std::int32_t n) {
    kernel::ItemRec rec;
    EXPECT_NE(kernel::I_ReadItem(kernel::S_SymbolItem(id, n), rec), 0);
    return rec;
}

TEST_F(Operations, ANewLineIsPlacedThenShapedThenShown) {
    ribbon_.PressFunction(kAddFunction);
    ribbon_.SetOption(0, true);
    Click(10000, 20000);
    ASSERT_EQ(engine_->State(), OpState::PlaceNew);
    EXPECT_EQ(ribbon_.SelectedFunction(), kMoveFunction) << "the new object follows the mouse under move";
    EXPECT_FALSE(screen_.PanelEnabled);
    EXPECT_FALSE(screen_.MenusEnabled);
    Move(30000, 20000);
    EXPECT_EQ(Read(Id(), 1).X, 30000);
    EXPECT_EQ(screen_.Shown.Items, std::vector<std::int32_t>{1}) << "the drag shows the item itself";
    EXPECT_EQ(screen_.MsgLine.rfind("LINE: l=", 0), 0u);

    Click(30000, 20000);
    ASSERT_EQ(engine_->State(), OpState::ShapeNew);
    EXPECT_EQ(ribbon_.SelectedFunction(), kChangeFunction);
    Move(10000, 0);
    // A line is stored as a start and an offset, so its far end is X + P1, Y + P2. From a start of
    // 30000, 20000, an end at 10000, 0 is an offset of -20000 in both axes.
    const kernel::ItemRec shaped = Read(Id(), 1);
    EXPECT_EQ(shaped.X + shaped.P1, 10000);
    EXPECT_EQ(shaped.Y + shaped.P2, 0);

    // Counted just before the last click, so that refreshes made by the earlier moves cannot
    // satisfy the check below.
    const int refreshes = screen_.Refreshes;
    Click(10000, 0);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_EQ(ribbon_.SelectedFunction(), kAddFunction);
    EXPECT_TRUE(screen_.PanelEnabled && screen_.MenusEnabled);
    EXPECT_GT(screen_.Refreshes, refreshes) << "the result is shown at once";
    EXPECT_TRUE(screen_.MsgLine.empty());
    ExpectClean();
}

TEST_F(Operations, AnOperationThatEndsUntrackedLeavesTheNextPointSnapped) {
    view_.SnapStep = 1000;
    ribbon_.PressFunction(kAddFunction);
    ribbon_.SetOption(0, true);
    Click(10000, 20000);
    ASSERT_EQ(engine_->State(), OpState::PlaceNew);
    engine_->Abort();  // ended before any mouse step took the operation's first point
    engine_->SetRefPoint({1234, 5678}, 5, 0);
    // Snapping goes to the nearest multiple of 1000: 1234 becomes 1000, and 5678 becomes 6000
    // where cutting off would give 5000.
    EXPECT_EQ(engine_->Vars().Refs[0].At, (Point{1000, 6000})) << "a point on the grid, not as given";
}

TEST_F(Operations, EscRestoresTheObjectInEveryDragState) {
    // A ShapeOption of -1 leaves the options alone. ItemsAfter is 1 in each row because the
    // original line must survive while a copy or a newly added object must vanish.
    struct Row {
        ToolFunction Function;
        int ShapeOption;
        OpState Expected;
        int ItemsAfter;
    };
    for (const Row r :
         {Row{kMoveFunction, -1, OpState::DragPicked, 1}, Row{kChangeFunction, -1, OpState::ShapePicked, 1},
          Row{kCopyFunction, -1, OpState::DragCopy, 1}, Row{kAddFunction, 0, OpState::PlaceNew, 1},
          Row{kMoveFunction, -1, OpState::MoveBox, 1}}) {
        SCOPED_TRACE(static_cast<int>(r.Expected));
        while (ItemCount() > 0) kernel::OA_Delete(kernel::S_SymbolItemArray(Id()), 1);
        AddItem(Line(100000, 100000, 50000, 0));
        const kernel::ItemRec before = Read(Id(), 1);
        ribbon_.PressFunction(r.Function);
        if (r.ShapeOption >= 0) ribbon_.SetOption(r.ShapeOption, true);
        // The place of the click decides the state. 101000, 100000 lies on the line, 1000 from its
        // start, and picks it; -500000 in both axes is far from it, so the move function opens a
        // box instead. In the add row it is just where the new object appears.
        const std::int32_t at = r.Expected == OpState::MoveBox ? -500000 : 101000;
        Click(at, at == 101000 ? 100000 : at);
        ASSERT_EQ(engine_->State(), r.Expected);
        // Two moves are made, so Esc has to go back to the state before the click and not merely
        // undo the latest step.
        Move(300000, 300000);
        Move(310000, 290000);
        Esc();
        EXPECT_EQ(engine_->State(), OpState::Idle) << "Esc ends the operation at once";
        ASSERT_EQ(ItemCount(), r.ItemsAfter);
        const kernel::ItemRec after = Read(Id(), 1);
        EXPECT_EQ(after.X, before.X);
        EXPECT_EQ(after.Y, before.Y);
        EXPECT_EQ(after.P1, before.P1);
        EXPECT_EQ(after.P2, before.P2);
        EXPECT_FALSE(ribbon_.Option(kCancelButton));
        ExpectClean();
    }
}

TEST_F(Operations, AGripOfALineFollowsTheMouseAndTheOtherEndStays) {
    AddItem(Line(0, 100000, 100000, 0));
    ribbon_.PressFunction(kChangeFunction);
    // The click is 1000 from the end at x = 0, so that end is the one gripped and the end at x =
    // 100000 stays fixed.
    Click(1000, 100000);
    ASSERT_EQ(engine_->State(), OpState::ShapePicked);
    Move(20000, 150000);
    // The fixed end becomes the stored start, so the x offset is now 20000 - 100000 = -80000. Code
    // that compares X before and after a grip drag must allow for this swap.
    const kernel::ItemRec moved = Read(Id(), 1);
    EXPECT_EQ(moved.X, 100000) << "the far end became the line's start";
    EXPECT_EQ(moved.X + moved.P1, 20000);
    EXPECT_EQ(moved.Y + moved.P2, 150000);
    Click(20000, 150000);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    ExpectClean();
}

TEST_F(Operations, TurningADraggedLineByNinetyDegreesNeedsNoMouseMove) {
    AddItem(Line(0, 0, 100000, 0));
    ribbon_.PressFunction(kMoveFunction);
    Click(1000, 0);
    ASSERT_EQ(engine_->State(), OpState::DragPicked);
    // The line is read straight after the option is set, with no move between: the offset 100000,
    // 0 has to be 0, 100000 already.
    Option(0, true);
    const kernel::ItemRec turned = Read(Id(), 1);
    EXPECT_EQ(turned.P1, 0);
    EXPECT_EQ(turned.P2, 100000);
    EXPECT_FALSE(ribbon_.Option(0)) << "the turn is used once";
    EXPECT_NE(screen_.MsgLine.find("@=90.0"), std::string::npos) << screen_.MsgLine;
}

TEST_F(Operations, ABlockCopyIsMirroredAndReturnsToCopy) {
    AddItem(Line(100000, 100000, 50000, 0));
    ribbon_.PressFunction(kCopyFunction);
    Click(50000, 50000);
    ASSERT_EQ(engine_->State(), OpState::CopyBox);
    Move(300000, 300000);
    Click(300000, 300000);
    ASSERT_EQ(engine_->State(), OpState::DragBlockCopy);
    EXPECT_EQ(ribbon_.SelectedFunction(), kMoveFunction);
    // The anchor is the centre of the box: (50000 + 300000) / 2 = 175000 in each axis.
    EXPECT_EQ(engine_->Vars().Anchor, (Point{175000, 175000}));
    Option(7, true);
    // Dropping the block on its own anchor shifts it by nothing, so the copy's position shows the
    // effect of the mirroring alone.
    Move(175000, 175000);
    Click(175000, 175000);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_EQ(ribbon_.SelectedFunction(), kCopyFunction);
    ASSERT_EQ(ItemCount(), 2);
    // Mirroring x about 175000 takes the start from 100000 to 2 * 175000 - 100000 = 250000 and
    // turns the offset 50000 into -50000.
    const kernel::ItemRec copy = Read(Id(), 2);
    EXPECT_EQ(copy.X, 250000) << "mirrored in x about the box centre";
    EXPECT_EQ(copy.P1, -50000);
    ExpectClean();
}

TEST_F(Operations, ABlockDeleteLeavesProtectedItemsShown) {
    AddItem(Line(100000, 100000, 50000, 0));
    kernel::ItemRec locked = Line(100000, 120000, 50000, 0);
    // Bit 0x4 is the only difference in Stat from a plain item, and it keeps this line from being
    // deleted with the box.
    locked.Stat = 1 | 0x4;
    AddItem(locked);
    ribbon_.PressFunction(kDeleteFunction);
    Click(50000, 50000);
    ASSERT_EQ(engine_->State(), OpState::ChangeBox);
    Move(300000, 300000);
    Click(300000, 300000);
    ASSERT_EQ(ItemCount(), 1);
    // The survivor moves up to number 1 once the first line is gone, so it is recognised by its Y.
    EXPECT_EQ(Read(Id(), 1).Y, 120000);
    ExpectClean();
}

TEST_F(Operations, StepAndRepeatSkipsCopiesBeyondTheWorldAndRefusesHugeCounts) {
    AddItem(Line(500000, 0, 1000, 0));
    settings_.UnitIndex = kUnitMm;
    ribbon_.PressFunction(kCopyFunction);
    ribbon_.SetOption(0, true);
    // The answer holds the count, then the x and y steps in the current unit. One millimetre is
    // 100000 units, so the second copy stands at 500000 + 2 * 1000 * 100000 = 200500000.
    prompts_.Inputs = {"3,1000,0"};
    Click(500000, 0);
    ASSERT_EQ(ItemCount(), 3) << "the third copy, at 3000 mm, lies beyond the world";
    EXPECT_EQ(Read(Id(), 3).X, 200500000);

    prompts_.Inputs = {"40000,1,0"};
    Click(500000, 0);
    // One beep in total also shows that the copy skipped above was dropped silently.
    EXPECT_EQ(prompts_.Beeps, 1) << "a count above 32,767 beeps";
    EXPECT_EQ(ItemCount(), 3);
}

TEST_F(Operations, ShortcutsFunctionKeysAndTheKeyboardClick) {
    EXPECT_TRUE(input_->KeyPress('*'));
    EXPECT_TRUE(input_->KeyPress('f'));
    EXPECT_TRUE(input_->KeyPress('D'));
    EXPECT_EQ(ribbon_.SelectedFunction(), kMoveFunction) << "FD is the fourth function's shortcut";
    EXPECT_FALSE(input_->KeyPress('x')) << "without a star a letter is no shortcut";

    table_[2].Functions[kMoveFunction].Options[4].Enabled = 0;
    // Function keys map to options counted from 0, so kKeyF1 + 4 addresses option 4.
    input_->KeyDown(kKeyF1 + 4, {});
    EXPECT_FALSE(ribbon_.Option(4)) << "a disabled option does not toggle";
    input_->KeyDown(kKeyF1 + 5, {});
    EXPECT_TRUE(ribbon_.Option(5));

    for (int i = 0; i < 5; ++i) input_->KeyDown(kKeyLeft, {});
    EXPECT_EQ(input_->Pointer().X, 0.0) << "the pointer stays in the view";

    AddItem(Line(0, 0, 100000, 0));
    // A keyboard click carries no position of its own; it acts where the pointer is, so the
    // pointer is first put on the line.
    input_->MouseMove(10, 0, false);
    session_.EditOpen = false;
    input_->KeyUp(kKeyEnter, {true});
    EXPECT_EQ(engine_->State(), OpState::Idle) << "no edit, no keyboard click";
    session_.EditOpen = true;
    input_->KeyUp(kKeyEnter, {true});
    EXPECT_EQ(engine_->State(), OpState::DragPicked);
    input_->KeyPress('*');
    EXPECT_FALSE(input_->ShortcutTyping()) << "no shortcut while an operation runs";
}

TEST_F(Operations, ATypedReferencePointTakesTheNextClickAndMovesNothing) {
    AddItem(Line(0, 0, 100000, 0));
    ribbon_.PressFunction(kMoveFunction);
    // This key claims the next click for a reference point. Without it the click at 1000, 0 would
    // pick the line and start a drag.
    input_->KeyDown('3', {true});
    Click(1000, 0);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_TRUE(engine_->Vars().Refs[0].Shown);
    EXPECT_EQ(engine_->Vars().Refs[0].At, (Point{1000, 0}));
    EXPECT_EQ(engine_->Vars().NextRefPoint, 1);
    EXPECT_EQ(Read(Id(), 1).X, 0);
    // Its marker is drawn there.
    EXPECT_NE(view_.Markers[0].Present, 0);
    EXPECT_EQ(view_.Markers[0].X, 1000);
    EXPECT_EQ(view_.Markers[0].Y, 0);

    settings_.UnitIndex = kUnitMm;
    input_->KeyDown('0', {true});
    // At 100000 units per millimetre this is x = 300000000, outside the world, so the second
    // reference point stays unset.
    prompts_.Inputs = {"3000,0"};
    Click(0, 0);
    EXPECT_EQ(prompts_.Beeps, 1) << "a typed point beyond the world beeps";
    EXPECT_FALSE(engine_->Vars().Refs[1].Shown);
}

TEST_F(Operations, RenumberingTakesEachEntryOnceAndEndsByItself) {
    kernel::S_InsertEntry(Id(), -1, 100000, 0);
    kernel::S_InsertEntry(Id(), -1, 200000, 0);
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(Id()), kernel::kMarkShown, kernel::kMarkShown);
    ribbon_.PressFunction(kRenumberFunction);
    Click(50000, 50000);
    ASSERT_EQ(engine_->State(), OpState::Renumber) << prompts_.Beeps << screen_.MsgLine;
    Move(0, 0);
    EXPECT_EQ(screen_.MsgLine, "Select ENTRY: as # 1");
    Click(200000, 0);
    // The repeated click must not use up a number: the next entry picked, at x = 0, still becomes
    // entry 2.
    Click(200000, 0);
    EXPECT_EQ(prompts_.Beeps, 1) << "an entry already taken beeps";
    Click(0, 0);
    EXPECT_EQ(engine_->State(), OpState::Renumber);
    Click(100000, 0);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    // The order of the picks gives the new numbers: 200000, 0 and 100000 become entries 1, 2 and
    // 3.
    EXPECT_EQ(Entry(Id(), 1).X, 200000);
    EXPECT_EQ(Entry(Id(), 2).X, 0);
    EXPECT_EQ(Entry(Id(), 3).X, 100000);
    EXPECT_FALSE(session_.RenumberActive);
    EXPECT_EQ(windows_.NumberLabels, std::vector<bool>{false}) << "the new entry numbers are shown";
    ExpectClean();

    const kernel::Map symbols = kernel::DB_SymbMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(symbols);
    int count = 0;
    while (kernel::OM_SearchMask(symbols, cursor, 0, 0) != 0) ++count;
    EXPECT_EQ(count, 1) << "no work copy is left";

    Click(50000, 50000);
    // This picks the entry at x = 100000 as the new number 1, so a partial result that outlived
    // Esc would show up in entry 1.
    Click(100000, 0);
    Esc();
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_EQ(Entry(Id(), 1).X, 200000) << "a cancelled renumbering changes nothing";
}

}  // namespace
}  // namespace editor::engine
