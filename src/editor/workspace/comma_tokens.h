// The editor's list parsers and small text routines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

/// Fields of a split line. Both arrays count from 1; element 0 of `CommaTokens` is empty and element
/// 0 of `CommaValues` holds the number of fields.
struct CommaList {
    std::vector<std::string> CommaTokens;
    std::vector<double> CommaValues;

    [[nodiscard]] std::size_t Count() const { return CommaTokens.size() - 1; }
};

/// Splits at every separator: no quoting, no trimming, and a trailing separator gives a last, empty
/// field. Each field's value is its leading number. Any text, an empty one too, gives a field.
[[nodiscard]] CommaList SplitFields(std::string_view line, char separator);

[[nodiscard]] inline CommaList ParseCommaTokens(std::string_view line) {
    return SplitFields(line, ',');
}

/// Removes every blank.
void StripBlanks(std::string& text);

/// The text with its first comma made a point.
[[nodiscard]] std::string CommaToPoint(std::string_view text);

}  // namespace editor
