// Our own number formats, independent of the locale.
#pragma once

#include <string>
#include <string_view>

namespace base {

/// Formats a number by a digit pattern such as "#0.0000#": "0" is a digit always shown, "#" a digit
/// shown only when significant. The zeros before the point give the least number of whole digits,
/// those after it the least number of decimals, and all places after it the most. The point is
/// always "."; there is no thousands separator. Halves round away from zero, and a value that
/// rounds to zero shows no sign.
[[nodiscard]] std::string FormatNumber(double value, std::string_view pattern);

/// The general number-to-text form: a leading blank for a value that is not negative, at most
/// `significant` significant digits, no "0" before the point (" .5"), and "1E+20" beyond 15 digits.
[[nodiscard]] std::string NumberToText(double value, int significant = 15);

/// A whole number as decimal text with a leading blank when it is not negative.
[[nodiscard]] std::string WholeNumberText(long long value);

}  // namespace base
