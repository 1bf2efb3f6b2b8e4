// An installed copy runs every program as the build's program folder does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/host_process.h"
#include "host/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(Install, EveryInstalledServerStartsFromTheInstalledTree) {
    test::TempFolder temp;
    const auto prefix = temp.Path() / "prefix";
    // The paths are quoted for the shell, so blanks in them do no harm. Both output streams go to
    // a file, whose text becomes the failure message.
    const std::string install = std::string("\"") + ZUZ_CMAKE + "\" --install \"" + ZUZ_BUILD_DIR +
                                "\" --prefix \"" + prefix.string() + "\" > \"" +
                                (temp.Path() / "install.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << test::ReadFile(temp.Path() / "install.txt");

    // What a server reads beside itself in the build is beside it when installed.
    const fs::path build = std::getenv("ZUZ_BIN_DIR");
    const auto programFolder = prefix / "lib" / "zuzud32";
    for (const auto& entry : fs::recursive_directory_iterator(build / "icons")) {
        if (entry.is_regular_file()) {
            // Paths are compared relative to the build folder: build/icons/a.png has to appear as
            // prefix/lib/zuzud32/icons/a.png.
            EXPECT_TRUE(fs::exists(programFolder / fs::relative(entry.path(), build))) << entry.path();
        }
    }

    const auto servers = test::ServersIn(programFolder);
    // ServersIn() leaves out a module whose file is absent, so a nearly empty install would give a
    // short list and the loop would pass without testing much.
    ASSERT_GT(servers.size(), 2u);
    for (const auto& id : servers) {
        SCOPED_TRACE(id);
        // A home for each server keeps what one run leaves from reaching the next. It must exist
        // before the start, because the child opens its stderr.txt there.
        const auto home = temp.Path() / ("home-" + id);
        fs::create_directories(home);
        const auto run = test::RunHostAndTerminate(prefix / "bin" / "zuzud32", home, {id});
        EXPECT_EQ(run.Code, 0) << run.Errors;
        // The exit status alone does not tell whether the server came up, so the error text is
        // searched as well.
        EXPECT_EQ(run.Errors.find("did not start"), std::string::npos) << run.Errors;
        EXPECT_EQ(run.Errors.find("Can't"), std::string::npos) << run.Errors;
    }
}

}  // namespace
