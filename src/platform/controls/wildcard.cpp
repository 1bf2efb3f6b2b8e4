#include "platform/controls/wildcard.h"

#include "platform/controls/cp1252.h"

namespace controls {
namespace {

bool Same(char a, char b) {
    return Cp1252Upper(static_cast<unsigned char>(a)) == Cp1252Upper(static_cast<unsigned char>(b));
}

// Greedy match with one backtrack point: linear in practice, never exponential.
bool MatchOne(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && Same(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view patterns) {
    bool any = false;
    while (true) {
        const std::size_t split = patterns.find(';');
        std::string_view one = patterns.substr(0, split);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        if (!one.empty()) {
            any = true;
            if (one == "*.*" || MatchOne(name, one)) return true;
        }
        if (split == std::string_view::npos) break;
        patterns.remove_prefix(split + 1);
    }
    return !any;
}

}  // namespace controls
