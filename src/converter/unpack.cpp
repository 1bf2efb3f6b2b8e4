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

// The unquoted field from `start` to the next comma or the end; most fields of a DUVARO line are
// plain whole numbers, read here in the same pass that finds their end.
std::size_t PlainField(std::string_view line, std::size_t start, float& value) {
    constexpr std::size_t kMostDigits = 15;  // as many as `base::ReadPlainWhole` reads exactly
    std::size_t i = start;
    const bool negative = i < line.size() && line[i] == '-';
    if (negative || (i < line.size() && line[i] == '+')) ++i;
    const std::size_t first = i;
    std::int64_t whole = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - first < kMostDigits)
        whole = whole * 10 + (line[i++] - '0');
    if (i > first && (i == line.size() || line[i] == ',')) {
        value = static_cast<float>(negative ? -static_cast<double>(whole) : static_cast<double>(whole));
        return i;
    }
    const std::size_t comma = line.find(',', i);
    const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
    value = FieldNumber(line.substr(start, end - start), false);
    return end;
}

}  // namespace

template <bool kNumbers>
void UnpackInto(std::string_view line, LineFields& fields) {
    // The room stays from line to line and grows only for a line of more fields than any before,
    // so a file of like lines allocates nothing after its first, and the line is read once.
    std::string_view* text = fields.text_.data();
    float* value = fields.value_.data();
    std::size_t used = 1;
    const auto add = [&](std::string_view field, float number) {
        if (used == fields.text_.size()) {
            fields.text_.resize(2 * used + 8);
            fields.value_.resize(2 * used + 8);
            text = fields.text_.data();
            value = fields.value_.data();
        }
        text[used] = field;
        value[used] = number;
        ++used;
    };
    const std::size_t length = line.size();
    std::size_t start = 0;
    while (true) {
        if (start < length && line[start] == '"' && start + 1 < length) {
            const std::size_t close = line.find('"', start + 1);
            if (close == std::string_view::npos) {
                const std::string_view field = line.substr(start + 1);
                add(field, FieldNumber(field, true));
                break;
            }
            const std::size_t comma = line.find(',', close + 1);
            // The field ends before the last byte of the line, or before the byte ahead of the comma.
            const std::size_t end = comma == std::string_view::npos ? length - 1 : comma - 1;
            const std::string_view field = line.substr(start + 1, end - start - 1);
            add(field, kNumbers ? FieldNumber(field, true) : 0.0f);
            if (comma == std::string_view::npos || comma + 1 >= length) break;
            start = comma + 1;
            continue;
        }
        float number = 0;
        std::size_t end = 0;
        if constexpr (kNumbers) {
            end = PlainField(line, start, number);
        } else {
            // A loop, not a library search: a field is a few bytes, and a call to search them costs
            // more than the search.
            end =
                std::size_t(std::find(line.begin() + std::ptrdiff_t(start), line.end(), ',') - line.begin());
        }
        add(line.substr(start, end - start), number);
        if (end == length) break;
        start = end + 1;
        if (start == length) {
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
