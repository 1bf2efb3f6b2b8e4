// Opening the library files that a listing reads, telling an empty library from a damaged one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/lib_directory.h"

namespace listgen {

struct ListedLibrary {
    /// The open library; nothing when it is empty or could not be read.
    std::optional<common::LibraryFile> File;
    /// The file is missing, cut short or its directory lies outside it.
    bool Unreadable = false;
};

/// Opens a library for listing. An empty library, or one whose first entry has no data position,
/// is no error: it simply lists nothing. For a walk that reads `everyEntry`, the file is read
/// whole at once where it can be, and each entry then comes from memory.
ListedLibrary OpenListedLibrary(const std::filesystem::path& path, bool everyEntry = false);

/// The data of entry i: a view of the file read whole, or else read from it into `buffer`. Nothing
/// when the entry lies outside the file or cannot be read.
std::optional<std::string_view> EntryData(const common::LibraryFile& file, int i, std::string& buffer);

/// The entry count of a library's header, without its directory; nothing when unreadable.
std::optional<std::int32_t> ReadEntryCount(const std::filesystem::path& path);

}  // namespace listgen
