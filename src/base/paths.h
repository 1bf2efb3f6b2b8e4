// Paths as the configuration and the user give them, made into real paths of this system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

namespace fs = std::filesystem;

/// A configured or built path (UTF-8) with "\" read as "/", runs of separators made one, and a
/// trailing separator dropped, except the root's own "/".
[[nodiscard]] fs::path PathFromText(std::string_view text);

/// The existing file or folder that matches the path when each name is compared ignoring case;
/// the path itself when it exists as written. Nothing when no such file is there.
[[nodiscard]] std::optional<fs::path> FindIgnoringCase(const fs::path& path);

/// The path under which to create a file: an existing one that differs only in case, else the
/// path as given, so that one library never becomes two.
[[nodiscard]] fs::path PathForCreate(const fs::path& path);

/// The extension of the file's own name (".SYMBOL"), never a dot in a folder; empty when none.
[[nodiscard]] std::string ExtensionOf(const fs::path& path);

/// The path with the extension of its file name replaced by `extension` (given with its dot), or
/// added when the name has none.
[[nodiscard]] fs::path WithExtension(const fs::path& path, std::string_view extension);

/// True when a typed name is a plain file name that stays in its folder: not empty, no "/" or "\",
/// not "." or "..".
[[nodiscard]] bool IsPlainFileName(std::string_view name);

/// The text of a path as UTF-8.
[[nodiscard]] std::string PathText(const fs::path& path);

/// A path as Windows-1252 text, for the messages, status lines, captions and reports that show
/// it among other code-page text: each name as the file system spells it, with "?" for a
/// character the code page lacks and for each byte that is not UTF-8.
[[nodiscard]] std::string PathForMessage(const fs::path& path);

}  // namespace base
