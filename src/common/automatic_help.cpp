#include <array>
#include <cstddef>

#include "common/help_context.h"
#include "kernel/env.h"

namespace common {
namespace {

constexpr std::int32_t kAutoHelpOffset = 2044;

}  // namespace

bool ReadAutomaticHelpFlag() {
    std::array<std::byte, 4> bytes{};
    const kernel::Address table = kernel::E_SysTable(12);
    if (!table || !kernel::E_MemCopy(bytes, table + kAutoHelpOffset)) return false;
    return bytes[0] != std::byte{0} || bytes[1] != std::byte{0} || bytes[2] != std::byte{0} ||
           bytes[3] != std::byte{0};
}

}  // namespace common
