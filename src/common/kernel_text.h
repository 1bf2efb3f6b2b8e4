// Copies of the kernel's texts.
#pragma once

#include <cstddef>
#include <string>

#include "kernel/types.h"

namespace common {

/// The longest kernel text a copy keeps; longer ones come back cut.
inline constexpr std::size_t kStrBufferLength = 1023;

/// A copy of a kernel-owned text, up to its NUL and at most kStrBufferLength bytes; empty for 0.
[[nodiscard]] std::string PtrToStr(kernel::TextRef text);
[[nodiscard]] std::string PtrToStr(kernel::Address address);

}  // namespace common
