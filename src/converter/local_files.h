// The program's own files read at start-up from its folder.
#pragma once

#include <string_view>

#include "common/message_boxes.h"

namespace converter {

/// The vector font file of the program folder, for every text the kernel draws. When it does not
/// load, message 42 says so and the kernel's own font stays.
void BuildFontLocal(common::MessageBoxes& boxes, std::string_view folder);

}  // namespace converter
