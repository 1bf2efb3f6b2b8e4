// Every kind of object inside a box goes with the block: copied, moved, turned, mirrored, scaled.
// The box lies on the outlines of some, as a box snapped to the grid does.
#include "editor/engine/op_state.h"
#include "engine_fixture.h"

namespace editor::engine {
namespace {

using BlockOperations = testing::EngineTest;

// These are option slots of the ribbon: the first three are pressed during the drag, kWithEntries
// before the box is drawn.
constexpr int kTurn90 = 0;
constexpr int kScale = 6;
constexpr int kMirrorX = 7;
constexpr int kWithEntries = 5;

// What P1 to P4 hold depends on the type: an offset from X, Y to the other end of a line, the
// radius of a circle, or radius, start angle and sweep of an arc, with angles in thousandths of a
// degree (90000 is a quarter turn).
kernel::ItemRec Shape(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t p1, std::int32_t p2,
                      std::int32_t p3 = 0, std::int32_t p4 = 0) {
    kernel::ItemRec rec;
    rec.Type = type;
    rec.X = x, rec.Y = y, rec.P1 = p1, rec.P2 = p2, rec.P3 = p3, rec.P4 = p4;
    rec.Width = 15240;
    return rec;
}

enum class Transform { None, Turn90, MirrorX, ScaleTwo };

struct BlockCase {
    const char* Name;
    bool Copy;
    Transform How;
};

TEST_F(BlockOperations, EveryItemTypeAndEntryInTheBoxGoesWithTheBlock) {
    // The box runs from (100000, 100000) to (200000, 200000), snapped onto the outlines of the
    // line, the triangle, the rectangle and the circle, as a box on the grid around them lands.
    const kernel::ItemRec shapes[] = {
        Shape(kernel::kItemLine, 110000, 200000, 80000, 0),
        Shape(kernel::kItemTriangle, 100000, 130000, 20000, 0, 10000, 10000),
        Shape(kernel::kItemRectangle, 100000, 100000, 30000, 20000),
        Shape(kernel::kItemCircle, 150000, 150000, 50000, 0),
        Shape(kernel::kItemArc, 170000, 170000, 10000, 0, 90000),
        Shape(kernel::kItemText, 120000, 180000, 2000, 3000),
    };
    const BlockCase cases[] = {
        {"copy", true, Transform::None},
        {"copy turned", true, Transform::Turn90},
        {"copy mirrored", true, Transform::MirrorX},
        {"copy scaled", true, Transform::ScaleTwo},
        {"move", false, Transform::None},
        {"move turned", false, Transform::Turn90},
        {"move mirrored", false, Transform::MirrorX},
        {"move scaled", false, Transform::ScaleTwo},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        while (ItemCount() > 0) kernel::OA_Delete(kernel::S_SymbolItemArray(Id()), 1);
        while (EntryCount() > 1) kernel::OA_Delete(kernel::S_SymbolEntryArray(Id()), EntryCount());
        // The symbol starts each case with no items and one entry, so the shapes get the numbers 1
        // to 6 in the order of the table, which the checks below rely on.
        for (const kernel::ItemRec& shape : shapes) AddItem(shape);
        kernel::EntryRec entry;
        // Entry 1 serves as the pattern for a second entry, placed inside the box at (160000,
        // 120000).
        ASSERT_NE(kernel::S_ReadEntry(Id(), 1, entry), 0);
        entry.X = 160000, entry.Y = 120000;
        const auto added = AddEntry(Id(), entry, "", "", kAppend);
        ASSERT_TRUE(added);
        // A new entry has to carry the shown mark before the operation, since ExpectClean demands
        // it of every entry afterwards.
        kernel::O_Mask(kernel::S_Entry(Id(), *added), kernel::kMarkShown, kernel::kMarkShown);
        const std::int32_t entries = EntryCount();

        ribbon_.PressFunction(c.Copy ? kCopyFunction : kMoveFunction);
        ribbon_.SetOption(kWithEntries, true);
        // The box is drawn from its lower right to its upper left corner, so the corners arrive in
        // mixed order and have to be sorted by the engine.
        Click(200000, 100000);
        Move(100000, 200000);
        Click(100000, 200000);
        ASSERT_EQ(engine_->State(), c.Copy ? OpState::DragBlockCopy : OpState::DragBlock);
        ribbon_.SetOption(kWithEntries, true);
        if (c.How == Transform::Turn90) Option(kTurn90, true);
        if (c.How == Transform::MirrorX) Option(kMirrorX, true);
        if (c.How == Transform::ScaleTwo) {
            // The scale option asks for its factor through InputBox, so the answer must be queued
            // before the option is pressed.
            prompts_.Inputs = {"2"};
            Option(kScale, true);
        }
        // The block goes 500,000 to the right, so every object that went with it is found there.
        Move(650000, 150000);
        Click(650000, 150000);
        ASSERT_EQ(engine_->State(), OpState::Idle);

        const std::int32_t items = static_cast<std::int32_t>(std::size(shapes));
        ASSERT_EQ(ItemCount(), c.Copy ? 2 * items : items);
        ASSERT_EQ(EntryCount(), c.Copy ? entries + 1 : entries);
        // Copies are appended behind the originals: with 6 shapes the copy of item 1 is item 7. A
        // move keeps the numbers.
        const std::int32_t first = c.Copy ? items + 1 : 1;
        for (std::int32_t n = 0; n < items; ++n) {
            kernel::ItemRec moved;
            ASSERT_NE(kernel::I_ReadItem(kernel::S_SymbolItem(Id(), first + n), moved), 0);
            SCOPED_TRACE(moved.Type);
            EXPECT_EQ(moved.Type, shapes[n].Type);
            // The exact place differs with each transform, but no shape starts right of 170000, so
            // an X above 500000 proves that it travelled.
            EXPECT_GT(moved.X, 500000) << "the item did not go with the block";
            if (c.Copy) {
                kernel::ItemRec original;
                ASSERT_NE(kernel::I_ReadItem(kernel::S_SymbolItem(Id(), n + 1), original), 0);
                EXPECT_EQ(original.X, shapes[n].X) << "the original stays";
            }
        }
        kernel::EntryRec placed;
        // Only the entry inside the box is copied, so it becomes the new last one; a move leaves
        // it last where it was.
        ASSERT_NE(kernel::S_ReadEntry(Id(), c.Copy ? entries + 1 : entries, placed), 0);
        EXPECT_GT(placed.X, 500000) << "the entry did not go with the block";
        ExpectClean();
    }
}

}  // namespace
}  // namespace editor::engine
