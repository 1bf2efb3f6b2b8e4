// The number routines the editor's texts use: lenient reading, half-even rounding, fixed formats.
#pragma once

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/command_lists.h"

namespace editor {

using base::FormatNumber;
using base::RoundToInt32;
using common::ValText;

}  // namespace editor
