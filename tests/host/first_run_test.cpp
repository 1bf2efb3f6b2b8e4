/*
 * Checks where the user's folders are looked for and what the first start puts into them. The
 * folder tests feed in a made-up environment, so the real one plays no part. The others build a
 * small installation and a home path in a temporary folder, run PrepareUserFiles and read the
 * results back from disk. Several run it twice, because a later run must keep what the user has
 * changed or deleted. The failure tests make the home unusable and look for a message that names
 * the trouble.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "host/temp_folder.h"
#include "platform/host/first_run.h"
#include "support/file_modes.h"
#include "support/folder_sync_fault.h"

namespace {

namespace fs = std::filesystem;

// Answers lookups from the map in the way getenv does, with a null pointer for a name that isn't
// set. The pointers lead into the map's own strings, so they hold only while env lives.
host::UserFolders Folders(const std::map<std::string, std::string>& env, std::string& error) {
    return host::FindUserFolders(
        [&](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        },
        error);
}

TEST(UserFolders, FollowXdgAndFallBackToHome) {
    std::string error;
    auto folders = Folders({{"HOME", "/home/u"}}, error);
    EXPECT_EQ(folders.Config, "/home/u/.config/zuzud32");
    EXPECT_EQ(folders.Data, "/home/u/.local/share/zuzud32");
    // The two folders are decided separately: the absolute config path is taken, while the
    // relative data path falls back to HOME.
    folders = Folders({{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "relative"}}, error);
    EXPECT_EQ(folders.Config, "/c/zuzud32");
    EXPECT_EQ(folders.Data, "/home/u/.local/share/zuzud32");  // a relative XDG path is ignored
    EXPECT_TRUE(error.empty());
    // Without HOME or XDG paths there is nothing to build on, so the folder stays empty and the
    // error names the variable.
    folders = Folders({}, error);
    EXPECT_TRUE(folders.Config.empty());
    EXPECT_NE(error.find("HOME"), std::string::npos);
}

// Lays out an installation with SYS and SIM beside the samples folder. PrepareUserFiles is given
// only the samples path, yet is expected to copy from those two as well. The home folder isn't
// made here, so a test can put something else in its place.
class FirstRun : public testing::Test {
  protected:
    FirstRun() {
        test::WriteFile(temp_.Path() / "samples/SAMPLE.PART", "part");
        test::WriteFile(temp_.Path() / "samples/SYMBOLS.SYMBOL", "sym");
        test::WriteFile(temp_.Path() / "samples/PACKAGES.PACKAGE", "pkg");
        test::WriteFile(temp_.Path() / "samples/PADSTACK.PADSTACK", "pad");
        test::WriteFile(temp_.Path() / "SYS/elements.spc", "*R,Resistor,R,,2,0");
        test::WriteFile(temp_.Path() / "SIM/OPAMPS/OPAMP.SBC", ".SUBCKT OPAMP 1 2 3");
        folders_ = {temp_.Path() / "home/.config/zuzud32", temp_.Path() / "home/.local/share/zuzud32"};
    }
    test::TempFolder temp_;
    host::UserFolders folders_;
};

TEST_F(FirstRun, MakesTheSettingsAndCopiesTheSamples) {
    const auto result = host::PrepareUserFiles(folders_, temp_.Path() / "samples");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_TRUE(result.CreatedIni);
    EXPECT_TRUE(result.CopiedSamples);
    EXPECT_EQ(test::ReadFile(folders_.LibDir() / "SYMBOLS.SYMBOL"), "sym");
    const std::string ini = test::ReadFile(folders_.IniFile());
    const std::string lib = folders_.LibDir().string();
    // The strings that span two lines prove that an entry stands directly under its section. For
    // the last three only the key is checked, not its value.
    for (const std::string& line : std::vector<std::string>{
             "[Zuzud32]\r\n", "LibDir=" + lib + "\r\n", "[DEVLIBS]\r\n1=SAMPLE.PART\r\n",
             "[SCHLIBS]\r\n1=SYMBOLS.SYMBOL\r\n", "[LAYLIBS]\r\n1=PACKAGES.PACKAGE\r\n",
             "[PADSTACKS]\r\nI=" + lib + "/PADSTACK.PADSTACK\r\n", "JobDir=", "SysDir=", "QLSwrk="}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(fs::is_directory(folders_.Data / "JOB"));
    // A copy that finished must not leave its working folder behind.
    EXPECT_FALSE(fs::exists(folders_.Data / ".LIB.copying"));
    EXPECT_EQ(test::ReadFile(folders_.Data / "SYS/elements.spc"), "*R,Resistor,R,,2,0");
    EXPECT_EQ(test::ReadFile(folders_.Data / "SIM/OPAMPS/OPAMP.SBC"), ".SUBCKT OPAMP 1 2 3");
}

TEST_F(FirstRun, ACopyOfTheSamplesThatTheDiskDidNotConfirmIsKeptAndSaysSo) {
    // The lambda limits the sync failure to this one call, so the later run works with a normal
    // disk.
    const auto result = [&] {
        const support::FolderSyncsFail failing;
        return host::PrepareUserFiles(folders_, temp_.Path() / "samples");
    }();
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_TRUE(result.CopiedSamples);
    EXPECT_EQ(test::ReadFile(folders_.LibDir() / "SAMPLE.PART"), "part");
    // The copy is usable and stays, so this is a warning that names the folder and not an error.
    EXPECT_NE(result.Warning.find(folders_.LibDir().string()), std::string::npos) << result.Warning;
    // The samples are already there, so the second run has nothing to copy and nothing to warn
    // about.
    const auto later = host::PrepareUserFiles(folders_, temp_.Path() / "samples");
    EXPECT_TRUE(later.Warning.empty()) << later.Warning;
}

TEST_F(FirstRun, LaterRunsLeaveTheUsersFilesAlone) {
    ASSERT_TRUE(host::PrepareUserFiles(folders_, temp_.Path() / "samples").Ok);
    // From here the test plays the user: settings and a library edited, another library deleted,
    // one simulation folder removed and a file of the user's own added.
    test::WriteFile(folders_.IniFile(), "[Zuzud32]\r\nLibDir=/mine\r\n");
    test::WriteFile(folders_.LibDir() / "SYMBOLS.SYMBOL", "edited");
    fs::remove(folders_.LibDir() / "SAMPLE.PART");
    test::WriteFile(folders_.Data / "SYS/elements.spc", "mine");
    fs::remove_all(folders_.Data / "SIM/OPAMPS");
    test::WriteFile(folders_.Data / "SIM/SUBCIR.IDX", "mine");
    const auto result = host::PrepareUserFiles(folders_, temp_.Path() / "samples");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_FALSE(result.CreatedIni);
    // The library folder still exists, and that is enough to leave it alone even though one sample
    // is missing from it.
    EXPECT_FALSE(result.CopiedSamples);
    EXPECT_EQ(test::ReadFile(folders_.IniFile()), "[Zuzud32]\r\nLibDir=/mine\r\n");
    EXPECT_EQ(test::ReadFile(folders_.LibDir() / "SYMBOLS.SYMBOL"), "edited");
    EXPECT_FALSE(fs::exists(folders_.LibDir() / "SAMPLE.PART"));  // a deleted library stays deleted
    EXPECT_EQ(test::ReadFile(folders_.Data / "SYS/elements.spc"), "mine");
    // SIM itself is still there with a file of the user's own, so the missing OPAMPS folder isn't
    // filled in again.
    EXPECT_FALSE(fs::exists(folders_.Data / "SIM/OPAMPS"));
}

TEST_F(FirstRun, AnUnwritableHomeGetsAClearMessage) {
    fs::create_directories(temp_.Path() / "home");
    // Read and search rights without write: the folder can be looked into, but nothing can be
    // created in it.
    fs::permissions(temp_.Path() / "home", fs::perms::owner_read | fs::perms::owner_exec);
    // The first run goes in a child that, even as root, keeps to the folder's own bits.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Giving up the right to pass over file modes happens in the child only, so the test
        // process keeps its own for the tests that follow.
        if (!support::KeepToFileModes()) ::_exit(2);
        const auto result = host::PrepareUserFiles(folders_, temp_.Path() / "samples");
        // The child reports by exit code, since a failed expectation in it would not reach the
        // parent's results. _exit also keeps it from removing the temporary folder.
        if (result.Ok) ::_exit(3);
        ::_exit(result.Error.find("Can't create the folder") == std::string::npos ? 4 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so this is settled first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "2: the child kept its rights; 3: the run went on; 4: another message";
}

TEST_F(FirstRun, AHomeThatIsAFileGetsAClearMessage) {
    // Works as root too: no permission can make a file into a folder.
    test::WriteFile(temp_.Path() / "home", "not a folder");
    const auto result = host::PrepareUserFiles(folders_, temp_.Path() / "samples");
    EXPECT_FALSE(result.Ok);
    // The message must name the folder that was wanted, the one for the settings, although the
    // obstacle lies higher up at home.
    EXPECT_NE(result.Error.find("Can't create the folder " + folders_.Config.string()), std::string::npos)
        << result.Error;
}

}  // namespace
