// What the folder and file lists show, read from the file system apart from their widgets.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace controls {

struct FolderListing {
    /// The root "/" first, down to the folder itself.
    std::vector<std::filesystem::path> Parents;
    /// Its sub-folders, in name order ignoring case.
    std::vector<std::filesystem::path> Children;
    std::error_code Error;
    bool Ok() const { return !Error; }
};

/// Reads a folder. An unreadable one fails with its error, the "drive not ready" of the lists.
FolderListing ListFolder(const std::filesystem::path& folder);

/// The plain files of a folder whose names match the patterns, in name order ignoring case. First
/// removes the private files that killed writers left there.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view patterns,
                                             std::error_code& error);

/// The ordering of both lists, on the file name's bytes.
bool NameBefore(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace controls
