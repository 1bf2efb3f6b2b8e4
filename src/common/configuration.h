// The suite's configuration file, read and never written: one value, the library folder and the
// three library search sequences.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/string_store.h"

namespace common {

struct FileState;

/// The search sequence lists.
enum class LibList : std::int32_t { Parts = 0, Symbols = 1, Packages = 2 };

struct Configuration {
    std::string IniFileName;
    std::string LibDirPath;
    /// Folders shown for part, symbol and package libraries.
    std::array<std::string, 3> LibFolders;
    /// Library file names from 1; element 0 stays empty.
    std::vector<std::string> DevLibList{std::string()};
    std::vector<std::string> SchLibList{std::string()};
    std::vector<std::string> LayLibList{std::string()};
    std::int32_t DevLibCount = 0;
    std::int32_t SchLibCount = 0;
    std::int32_t LayLibCount = 0;

    [[nodiscard]] const std::vector<std::string>& List(LibList list) const;
    /// The library folder as a path of this system.
    [[nodiscard]] std::filesystem::path LibDir() const;
};

/// The longest value GetIniString gives back.
inline constexpr std::size_t kIniValueLimit = 1023;
inline constexpr std::string_view kDefaultLibDir = "C:\\Zuzud32\\LIB";

/// Takes the configuration file's path from the string store key "IniFile".
void GetIniFileName(Configuration& config, const StringStore& store);
/// One value of the configuration file, or the default; names the file in `CurrentFile`.
[[nodiscard]] std::string GetIniString(const Configuration& config, FileState& files,
                                       std::string_view section, std::string_view key,
                                       std::string_view fallback);
/// Reads the library folder into LibDirPath and the three LibFolders.
void GetLibDir(Configuration& config, FileState& files);
/// Reads the three search sequences; each ends at its first missing or empty number.
void ReadLibLists(Configuration& config, FileState& files);

}  // namespace common
