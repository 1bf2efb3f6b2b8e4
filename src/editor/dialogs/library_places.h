// The places a library can be, offered by the drive list of the load and save dialogs: the file
// system's root, the user's home, the program's library folder and the mounted volumes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace editor::dialogs {

struct LibraryPlace {
    std::string Label;  // shown in the drive list
    std::filesystem::path Path;
};

/// Root, home, library folder, then each volume of the mount table (the text of /proc/self/mounts)
/// that is a device mounted below /media, /mnt or /run/media. Empty paths and repeats are left out.
[[nodiscard]] std::vector<LibraryPlace> LibraryPlaces(const std::filesystem::path& home,
                                                      const std::filesystem::path& libraryFolder,
                                                      std::string_view mountTable);

/// The place that holds a folder: the one with the longest path that is the folder or one of its
/// parents; the root when none is.
[[nodiscard]] std::size_t PlaceOf(const std::vector<LibraryPlace>& places,
                                  const std::filesystem::path& folder);

}  // namespace editor::dialogs
