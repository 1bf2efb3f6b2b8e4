/*
 * Moves and reads through a position the caller owns; the functions keep no state between calls.
 */
#include "base/memory_file.h"

#include <algorithm>
#include <cstring>

namespace base {

bool SeekInMemory(std::size_t size, std::size_t& position, std::int64_t offset, int origin) {
    std::int64_t from = 0;
    if (origin == 1)
        from = static_cast<std::int64_t>(position);
    else if (origin == 2)
        from = static_cast<std::int64_t>(size);
    else if (origin != 0)
        return false;
    const std::int64_t target = from + offset;
    // The end itself is a valid place, where the next read copies 0 bytes.
    if (target < 0 || target > static_cast<std::int64_t>(size)) return false;
    position = static_cast<std::size_t>(target);
    return true;
}

std::size_t ReadInMemory(std::span<const std::byte> bytes, std::size_t& position, std::span<std::byte> buffer,
                         std::size_t limit) {
    // Capping the position at the size keeps the unsigned subtraction from wrapping when the
    // position lies past the end; nothing is left then.
    const std::size_t left = bytes.size() - std::min(position, bytes.size());
    const std::size_t n = std::min({buffer.size(), left, limit});
    if (n > 0) std::memcpy(buffer.data(), bytes.data() + position, n);
    position += n;
    return n;
}

}  // namespace base
