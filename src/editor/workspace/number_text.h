// The editor's reading of a typed or stored number.
#pragma once

#include <string_view>

#include "base/number_format.h"
#include "base/rounding.h"

namespace editor {

using base::FormatNumber;
using base::RoundToInt32;

/// The leading number of a text whose first comma is a decimal point; 0 when there is none.
[[nodiscard]] double ValText(std::string_view text);

}  // namespace editor
