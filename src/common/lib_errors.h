// The numbered library error messages.
#pragma once

#include <cstdint>
#include <optional>

#include "common/localisation.h"

namespace common {

struct LibError {
    std::int32_t Code = 0;
    Msg Prefix;
    Msg Suffix;
    bool TakesText = true;
};

/// The row of a code, or nothing.
[[nodiscard]] const LibError* FindLibError(std::int32_t code);

}  // namespace common
