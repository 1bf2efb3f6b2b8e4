// The run's error table: the failures that end a listing with a box of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace listgen {

enum RunError : std::int32_t {
    kOutOfMemory = 7,
    kCantContinue = 17,
    kOutOfStack = 28,
    kInternalError = 51,
    kFileAlreadyOpen = 55,
    kDiskFull = 66,
};

struct RunErrorText {
    std::int32_t Code;
    std::string_view Text;
    std::int32_t Id;
};

/// The text of an error of the table; nothing for any other code, which ends the run silently.
[[nodiscard]] std::optional<RunErrorText> RunErrorFor(std::int32_t code);

}  // namespace listgen
