// The part tables: reading a part of the design, fitting them to a package, the group check, the
// edits of supply pins and groups, and what a failed build of the part says.
#include <gtest/gtest.h>

#include "common/part_build.h"
#include "common/part_table_edits.h"
#include "common/part_tables.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace {

using common::EditResult;
using common::PartTables;

// Index 0 of both tables is reserved, so five elements make pins 1 to 4, and the groups added here
// are 1 (A) and 2 (B). Each pin shows a different state: 1 is a signal pin, 2 is signal and supply
// at once, 3 is supply only, and 4 is free.
PartTables FourPins() {
    PartTables t;
    t.PartGroups.push_back({"A", "NAND", 0});
    t.PartGroups.push_back({"B", "NAND", 0});
    t.PartPins.resize(5);
    t.PartPins[1] = {common::kSignalPin, 1, "X", ""};
    t.PartPins[2] = {common::kSignalPin | common::kSupplyPin, 2, "X", "VCC"};
    t.PartPins[3] = {common::kSupplyPin, 0, "", "GND"};
    return t;
}

// Pin 14 appears among the supply pins and in the group, and both uses must end up in one table
// entry. The numbers 0 and 2000000000 are accepted by the kernel but left out on reading, so the
// table ends at 14 and is not sized by the huge number.
TEST(PartTables, ReadsAPartSkippingPinNumbersOutOfRange) {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("TEST", "TOP", "P1");
    const kernel::DeviceId id = kernel::D_CreateDevice(0, "7400", "U", "DIP14 Quad\x80nand");
    ASSERT_GT(id, 0);
    ASSERT_TRUE(kernel::D_AddPin(kernel::D_SupplyPinArray(id), 14, "VCC"));
    ASSERT_TRUE(kernel::D_AddPin(kernel::D_SupplyPinArray(id), 0, "LOST"));
    const std::int32_t g = kernel::D_AddGroup(id, "A", "NAND2");
    ASSERT_TRUE(kernel::D_AddPin(kernel::D_GroupPinArray(id, g), 14, "Y"));
    ASSERT_TRUE(kernel::D_AddPin(kernel::D_GroupPinArray(id, g), 2000000000, "HUGE"));

    PartTables t;
    ASSERT_TRUE(common::ReadPartTables(id, "7400", t));
    // The package is the first word of "DIP14 Quad\x80nand"; the rest is information text.
    EXPECT_EQ(t.PartPackageName, "DIP14");
    EXPECT_EQ(t.PartPrefix, "U");
    EXPECT_EQ(t.PinCount(), 14);
    EXPECT_EQ(t.PartPins[14].Kind, common::kSignalPin | common::kSupplyPin);
    EXPECT_EQ(t.PartPins[14].EntryName, "Y");
    EXPECT_EQ(t.PartGroups[0].Name, "Gnd/Vcc");
    // The tables were full from the read above, so a pin count of 0 shows that a failed read
    // empties them and leaves nothing of the previous part.
    EXPECT_FALSE(common::ReadPartTables(id + 100, "NONE", t));
    EXPECT_EQ(t.PinCount(), 0);
}

// The calls build on each other: 4 pins are cut to 2, then extended to 6, and a second fit to 6
// finds nothing to change. Pin 2 lies inside the smaller table and keeps VCC throughout.
TEST(PartTables, FitsThePinTableToThePackage) {
    PartTables t = FourPins();
    EXPECT_EQ(common::FitPinsToPackage(t, 2), common::PadCountWarning::LessPins);
    EXPECT_EQ(t.PinCount(), 2);
    EXPECT_EQ(common::FitPinsToPackage(t, 6), common::PadCountWarning::MorePins);
    EXPECT_EQ(t.PartPins[2].SupplyName, "VCC");
    EXPECT_EQ(common::FitPinsToPackage(t, 6), common::PadCountWarning::None);
    PartTables empty;
    // A table without pins takes the package's count silently, as there was no earlier count to
    // differ from.
    EXPECT_EQ(common::FitPinsToPackage(empty, 8), common::PadCountWarning::None);
    EXPECT_EQ(empty.PinCount(), 8);
}

// Each entry of the symbol must be found among the pins of that group. An empty list therefore
// matches, while a different case, an entry without a value, or one unassigned name such as "Y"
// fails the whole check.
TEST(PartTables, GroupCheckNeedsAPinForEveryEntryWithCase) {
    const PartTables t = FourPins();
    EXPECT_TRUE(common::GroupMatchesSymbol(t, 1, {"X"}));
    EXPECT_TRUE(common::GroupMatchesSymbol(t, 1, {}));
    EXPECT_FALSE(common::GroupMatchesSymbol(t, 1, {"x"}));
    EXPECT_FALSE(common::GroupMatchesSymbol(t, 1, {"X", std::nullopt}));
    EXPECT_FALSE(common::GroupMatchesSymbol(t, 1, {"X", "Y"}));
    // The viewer counts any pin that carries something; the editor only signal pins.
    PartTables supplyOnly = t;
    // A supply pin that nevertheless carries a group and an entry name, to separate the two kinds
    // of lookup.
    supplyOnly.PartPins[3] = {common::kSupplyPin, 1, "Z", "GND"};
    // 0 means not found, which is unambiguous because pin numbers start at 1.
    EXPECT_EQ(common::FindPartPin(supplyOnly, 1, "Z"), 0);
    EXPECT_EQ(common::FindPartPin(supplyOnly, 1, "Z", common::PinLookup::AnyPin), 3);
}

TEST(PartTableEdits, SupplyPins) {
    PartTables t = FourPins();
    EXPECT_EQ(common::AddSupplyPin(t, 1, "VDD"), EditResult::Done);  // a signal pin becomes both
    // 3 is both kinds together, the signal bit plus the supply bit.
    EXPECT_EQ(t.PartPins[1].Kind, 3);
    EXPECT_EQ(common::AddSupplyPin(t, 1, "VDD"), EditResult::AlreadyAssigned);
    // The table ends at pin 4, so 5 is out of range. The next line is refused for its name, which
    // has nine characters.
    EXPECT_EQ(common::AddSupplyPin(t, 5, "VDD"), EditResult::Refused);
    EXPECT_EQ(common::AddSupplyPin(t, 4, "NINECHARS"), EditResult::Refused);
    // Adding accepts an empty supply name, but changing to an empty one is refused.
    EXPECT_EQ(common::AddSupplyPin(t, 4, ""), EditResult::Done);
    EXPECT_EQ(common::ChangeSupplyPin(t, 4, ""), EditResult::Refused);
    EXPECT_EQ(common::ChangeSupplyPin(t, 4, "AGND"), EditResult::Done);
    // Pin 2 had both kinds, so it loses only the supply half and stays in group 2. Pin 3 below was
    // supply only and becomes free.
    EXPECT_EQ(common::DeleteSupplyPin(t, 2), EditResult::Done);
    EXPECT_EQ(t.PartPins[2].Kind, common::kSignalPin);
    EXPECT_EQ(t.PartPins[2].Group, 2);
    EXPECT_EQ(common::DeleteSupplyPin(t, 3), EditResult::Done);
    EXPECT_EQ(t.PartPins[3].Kind, 0);
}

// Pins refer to groups by number, so inserting or deleting a group must move the numbers in the
// pins too. Inserting N at 1 turns A into 2 and B into 3, and pins 1 and 2 follow; pin 3 belongs
// to no group and keeps 0.
TEST(PartTableEdits, GroupsRenumberTheirPins) {
    PartTables t = FourPins();
    EXPECT_EQ(common::InsertGroup(t, 1, "N", "INV"), EditResult::Done);
    EXPECT_EQ(t.PartGroups[1].Name, "N");
    EXPECT_EQ(t.PartPins[1].Group, 2);
    EXPECT_EQ(t.PartPins[2].Group, 3);
    EXPECT_EQ(t.PartPins[3].Group, 0);
    EXPECT_EQ(common::DeleteGroup(t, 3), EditResult::Done);  // pin 2 stays a supply pin
    EXPECT_EQ(t.PartPins[2].Kind, common::kSupplyPin);
    EXPECT_EQ(t.PartPins[2].EntryName, "");
    // Removing N moves A back from 2 to 1, and pin 1 with it. With B already gone, A is the only
    // group left.
    EXPECT_EQ(common::DeleteGroup(t, 1), EditResult::Done);
    EXPECT_EQ(t.PartPins[1].Group, 1);
    EXPECT_EQ(t.GroupCount(), 1);
    // AddGroup returns the new group's number, with 0 for a refusal: here the name is too long,
    // then the symbol is missing. The valid call gets 2, the next number after A.
    EXPECT_EQ(common::AddGroup(t, "NINECHARS", "S"), 0);
    EXPECT_EQ(common::AddGroup(t, "C", ""), 0);
    EXPECT_EQ(common::AddGroup(t, "C", "INV"), 2);
    // Only groups 1 and 2 exist now, so 3 is out of range. Group 0 is the reserved entry and can
    // be neither changed nor deleted.
    EXPECT_EQ(common::ChangeGroup(t, 3, "D", "INV"), EditResult::Refused);
    EXPECT_EQ(common::ChangeGroup(t, 0, "D", "INV"), EditResult::Refused);
    EXPECT_EQ(common::DeleteGroup(t, 0), EditResult::Refused);
}

// The message depends on the step that failed and, for the group steps, on the group. The suffix
// "(Temp)" appears when creating the part or a group fails, but not for pins. The group step names
// group 2 as "B", while the signal pin step prints 2 after a blank.
TEST(PartBuild, AFailedBuildNamesThePartAndWhereItFailed) {
    const PartTables t = FourPins();
    struct Case {
        common::BuildStep Step;
        std::int32_t Group;
        std::int32_t Code;
        const char* Text;
    };
    const Case cases[] = {{common::BuildStep::CreatePart, 0, 62, "U1(Temp)"},
                          {common::BuildStep::SupplyPin, 0, 65, "U1"},
                          {common::BuildStep::Group, 2, 63, "U1(Temp)/B"},
                          {common::BuildStep::SignalPin, 2, 66, "U1/ 2"}};
    for (const Case& c : cases) {
        const common::BuildMessage message =
            common::BuildFailureMessage({c.Step, c.Group}, t, "U1", "(Temp)");
        EXPECT_EQ(message.Code, c.Code) << c.Text;
        EXPECT_EQ(message.Text, c.Text);
    }
}

}  // namespace
