// What a symbol library entry tells without the kernel: its simulation code and its simulator flag.
#pragma once

#include <cstdint>
#include <string_view>

namespace common {

/// The int32 two bytes after the first NUL when "AI" follows it; else the int32 just before the
/// first "AI"; else 0. The first rule comes first so that names holding "AI" (GAIN) read right.
[[nodiscard]] std::int32_t ReadSimCode(std::string_view data);

/// True when the flag byte, the one after the entry's first NUL, has bit 0x20: the symbol carries
/// a simulator text item. An entry without that byte is no simulator symbol.
[[nodiscard]] bool IsSimulatorEntry(std::string_view data);

}  // namespace common
