// Name patterns of the find field: how a typed text is classified, and how a classified pattern
// matches a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace search {

enum class MatchMode : int { Exact = 0, Prefix = 1, Wildcard = 2, Reference = 3 };

struct NamePattern {
    MatchMode Mode = MatchMode::Exact;
    std::string Pattern;
    /// "[Name]", "[Prefix]", "[ASCII string]" or "[Wildcard]", shown in the summary as it stands.
    std::string Label;
};

/// The pattern of a trimmed text; nothing for a text that starts no search ("*", "???").
[[nodiscard]] std::optional<NamePattern> ClassifyNamePattern(std::string_view text);

/// Whether a name matches a prefix, substring or wildcard pattern. A "?" also stands for a missing
/// character past the name's end; "*" ends the comparison; a typed "$" never matches.
[[nodiscard]] bool MatchNamePattern(std::string_view pattern, std::string_view name);

/// The comparison of every mode; without Match Case both sides are lower-cased first. The
/// reference mode wants a field that begins with "@" and holds the pattern's quoted text.
[[nodiscard]] bool PatternMatches(const NamePattern& pattern, std::string_view name, bool matchCase);

}  // namespace search
