// The pattern match with which part names find their records: "*" any run of characters, "?" one
// character, "#" one digit, "[list]" one character of the list or of a range in it, "[!list]" one
// character outside it; every other character stands for itself, with case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace massupdate {

class LikePattern {
  public:
    /// Nothing when the pattern is invalid: a "[" without a later "]".
    [[nodiscard]] static std::optional<LikePattern> Compile(std::string_view pattern);
    /// True when the pattern covers the whole text.
    [[nodiscard]] bool Matches(std::string_view text) const;

  private:
    enum class Kind { Literal, Any, Run, Digit, Set };
    struct Element {
        Kind What = Kind::Literal;
        char Byte = 0;
        bool Negated = false;
        /// Pairs of first and last byte, single characters as ranges of one.
        std::string Ranges;
        [[nodiscard]] bool Takes(char c) const;
    };
    std::vector<Element> elements_;
};

/// True when the name holds a character that acts as a wildcard in a pattern.
[[nodiscard]] bool HasWildcards(std::string_view name);

}  // namespace massupdate
