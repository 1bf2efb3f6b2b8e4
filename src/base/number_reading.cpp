/*
 * Reads numbers in two stages: ReadLeadingNumber first tries the inline ReadPlainWhole, and only
 * text that this declines goes to ReadFull. There a Cursor hides blanks, tabs and line feeds, and
 * the first character sends the rest to ReadPrefixed or ReadDecimal. ReadDecimal copies what it
 * accepts into a clean string, so that std::from_chars sees no blanks. ParseInt32 stands apart and
 * skips nothing.
 */
#include "base/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/plain_whole.h"

namespace base {
namespace {

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Yields the text's characters with the skipped ones left out.
class Cursor {
  public:
    // Skipping here and after each step keeps pos_ on a character that counts or at the end, so
    // Peek never returns a blank.
    explicit Cursor(std::string_view text) : text_(text) { Skip(); }
    [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end is no digit, sign, point or exponent letter, so the reading loops stop
    // there without a test of their own.
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Next() {
        ++pos_;
        Skip();
    }

  private:
    void Skip() {
        while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
    }
    // Only a view: the text must outlive the cursor.
    std::string_view text_;
    std::size_t pos_ = 0;
};

int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above both radixes in use, so any other character ends the digit loop.
    return 99;
}

// "&H" and "&O" numbers are 16-bit when they fit 16 bits, else 32-bit, both signed.
std::optional<double> ReadPrefixed(Cursor& cursor, int radix) {
    std::uint64_t value = 0;
    int digits = 0;
    while (DigitValue(cursor.Peek()) < radix) {
        value =
            value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(DigitValue(cursor.Peek()));
        // Tested after each digit, so value is below 2^32 before the next multiplication and 64
        // bits cannot overflow.
        if (value > 0xFFFFFFFFu) return std::nullopt;
        ++digits;
        cursor.Next();
    }
    if (digits == 0) return 0.0;
    // The value decides the width, not the count of digits: "&HFFFF" and "&H0000FFFF" both give
    // -1, "&H10000" gives 65536, and "&HFFFFFFFF" gives -1 again through 32 bits.
    if (value <= 0xFFFFu)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

void TakeDigits(Cursor& cursor, std::string& out) {
    while (IsDigit(cursor.Peek())) {
        out += cursor.Peek();
        cursor.Next();
    }
}

std::optional<double> ReadDecimal(Cursor& cursor) {
    std::string number;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        // std::from_chars accepts a leading minus but no plus, so a plus is dropped.
        if (cursor.Peek() == '-') number += '-';
        cursor.Next();
    }
    // 1 after a minus, else 0; the short way below also takes the sign from it.
    const std::size_t start = number.size();
    TakeDigits(cursor, number);
    if (cursor.Peek() == '.') {
        number += '.';
        cursor.Next();
        TakeDigits(cursor, number);
    }
    const std::size_t mantissa = number.size() - start;
    // The count includes the point, so a lone "." or "-." ends here as 0.
    if (mantissa == 0 || (mantissa == 1 && number.back() == '.')) return 0.0;
    const char e = cursor.Peek();
    // Most numbers are short whole ones, which a double holds exactly: no conversion of the text.
    constexpr std::size_t kExactDigits = 15;
    // Fifteen digits stay below 2^53, so the conversion is exact. Text such as "1 234" gets here,
    // because ReadPlainWhole declines a blank after digits.
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd' && mantissa <= kExactDigits &&
        number.find('.', start) == std::string::npos) {
        std::int64_t whole = 0;
        for (std::size_t i = start; i < number.size(); ++i) whole = whole * 10 + (number[i] - '0');
        const double value = static_cast<double>(whole);
        return start == 0 ? value : -value;
    }
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        // Built apart and always with "e", as std::from_chars knows no "D": "1.5D+3" becomes
        // "1.5e+3", which is 1500.
        std::string exponent = "e";
        cursor.Next();
        if (cursor.Peek() == '+' || cursor.Peek() == '-') {
            exponent += cursor.Peek();
            cursor.Next();
        }
        const std::size_t before = exponent.size();
        TakeDigits(cursor, exponent);
        // Without digits the exponent is dropped whole, so "2E+" reads as 2.
        if (exponent.size() > before) number += exponent;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow is refused.
        const auto e_pos = number.find('e');
        if (e_pos != std::string::npos && number[e_pos + 1] == '-') return 0.0;
        return std::nullopt;
    }
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Kept out of line, so that the plain numbers pay nothing for its frame.
[[gnu::noinline]] std::optional<double> ReadFull(std::string_view text) {
    Cursor cursor(text);
    if (cursor.Peek() == '&') {
        cursor.Next();
        const char kind = cursor.Peek();
        if (kind == 'H' || kind == 'h') {
            cursor.Next();
            return ReadPrefixed(cursor, 16);
        }
        if (kind == 'O' || kind == 'o') {
            cursor.Next();
            return ReadPrefixed(cursor, 8);
        }
        return 0.0;
    }
    return ReadDecimal(cursor);
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    if (double value = 0; ReadPlainWhole(text, value)) return value;
    return ReadFull(text);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text refuses "5mm"; 2147483648 fails through the error code.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace base
