#include "editor/workspace/view_background.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kColoursTable = 0;
constexpr std::int32_t kCategoriesTable = 1;
constexpr std::int32_t kSchematicEntry = 31;
constexpr std::int32_t kLayoutEntry = 63;
// Kernel colour indices from 32 on name the entries of the colour map.
constexpr std::int32_t kFirstMapIndex = 32;

}  // namespace

ViewBackground DomainBackground(bool layout) {
    const std::int32_t entry = layout ? kLayoutEntry : kSchematicEntry;
    // The map's entry holds a code; the code indexes the colour table.
    std::array<std::byte, 1> code{};
    kernel::E_MemCopy(code, kernel::E_SysTable(kCategoriesTable) + entry);
    std::array<std::byte, 4> colour{};
    kernel::E_MemCopy(colour, kernel::E_SysTable(kColoursTable) + 4 * std::to_integer<int>(code[0]));
    std::uint32_t value = 0;
    std::memcpy(&value, colour.data(), colour.size());
    return {kFirstMapIndex + entry, value};
}

}  // namespace editor
