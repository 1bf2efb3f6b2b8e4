// A fresh kernel with an empty design for each test.
#pragma once

#include <gtest/gtest.h>

#include "kernel/kernel.h"

namespace editor::dialogs::testing {

class KernelTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0); }

    /// A symbol with status `status` (1 schematic, 3 package) and pins or pads at the given points.
    kernel::SymbolId MakeSymbol(std::string_view name, std::int32_t status,
                                std::initializer_list<std::pair<std::int32_t, std::int32_t>> entries) {
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
        kernel::O_Mask(kernel::S_Symbol(id), status, -1);
        for (const auto& [x, y] : entries) {
            const std::int32_t n = kernel::S_InsertEntry(id, -1, x, y);
            kernel::S_ChangeEntryAttrib(id, n, std::to_string(n), -1);
        }
        return id;
    }

    kernel::EntryRec Entry(kernel::SymbolId id, std::int32_t n) {
        kernel::EntryRec rec;
        EXPECT_NE(kernel::S_ReadEntry(id, n, rec), 0);
        return rec;
    }

    kernel::ItemRec Item(kernel::SymbolId id, std::int32_t n) {
        kernel::ItemRec rec;
        EXPECT_NE(kernel::I_ReadItem(kernel::S_SymbolItem(id, n), rec), 0);
        return rec;
    }

    kernel::KernelState state_;
};

}  // namespace editor::dialogs::testing
