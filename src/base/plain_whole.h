// The most common number of all, a plain whole one, read straight from its text: the fast road of
// the lenient number reading, kept inline for readers of many fields.
#pragma once

#include <cstdint>
#include <string_view>

namespace base {

/// A text that is a plain whole number of at most 15 digits (an optional sign and digits, up to the
/// end or to a character that cannot go on a number), or that cannot begin a number at all (then 0),
/// gives its value as `ReadLeadingNumber` reads it. False when the text needs the full reading.
inline bool ReadPlainWhole(std::string_view text, double& value) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto skipped = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    value = 0;
    if (text.empty()) return true;
    if (const char c = text[0]; !digit(c) && !skipped(c) && c != '+' && c != '-' && c != '.' && c != '&')
        return true;
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative || text[0] == '+') ++i;
    const std::size_t first = i;
    std::int64_t whole = 0;
    while (i < text.size() && digit(text[i]) && i - first < 15) whole = whole * 10 + (text[i++] - '0');
    if (i == first) return false;
    if (i < text.size()) {
        const char c = text[i];
        if (digit(c) || skipped(c) || c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
    }
    value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    return true;
}

}  // namespace base
