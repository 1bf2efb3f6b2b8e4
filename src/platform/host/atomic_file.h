// Replacing a file so that a crash or a full disk leaves either the old file or the new one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// Writes the bytes to a temporary file beside `path`, syncs it and renames it over `path`. On
/// failure `path` is as it was and `error` says why.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                       std::string& error);

}  // namespace host
