// A live kernel with an open, empty design, for tests of the named functions.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kernel/kernel.h"

namespace kernel::testing {

class KernelTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(DB_CreateDataBase("TEST", "TOP", "PAGE1")); }

    static std::string Text(TextRef ref) { return std::string(E_Text(ref)); }
    static std::string NameOf(Object object) { return Text(O_GetName(object)); }

    KernelState state_;
};

}  // namespace kernel::testing
