#include "viewer/pattern_match.h"

#include <string>

namespace viewer {

bool MatchPattern(std::string_view pattern, std::string_view name) {
    // The pattern is padded with "$" to the name's length, and the name is rewritten in the
    // pattern's terms: equal texts match.
    std::string padded(pattern);
    if (name.size() > padded.size()) padded.append(name.size() - padded.size(), '$');
    std::string built;
    for (std::size_t i = 0; i < padded.size(); ++i) {
        const char c = padded[i];
        if (c == '?') {
            built += '?';
        } else if (c == '*') {
            built += '*';
            padded.resize(i + 1);
            break;
        } else if (c == '$') {
            built += ' ';
        } else if (i < name.size()) {
            built += name[i];
        }
    }
    return built == padded;
}

}  // namespace viewer
