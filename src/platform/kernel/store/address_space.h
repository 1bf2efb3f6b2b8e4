// The kernel's memory as callers see it: 32-bit addresses of the model image, the system tables and
// the text sizes. The model image fills addresses 1 to 1 MiB; the tables lie above that range.
#pragma once

#include <cstddef>
#include <span>

#include "kernel/types.h"
#include "platform/kernel/store/store.h"

namespace kernel::impl {

inline constexpr std::int32_t kTableBase = 0x00200000;
inline constexpr std::int32_t kTableStride = 0x1000;
inline constexpr Address kTextSizeAddress{kTableBase + kTableCount * kTableStride};

inline Address TableAddress(int n) {
    return Address{kTableBase + n * kTableStride};
}

/// The bytes from an address to the end of the block that holds it; empty outside every block.
std::span<std::byte> WritableFrom(Store& store, Address address);
std::span<const std::byte> ReadableFrom(Store& store, Address address);

}  // namespace kernel::impl
