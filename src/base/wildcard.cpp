/*
 * Matches the whole text against a pattern where * takes any run, even an empty one, and ? one
 * character.
 */
#include "base/wildcard.h"

#include "base/text_1252.h"

namespace base {
namespace {

bool SameChar(char a, char b, CaseMode mode) {
    if (a == b) return true;
    if (mode == CaseMode::Exact) return false;
    return UpperByte1252(a) == UpperByte1252(b);
}

}  // namespace

bool WildcardMatch(std::string_view text, std::string_view pattern, CaseMode mode) {
    // Greedy with one back-track point: linear in practice, never exponential.
    std::size_t t = 0, p = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && (pattern[p] == '?' || SameChar(pattern[p], text[t], mode))) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // The last star takes one character more: "aab" against "*ab" fails at the second a,
            // then matches from there.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left over match nothing; anything else left means failure.
    return p == pattern.size();
}

}  // namespace base
