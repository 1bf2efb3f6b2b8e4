// Small text rules of the listing file: fixed widths, blanks, numbers and case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace listgen {

/// The text cut or filled with blanks to exactly `width` bytes.
std::string FitText(std::string_view text, std::size_t width);
/// The text without blanks at either end (tabs and other bytes stay).
std::string_view TrimBlanks(std::string_view text);
/// The text up to its first blank, or the whole text when it has none.
std::string_view FirstWord(std::string_view text);
/// A number as decimal text, with one leading blank when it is not negative.
std::string SignedNumberText(std::int64_t value);
/// ASCII case mapping only, so UTF-8 file names keep their other bytes.
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);

/// The rule of 75 "-" that closes headings and listings.
inline const std::string kRule(75, '-');
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace listgen
