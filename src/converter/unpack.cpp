#include "converter/unpack.h"

#include <algorithm>

namespace converter {

common::TokenList Unpack(std::string_view line) {
    common::TokenList list;
    // Room for every field at once: a comma gives at most one more.
    const auto fields = std::size_t(std::count(line.begin(), line.end(), ',')) + 2;
    list.TokenText.reserve(fields);
    list.TokenValue.reserve(fields);
    auto add = [&list](std::string_view field) {
        list.TokenText.emplace_back(field);
        list.TokenValue.push_back(static_cast<float>(common::ValText(field)));
    };
    const std::size_t length = line.size();
    std::size_t start = 0;  // from 0 here
    while (true) {
        if (start < length && line[start] == '"' && start + 1 < length) {
            const std::size_t close = line.find('"', start + 1);
            if (close == std::string_view::npos) {
                add(line.substr(start + 1));
                break;
            }
            const std::size_t comma = line.find(',', close + 1);
            // The field ends before the last byte of the line, or before the byte ahead of the comma.
            const std::size_t end = comma == std::string_view::npos ? length - 1 : comma - 1;
            add(line.substr(start + 1, end - start - 1));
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
    list.TokenValue[0] = static_cast<float>(list.Count());
    return list;
}

}  // namespace converter
