/*
 * Turns typed text into match patterns and lists the names in one library that fit a pattern. Both
 * parsers cut the text at its first star, but ParseFindText answers nullopt when nothing usable is
 * left, while ParsePrefixText answers an empty text. ScanLibFile builds its list as it walks the
 * directory and stops early once the list grows too long.
 */
#include "viewer/find_scan.h"

#include "base/text_1252.h"
#include "common/lib_directory.h"
#include "common/localisation.h"
#include "viewer/pattern_match.h"

namespace viewer {
namespace {

constexpr std::size_t kNameColumn = 16;
constexpr int kNamesPerLine = 4;

bool OnlyQuestionMarks(std::string_view text) {
    return !text.empty() && text.find_first_not_of('?') == std::string_view::npos;
}

}  // namespace

std::optional<FindQuery> ParseFindText(std::string_view typed) {
    FindQuery query;
    std::string text(base::TrimBlanks(typed));
    if (text.empty()) return std::nullopt;
    // Whatever follows the first star is dropped: "AB*CD" is cut to "AB" here and leaves as "AB*".
    if (const auto star = text.find('*'); star != std::string::npos) {
        text = std::string(base::TrimBlanks(text.substr(0, star)));
        if (text.empty()) return std::nullopt;
        query.Mode = FindMode::Prefix;
        query.Suffix = "(Prefix)";
    }
    if (text.find('?') != std::string::npos) {
        if (OnlyQuestionMarks(text)) return std::nullopt;
        // A star outranks question marks, so "A?*" stays a prefix search.
        if (query.Mode != FindMode::Prefix) {
            query.Mode = FindMode::Wildcard;
            query.Suffix = "(Wildcard)";
        }
    }
    if (query.Mode == FindMode::Prefix) text += '*';
    query.Text = std::move(text);
    return query;
}

PrefixText ParsePrefixText(std::string_view typed) {
    PrefixText result;
    result.Text = std::string(base::TrimBlanks(typed));
    if (const auto star = result.Text.find('*'); star != std::string::npos) {
        result.Text.resize(star);
        result.Prefix = true;
    }
    // A lone "*" loses its flag too, so that Pattern() gives the empty text and not "*".
    if (result.Text.empty())
        result.Prefix = false;
    else if (OnlyQuestionMarks(result.Text))
        result.Text.clear();
    return result;
}

ScanResult ScanLibFile(std::string_view pattern, const std::filesystem::path& library) {
    ScanResult result;
    const auto file = common::LibraryFile::Open(library);
    if (!file) return result;
    int inLine = 0;
    for (int i = 1; i <= file->Count(); ++i) {
        const std::string& name = file->Entry(i).Name;
        if (!MatchPattern(pattern, name)) continue;
        if (!result.Matched) result.First = name;
        result.Matched = true;
        ++result.Count;
        std::string cell = name;
        // Only pads: without the test, resize would cut longer names.
        if (cell.size() < kNameColumn) cell.resize(kNameColumn, ' ');
        result.List += cell;
        result.List += '\t';
        if (++inLine == kNamesPerLine) {
            result.List += "\r\n";
            inLine = 0;
        }
        // Tested after the name is added, so the list may pass the limit by part of a cell, plus
        // the notice. Count then covers only the names up to the cut.
        if (result.List.size() > kScanListLimit) {
            result.List = "\r\n" + result.List + common::GetLocalMessage("Not all Libs Scanned!", 12140);
            result.Cut = true;
            break;
        }
    }
    return result;
}

}  // namespace viewer
