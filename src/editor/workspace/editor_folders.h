// The editor's folders and padstack library, as the suite's INI file names them.
#pragma once

#include "base/ini_file.h"
#include "editor/workspace/editor_settings.h"

namespace editor {

/// Job, library, system and older job folders from section [Zuzud32], with their defaults.
void ReadIniDirectories(EditorSettings& settings, const base::IniFile& ini);

/// The padstack library from [PADSTACKS] "I", by default PADSTACK.PADSTACK in the library folder;
/// published for the other applications under "PADSTACKSI".
void ReadPadstackIni(EditorSettings& settings, const base::IniFile& ini);

/// The INI file the host named in the string store, read; an empty one when there is none.
[[nodiscard]] base::IniFile LoadSuiteIni();

}  // namespace editor
