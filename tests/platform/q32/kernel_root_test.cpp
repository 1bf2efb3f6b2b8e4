/*
 * Checks the members of a KernelRoot on a design made afresh for each test: current pages and
 * hierarchies, device pins, text items and angles. Calls that make or select something give 0 when
 * refused, and several tests rely on ids handed back by earlier calls. Some results are read back
 * through the kernel's own functions, to show that both sides see the same data.
 */
#include "platform/q32/kernel_root.h"

#include <gtest/gtest.h>

#include "kernel/kernel.h"

namespace Q32_kvxKernel {
namespace {

class KernelRootTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(root.Database.CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0); }
    kernel::KernelState state;
    KernelRoot root;
};

TEST_F(KernelRootTest, MakingCurrentGivesTheIdAndZeroWhenRefused) {
    KernelDatabase& db = root.Database;
    EXPECT_EQ(root.Maps.FindName(db.HierarchyMap(), "MAINHIER"), 1);
    EXPECT_EQ(root.Maps.FindName(db.PageMap(), "MAINPAGE"), 1);
    EXPECT_EQ(root.Maps.FindName(db.PageMap(), "OTHER"), 0);
    EXPECT_EQ(db.SetCurHier(1), 1);
    // No hierarchy has the id 7, so this is refused. The refused SetCurPage(0) below likewise
    // leaves page 1 current.
    EXPECT_EQ(db.SetCurHier(7), 0);
    EXPECT_EQ(db.SetCurPage(1), 1);
    EXPECT_EQ(db.SetCurPage(0), 0);
    EXPECT_EQ(db.CurPage(), 1);
    EXPECT_EQ(root.Objects.GetName(db.DataBase()), "Untitled");
    // After the discard, the database, current page and page map ids all read 0.
    db.DiscardDataBase();
    EXPECT_EQ(db.DataBase(), 0);
    EXPECT_EQ(db.CurPage(), 0);
    EXPECT_EQ(db.PageMap(), 0);
}

TEST_F(KernelRootTest, PinsAreAddedBlankThenChangedInOrder) {
    KernelParts& parts = root.Parts;
    ASSERT_EQ(parts.CreateDevice(-1, "7400", "U", "DIP14"), -1);
    const std::int32_t vcc = parts.AddSupplyPin(-1);
    const std::int32_t gnd = parts.AddSupplyPin(-1);
    ASSERT_NE(vcc, 0);
    // The pins are filled in the reverse of the order they were added. The array keeps the order
    // of adding, so entry 1 is still VCC with number 14 and entry 2 is GND with number 7.
    EXPECT_NE(parts.ChangePin(gnd, 7, "GND"), 0);
    EXPECT_NE(parts.ChangePin(vcc, 14, "VCC"), 0);
    EXPECT_EQ(parts.ChangePin(0, 1, "X"), 0);
    EXPECT_EQ(parts.AddGroup(-1, "A", "NAND"), 1);
    // Groups count from 1, so a pin for group 0 is refused, while the next line adds one to group
    // 1.
    EXPECT_EQ(parts.AddPin(-1, 0), 0);
    EXPECT_NE(parts.ChangePin(parts.AddPin(-1, 1), 1, "I1"), 0);

    kernel::DevicePinRec pin;
    ASSERT_NE(kernel::D_ReadPin(kernel::D_SupplyPinArray(-1), 1, pin), 0);
    EXPECT_EQ(pin.Number, 14);
    EXPECT_EQ(kernel::E_Text(pin.Entry), "VCC");
    ASSERT_NE(kernel::D_ReadPin(kernel::D_SupplyPinArray(-1), 2, pin), 0);
    EXPECT_EQ(pin.Number, 7);
    KernelDeviceData data;
    ASSERT_NE(parts.ReadDevice(-1, data), 0);
    EXPECT_EQ(data.Name, "7400");
    EXPECT_EQ(data.PartText, "DIP14");
    EXPECT_EQ(data.SupplyPinCount, 2);
    EXPECT_EQ(data.GroupCount, 1);
}

TEST_F(KernelRootTest, TextsKeepTheirFlagsAndEmptyTextsAreMade) {
    // 0x81 is above 127, so Stat must come back as 129 and not as a negative byte.
    const std::int32_t text = root.Items.MakeText(1, 2, 90000, 30, 40, "", 0x81, 0x22, 3, 5);
    ASSERT_NE(text, 0);
    kernel::ItemRec rec;
    ASSERT_EQ(kernel::I_ReadItem(kernel::Object{text}, rec), kernel::kItemText);
    EXPECT_EQ(rec.Flags, 3);
    EXPECT_EQ(rec.Stat, 0x81);
    EXPECT_EQ(rec.Layer, 0x22);
    KernelGraphicItemData none;
    none.ItemType = 7;
    EXPECT_EQ(root.Items.MakeItem(none), 0);
}

TEST_F(KernelRootTest, FractionalAnglesRoundWithinATurn) {
    const KernelAngles& angles = root.Angles;
    EXPECT_EQ(angles.AngleAdj(320000.0), 320000);
    EXPECT_EQ(angles.AngleAdj(-90000.0), 270000);
    // A turn is 360000 units. The value rounds to 720000, two whole turns, which leaves 0;
    // rounding up would have left 1.
    EXPECT_EQ(angles.AngleAdj(720000.5), 0);  // the half rounds to even
    EXPECT_EQ(angles.AngleAdj(1e30).has_value(), true);
    // Infinity has no place within a turn, so no value comes back, whereas 1e30 is huge but finite
    // and still gives one.
    EXPECT_FALSE(angles.AngleAdj(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(angles.AngleAdj(-1), 359999);
}

}  // namespace
}  // namespace Q32_kvxKernel
