/*
 * Checks how the library, job and padstack paths are read from ini text, with defaults for missing
 * entries. ReadIniDirectories has to run before ReadPadstackIni, because the padstack default is
 * built from the library folder it stores.
 */
#include "editor/workspace/editor_folders.h"

#include "editor/workspace/kernel_fixture.h"

namespace editor {
namespace {

using EditorFolders = testing::KernelTest;

TEST_F(EditorFolders, DefaultsWithoutEntries) {
    EditorSettings settings;
    const base::IniFile ini = base::IniFile::Parse("");
    ReadIniDirectories(settings, ini);
    ReadPadstackIni(settings, ini);
    EXPECT_EQ(settings.LibDirPath, "\\Zuzud32\\LIB");
    EXPECT_EQ(settings.PadstackLibIni, "\\Zuzud32\\LIB\\PADSTACK.PADSTACK");
    // The path must also be available as a kernel string, not just in the settings.
    EXPECT_EQ(kernel::E_Text(kernel::E_GetString("PADSTACKSI")), "\\Zuzud32\\LIB\\PADSTACK.PADSTACK");
}

TEST_F(EditorFolders, ThePadstackDefaultFollowsTheLibraryFolderRead) {
    EditorSettings settings;
    const base::IniFile ini = base::IniFile::Parse("[Zuzud32]\nLibDir=/data/lib\nJobDir=/data/job\n");
    ReadIniDirectories(settings, ini);
    ReadPadstackIni(settings, ini);
    EXPECT_EQ(settings.JobDirPath, "/data/job");
    // The default joins the folder and the file name with a backslash, even after a folder written
    // with slashes.
    EXPECT_EQ(settings.PadstackLibIni, "/data/lib\\PADSTACK.PADSTACK");
    const base::IniFile named = base::IniFile::Parse("[PADSTACKS]\nI=/pads/MINE.PADSTACK\n");
    ReadPadstackIni(settings, named);
    // A path named in the ini replaces the default whole; the library folder is not put in front
    // of it.
    EXPECT_EQ(settings.PadstackLibIni, "/pads/MINE.PADSTACK");
}

}  // namespace
}  // namespace editor
