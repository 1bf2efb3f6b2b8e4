#include "editor/workspace/editor_folders.h"

#include "base/paths.h"
#include "kernel/kernel.h"

namespace editor {

void ReadIniDirectories(EditorSettings& settings, const base::IniFile& ini) {
    settings.JobDirPath = ini.Get("Zuzud32", "JobDir", "\\Zuzud32\\JOB");
    settings.LibDirPath = ini.Get("Zuzud32", "LibDir", "\\Zuzud32\\LIB");
    settings.SysDirPath = ini.Get("Zuzud32", "SysDir", "\\Zuzud32\\SYS");
    settings.QWTJobDirPath = ini.Get("Zuzud32", "QWT3JobDir", "\\CADJOB");
}

void ReadPadstackIni(EditorSettings& settings, const base::IniFile& ini) {
    settings.PadstackLibIni = ini.Get("PADSTACKS", "I", settings.LibDirPath + "\\PADSTACK.PADSTACK");
    kernel::E_SetString("PADSTACKSI", settings.PadstackLibIni);
}

base::IniFile LoadSuiteIni() {
    const std::string_view name = kernel::E_Text(kernel::E_GetString("IniFile"));
    if (name.empty()) return base::IniFile::Parse("");
    return base::IniFile::Load(base::PathFromText(name)).value_or(base::IniFile::Parse(""));
}

}  // namespace editor
