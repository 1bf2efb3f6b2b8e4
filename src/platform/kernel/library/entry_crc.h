// The CRC-32 every library entry carries, and the working marks no entry stores.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace kernel::impl {

/// Scratch, shown, taken: set while editing and meaningless in a library.
inline constexpr std::int32_t kWorkingMarks = 0x1D00;

inline std::uint32_t EntryCrc(std::span<const std::byte> bytes, std::uint32_t crc = 0) {
    // zlib takes lengths as uInt; entries are far below that, but a span need not be.
    while (!bytes.empty()) {
        const std::size_t n = bytes.size() < (std::size_t(1) << 30) ? bytes.size() : std::size_t(1) << 30;
        crc = std::uint32_t(::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), uInt(n)));
        bytes = bytes.subspan(n);
    }
    return crc;
}

}  // namespace kernel::impl
