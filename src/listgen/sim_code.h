// The simulation code stored in a symbol entry, read without the kernel.
#pragma once

#include <cstdint>
#include <string_view>

namespace listgen {

/// The int32 two bytes after the first NUL when "AI" follows it; else the int32 just before the
/// first "AI"; else 0. The first rule comes first so that names holding "AI" (GAIN) read right.
std::int32_t ReadSimCode(std::string_view data);

}  // namespace listgen
