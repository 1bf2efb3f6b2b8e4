// Small text rules of the listing file: fixed widths, blanks, numbers and case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_1252.h"

namespace listgen {

using base::TrimBlanks;

/// The text cut or filled with blanks to exactly `width` bytes.
std::string FitText(std::string_view text, std::size_t width);
/// A number as decimal text, with one leading blank when it is not negative.
std::string SignedNumberText(std::int64_t value);
/// The text between round brackets.
std::string Parenthesised(std::string_view text);

/// The rule of 75 "-" that closes headings and listings.
inline const std::string kRule(75, '-');
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace listgen
