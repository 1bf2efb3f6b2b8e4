/*
 * Finds an application in the fixed table by first bringing the id to the table's upper-case form.
 */
#include "platform/host/app_ids.h"

#include <algorithm>

namespace host {

std::string NormaliseId(std::string_view id) {
    const auto first = id.find_first_not_of(' ');
    // An id of blanks only becomes empty, which equals no id in the table.
    if (first == std::string_view::npos) return {};
    const auto last = id.find_last_not_of(' ');
    std::string out(id.substr(first, last - first + 1));
    // Only a to z change, whatever the locale: " kvxlibed " ends as "KVXLIBED".
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

std::optional<KnownApp> FindKnownApp(std::string_view id) {
    const std::string wanted = NormaliseId(id);
    for (const auto& app : kKnownApps) {
        if (app.Id == wanted) return app;
    }
    return std::nullopt;
}

}  // namespace host
