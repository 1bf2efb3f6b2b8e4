// The dark palette the windows are looked at in, beside the style's own.
#pragma once

#include <QPalette>

namespace support {

[[nodiscard]] QPalette DarkPalette();

}  // namespace support
