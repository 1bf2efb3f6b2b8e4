// Changes gathered into a batch: the same library as the changes made one by one, the old file
// whole until the batch ends and after any failure, and nothing lost by others meanwhile.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "library_fixture.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {
namespace {

using library_test::Bytes;
using library_test::RawEntries;
using library_test::ReadFile;
using library_test::TempDir;
using library_test::Text;
using library_test::WriteFile;

void FillBase(LibraryFile& lib) {
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(lib.Save("B" + std::to_string(i), Bytes("base " + std::to_string(i))));
}

// New entries beyond the directory's room, replacements in place, deletes and a name saved again
// after its delete: every kind of change.
bool ApplyChanges(LibraryFile& lib) {
    bool ok = true;
    for (int i = 0; i < 40; ++i)
        ok = lib.Save("N" + std::to_string(i), Bytes(std::string(std::size_t(i), 'n'))) && ok;
    ok = lib.Save("B2", Bytes("replaced two")) && ok;
    ok = lib.Delete("B4") && ok;
    ok = lib.Save("N7", Bytes("replaced seven")) && ok;
    ok = lib.Delete("N30") && ok;
    ok = lib.Save("B4", Bytes("four again")) && ok;
    return ok;
}

class BatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileIo io;
        auto lib = LibraryFile::Open(io, path_, kSymbolLibTag, true, true);
        ASSERT_TRUE(lib);
        FillBase(*lib);
        base_ = ReadFile(path_);
    }

    std::unique_ptr<LibraryFile> OpenBatch(FileIo& io) {
        auto lib = LibraryFile::Open(io, path_, kSymbolLibTag, true, false);
        if (lib) lib->GatherChanges();
        return lib;
    }

    /// Nothing but the library is left in the folder.
    void ExpectNoPrivateFiles() {
        for (const auto& file : std::filesystem::directory_iterator(dir_.Path()))
            EXPECT_EQ(file.path(), path_) << "left behind";
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "BATCH.SYM";
    std::string base_;
};

TEST_F(BatchTest, GivesTheSameLibraryAsTheChangesOneByOne) {
    const auto single = dir_ / "SINGLE.SYM";
    WriteFile(single, base_);
    {
        FileIo io;
        auto lib = LibraryFile::Open(io, single, kSymbolLibTag, true, false);
        ASSERT_TRUE(lib && ApplyChanges(*lib));
    }
    const auto expected = RawEntries(single);
    std::filesystem::remove(single);

    FileIo io;
    auto lib = OpenBatch(io);
    ASSERT_TRUE(lib);
    ASSERT_TRUE(ApplyChanges(*lib));
    EXPECT_TRUE(lib->Batching());
    EXPECT_EQ(ReadFile(path_), base_) << "others see the old file until the end";
    EXPECT_EQ(Text(*lib->Read("N7")), "replaced seven") << "the batch sees its own changes";
    EXPECT_FALSE(lib->Has("N30"));
    ASSERT_TRUE(lib->EndBatch());
    EXPECT_FALSE(lib->Batching());
    EXPECT_EQ(RawEntries(path_), expected);
    ExpectNoPrivateFiles();

    // The next batch of the same opening starts from the file as the first left it.
    ASSERT_TRUE(lib->Save("LATE", Bytes("late")));
    ASSERT_TRUE(lib->EndBatch());
    FileIo fresh;
    auto reader = LibraryFile::Open(fresh, path_, kSymbolLibTag, false, false);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Count(), expected.size() + 1);
    EXPECT_EQ(Text(*reader->Read("LATE")), "late");
    EXPECT_TRUE(lib->EndBatch()) << "no batch open, nothing failed";
}

/// How many of this process's open files are the file of that device and inode.
int OpenCopies(const struct stat& file) {
    int copies = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat st {};
        if (::stat(fd.path().c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino)
            ++copies;
    }
    return copies;
}

TEST_F(BatchTest, TheReplacedFileIsUnlockedAtTheEndAndClosedByTheLastOfItsOpenings) {
    struct stat old {};
    ASSERT_EQ(::stat(path_.c_str(), &old), 0);
    const int waiter = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(waiter, 0);
    {
        FileIo io;
        auto lib = OpenBatch(io);
        ASSERT_TRUE(lib);
        ASSERT_TRUE(ApplyChanges(*lib));
        ASSERT_TRUE(lib->EndBatch());
        EXPECT_EQ(::flock(waiter, LOCK_EX | LOCK_NB), 0) << "a writer waiting on the old file is let go";
        ::flock(waiter, LOCK_UN);
        EXPECT_TRUE(lib->Save("AFTER", Bytes("after"))) << "the next batch takes the new file's lock";
        ASSERT_TRUE(lib->EndBatch());
    }
    EXPECT_EQ(OpenCopies(old), 1) << "only the waiter's opening of the old file is left";
    ::close(waiter);
}

TEST_F(BatchTest, ALargeBatchWritesAsItGoesAndReadsBackWhatItHolds) {
    FileIo io;
    auto lib = OpenBatch(io);
    ASSERT_TRUE(lib);
    // More than a batch keeps in memory, with small entries between the large ones and a look back.
    const std::string big(std::size_t(3) << 20, 'b');
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(lib->Save("BIG" + std::to_string(i), Bytes(big + std::to_string(i))));
        ASSERT_TRUE(lib->Save("S" + std::to_string(i), Bytes("small " + std::to_string(i))));
        EXPECT_EQ(Text(*lib->Read("S" + std::to_string(i))), "small " + std::to_string(i));
    }
    EXPECT_EQ(ReadFile(path_), base_) << "others see the old file until the end";
    ASSERT_TRUE(lib->EndBatch());
    FileIo fresh;
    auto reader = LibraryFile::Open(fresh, path_, kSymbolLibTag, false, false);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Count(), 6u + 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(*reader->Read("BIG" + std::to_string(i))), big + std::to_string(i));
        EXPECT_EQ(Text(*reader->Read("S" + std::to_string(i))), "small " + std::to_string(i));
    }
    EXPECT_EQ(Text(*reader->Read("B3")), "base 3");
    ExpectNoPrivateFiles();
}

// A run over many entries: each read back before it is replaced, some replaced twice, the slots it
// leaves alone lying between those it changes, and one large save that sends the waiting bytes down
// halfway. The file is what the same changes one by one make, and every read sees the latest bytes.
TEST_F(BatchTest, ARunOverManyEntriesReadsTheLatestBytesAndWritesTheSameFile) {
    constexpr int kEntries = 300;
    const std::string big((std::size_t(1) << 20) + 10, 'g');
    const auto data = [](int i, int round) {
        return "entry " + std::to_string(i) + " round " + std::to_string(round);
    };
    auto run = [&](LibraryFile& lib, bool check) {
        for (int round = 1; round <= 2; ++round) {
            for (int i = 0; i < kEntries; ++i) {
                const std::string name = "E" + std::to_string(i);
                if (check) {
                    EXPECT_EQ(Text(*lib.Read(name)), data(i, i % 3 == 0 ? round - 1 : 0)) << name;
                }
                if (i % 3 == 0 && !lib.Save(name, Bytes(data(i, round)))) return false;
                if (round == 1 && i == kEntries / 2 && !lib.Save("BIG", Bytes(big))) return false;
            }
        }
        return true;
    };
    auto fill = [&](const std::filesystem::path& path) {
        FileIo io;
        auto lib = LibraryFile::Open(io, path, kSymbolLibTag, true, true);
        for (int i = 0; i < kEntries; ++i) ASSERT_TRUE(lib->Save("E" + std::to_string(i), Bytes(data(i, 0))));
    };
    const auto single = dir_ / "SINGLE.SYM";
    fill(single);
    {
        FileIo io;
        auto lib = LibraryFile::Open(io, single, kSymbolLibTag, true, false);
        ASSERT_TRUE(lib && run(*lib, false));
    }
    const auto expected = RawEntries(single);
    std::filesystem::remove(single);

    std::filesystem::remove(path_);
    fill(path_);
    const std::string before = ReadFile(path_);
    FileIo io;
    auto lib = OpenBatch(io);
    ASSERT_TRUE(lib && run(*lib, true));
    EXPECT_EQ(ReadFile(path_), before);
    ASSERT_TRUE(lib->EndBatch());
    EXPECT_EQ(RawEntries(path_), expected);
    ExpectNoPrivateFiles();
}

TEST_F(BatchTest, AnEntryReplacedElsewhereBeforeTheBatchBeginsIsKept) {
    // A replacement rewrites its slot alone, which the batch must see although the header is the
    // same: in a plain batch, and in one whose changes leave more old data than live, so that its
    // copy is written compacted.
    for (const bool compacted : {false, true}) {
        SCOPED_TRACE(compacted ? "compacted" : "plain");
        WriteFile(path_, base_);
        const std::string big(5000, 'w');
        if (compacted) {
            FileIo io;
            auto lib = OpenBatch(io);
            for (int i = 0; i < 6; ++i) ASSERT_TRUE(lib->Save("B" + std::to_string(i), Bytes(big)));
            ASSERT_TRUE(lib->EndBatch());
        }
        const std::string before = ReadFile(path_);
        FileIo io, otherIo;
        auto lib = OpenBatch(io);
        auto other = LibraryFile::Open(otherIo, path_, kSymbolLibTag, true, false);
        ASSERT_TRUE(lib && other);
        ASSERT_TRUE(lib->Has("B1"));
        ASSERT_TRUE(other->Save("B1", Bytes("the other's")));
        ASSERT_EQ(ReadFile(path_).size(), before.size() + 11) << "replaced in place, not compacted";
        for (const int i : {0, 2, 3, 4, 5})
            ASSERT_TRUE(lib->Save("B" + std::to_string(i), Bytes(big + "new")));
        EXPECT_EQ(Text(*lib->Read("B1")), "the other's");
        ASSERT_TRUE(lib->EndBatch());
        EXPECT_EQ(std::filesystem::file_size(path_) < before.size(), compacted) << "old data dropped";
        FileIo fresh;
        auto reader = LibraryFile::Open(fresh, path_, kSymbolLibTag, false, false);
        ASSERT_TRUE(reader);
        EXPECT_EQ(Text(*reader->Read("B1")), "the other's");
        EXPECT_EQ(Text(*reader->Read("B0")), big + "new");
        EXPECT_EQ(reader->Count(), 6u);
    }
}

TEST_F(BatchTest, ABatchThatGrowsWasteIsCompactedAtItsEnd) {
    FileIo io;
    auto lib = OpenBatch(io);
    ASSERT_TRUE(lib);
    const std::string big(20000, 'x');
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(lib->Save("BIG", Bytes(big + std::to_string(i))));
    ASSERT_TRUE(lib->EndBatch());
    EXPECT_LT(std::filesystem::file_size(path_), 2 * big.size());
    EXPECT_EQ(Text(*lib->Read("BIG")), big + "5");
    EXPECT_EQ(lib->Count(), 7u);
    ExpectNoPrivateFiles();
}

// A library half old data, as one full update leaves it: the next update's batch writes its copy
// compacted. A single fault at any step of it leaves the old library or the whole new one, and a
// fault in the folder's sync after the copy stands is told as not durable. With entries of either
// size: small ones are joined before they are written, large ones go to the copy straight, from
// the batch's waiting bytes or, for the entry it leaves alone, from file to file.
class HalfOldBatchTest : public BatchTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(HalfOldBatchTest, ABatchOverAHalfOldLibraryWritesItCompactedAndTellsEveryFault) {
    const std::string big(GetParam(), 'o');
    {
        FileIo io;
        auto lib = OpenBatch(io);
        ASSERT_TRUE(lib);
        ASSERT_TRUE(lib->Save("KEEP", Bytes(big + "k")));
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(lib->Save("B" + std::to_string(i), Bytes(big)));
        ASSERT_TRUE(lib->EndBatch());
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(lib->Save("B" + std::to_string(i), Bytes(big + "1")));
        ASSERT_TRUE(lib->EndBatch());
    }
    const std::string halfOld = ReadFile(path_);
    const auto update = [&big](LibraryFile& lib) {
        bool ok = true;
        for (int i = 0; i < 6; ++i)
            ok = lib.Save("B" + std::to_string(i), Bytes(big + "2" + std::to_string(i))) && ok;
        return ok;
    };
    std::int64_t steps = 0;
    {
        WriteFile(path_, halfOld);
        FileIo io;
        auto lib = OpenBatch(io);
        ASSERT_TRUE(lib && update(*lib) && lib->EndBatch());
        EXPECT_TRUE(lib->Durable());
        steps = io.Changes();
        EXPECT_LT(std::filesystem::file_size(path_), 8 * (big.size() + 2)) << "no old data left";
        EXPECT_EQ(Text(*lib->Read("B3")), big + "23");
        EXPECT_EQ(Text(*lib->Read("KEEP")), big + "k");
    }
    const auto after = RawEntries(path_);
    int notDurable = 0;
    for (std::int64_t n = 1; n <= steps; ++n) {
        SCOPED_TRACE(::testing::Message() << "a fault at change " << n);
        WriteFile(path_, halfOld);
        FileIo io;
        auto lib = OpenBatch(io);
        ASSERT_TRUE(lib);
        io.FailAt(n, FaultKind::Error, false);
        const bool changed = update(*lib);
        const bool ended = lib->EndBatch();
        if (ReadFile(path_) == halfOld) {
            EXPECT_FALSE(changed && ended);
        } else {
            EXPECT_TRUE(changed && ended);
            EXPECT_EQ(RawEntries(path_), after);
            if (!lib->Durable()) ++notDurable;
        }
        lib.reset();
        ExpectNoPrivateFiles();
    }
    EXPECT_EQ(notDurable, 1) << "the folder's sync after the copy is in place";
}

INSTANTIATE_TEST_SUITE_P(EntrySizes, HalfOldBatchTest,
                         ::testing::Values(std::size_t(5000), std::size_t(70000)));

TEST_F(BatchTest, AFailureAtAnyStepLeavesTheOldFileAndIsReported) {
    std::int64_t steps = 0;
    {
        FileIo io;
        auto lib = OpenBatch(io);
        ASSERT_TRUE(lib && ApplyChanges(*lib) && lib->EndBatch());
        steps = io.Changes();
    }
    const auto after = RawEntries(path_);
    for (const FaultKind kind : {FaultKind::Error, FaultKind::Short, FaultKind::NoSpace}) {
        int newInPlace = 0;
        for (std::int64_t n = 1; n <= steps; ++n) {
            SCOPED_TRACE(::testing::Message() << "failures of kind " << int(kind) << " from change " << n);
            WriteFile(path_, base_);
            FileIo io;
            auto lib = OpenBatch(io);
            ASSERT_TRUE(lib);
            io.FailFrom(n, kind);
            const bool changed = ApplyChanges(*lib);
            const bool ended = lib->EndBatch();
            if (ReadFile(path_) == base_) {
                EXPECT_FALSE(ended);
                EXPECT_EQ(newInPlace, 0) << "the old file came back after the new one stood";
                EXPECT_FALSE(lib->Has("N0")) << "the opening is back on the old file";
                EXPECT_TRUE(lib->Has("B4"));
            } else {
                // Once the copy is in place the end has succeeded; only the folder's sync can fail
                // after it, and that is told apart. A compaction after it costs nothing but the space.
                EXPECT_TRUE(changed);
                EXPECT_TRUE(ended);
                EXPECT_EQ(RawEntries(path_), after);
                EXPECT_EQ(lib->Durable(), newInPlace > 0);
                ++newInPlace;
            }
            EXPECT_FALSE(lib->Save("X", Bytes("x"))) << "the disk still fails";
            io.ClearFaults();
            lib.reset();
            ExpectNoPrivateFiles();
        }
        EXPECT_GE(newInPlace, 1);
    }
}

TEST_F(BatchTest, ADeathAtAnyStepLeavesTheOldOrTheNewLibraryAndTheNextBatchWorks) {
    const auto after = [&] {
        const auto single = dir_ / "SINGLE.SYM";
        WriteFile(single, base_);
        FileIo io;
        auto lib = LibraryFile::Open(io, single, kSymbolLibTag, true, false);
        EXPECT_TRUE(lib && ApplyChanges(*lib));
        lib.reset();
        auto entries = RawEntries(single);
        std::filesystem::remove(single);
        return entries;
    }();
    const auto before = RawEntries(path_);
    for (std::int64_t n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << "death at change " << n);
        WriteFile(path_, base_);
        FileIo io;
        auto lib = OpenBatch(io);
        ASSERT_TRUE(lib);
        io.FailAt(n, FaultKind::Short, true);
        const bool done = ApplyChanges(*lib) && lib->EndBatch();
        const bool reached = io.Dead();
        lib.reset();
        const auto found = RawEntries(path_);
        if (done) {
            EXPECT_EQ(found, after);
        }
        EXPECT_TRUE(found == before || found == after);
        FileIo next;
        auto again = OpenBatch(next);
        ASSERT_TRUE(again);
        ASSERT_TRUE(again->Save("B0", Bytes("next")) && again->EndBatch());
        EXPECT_EQ(Text(*again->Read("B0")), "next");
        again.reset();
        ExpectNoPrivateFiles();
        if (!reached) break;
    }
}

// The second process saves while the batch holds the lock; its saves wait and are kept.
int SaveAsAnotherProcess(const std::filesystem::path& path, int started, bool batch) {
    char go = 0;
    if (::read(started, &go, 1) != 1) return 1;
    FileIo io;
    auto lib = LibraryFile::Open(io, path, kSymbolLibTag, true, false);
    if (!lib) return 2;
    if (batch) lib->GatherChanges();
    int refused = 0;
    for (int i = 0; i < 5; ++i) refused += lib->Save("OTHER" + std::to_string(i), Bytes("other")) ? 0 : 1;
    refused += lib->Save("SHARED", Bytes("other's")) ? 0 : 1;
    if (batch && !lib->EndBatch()) ++refused;
    return refused;
}

TEST_F(BatchTest, AnotherProcessSavingMeanwhileLosesNothing) {
    for (const bool otherBatches : {false, true}) {
        SCOPED_TRACE(otherBatches ? "the other saves in a batch too" : "the other saves one by one");
        WriteFile(path_, base_);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) ::_exit(SaveAsAnotherProcess(path_, pipe[0], otherBatches));
        ::close(pipe[0]);

        FileIo io;
        auto lib = OpenBatch(io);
        ASSERT_TRUE(lib);
        ASSERT_TRUE(lib->Save("SHARED", Bytes("mine")));
        ASSERT_EQ(::write(pipe[1], "g", 1), 1);
        ::close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the other is waiting by now
        ASSERT_TRUE(ApplyChanges(*lib));
        EXPECT_FALSE(lib->Has("OTHER0")) << "the other saved inside the batch";
        ASSERT_TRUE(lib->EndBatch());

        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the other's saves were refused";
        FileIo fresh;
        auto reader = LibraryFile::Open(fresh, path_, kSymbolLibTag, false, false);
        ASSERT_TRUE(reader);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(reader->Has("OTHER" + std::to_string(i))) << i;
        EXPECT_EQ(Text(*reader->Read("SHARED")), "other's");
        EXPECT_EQ(Text(*reader->Read("N7")), "replaced seven");
        EXPECT_EQ(reader->Count(), 6u + 40u - 1u + 1u + 5u);
        ExpectNoPrivateFiles();
    }
}

// The changes of a run into a new library: new entries, one replaced and one deleted.
bool ApplyNewChanges(LibraryFile& lib) {
    bool ok = true;
    for (int i = 0; i < 40; ++i)
        ok = lib.Save("N" + std::to_string(i), Bytes(std::string(std::size_t(i), 'n'))) && ok;
    ok = lib.Save("N7", Bytes("replaced seven")) && ok;
    return lib.Delete("N30") && ok;
}

class NewLibraryBatchTest : public BatchTest {
  protected:
    /// The folder holds only the library that was there before.
    void ExpectNothingNew() {
        EXPECT_FALSE(std::filesystem::exists(new_));
        ExpectNoPrivateFiles();
    }
    std::filesystem::path new_ = dir_ / "NEW.SYM";
};

TEST_F(NewLibraryBatchTest, ANewLibraryAppearsOnlyWithItsWholeBatch) {
    {
        FileIo io;
        auto lib = LibraryFile::OpenForBatch(io, new_, kSymbolLibTag);
        ASSERT_TRUE(lib);
        ASSERT_TRUE(ApplyNewChanges(*lib));
        EXPECT_TRUE(lib->Has("N7"));
        EXPECT_FALSE(std::filesystem::exists(new_)) << "a new library showed before its batch ended";
        FileIo other;
        EXPECT_FALSE(LibraryFile::Open(other, new_, kSymbolLibTag, false, false));
        EXPECT_FALSE(std::filesystem::exists(new_));
        ASSERT_TRUE(lib->EndBatch());
        EXPECT_TRUE(lib->Save("LATE", Bytes("late")) && lib->EndBatch()) << "then it is a library like any";
    }
    FileIo io;
    auto reader = LibraryFile::Open(io, new_, kSymbolLibTag, false, false);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Count(), 40u - 1u + 1u);
    EXPECT_EQ(Text(*reader->Read("N7")), "replaced seven");
    std::filesystem::remove(new_);
    ExpectNoPrivateFiles();

    // Dropped, failed, or beaten to the name by another: nothing new stays, nothing there changes.
    {
        auto lib = LibraryFile::OpenForBatch(io, new_, kSymbolLibTag);
        ASSERT_TRUE(lib && ApplyNewChanges(*lib));
    }
    ExpectNothingNew();
    {
        auto lib = LibraryFile::OpenForBatch(io, new_, kSymbolLibTag);
        ASSERT_TRUE(lib && lib->Save("A", Bytes("a")));
        io.FailFrom(1, FaultKind::NoSpace);
        EXPECT_FALSE(lib->Save("B", Bytes(std::string(5000, 'b'))) && lib->EndBatch());
        io.ClearFaults();
    }
    ExpectNothingNew();
    // Beaten to the name by another's library: the batch's entries go into that one, beside its own.
    {
        auto late = LibraryFile::OpenForBatch(io, new_, kSymbolLibTag);
        ASSERT_TRUE(late && ApplyNewChanges(*late));
        FileIo other;
        auto first = LibraryFile::Open(other, new_, kSymbolLibTag, true, true);
        ASSERT_TRUE(first && first->Save("FIRST", Bytes("first")));
        ASSERT_TRUE(late->EndBatch());
        EXPECT_TRUE(late->Has("FIRST"));
        EXPECT_TRUE(late->Save("LATE", Bytes("late")) && late->EndBatch());
        EXPECT_EQ(Text(*first->Read("N7")), "replaced seven");
        EXPECT_EQ(first->Count(), 40u - 1u + 2u);
    }
    std::filesystem::remove(new_);
    ExpectNoPrivateFiles();
    auto lib = LibraryFile::OpenForBatch(io, new_, kSymbolLibTag);
    ASSERT_TRUE(lib && lib->Save("A", Bytes("a")));
    WriteFile(new_, "another's file");
    EXPECT_FALSE(lib->EndBatch());
    EXPECT_EQ(ReadFile(new_), "another's file");
    lib.reset();
    std::filesystem::remove(new_);
    ExpectNoPrivateFiles();
}

TEST_F(NewLibraryBatchTest, ADeathAtAnyStepLeavesNoLibraryOrTheWholeOneAndTheNextOpeningClearsUp) {
    for (std::int64_t n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << "death at change " << n);
        FileIo io;
        auto lib = LibraryFile::OpenForBatch(io, new_, kSymbolLibTag);
        ASSERT_TRUE(lib);
        io.FailAt(n, FaultKind::Short, true);
        const bool done = ApplyNewChanges(*lib) && lib->EndBatch();
        const bool reached = io.Dead();
        lib.reset();  // once dead, its files stay as they are and only its locks go
        if (std::filesystem::exists(new_)) {
            FileIo check;
            auto found = LibraryFile::Open(check, new_, kSymbolLibTag, false, false);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->Count(), 40u - 1u);
        } else {
            EXPECT_FALSE(done);
        }
        FileIo next;
        (void)LibraryFile::Open(next, new_, kSymbolLibTag, false, false);
        std::filesystem::remove(new_);
        ExpectNoPrivateFiles();
        if (!reached) break;
    }
}

}  // namespace
}  // namespace kernel::impl
