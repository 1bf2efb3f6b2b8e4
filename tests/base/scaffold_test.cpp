/*
 * Fails when a change alters the size of either kernel record.
 */
#include <gtest/gtest.h>

#include "kernel/records.h"

TEST(KernelRecords, HaveTheirByteLayout) {
    EXPECT_EQ(sizeof(kernel::ItemRec), 52u);
    EXPECT_EQ(sizeof(kernel::EntryRec), 40u);
}
