/*
 * Checks moves that report whether the disk confirmed them, and the removal of files that no
 * process holds locked. Failing folder syncs are switched on for one scope, so the same calls can
 * be seen with and without the fault.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "base/folder_sync.h"
#include "base/leftovers.h"
#include "support/folder_sync_fault.h"
#include "support_temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(MoveDurably, TellsAMoveTheDiskConfirmedFromOneItDidNotAndFromNone) {
    const support::TempDir dir;
    fs::create_directories(dir.Path() / "in");
    std::ofstream(dir.Path() / "a") << "a";
    std::error_code error;
    EXPECT_EQ(base::MoveDurably(dir.Path() / "a", dir.Path() / "in" / "b", error), base::MoveResult::Done);
    EXPECT_FALSE(error);
    {
        // The fault lasts to the closing brace. The move inside still takes place, as the check
        // for "c" shows; only its confirmation is missing, so NotDurable must not be handled as
        // Failed.
        const support::FolderSyncsFail failing;
        EXPECT_EQ(base::MoveDurably(dir.Path() / "in" / "b", dir.Path() / "c", error),
                  base::MoveResult::NotDurable);
        EXPECT_FALSE(base::SyncTree(dir.Path()));
    }
    EXPECT_TRUE(fs::exists(dir.Path() / "c"));
    EXPECT_TRUE(base::SyncTree(dir.Path()));
    EXPECT_EQ(base::MoveDurably(dir.Path() / "missing", dir.Path() / "d", error), base::MoveResult::Failed);
    EXPECT_TRUE(error);
}

TEST(RemoveUnlockedFile, TakesOnlyAFileNobodyHoldsLocked) {
    const support::TempDir dir;
    const fs::path held = dir.Path() / "held", loose = dir.Path() / "loose";
    std::ofstream(held) << "at work";
    std::ofstream(loose) << "left";
    fs::create_directories(dir.Path() / "folder");
    fs::create_symlink(loose, dir.Path() / "link");
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The lock was taken through another open of the file, so it counts against this call even
    // within one process.
    EXPECT_FALSE(base::RemoveUnlockedFile(held));
    EXPECT_FALSE(base::RemoveUnlockedFile(dir.Path() / "folder"));
    // The link is refused for being a link: its target is unlocked and is removed by name on the
    // next line.
    EXPECT_FALSE(base::RemoveUnlockedFile(dir.Path() / "link"));
    EXPECT_TRUE(base::RemoveUnlockedFile(loose));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_FALSE(fs::exists(loose));
    ::close(fd);
    EXPECT_TRUE(base::RemoveUnlockedFile(held));
}

}  // namespace
