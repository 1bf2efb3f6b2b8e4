// The suite's folders as section [Zuzud32] of its INI file names them.
#pragma once

#include <string>

#include "base/ini_file.h"

namespace common {

struct IniDirectories {
    std::string JobDirPath;
    std::string LibDirPath;
    std::string SysDirPath;
    std::string QWTJobDirPath;
};

/// Job, library, system and older job folders, with their defaults.
[[nodiscard]] IniDirectories ReadIniDirectories(const base::IniFile& ini);

}  // namespace common
