// The defaults of the system tables, the text sizes and the layer names of a new design.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kernel/records.h"
#include "platform/kernel/model.h"

namespace kernel::impl {

inline constexpr int kTableCount = 22;
inline constexpr int kTextSizeCount = 32;
inline constexpr int kLayerCount = 32;
using TextSizeTable = std::array<TextSizeRec, kTextSizeCount>;

/// Byte size of system table n.
std::size_t TableSize(int n);
/// Tables 12 and 17 belong to the kernel and outlive a design.
inline bool IsKernelTable(int n) {
    return n == 12 || n == 17;
}
/// Sets every table to its default; with designOnly the kernel's own tables are kept.
void ResetTables(SystemTables& tables, bool designOnly);
TextSizeTable DefaultTextSizes();
std::string_view DefaultLayerName(int layer);

/// Little-endian int32 access to table bytes; out of range reads 0 and writes nothing.
std::int32_t ReadTableInt(const SystemTables& tables, int n, std::size_t offset);
void WriteTableInt(SystemTables& tables, int n, std::size_t offset, std::int32_t value);

}  // namespace kernel::impl
