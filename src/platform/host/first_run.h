// The user's own files: the settings under the XDG config folder and the libraries under the XDG
// data folder. Made on the first run; never touched again once there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace host {

struct UserFolders {
    std::filesystem::path Config;  // $XDG_CONFIG_HOME/zuzud32
    std::filesystem::path Data;    // $XDG_DATA_HOME/zuzud32
    [[nodiscard]] std::filesystem::path IniFile() const { return Config / "zuzud32.ini"; }
    [[nodiscard]] std::filesystem::path LibDir() const { return Data / "LIB"; }
    [[nodiscard]] std::filesystem::path DesignFile() const { return Data / "design.QPB"; }
};

/// The folders from XDG_CONFIG_HOME, XDG_DATA_HOME and HOME as `getenv` gives them. Empty paths and an
/// error when neither XDG nor HOME says where the user's files go.
[[nodiscard]] UserFolders FindUserFolders(const std::function<const char*(const char*)>& getenv,
                                          std::string& error);

struct SetupResult {
    bool Ok = false;
    std::string Error;
    /// Set when the samples were copied but the disk did not confirm that the copy would outlast a
    /// system crash.
    std::string Warning;
    bool CreatedIni = false;
    bool CopiedSamples = false;
};

/// Creates what is missing: the folders, the INI file naming the sample libraries, and a copy of the
/// samples in `samples` (when that folder exists). Existing files are left alone.
[[nodiscard]] SetupResult PrepareUserFiles(const UserFolders& folders, const std::filesystem::path& samples);

/// The text of a new INI file for these folders and the libraries found in `libDir`.
[[nodiscard]] std::string DefaultIniText(const UserFolders& folders,
                                         const std::vector<std::string>& libraryFiles);

}  // namespace host
