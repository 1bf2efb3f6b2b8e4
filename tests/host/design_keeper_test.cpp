/*
 * Checks how a design keeper opens, saves and guards the one design file, and how the lock under
 * it behaves. A fake store stands in for the real design, so a test can see what was loaded from
 * its name and what was saved from the file's text. Tests that follow a design from one run to the
 * next close the first keeper's scope and then open a second keeper with a fresh store. The lock
 * tests reach one file by its own path, a symbolic link and a hard link, and also from a second
 * process.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/safe_write.h"
#include "host/temp_folder.h"
#include "platform/host/design_keeper.h"
#include "support/folder_sync_fault.h"

namespace {

namespace fs = std::filesystem;

// A design store that keeps its design as a text: "DESIGN:<name>" files load, anything else is damage.
class FakeStore : public host::DesignStore {
  public:
    // The prefix "DESIGN:" is 7 characters long, so "DESIGN:MINE" gives the name MINE. Damaged
    // text is refused before Name is touched.
    bool Load(const fs::path& path) override {
        const auto text = test::ReadFile(path);
        if (!text.starts_with("DESIGN:")) return false;
        Name = text.substr(7);
        return true;
    }
    // Fails before the file is touched when FailSaves is set, so the old text stays. Otherwise it
    // either writes into the existing file or, with ReplaceOnSave, renames a new file over it.
    bool Save(const fs::path& path, std::string& reason, bool& durable) override {
        ++Saves;
        durable = true;
        if (FailSaves) {
            reason = "No space left on device";
            return false;
        }
        // As the real store does when asked: a new file takes the old one's place.
        if (ReplaceOnSave) {
            // The rename puts a different file under the same path, so a lock taken on the old
            // file no longer covers the one found there.
            auto temp = path;
            temp += ".new";
            test::WriteFile(temp, "DESIGN:" + Name);
            fs::rename(temp, path);
            return true;
        }
        test::WriteFile(path, "DESIGN:" + Name);
        return true;
    }
    bool CreateUntitled() override {
        Name = "UNTITLED";
        return true;
    }
    std::string Name;
    bool FailSaves = false;
    bool ReplaceOnSave = false;
    int Saves = 0;
};

// Gives each test its own folder and store. Neither the design nor the sample exists until a test
// writes it, so a test that writes nothing starts with both missing.
class Keeper : public testing::Test {
  protected:
    fs::path Design() const { return temp_.Path() / "design.QPB"; }
    fs::path Sample() const { return temp_.Path() / "LIB/SAMPLE.QPB"; }
    test::TempFolder temp_;
    FakeStore store_;
};

TEST_F(Keeper, StartsFromTheSampleAndOpensTheSavedDesignNextTime) {
    test::WriteFile(Sample(), "DESIGN:SAMPLE");
    {
        // The inner scope ends the first keeper, and with it its hold on the design, before the
        // next one opens.
        host::DesignKeeper keeper(store_, Design(), Sample());
        std::string notice, error;
        ASSERT_TRUE(keeper.Open(notice));
        EXPECT_TRUE(notice.empty()) << notice;
        EXPECT_EQ(store_.Name, "SAMPLE");
        store_.Name = "MINE";
        ASSERT_TRUE(keeper.Save(error)) << error;
    }
    // A fresh store has an empty name, so MINE can only have come from the file.
    FakeStore next;
    host::DesignKeeper keeper(next, Design(), Sample());
    std::string notice;
    ASSERT_TRUE(keeper.Open(notice));
    EXPECT_EQ(next.Name, "MINE");
    // The save went to the design's path; the sample it started from is unchanged.
    EXPECT_EQ(test::ReadFile(Sample()), "DESIGN:SAMPLE");
}

TEST_F(Keeper, WithoutASampleTheDesignIsUntitled) {
    host::DesignKeeper keeper(store_, Design(), Sample());
    std::string notice;
    ASSERT_TRUE(keeper.Open(notice));
    EXPECT_EQ(store_.Name, "UNTITLED");
}

TEST_F(Keeper, ADamagedFileIsMovedAsideWholeAndTheNewWorkIsOpenedNextTime) {
    test::WriteFile(Design(), "garbage");
    // Number 1 is taken by earlier damage, so the file must go to design-damaged-2 and leave the
    // older one as it was.
    test::WriteFile(temp_.Path() / "design-damaged-1.QPB", "older damage");
    {
        host::DesignKeeper keeper(store_, Design(), Sample());
        std::string notice, error;
        ASSERT_TRUE(keeper.Open(notice));
        const auto aside = temp_.Path() / "design-damaged-2.QPB";
        EXPECT_EQ(notice, "The design file " + Design().string() + " is damaged; it is kept as " +
                              aside.string() + " and a new design starts.");
        EXPECT_EQ(test::ReadFile(aside), "garbage");
        EXPECT_EQ(test::ReadFile(temp_.Path() / "design-damaged-1.QPB"), "older damage");
        // Moving the damaged file aside frees its path, and new work is saved there, not under the
        // aside name.
        EXPECT_EQ(keeper.SavePath(), Design());
        store_.Name = "NEW WORK";
        ASSERT_TRUE(keeper.Save(error)) << error;
    }
    FakeStore next;
    host::DesignKeeper keeper(next, Design(), Sample());
    std::string notice;
    ASSERT_TRUE(keeper.Open(notice));
    EXPECT_TRUE(notice.empty()) << notice;
    EXPECT_EQ(next.Name, "NEW WORK");
}

TEST_F(Keeper, ADamagedFileMovedAsideWhereTheDiskDidNotConfirmItSaysSo) {
    test::WriteFile(Design(), "garbage");
    host::DesignKeeper keeper(store_, Design(), Sample());
    std::string notice;
    {
        // Folder syncs fail only while this object lives, so the failure covers Open and nothing
        // after it.
        const support::FolderSyncsFail failing;
        ASSERT_TRUE(keeper.Open(notice));
    }
    const auto aside = temp_.Path() / "design-damaged-1.QPB";
    EXPECT_EQ(test::ReadFile(aside), "garbage");
    // The move itself has worked, as the text above shows. The notice must still say that it may
    // not last, with the new path right after the warning.
    EXPECT_NE(notice.find(std::string(base::kNotDurableText) + aside.string()), std::string::npos) << notice;
}

TEST_F(Keeper, ASecondHostWorksReadOnly) {
    test::WriteFile(Design(), "DESIGN:FIRST");
    host::DesignKeeper first(store_, Design(), Sample());
    std::string notice, error;
    ASSERT_TRUE(first.Open(notice));
    EXPECT_FALSE(first.ReadOnly());

    FakeStore otherStore;
    host::DesignKeeper second(otherStore, Design(), Sample());
    // The first keeper is still alive here and holds the design, which makes the second one
    // read-only.
    ASSERT_TRUE(second.Open(notice));
    EXPECT_TRUE(second.ReadOnly());
    EXPECT_EQ(otherStore.Name, "FIRST");  // it sees the design
    EXPECT_NE(notice.find("another Zuzud32 keeps the design"), std::string::npos) << notice;
    EXPECT_NE(notice.find("read-only"), std::string::npos);
    otherStore.Name = "SECOND";
    // A read-only save reports success although it writes nothing, so callers that need to know
    // must ask ReadOnly().
    ASSERT_TRUE(second.Save(error));
    EXPECT_EQ(test::ReadFile(Design()), "DESIGN:FIRST");  // and never writes it
}

TEST_F(Keeper, AHardLinkMadeAfterASaveThatReplacedTheFileIsLockedToo) {
    store_.ReplaceOnSave = true;
    test::WriteFile(Design(), "DESIGN:FIRST");
    host::DesignKeeper first(store_, Design(), Sample());
    std::string notice, error;
    ASSERT_TRUE(first.Open(notice));
    // This save puts a new file in place of the one locked by Open, so the keeper has to hold the
    // new file too.
    ASSERT_TRUE(first.Save(error)) << error;
    const fs::path other = temp_.Path() / "other.QPB";
    // The link is made after the save and so names the new file. Its path differs from the
    // design's, so a lock that went by path alone would let the second keeper write.
    fs::create_hard_link(Design(), other);

    FakeStore otherStore;
    host::DesignKeeper second(otherStore, other, Sample());
    ASSERT_TRUE(second.Open(notice));
    EXPECT_TRUE(second.ReadOnly()) << notice;
}

TEST_F(Keeper, AFailedSaveSaysSo) {
    host::DesignKeeper keeper(store_, Design(), Sample());
    std::string notice, error;
    ASSERT_TRUE(keeper.Open(notice));
    // Set after Open, so that only the save fails. The error must give both the path and the
    // store's own reason.
    store_.FailSaves = true;
    EXPECT_FALSE(keeper.Save(error));
    EXPECT_NE(error.find("Can't save the design as " + Design().string()), std::string::npos) << error;
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
}

TEST(DesignLock, IsReleasedWithItsOwner) {
    test::TempFolder temp;
    const auto design = temp.Path() / "d.QPB";
    {
        host::DesignLock first(design);
        EXPECT_TRUE(first.Held());
        // The second lock is refused even within one process. It is a temporary and is gone at the
        // end of the line.
        EXPECT_FALSE(host::DesignLock(design).Held());
    }
    // No design file was ever written in this test: a lock can be held for a path where nothing
    // exists yet.
    EXPECT_TRUE(host::DesignLock(design).Held());
}

TEST(DesignLock, AHostOpenedThroughALinkLocksTheFileItNames) {
    test::TempFolder temp;
    const auto design = temp.Path() / "d.QPB";
    test::WriteFile(design, "DESIGN:REAL");
    const auto link = temp.Path() / "link.QPB";
    fs::create_symlink(design, link);
    const host::DesignLock first(design);
    ASSERT_TRUE(first.Held());
    // The link has a path of its own but leads to the file already locked, so the lock must be
    // refused.
    EXPECT_FALSE(host::DesignLock(link).Held());
}

TEST(DesignLock, AHardLinkUnderAnotherNameIsTheSameFileAndLockedInEveryProcess) {
    test::TempFolder temp;
    const auto design = temp.Path() / "d.QPB";
    test::WriteFile(design, "DESIGN:REAL");
    fs::create_directories(temp.Path() / "elsewhere");
    const auto link = temp.Path() / "elsewhere" / "same.QPB";
    // A hard link can't be resolved to another path as a symbolic link can. Only the identity of
    // the file shows that both names mean the same one.
    fs::create_hard_link(design, link);
    {
        const host::DesignLock first(design);
        ASSERT_TRUE(first.Held());
        const host::DesignLock second(link);
        EXPECT_FALSE(second.Held());
        EXPECT_NE(second.Error().find("another Zuzud32 keeps the design"), std::string::npos)
            << second.Error();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Exit code 0 means the child was refused the lock. _exit skips the destructors, so the
        // child doesn't run those of its copies of the parent's locks or remove the temporary
        // folder.
        if (child == 0) ::_exit(host::DesignLock(link).Held() ? 1 : 0);
        int status = 0;
        // Waits inside the block, so that the first lock is still held while the child tries.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got the lock";
    }
    EXPECT_TRUE(host::DesignLock(link).Held());  // the locks go with their owner
}

}  // namespace
