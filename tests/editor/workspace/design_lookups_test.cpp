/*
 * Checks lookups that read the design open in the kernel: attaching to it, splitting a part's text
 * into fields and finding where a part is used. The search for a use must leave the current
 * hierarchy as it was.
 */
#include "editor/workspace/design_lookups.h"

#include "editor/workspace/kernel_fixture.h"

namespace editor {
namespace {

using DesignLookups = testing::KernelTest;

TEST_F(DesignLookups, AttachesToTheOpenDesignOnly) {
    const auto attached = AttachDatabase();
    ASSERT_TRUE(attached);
    EXPECT_EQ(attached->DbName, "TEST");
    EXPECT_EQ(attached->WorkHierarchy, 1);
    EXPECT_EQ(attached->WorkHierarchyName, "MAIN");
    EXPECT_FALSE(GetKernelBusy());
    kernel::DB_DiscardDataBase();
    EXPECT_FALSE(AttachDatabase());
}

TEST_F(DesignLookups, PartFieldsFollowTheFirstBlank) {
    // The literal is broken after \x80 because the hex escape would otherwise take the digits 0805
    // as its own. The leading blanks do not count as the first blank, so the fields start after
    // RES.
    ASSERT_NE(kernel::D_CreateDevice(5, "R1", "R",
                                     "  RES 10k\x80"
                                     "0805\x80"),
              0);
    const CommaList fields = SplitPartFields(5);
    ASSERT_EQ(fields.Count(), 3U);
    EXPECT_EQ(fields.CommaTokens[1], "10k");
    EXPECT_EQ(fields.CommaTokens[2], "0805");
    EXPECT_EQ(fields.CommaTokens[3], "");
    EXPECT_DOUBLE_EQ(fields.CommaValues[2], 805);
    ASSERT_NE(kernel::D_CreateDevice(6, "R2", "R", "RESISTOR"), 0);
    EXPECT_EQ(SplitPartFields(6).Count(), 0U);
    EXPECT_EQ(SplitPartFields(99).Count(), 0U);
}

TEST_F(DesignLookups, AnUnusedPartIsFoundNowhereAndTheWorkHierarchyStays) {
    ASSERT_NE(kernel::D_CreateDevice(5, "R1", "R", ""), 0);
    EXPECT_FALSE(FindPartUse(5, 1));
    EXPECT_EQ(kernel::DB_CurHier(), 1);
}

}  // namespace
}  // namespace editor
