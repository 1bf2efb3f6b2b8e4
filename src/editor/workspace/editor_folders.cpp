/*
 * Moves folder and library paths from an INI file into the settings, where ReadIniDirectories must
 * run before ReadPadstackIni because the latter builds its default from LibDirPath.
 */
#include "editor/workspace/editor_folders.h"

#include "common/ini_directories.h"

#include "base/paths.h"
#include "kernel/kernel.h"

namespace editor {

void ReadIniDirectories(EditorSettings& settings, const base::IniFile& ini) {
    const common::IniDirectories folders = common::ReadIniDirectories(ini);
    settings.JobDirPath = folders.JobDirPath;
    settings.LibDirPath = folders.LibDirPath;
    settings.SysDirPath = folders.SysDirPath;
    settings.QWTJobDirPath = folders.QWTJobDirPath;
}

void ReadPadstackIni(EditorSettings& settings, const base::IniFile& ini) {
    settings.PadstackLibIni = ini.Get("PADSTACKS", "I", settings.LibDirPath + "\\PADSTACK.PADSTACK");
    kernel::E_SetString("PADSTACKSI", settings.PadstackLibIni);
}

base::IniFile LoadSuiteIni() {
    const std::string_view name = kernel::E_Text(kernel::E_GetString("IniFile"));
    if (name.empty()) return base::IniFile::Parse("");
    // A file that cannot be loaded counts as an empty one, so the readers fall back on their
    // defaults instead of failing.
    return base::IniFile::Load(base::PathFromText(name)).value_or(base::IniFile::Parse(""));
}

}  // namespace editor
