/*
 * Turns a part name pattern into a list of elements and tests texts against it byte by byte.
 * Compile must succeed first; Matches then walks the elements, asking Takes about single bytes and
 * handling runs itself. An empty pattern covers only the empty text.
 */
#include "viewer/massupdate/like_pattern.h"

namespace massupdate {

bool LikePattern::Element::Takes(char c) const {
    const auto byte = static_cast<unsigned char>(c);
    switch (What) {
        case Kind::Literal:
            return c == Byte;
        case Kind::Any:
            return true;
        case Kind::Digit:
            return c >= '0' && c <= '9';
        case Kind::Set: {
            bool inside = false;
            // Bounds compare as unsigned bytes, so characters above 127 sort after ASCII; a
            // reversed range such as "z-a" holds nothing.
            for (std::size_t i = 0; i + 1 < Ranges.size(); i += 2)
                if (byte >= static_cast<unsigned char>(Ranges[i]) &&
                    byte <= static_cast<unsigned char>(Ranges[i + 1]))
                    inside = true;
            // "[!]" has no ranges, so it takes any one character.
            return inside != Negated;
        }
        case Kind::Run:
            return false;
    }
    return false;
}

std::optional<LikePattern> LikePattern::Compile(std::string_view pattern) {
    LikePattern compiled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        Element element;
        const char c = pattern[i];
        if (c == '*') {
            // Adjacent stars collapse into one run, as "**" matches just what "*" does.
            if (!compiled.elements_.empty() && compiled.elements_.back().What == Kind::Run) continue;
            element.What = Kind::Run;
        } else if (c == '?') {
            element.What = Kind::Any;
        } else if (c == '#') {
            element.What = Kind::Digit;
        } else if (c == '[') {
            // The first "]" closes the list, so "]" can't be a member of it.
            const std::size_t close = pattern.find(']', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            std::string_view list = pattern.substr(i + 1, close - i - 1);
            i = close;
            // An empty list matches the empty text, so it adds nothing to the pattern.
            if (list.empty()) continue;
            element.What = Kind::Set;
            if (list.front() == '!') {
                element.Negated = true;
                list.remove_prefix(1);
            }
            for (std::size_t j = 0; j < list.size(); ++j) {
                char first = list[j];
                char last = first;
                // A "-" is a range sign only between two characters: "a-c-e" gives a to c, then
                // "-" and "e" by themselves.
                if (j + 2 < list.size() && list[j + 1] == '-') {
                    last = list[j + 2];
                    j += 2;
                }
                element.Ranges += first;
                element.Ranges += last;
            }
        } else {
            element.Byte = c;
        }
        compiled.elements_.push_back(std::move(element));
    }
    return compiled;
}

bool LikePattern::Matches(std::string_view text) const {
    // Greedy walk that backs up to the last run only: linear for patterns with one run between
    // fixed parts, as "*name*" is.
    std::size_t t = 0, p = 0;
    std::size_t runPattern = std::string_view::npos, runText = 0;
    while (t < text.size()) {
        if (p < elements_.size() && elements_[p].What == Kind::Run) {
            runPattern = p++;
            runText = t;
        } else if (p < elements_.size() && elements_[p].Takes(text[t])) {
            ++p;
            ++t;
        } else if (runPattern != std::string_view::npos) {
            // The run swallows one more character and the rest is retried: "*ab" on "aab" fails at
            // the second "a", then matches from there.
            p = runPattern + 1;
            t = ++runText;
        } else {
            return false;
        }
    }
    while (p < elements_.size() && elements_[p].What == Kind::Run) ++p;
    return p == elements_.size();
}

// "]", "!" and "-" don't count, being special only after a "[". A lone "[" does, though Compile
// rejects it.
bool HasWildcards(std::string_view name) {
    return name.find_first_of("*?#[") != std::string_view::npos;
}

}  // namespace massupdate
