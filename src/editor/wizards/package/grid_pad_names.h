// The names of a pin grid array's pads: a row letter and a column number, A1 at pad 1's corner.
#pragma once

#include <cstdint>
#include <string>

namespace editor::wizards {

/// Row 0 is "A"; the letters that read like digits or like each other (I, O, Q, S, X, Z) are
/// left out, and rows past the twentieth take two letters ("AA", "AB", ...).
[[nodiscard]] std::string GridRowLetters(std::int32_t row);

/// Row and column count from 0 at pad 1.
[[nodiscard]] std::string GridPadName(std::int32_t row, std::int32_t column);

}  // namespace editor::wizards
