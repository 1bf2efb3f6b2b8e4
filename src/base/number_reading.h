// Reading the leading number of a text, as typed in fields and written in our files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

/// The leading number of a text, read leniently and without the locale: blanks, tabs and line
/// feeds anywhere are skipped; an optional sign, digits with at most one ".", an optional exponent
/// ("E" or "D", sign, digits); "&H" and "&O" read hexadecimal and octal whole numbers of 16 or 32
/// bits. Reading stops at the first character that does not fit, so "0.889mm" gives 0.889; no
/// digits give 0. A number too large for a double, or a prefixed one over 32 bits, gives nothing.
[[nodiscard]] std::optional<double> ReadLeadingNumber(std::string_view text);

/// The whole decimal number that is the entire text (an optional sign, digits, nothing else), if it
/// fits 32 bits. For counts and ids read from files and keys.
[[nodiscard]] std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace base
