/*
 * Cleans up path text and finds existing files whose names differ in case. FindIgnoringCase walks
 * a path from its root, letting FindNameIn settle one name at a time, and PathForCreate builds on
 * that search. The other functions work on the path's text alone and never touch the disk.
 */
#include "base/paths.h"

#include <system_error>

#include "base/text_1252.h"

namespace base {
namespace {

// Folds only A to Z; the bytes of other UTF-8 letters must match exactly, so "É" and "é" differ.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<fs::path> FindNameIn(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    const fs::path exact = folder / name;
    // The exact spelling wins; otherwise the first match in the folder's listing is taken, and
    // that order is unspecified.
    if (fs::exists(exact, error)) return exact;
    const std::string wanted = name.string();
    // An empty folder is listed as ".", but the result is joined to the empty one and so gains no
    // "./". A folder that cannot be listed counts as no match.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path candidate = it->path().filename();
        if (SameIgnoringCase(candidate.string(), wanted)) return folder / candidate;
    }
    return std::nullopt;
}

}  // namespace

fs::path PathFromText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const char d = c == '\\' ? '/' : c;
        // Applies at the start too: "\\srv\a\" becomes "/srv/a".
        if (d == '/' && !out.empty() && out.back() == '/') continue;
        out += d;
    }
    // Runs are already single, so removing one separator is enough.
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return fs::path(out);
}

std::optional<fs::path> FindIgnoringCase(const fs::path& path) {
    std::error_code error;
    if (path.empty()) return std::nullopt;
    if (fs::exists(path, error)) return path;
    // Empty for a relative path, which makes the search begin in the current directory.
    fs::path found = path.root_path();
    for (const fs::path& part : path.relative_path()) {
        // Directory listings leave out these two names, so they are appended unsearched.
        if (part == "." || part == "..") {
            found /= part;
            continue;
        }
        auto next = FindNameIn(found, part);
        if (!next) return std::nullopt;
        found = *next;
    }
    return found;
}

fs::path PathForCreate(const fs::path& path) {
    if (auto existing = FindIgnoringCase(path)) return *existing;
    // Only the folder takes its spelling from the disk: with "lib" present, a new "LIB/A.txt"
    // becomes "lib/A.txt".
    if (auto folder = FindIgnoringCase(path.parent_path()); folder && path.has_parent_path())
        return *folder / path.filename();
    return path;
}

std::string ExtensionOf(const fs::path& path) {
    const std::string name = path.filename().string();
    const auto dot = name.rfind('.');
    // A dot in front starts a hidden name, not an extension: ".profile" has none, while "a.tar.gz"
    // gives ".gz".
    if (dot == std::string::npos || dot == 0) return {};
    return name.substr(dot);
}

fs::path WithExtension(const fs::path& path, std::string_view extension) {
    std::string name = path.filename().string();
    const auto dot = name.rfind('.');
    // Splits as ExtensionOf does: with ".bak", "a.tar.gz" becomes "a.tar.bak" and ".profile"
    // becomes ".profile.bak".
    if (dot != std::string::npos && dot != 0) name.resize(dot);
    name += extension;
    return path.parent_path() / name;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // System calls end a path at a NUL, so a name holding one would open a different file from the
    // one checked.
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string PathText(const fs::path& path) {
    return path.string();
}

std::string PathForMessage(const fs::path& path) {
    return Cp1252FromUtf8(path.string());
}

}  // namespace base
