#include "common/ini_directories.h"

namespace common {

IniDirectories ReadIniDirectories(const base::IniFile& ini) {
    return {ini.Get("Zuzud32", "JobDir", "\\Zuzud32\\JOB"), ini.Get("Zuzud32", "LibDir", "\\Zuzud32\\LIB"),
            ini.Get("Zuzud32", "SysDir", "\\Zuzud32\\SYS"), ini.Get("Zuzud32", "QWT3JobDir", "\\CADJOB")};
}

}  // namespace common
