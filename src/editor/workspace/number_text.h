// Reading and writing numbers in the editor's texts, independent of the locale.
//
// These follow the suite's number rules (a first comma is a decimal point, halves round to even);
// they go once the shared text routines are in place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

/// The leading number of a text, read leniently: blanks skipped, the first "," a decimal point,
/// "&H" and "&O" prefixes, exponent "E" or "D". No digits or an overflow give 0.
[[nodiscard]] double ValText(std::string_view text);

/// Rounds to the nearest integer, a half to the even neighbour; empty when it does not fit 32 bits.
[[nodiscard]] std::optional<std::int32_t> RoundToInt32(double value);

/// Formats with a pattern such as "#0.0000#": "0" digits always shown, "#" decimals only when not 0.
[[nodiscard]] std::string FormatNumber(double value, std::string_view pattern);

}  // namespace editor
