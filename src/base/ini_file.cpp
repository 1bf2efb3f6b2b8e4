/*
 * Turns INI text into one flat map from section and key to value, which both lookups search. Load
 * hands a file's text to Parse. Parse and Get build their keys through the same KeyOf, so case and
 * outer blanks can't make them differ. Lines that fit no form are skipped without an error.
 */
#include "base/ini_file.h"

#include <system_error>

#include "base/regular_file.h"
#include "base/text_lines.h"

namespace base {
namespace {

std::string_view TrimSpace(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Folds A to Z only, whatever the locale; the bytes of other letters must match exactly.
std::string Folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

// A pair needs two characters, so a lone quote stays. Blanks inside the quotes survive, since
// trimming came first.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::string IniFile::KeyOf(std::string_view section, std::string_view key) {
    // The NUL cannot occur in a section name, so the pair is unambiguous.
    return Folded(TrimSpace(section)) + '\0' + Folded(TrimSpace(key));
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    std::string section;
    bool inSection = false;
    LineSplitter lines(text, LoneCr::EndsLine);
    std::string raw;
    while (lines.Next(raw)) {
        const std::string_view line = TrimSpace(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Without a closing bracket the rest of the line is the name, so "[LAYLIBS" opens the
            // same section as "[LAYLIBS]".
            const auto close = line.find(']');
            section = std::string(
                TrimSpace(line.substr(1, close == std::string_view::npos ? line.npos : close - 1)));
            inSection = true;
            continue;
        }
        const auto equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        const std::string_view key = TrimSpace(line.substr(0, equals));
        if (key.empty()) continue;
        // try_emplace leaves an existing value alone, so the first of equal keys wins even across
        // a section opened twice. Only the first equals sign splits: a=b=c stores b=c under a.
        ini.values_.try_emplace(KeyOf(section, key), Unquoted(TrimSpace(line.substr(equals + 1))));
    }
    return ini;
}

std::optional<IniFile> IniFile::Load(const std::filesystem::path& path) {
    std::error_code error;
    const auto content = ReadRegularFile(path, error);
    if (!content) return std::nullopt;
    return Parse(*content);
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const auto it = values_.find(KeyOf(section, key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string IniFile::Get(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto value = Get(section, key);
    return value ? *value : std::string(fallback);
}

}  // namespace base
