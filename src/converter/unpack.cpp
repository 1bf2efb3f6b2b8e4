#include "converter/unpack.h"

#include <algorithm>

#include "base/number_reading.h"
#include "base/plain_whole.h"

namespace converter {

namespace {

// A field cut at commas holds none, so its number needs no decimal comma turned round.
float FieldNumber(std::string_view field, bool quoted) {
    double number = 0;
    if (quoted)
        number = common::ValText(field);
    else if (!base::ReadPlainWhole(field, number))
        number = base::ReadLeadingNumber(field).value_or(0.0);
    return static_cast<float>(number);
}

// Whether a field that starts with this byte can hold a number at all; one that cannot is worth 0
// without being read.
bool CanBeginNumber(char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == '\n' || c == '+' || c == '-' || c == '.' ||
           c == '&';
}

// The unquoted field from `start` to the next comma or the end; most fields of a DUVARO line are
// plain whole numbers or a keyword, both read here in the same pass that finds their end.
const char* PlainField(const char* start, const char* end, float& value) {
    constexpr std::ptrdiff_t kMostDigits = 15;  // as many as `base::ReadPlainWhole` reads exactly
    const char* p = start;
    bool negative = false;
    if (p < end) {
        negative = *p == '-';
        p += negative || *p == '+';
    }
    const char* const first = p;
    // Unsigned, so that a run of more digits than are read exactly wraps harmlessly before it is refused.
    std::uint64_t whole = 0;
    for (unsigned digit = 0; p < end && (digit = unsigned(*p) - '0') < 10; ++p) whole = whole * 10 + digit;
    if (p > first && p - first <= kMostDigits && (p == end || *p == ',')) {
        // Exact as a double too: one rounding to single precision, as the full reading gives.
        const auto magnitude = static_cast<float>(static_cast<std::int64_t>(whole));
        value = negative ? -magnitude : magnitude;
        return p;
    }
    const bool number = p > start || (p < end && CanBeginNumber(*p));
    while (p < end && *p != ',') ++p;
    value = number ? FieldNumber(std::string_view(start, std::size_t(p - start)), false) : 0.0f;
    return p;
}

}  // namespace

template <bool kNumbers>
void UnpackInto(std::string_view line, LineFields& fields) {
    // The room stays from line to line and grows only for a line of more fields than any before,
    // so a file of like lines allocates nothing after its first, and the line is read once.
    std::string_view* text = fields.text_.data();
    float* value = fields.value_.data();
    std::size_t room = fields.text_.size();
    std::size_t used = 1;
    // Inline at every call, so that the room and the count stay in registers.
    const auto add = [&](std::string_view field, float number) __attribute__((always_inline)) {
        if (used == room) [[unlikely]] {
            room = 2 * used + 8;
            fields.text_.resize(room);
            fields.value_.resize(room);
            text = fields.text_.data();
            value = fields.value_.data();
        }
        text[used] = field;
        value[used] = number;
        ++used;
    };
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* p = begin;
    while (true) {
        if (p < end && *p == '"' && p + 1 < end) {
            const std::size_t start = std::size_t(p - begin);
            const std::size_t close = line.find('"', start + 1);
            if (close == std::string_view::npos) {
                const std::string_view field = line.substr(start + 1);
                add(field, FieldNumber(field, true));
                break;
            }
            const std::size_t comma = line.find(',', close + 1);
            // The field ends before the last byte of the line, or before the byte ahead of the comma.
            const std::size_t stop = comma == std::string_view::npos ? line.size() - 1 : comma - 1;
            const std::string_view field = line.substr(start + 1, stop - start - 1);
            add(field, kNumbers ? FieldNumber(field, true) : 0.0f);
            if (comma == std::string_view::npos || comma + 1 >= line.size()) break;
            p = begin + comma + 1;
            continue;
        }
        const char* const start = p;
        float number = 0;
        if constexpr (kNumbers) {
            p = PlainField(start, end, number);
        } else {
            // A loop, not a library search: a field is a few bytes, and a call to search them costs
            // more than the search.
            while (p < end && *p != ',') ++p;
        }
        add(std::string_view(start, std::size_t(p - start)), number);
        if (p == end) break;
        if (++p == end) {
            add(std::string_view(), 0.0f);
            break;
        }
    }
    fields.count_ = static_cast<int>(used) - 1;
    text[0] = std::string_view();
    value[0] = static_cast<float>(fields.count_);
}

void Unpack(std::string_view line, LineFields& fields) {
    UnpackInto<true>(line, fields);
}

void UnpackTexts(std::string_view line, LineFields& fields) {
    UnpackInto<false>(line, fields);
}

common::TokenList Unpack(std::string_view line) {
    LineFields fields;
    Unpack(line, fields);
    common::TokenList list;
    const auto count = static_cast<std::size_t>(fields.Count()) + 1;
    list.TokenText.resize(count);
    list.TokenValue.resize(count);
    for (std::size_t i = 1; i < count; ++i) {
        list.TokenText[i] = fields.Text(static_cast<int>(i));
        list.TokenValue[i] = fields.Value(static_cast<int>(i));
    }
    list.TokenValue[0] = fields.Value(0);
    return list;
}

}  // namespace converter
