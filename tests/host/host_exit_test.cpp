// The real host ends cleanly with every server of its list loaded, and keeps the design whole when
// it can't save it on the way out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/host_process.h"
#include "host/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// ZUZ_BIN_DIR has to be set, as a path can't be made from a null pointer.
fs::path ProgramFolder() {
    return std::getenv("ZUZ_BIN_DIR");
}

TEST(HostExit, WithEveryServerLoadedEndsWithStatusZeroAndSavesTheDesign) {
    test::TempFolder home;
    const auto servers = test::ServersIn(ProgramFolder());
    // Guards against a list that came back empty or nearly so, with which the test would pass
    // without proving much.
    ASSERT_GT(servers.size(), 2u);
    const auto run = test::RunHostAndTerminate(ProgramFolder() / "zuzud32", home.Path(), servers);
    EXPECT_EQ(run.Code, 0) << run.Errors;
    // Looked for apart from the exit code, so that a server that failed to start is reported as
    // such.
    EXPECT_EQ(run.Errors.find("did not start"), std::string::npos) << run.Errors;
    EXPECT_TRUE(fs::is_regular_file(home.Path() / ".local/share/zuzud32/design.QPB"));
}

TEST(HostExit, ASignalWhenTheDesignCantBeSavedSaysWhyAndEndsNonZero) {
    test::TempFolder home;
    const auto folder = home.Path() / "work";
    fs::create_directories(folder);
    const auto design = folder / "mine.QPB";
    // A first run leaves a design to keep.
    ASSERT_EQ(
        test::RunHostAndTerminate(ProgramFolder() / "zuzud32", home.Path(), {"--design", design.string()})
            .Code,
        0);
    const std::string before = test::ReadFile(design);
    // The last check compares the file with this text, which would prove little if both were
    // empty.
    ASSERT_FALSE(before.empty());

    const auto moved = home.Path() / "moved";
    // The rename takes away the folder that --design names, so the save on the way out finds no
    // place to write. The file itself lives on under the new folder name.
    const auto run = test::RunHostAndTerminate(ProgramFolder() / "zuzud32", home.Path(),
                                               {"--design", design.string(), "KVXSPCVR"},
                                               [&] { fs::rename(folder, moved); });
    EXPECT_EQ(run.Code, 1) << run.Errors;
    EXPECT_NE(run.Errors.find("zuzud32: Can't save the design as " + design.string() +
                              ": No such file or directory"),
              std::string::npos)
        << run.Errors;
    // The failed save must leave the design as the first run wrote it, byte for byte.
    EXPECT_EQ(test::ReadFile(moved / "mine.QPB"), before);
}

}  // namespace
