#include "editor/workspace/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace editor {
namespace {

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The text without blanks, tabs and line feeds, its first comma made a point.
std::string Cleaned(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool commaSeen = false;
    for (char c : text) {
        if (IsSkipped(c)) continue;
        if (c == ',' && !commaSeen) {
            commaSeen = true;
            c = '.';
        }
        out.push_back(c);
    }
    return out;
}

double ReadRadix(std::string_view digits, int radix) {
    std::int64_t value = 0;
    const auto* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, radix);
    if (result.ec != std::errc{} || result.ptr == digits.data()) return 0.0;
    return static_cast<double>(value);
}

/// The longest prefix that is a decimal number: sign, digits, one point, an exponent with digits.
std::string DecimalPrefix(std::string_view s) {
    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(s[i]);
    }
    if (!digits) return {};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        const std::size_t firstDigit = j;
        while (j < s.size() && IsDigit(s[j])) exponent.push_back(s[j++]);
        if (j > firstDigit) number += exponent;
    }
    return number;
}

}  // namespace

double ValText(std::string_view text) {
    const std::string s = Cleaned(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return ReadRadix(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return ReadRadix(std::string_view(s).substr(2), 8);
    }
    std::string number = DecimalPrefix(s);
    if (number.empty()) return 0.0;
    if (number[0] == '+') number.erase(0, 1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc{} || !std::isfinite(value)) return 0.0;
    return value;
}

std::optional<std::int32_t> RoundToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // nearbyint rounds in the default mode, which sends halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

std::string FormatNumber(double value, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    const auto minWhole = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0'));
    const auto minDecimals = static_cast<int>(std::count(decimals.begin(), decimals.end(), '0'));
    const int maxDecimals = minDecimals + static_cast<int>(std::count(decimals.begin(), decimals.end(), '#'));

    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDecimals);
    if (result.ec != std::errc{}) return "0";
    std::string text(buffer, result.ptr);

    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    std::size_t dot = text.find('.');
    if (dot != std::string::npos) {
        std::size_t keep = text.size();
        while (keep > dot + 1 + static_cast<std::size_t>(minDecimals) && text[keep - 1] == '0') --keep;
        if (keep == dot + 1) keep = dot;
        text.resize(keep);
    }
    dot = std::min(text.find('.'), text.size());
    if (dot < minWhole) text.insert(0, minWhole - dot, '0');
    if (minWhole == 0 && dot == 1 && text[0] == '0') text.erase(0, 1);
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    return negative && !allZero ? "-" + text : text;
}

}  // namespace editor
