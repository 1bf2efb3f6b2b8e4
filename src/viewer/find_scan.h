// Finding elements by name, prefix or wildcard in library directories read straight from the files,
// and the patterns the Find and Prefix commands make of the text typed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace viewer {

enum class FindMode { Exact, Prefix, Wildcard };

struct FindQuery {
    /// The name sought (exact) or the pattern.
    std::string Text;
    FindMode Mode = FindMode::Exact;
    /// "(Prefix)", "(Wildcard)" or nothing, for the report and the failure message.
    std::string Suffix;
};

/// What Find makes of the text typed; nothing when the command ends ("*" alone, "?" alone, blank).
[[nodiscard]] std::optional<FindQuery> ParseFindText(std::string_view typed);

/// The text of a prefix view: cut before its first "*", which makes it a prefix; question marks
/// alone are cleared.
struct PrefixText {
    std::string Text;
    bool Prefix = false;

    /// The pane's pattern; empty lists every element.
    [[nodiscard]] std::string Pattern() const { return Prefix ? Text + "*" : Text; }
};

[[nodiscard]] PrefixText ParsePrefixText(std::string_view typed);

/// The longest list one library gives before it is cut.
inline constexpr std::size_t kScanListLimit = 31900;

struct ScanResult {
    /// At least one name matched.
    bool Matched = false;
    std::int32_t Count = 0;
    /// The names, each padded to 16 and followed by a tab, four to a line.
    std::string List;
    /// The list passed the limit and was cut.
    bool Cut = false;
    /// The first name that matched.
    std::string First;
};

/// The names of a library's directory that match the pattern. A file that cannot be read matches
/// nothing.
[[nodiscard]] ScanResult ScanLibFile(std::string_view pattern, const std::filesystem::path& library);

}  // namespace viewer
