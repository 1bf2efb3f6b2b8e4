/*
 * Tries a file name against each part of a pattern list split by semicolons and stops at the first
 * match.
 */
#include "platform/controls/wildcard.h"

#include "base/text_1252.h"
#include "base/wildcard.h"

namespace controls {

bool MatchesPattern(std::string_view name, std::string_view patterns) {
    bool any = false;
    while (true) {
        const std::size_t split = patterns.find(';');
        const std::string_view one = base::TrimBlanks(patterns.substr(0, split));
        if (!one.empty()) {
            any = true;
            // "*.*" stands for every name, even one without a dot such as README.
            if (one == "*.*" || base::WildcardMatch(name, one, base::CaseMode::Ignore)) return true;
        }
        if (split == std::string_view::npos) break;
        patterns.remove_prefix(split + 1);
    }
    // A list with no pattern in it, such as ";", restricts nothing and so matches.
    return !any;
}

}  // namespace controls
