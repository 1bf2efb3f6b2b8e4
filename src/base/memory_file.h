// A file held in memory, as a design keeps the files of its file map: its bytes and a position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace base {

/// Moves `position` to `offset` past the start (origin 0), the position (1) or the end (2) of a file
/// of `size` bytes. Any other origin, or a place before the start or beyond the end, is refused and
/// leaves the position.
[[nodiscard]] bool SeekInMemory(std::size_t size, std::size_t& position, std::int64_t offset, int origin);

/// Copies the bytes from `position` on into `buffer`, at most `limit` of them, and moves the position
/// past them; how many were copied.
std::size_t ReadInMemory(std::span<const std::byte> bytes, std::size_t& position, std::span<std::byte> buffer,
                         std::size_t limit);

}  // namespace base
