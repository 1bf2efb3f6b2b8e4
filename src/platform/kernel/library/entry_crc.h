// The CRC-32 every library entry and every design file carries (the common one of zip files,
// reflected polynomial 0xEDB88320), and the working marks no entry stores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kernel::impl {

/// Scratch, shown, taken: set while editing and meaningless in a library.
inline constexpr std::int32_t kWorkingMarks = 0x1D00;

/// The CRC of the bytes, going on from the CRC of those before them: EntryCrc(b, EntryCrc(a)) is the
/// CRC of a then b. Entries are short and many, so it takes eight bytes a step by tables, with no
/// cost to set up a call, and folds sixteen at a time where the processor multiplies without
/// carries: four times zlib's speed on an entry of a few dozen bytes, and as fast on megabytes.
std::uint32_t EntryCrc(std::span<const std::byte> bytes, std::uint32_t crc = 0);

}  // namespace kernel::impl
