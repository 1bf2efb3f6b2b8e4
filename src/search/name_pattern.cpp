/*
 * Turns typed text into a pattern with a mode, and tests names against it. ClassifyNamePattern
 * picks the mode and puts the pattern into the form the matcher expects, with a final "*" for a
 * prefix. PatternMatches settles letter case and chooses the comparison, and MatchNamePattern does
 * the work for quoted text, "?" and "*".
 */
#include "search/name_pattern.h"

#include <algorithm>

#include "base/text_1252.h"

namespace search {

std::optional<NamePattern> ClassifyNamePattern(std::string_view text) {
    NamePattern result{MatchMode::Exact, std::string(text), "[Name]"};
    if (text.empty()) return std::nullopt;
    if (text.front() == '"') return NamePattern{MatchMode::Prefix, std::string(text), "[ASCII string]"};
    std::string& pattern = result.Pattern;
    if (const auto star = pattern.find('*'); star != std::string::npos) {
        // Whatever follows the first "*" is dropped: "AB*CD" becomes "AB", and the star is put
        // back below to give "AB*".
        pattern.erase(star);
        if (pattern.empty()) return std::nullopt;
        result.Mode = MatchMode::Prefix;
        result.Label = "[Prefix]";
    }
    pattern = std::string(base::TrimBlanks(pattern));
    if (pattern.empty()) return std::nullopt;
    if (pattern.find('?') != std::string::npos) {
        if (std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '?'; })) return std::nullopt;
        // A star outranks a question mark: "A?*" stays a prefix pattern, and its "?" is still
        // honoured by the matcher.
        if (result.Mode == MatchMode::Prefix) {
            pattern += '*';
        } else {
            result.Mode = MatchMode::Wildcard;
            result.Label = "[Wildcard]";
        }
    } else if (result.Mode == MatchMode::Prefix) {
        pattern += '*';
    }
    return result;
}

bool MatchNamePattern(std::string_view pattern, std::string_view name) {
    if (!pattern.empty() && pattern.front() == '"') {
        std::string_view text = pattern.substr(1);
        // The closing quote is optional, and a quoted text may match anywhere in the name.
        if (const auto quote = text.find('"', 1); quote != std::string_view::npos)
            text = text.substr(0, quote);
        return !name.empty() && name.find(text) != std::string_view::npos;
    }
    // Where the name has a character and no "*" came before, the walk compares position by position:
    // a plain character that differs, or a typed "$", decides at once, without building the texts.
    for (std::size_t i = 0; i < pattern.size() && i < name.size() && pattern[i] != '*'; ++i) {
        if (pattern[i] == '$' || (pattern[i] != '?' && pattern[i] != name[i])) return false;
    }
    std::string padded(pattern);
    // The padding makes a longer name fail: "AB" against "ABC" becomes "AB$", while the comparison
    // text is "AB " with a blank.
    if (padded.size() < name.size()) padded.resize(name.size(), '$');
    std::string comparison;
    for (std::size_t i = 0; i < padded.size(); ++i) {
        const char c = padded[i];
        if (c == '?') {
            comparison += '?';
        } else if (c == '$') {
            comparison += ' ';
        } else if (c == '*') {
            comparison += '*';
            // Cuts the padding behind the star, so "A*" against "ABC" compares "A*" with "A*".
            padded.resize(comparison.size());
            break;
        } else if (i < name.size()) {
            comparison += name[i];
        }
    }
    return comparison == padded;
}

bool PatternMatches(const NamePattern& pattern, std::string_view name, bool matchCase) {
    if (!matchCase) {
        const NamePattern lower{pattern.Mode, base::LowerCase1252(pattern.Pattern), pattern.Label};
        // Passing true ends the recursion after one step.
        return PatternMatches(lower, base::LowerCase1252(name), true);
    }
    const std::string_view p = pattern.Pattern;
    const std::string_view n = name;
    switch (pattern.Mode) {
        case MatchMode::Exact:
            return n == p;
        case MatchMode::Reference:
            return MatchNamePattern("@*", n) && MatchNamePattern(p, n);
        default:
            return MatchNamePattern(p, n);
    }
}

}  // namespace search
