/*
 * Checks what lies under a point and which layers a symbol uses. Both tests build a symbol in the
 * kernel with circles made by Circle, then query it.
 */
#include "editor/workspace/picking.h"

#include "editor/workspace/edit_session.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/layers.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"

namespace editor {
namespace {

using Picking = testing::KernelTest;

kernel::ItemRec Circle(std::int32_t stat, std::uint8_t layer) {
    kernel::ItemRec rec;
    rec.Type = kernel::kItemCircle;
    rec.Stat = stat;
    rec.Layer = layer;
    rec.Flags = 16;
    rec.P1 = 50000;
    return rec;
}

TEST_F(Picking, AnEntryWinsOverAnItemAndUnpickableItemsAreMissed) {
    const kernel::SymbolId id = MakeSymbol("S", 1, {{0, 0}});
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, Circle(1, 0), ""));
    // The entry and the circle both lie under the origin, and the entry wins. At 20000 the entry
    // is well outside the tolerance of 1000, so the circle is found.
    const auto onEntry = PickObjectAt(id, 0, 0, 1000, kDomainSchematic, 0);
    ASSERT_TRUE(onEntry);
    EXPECT_EQ(onEntry->Kind, kPickedEntry);
    const auto onItem = PickObjectAt(id, 20000, 0, 1000, kDomainSchematic, 0);
    ASSERT_TRUE(onItem);
    EXPECT_EQ(onItem->Kind, 0);
    EXPECT_EQ(onItem->Index, 1);

    // Status bit 0x20 takes the item out of picking while it stays in the symbol.
    kernel::O_Mask(kernel::S_SymbolItem(id, 1), 0x20, 0x20);
    EXPECT_FALSE(PickObjectAt(id, 20000, 0, 1000, kDomainSchematic, 0));
    EXPECT_FALSE(PickObjectAt(0, 0, 0, 1000, kDomainSchematic, 0));
}

TEST_F(Picking, UsedLayersCoverItemsAndPadstacks) {
    const kernel::SymbolId id = MakeSymbol("P", 3, {});
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, Circle(1, 0x60 | 2), ""));
    const auto made = MakeSymbolPadstack(id, 1, 1, 100);
    ASSERT_TRUE(made);
    ASSERT_TRUE(AddPadstackItem(made->Padstack, Circle(1, 0x60 | 0)));
    ASSERT_TRUE(AddPadstackItem(made->Padstack, Circle(1, 0x60 | 31)));
    kernel::EntryRec pad;
    pad.Mask = 1;
    pad.PaShiftX = 1;
    ASSERT_TRUE(AddPad(id, pad, kAppend));
    ASSERT_TRUE(AddPad(id, pad, kAppend));
    const auto used = UsedLayers(id);
    ASSERT_TRUE(used);
    // The low bits of the layer byte give the index: 0x62 sets flag 2. Layers 0 and 31 come from
    // the padstack, and two pads sharing it still give 1.
    LayerFlags expected{};
    expected[0] = expected[2] = expected[31] = 1;
    EXPECT_EQ(*used, expected);
    // An unknown symbol gives no result, as opposed to a result with no layer set.
    EXPECT_FALSE(UsedLayers(4711));
}

}  // namespace
}  // namespace editor
