#include "converter/unpack.h"

#include <algorithm>
#include <cstring>

#include "base/number_reading.h"
#include "base/plain_whole.h"

namespace converter {

void Unpack(std::string_view line, common::TokenList& list) {
    // The fields of the last line keep their room: a file of like lines allocates next to nothing.
    std::size_t used = 1;
    // A field cut at commas holds none, so its number needs no decimal comma turned round.
    auto add = [&list, &used](std::string_view field, bool quoted = false) {
        double number = 0;
        if (quoted)
            number = common::ValText(field);
        else if (!base::ReadPlainWhole(field, number))
            number = base::ReadLeadingNumber(field).value_or(0.0);
        const auto value = static_cast<float>(number);
        if (used < list.TokenText.size()) {
            // Into the room the field had on the last line: a copy, most often without an allocation.
            std::string& text = list.TokenText[used];
            text.resize(field.size());
            if (!field.empty()) std::memcpy(text.data(), field.data(), field.size());
            list.TokenValue[used] = value;
        } else {
            list.TokenText.emplace_back(field);
            list.TokenValue.push_back(value);
        }
        ++used;
    };
    if (list.TokenText.empty()) {
        list.TokenText.emplace_back();
        list.TokenValue.push_back(0.0f);
    }
    list.TokenText[0].clear();
    const std::size_t length = line.size();
    std::size_t start = 0;  // from 0 here
    while (true) {
        if (start < length && line[start] == '"' && start + 1 < length) {
            const std::size_t close = line.find('"', start + 1);
            if (close == std::string_view::npos) {
                add(line.substr(start + 1), true);
                break;
            }
            const std::size_t comma = line.find(',', close + 1);
            // The field ends before the last byte of the line, or before the byte ahead of the comma.
            const std::size_t end = comma == std::string_view::npos ? length - 1 : comma - 1;
            add(line.substr(start + 1, end - start - 1), true);
            if (comma == std::string_view::npos || comma + 1 >= length) break;
            start = comma + 1;
            continue;
        }
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            add(start < length ? line.substr(start) : std::string_view());
            break;
        }
        add(line.substr(start, comma - start));
        start = comma + 1;
        if (start >= length) {
            add(std::string_view());
            break;
        }
    }
    list.TokenText.resize(used);
    list.TokenValue.resize(used);
    list.TokenValue[0] = static_cast<float>(list.Count());
}

common::TokenList Unpack(std::string_view line) {
    common::TokenList list;
    // Room for every field at once: a comma gives at most one more.
    const auto fields = std::size_t(std::count(line.begin(), line.end(), ',')) + 2;
    list.TokenText.reserve(fields);
    list.TokenValue.reserve(fields);
    Unpack(line, list);
    return list;
}

}  // namespace converter
