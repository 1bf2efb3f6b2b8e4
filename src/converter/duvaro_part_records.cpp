/*
 * Turns the lines of a part file into records that a caller takes one at a time. `Next` collects
 * text up to a ")", `Record` finds the parentheses in it, and the one record held is filled again
 * with that text's pins and head. Plain text is split in a single scan, while a quote sends the
 * whole piece to `UnpackTexts`. Fields and pins are views, so a record must be used before `Next`
 * is called again.
 */
#include "converter/duvaro_part_records.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "base/number_reading.h"
#include "base/rounding.h"

namespace converter {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::size_t Find(std::string_view text, char c) {
    const auto* found = static_cast<const char*>(std::memchr(text.data(), c, text.size()));
    return found == nullptr ? kNone : static_cast<std::size_t>(found - text.data());
}

constexpr std::size_t kMostPlain = 9;  // digits below the limit of an int32 whatever they are

// Most pin numbers are a few plain digits, read here without the full number reading.
std::optional<std::int32_t> PinNumber(std::string_view digits) {
    // Nine digits reach at most 999999999, below 2147483647, so the sum needs no overflow test. A
    // sign, a decimal point or a tenth digit takes the text to the full reading below.
    if (!digits.empty() && digits.size() <= kMostPlain &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int32_t number = 0;
        for (const char c : digits) number = number * 10 + (c - '0');
        return number;
    }
    const auto value = base::ReadLeadingNumber(digits);
    return value ? base::RoundToInt32(*value) : std::nullopt;
}

// The bytes a loop stops at, so that it makes one test a byte.
using Stops = std::array<bool, 256>;

constexpr Stops StopsAt(std::string_view bytes) {
    Stops stops{};
    for (const char c : bytes) stops[static_cast<unsigned char>(c)] = true;
    return stops;
}

constexpr Stops kHeadStops = StopsAt(",\"(");
constexpr Stops kPinStops = StopsAt(",:\")");

// There is no end test: the caller must know that a stop byte lies at or after `c`, here the "("
// or ")" that ends the text.
const char* SkipTo(const char* c, const Stops& stops) {
    while (!stops[static_cast<unsigned char>(*c)]) ++c;
    return c;
}

}  // namespace

void HeadFields::ReadBefore(std::string_view text, std::size_t open) {
    fields_.clear();
    if (open == 0) return;
    // The loops need no other end than the "(" itself.
    const char* start = text.data();
    for (const char* c = start;; ++c) {
        c = SkipTo(c, kHeadStops);
        if (*c == '"') return Read(text.substr(0, open));
        // The field goes in before the test for "(", so the last one is kept even when empty:
        // "a,(" gives "a" and an empty field.
        fields_.emplace_back(start, static_cast<std::size_t>(c - start));
        if (*c == '(') return;
        start = c + 1;
    }
}

void HeadFields::Read(std::string_view head) {
    fields_.clear();
    if (head.empty()) return;
    // Split by a loop: a head is a few short fields, which a call to search costs more than.
    const char* start = head.data();
    const char* const end = start + head.size();
    for (const char* c = start; c != end; ++c) {
        if (*c == ',') {
            fields_.emplace_back(start, static_cast<std::size_t>(c - start));
            start = c + 1;
        } else if (*c == '"') {
            UnpackTexts(head, quoted_);
            // Fields cut before the quote was met are dropped, since the unpacking covers the head
            // from its first byte.
            fields_.clear();
            for (int i = 1; i <= quoted_.Count(); ++i) fields_.push_back(quoted_.Text(i));
            return;
        }
    }
    fields_.emplace_back(start, static_cast<std::size_t>(end - start));
}

void PinList::Read(std::string_view list) {
    pins_.clear();
    allNumbered_ = true;
    if (list.empty()) return;
    if (Find(list, '"') != kNone) return ReadQuoted(list);
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // At the last field `comma` is npos and the count far too large, which `substr` cuts to
        // the end of the list.
        if (!Add(list.substr(start, comma - start))) {
            allNumbered_ = false;
            return;
        }
        if (comma == kNone) return;
        start = comma + 1;
    }
}

void PinList::ReadBetween(std::string_view text, std::size_t open, std::size_t close) {
    pins_.clear();
    allNumbered_ = true;
    // Plain digits are read in the pass that splits the fields, which needs no other end than the
    // ")"; any other list is read again in full.
    const char* c = text.data() + open + 1;
    const char* const end = text.data() + close;
    const auto inFull = [&] { Read(text.substr(open + 1, close - open - 1)); };
    if (c == end) return;
    while (true) {
        const char* const field = c;
        c = SkipTo(c, kPinStops);
        // `Read` clears the pins first, so those already added by this scan do not appear twice.
        if (*c == '"') return inFull();
        if (*c == ':') {
            const char* const colon = c++;
            std::int32_t number = 0;
            // The distance from the colon is 1 at the first digit, so at most nine are taken. With
            // "A:1234567890" the loop stops on the "0", which is no end of a field, and the list
            // is read in full.
            while (*c >= '0' && *c <= '9' && static_cast<std::size_t>(c - colon) <= kMostPlain)
                number = number * 10 + (*c++ - '0');
            if (c == colon + 1 || (*c != ',' && *c != ')')) return inFull();
            pins_.push_back({number, std::string_view(field, static_cast<std::size_t>(colon - field))});
        }
        if (c == end) return;
        ++c;
    }
}

void PinList::ReadQuoted(std::string_view list) {
    UnpackTexts(list, quoted_);
    for (int i = 1; i <= quoted_.Count(); ++i) {
        if (!Add(quoted_.Text(i))) {
            allNumbered_ = false;
            return;
        }
    }
}

// A quoted field may hold commas: the number ends at the first.
bool PinList::Add(std::string_view field) {
    // In the unpacked field "A:12,7" the colon is at 1 and the comma at 4, so the number is the
    // two bytes "12".
    const auto colon = field.find(':');
    if (colon == kNone) return true;
    const auto number = PinNumber(field.substr(colon + 1, field.find(',', colon + 1) - colon - 1));
    if (!number) return false;
    pins_.push_back({*number, field.substr(0, colon)});
    return true;
}

const PartRecord* PartRecords::Next() {
    gathered_.clear();
    std::string_view line;
    while (file_.Next(line)) {
        if (line.empty()) continue;
        // Tested before the line is gathered, so lines collected ahead of it are no part of the
        // record returned.
        if (line.find("@END") != kNone) {
            record_.Head.Read(line);
            record_.Pins.Read({});
            record_.Complete = true;
            return &record_;
        }
        // Only the new line can hold the first ")".
        const std::size_t close = Find(line, ')');
        if (gathered_.empty() && close != kNone) return Record(line, close);
        // The length before the append turns a place in the line into one in the gathered text: 40
        // bytes held and a ")" at 12 give 52.
        const std::size_t at = gathered_.size();
        gathered_ += line;
        if (close != kNone) return Record(gathered_, at + close);
    }
    return gathered_.empty() ? nullptr : Record(gathered_, kNone);
}

const PartRecord* PartRecords::Record(std::string_view text, std::size_t firstClose) {
    record_.Complete = firstClose != kNone;
    const std::size_t open = Find(text, '(');
    if (open == kNone) {
        record_.Head.Read({});
        record_.Pins.Read({});
        return &record_;
    }
    // A ")" ahead of the "(" does not close the list: in "a)b(c:1)" the first is at 1, the "(" at
    // 3, and the second search finds 7.
    const std::size_t close = firstClose == kNone || firstClose > open ? firstClose : text.find(')', open);
    if (close == kNone) {
        record_.Head.Read(text.substr(0, open));
        record_.Pins.Read(text.substr(open + 1));
        return &record_;
    }
    record_.Pins.ReadBetween(text, open, close);
    if (close + 1 == text.size()) {
        record_.Head.ReadBefore(text, open);
    } else {
        // The two parts of the head are joined in a buffer apart from `text`, which the pins still
        // point into: "a,b(p:1),c" gives "a,b,c".
        head_.assign(text.substr(0, open));
        head_ += text.substr(close + 1);
        record_.Head.Read(head_);
    }
    return &record_;
}

}  // namespace converter
