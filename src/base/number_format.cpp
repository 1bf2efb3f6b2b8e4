/*
 * Writes numbers as text in two styles, with a point as decimal mark whatever the locale. For
 * FormatNumber, ReadPattern counts the pattern's places, FixedDigits rounds the magnitude to the
 * most decimals allowed, and zeros the pattern doesn't demand are then cut. NumberToText works
 * from significant digits and picks plain or exponent form by size; like WholeNumberText, it puts
 * a blank where a minus would stand.
 */
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace base {
namespace {

struct Pattern {
    int MinWhole = 0;
    int MinDecimals = 0;
    int MaxDecimals = 0;
};

// "0.0##" asks for at least 1 whole digit and 1 to 3 decimals; a # before the point adds nothing.
Pattern ReadPattern(std::string_view pattern) {
    Pattern p;
    const auto point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    for (const char c : whole) p.MinWhole += c == '0';
    if (point != std::string_view::npos) {
        for (const char c : pattern.substr(point + 1)) {
            if (c == '0') {
                ++p.MinDecimals;
                ++p.MaxDecimals;
            } else if (c == '#') {
                ++p.MaxDecimals;
            }
        }
    }
    return p;
}

// Fixed-point digits of |value| rounded half away from zero to `decimals` places.
std::string FixedDigits(double magnitude, int decimals) {
    char buffer[400];
    // Nudging by a few ulps makes values such as 0.125 (stored a hair low) round as written.
    const double nudged = std::nextafter(std::nextafter(magnitude, INFINITY), INFINITY);
    // Three places more than wanted are written and the first of them decides: 1.005 to 2 decimals
    // becomes "1.00500", whose first extra 5 rounds it up to "1.01".
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, nudged, std::chars_format::fixed, decimals + 3);
    if (error != std::errc{}) return "0";
    std::string digits(buffer, end);
    // Round the three extra places away by hand, half away from zero.
    const bool up = digits[digits.size() - 3] >= '5';
    digits.resize(digits.size() - 3);
    if (decimals == 0) digits.pop_back();  // the point
    if (up) {
        // The carry moves left through nines and over the point. When it runs off the front a 1 is
        // added, so 9.5 to 0 decimals goes from "9" through "0" to "10".
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<std::size_t>(i)] == '.') continue;
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    return digits;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) value = 0;
    const Pattern p = ReadPattern(pattern);
    std::string digits = FixedDigits(std::fabs(value), p.MaxDecimals);
    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string decimals = point == std::string::npos ? std::string() : digits.substr(point + 1);
    while (static_cast<int>(decimals.size()) > p.MinDecimals && decimals.back() == '0') decimals.pop_back();
    // Leading zeros go entirely, then come back as far as the pattern asks: 0.5 is ".5" under
    // "#.##" and "0.5" under "0.##".
    whole.erase(0, whole.find_first_not_of('0'));
    while (static_cast<int>(whole.size()) < p.MinWhole) whole.insert(whole.begin(), '0');
    // Judged after rounding, so -0.001 under "0.00" gives "0.00" without a minus.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      decimals.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += whole;
    if (!decimals.empty() || (p.MaxDecimals > 0 && p.MinDecimals > 0)) out += '.' + decimals;
    return out;
}

std::string NumberToText(double value, int significant) {
    if (!std::isfinite(value)) value = 0;
    if (value == 0) return " 0";
    const std::string sign = value < 0 ? "-" : " ";
    const double magnitude = std::fabs(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, std::clamp(significant, 1, 17) - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string mantissa = text.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    const int count = static_cast<int>(mantissa.size());
    // The exponent is that of the rounded digits. With 7 significant digits 1234567 stays plain
    // and 10000000 becomes " 1E+07", while 0.00001, at exponent -5, is still " .00001".
    if (exponent >= significant || exponent < -5) {
        std::string out = sign + mantissa.substr(0, 1);
        if (count > 1) out += '.' + mantissa.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    if (exponent < 0)
        return sign + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    // Zeros cut from the mantissa are put back: 1200 has the digits "12" and exponent 3, so two
    // zeros follow.
    if (count <= exponent + 1)
        return sign + mantissa + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    return sign + mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           mantissa.substr(static_cast<std::size_t>(exponent + 1));
}

std::string WholeNumberText(long long value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

}  // namespace base
