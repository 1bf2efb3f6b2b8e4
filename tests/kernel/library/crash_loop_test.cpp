// Every change is cut short at each of its writes, syncs and renames in turn, by an error, a short
// write, a full disk, or the death of the process there. Afterwards the library must hold the old or
// the new entry, every other entry whole, and the new one whenever the change said it succeeded.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "library_fixture.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {
namespace {

using library_test::Bytes;
using library_test::ReadFile;
using library_test::TempDir;
using library_test::Text;
using library_test::WriteFile;

using Contents = std::map<std::string, std::string>;

struct Scenario {
    const char* What;
    std::function<void(LibraryFile&, Contents&)> Build;
    std::string Target;
    std::optional<std::string> After;  // nullopt: the change deletes the target
    bool Compacts = false;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.What;
}

void Fill(LibraryFile& lib, Contents& contents, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "N" + std::to_string(i);
        contents[name] = name + std::string(std::size_t(40 + i), '.');
        ASSERT_TRUE(lib.Save(name, Bytes(contents[name])));
    }
}

const std::string kBig(30000, 'b');

const Scenario kScenarios[] = {
    {"replace", [](auto& lib, auto& c) { Fill(lib, c, 5); }, "N3", "new three"},
    {"add into a spare slot", [](auto& lib, auto& c) { Fill(lib, c, 5); }, "NEW", "new entry"},
    {"add with a full directory", [](auto& lib, auto& c) { Fill(lib, c, 16); }, "NEW", "new entry"},
    {"delete", [](auto& lib, auto& c) { Fill(lib, c, 5); }, "N2", std::nullopt},
    {"replace and compact",
     [](auto& lib, auto& c) {
         Fill(lib, c, 3);
         for (int i = 0; i < 2; ++i) ASSERT_TRUE(lib.Save("BIG", Bytes(kBig)));
         c["BIG"] = kBig;
     },
     "BIG", kBig + "!", true},
};

class CrashLoopTest : public ::testing::TestWithParam<Scenario> {
  protected:
    bool Change(LibraryFile& lib) {
        const auto& s = GetParam();
        return s.After ? lib.Save(s.Target, Bytes(*s.After)) : lib.Delete(s.Target);
    }

    /// What a fresh process finds: the file is a library, the other entries are whole, and the
    /// target is one of the states allowed.
    void CheckSurvivor(const std::vector<std::optional<std::string>>& allowed) {
        FileIo fresh;
        auto lib = LibraryFile::Open(fresh, path_, kSymbolLibTag, false, false);
        ASSERT_TRUE(lib) << "no longer a library";
        for (const auto& [name, data] : base_) {
            if (name == GetParam().Target) continue;
            const auto read = lib->Read(name);
            ASSERT_TRUE(read) << name;
            EXPECT_EQ(Text(*read), data) << name;
        }
        const auto target = lib->Read(GetParam().Target);
        const std::optional<std::string> found = target ? std::optional(Text(*target)) : std::nullopt;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), found), allowed.end());
        EXPECT_EQ(lib->Count(), base_.size() - (base_.contains(GetParam().Target) ? 1 : 0) + (found ? 1 : 0));
    }

    void SetUp() override {
        FileIo io;
        auto lib = LibraryFile::Open(io, path_, kSymbolLibTag, true, true);
        ASSERT_TRUE(lib);
        GetParam().Build(*lib, base_);
        baseFile_ = ReadFile(path_);
        const auto it = base_.find(GetParam().Target);
        before_ = it == base_.end() ? std::nullopt : std::optional(it->second);
        const std::int64_t start = io.Changes();
        ASSERT_TRUE(Change(*lib));
        changes_ = io.Changes() - start;
        ASSERT_GT(changes_, 1);
        EXPECT_EQ(std::filesystem::file_size(path_) < baseFile_.size(), GetParam().Compacts);
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "CRASH.SYM";
    Contents base_;
    std::string baseFile_;
    std::optional<std::string> before_;
    std::int64_t changes_ = 0;
};

TEST_P(CrashLoopTest, EveryCutLeavesTheOldOrTheNewEntryAndAllOthersWhole) {
    const auto after = GetParam().After;
    for (const bool crash : {true, false}) {
        for (const FaultKind kind : {FaultKind::Error, FaultKind::Short, FaultKind::NoSpace}) {
            for (std::int64_t n = 1; n <= changes_; ++n) {
                SCOPED_TRACE(::testing::Message() << (crash ? "death" : "failure") << " of kind " << int(kind)
                                                  << " at change " << n);
                WriteFile(path_, baseFile_);
                FileIo io;
                auto lib = LibraryFile::Open(io, path_, kSymbolLibTag, true, false);
                ASSERT_TRUE(lib);
                io.FailAt(n, kind, crash);
                const bool reported = Change(*lib);
                if (reported)
                    CheckSurvivor({after});
                else if (crash)
                    CheckSurvivor({before_, after});
                else
                    CheckSurvivor({before_});  // a failure that the process lived through is undone
                if (crash) lib = LibraryFile::Open(io = FileIo{}, path_, kSymbolLibTag, true, false);
                io.ClearFaults();
                ASSERT_TRUE(lib);
                ASSERT_TRUE(Change(*lib) || !after) << "the library takes the change once the disk works";
                CheckSurvivor({after});
            }
        }
    }
}

TEST_P(CrashLoopTest, AfterAFailureOnADiskThatKeepsFailingEveryReadSeesTheOldEntry) {
    for (const FaultKind kind : {FaultKind::Error, FaultKind::Short, FaultKind::NoSpace}) {
        for (std::int64_t n = 1; n <= changes_; ++n) {
            SCOPED_TRACE(::testing::Message() << "failures of kind " << int(kind) << " from change " << n);
            WriteFile(path_, baseFile_);
            FileIo io;
            auto lib = LibraryFile::Open(io, path_, kSymbolLibTag, true, false);
            ASSERT_TRUE(lib);
            io.FailFrom(n, kind);
            if (Change(*lib)) continue;
            const auto read = lib->Read(GetParam().Target);
            EXPECT_EQ(read ? std::optional(Text(*read)) : std::nullopt, before_) << "in this process";
            EXPECT_FALSE(Change(*lib)) << "nothing is built on a state the disk may not hold";
            io.ClearFaults();
            lib.reset();
            CheckSurvivor({before_});  // the next process
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, CrashLoopTest, ::testing::ValuesIn(kScenarios), [](const auto& param) {
    std::string name = param.param.What;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

}  // namespace
}  // namespace kernel::impl

namespace kernel::impl {
namespace {

TEST(CrashLoopTest, CreatingALibraryLeavesNoneOrAWholeOne) {
    for (const bool crash : {true, false}) {
        for (std::int64_t n = 1;; ++n) {
            SCOPED_TRACE(::testing::Message() << (crash ? "death" : "failure") << " at change " << n);
            library_test::TempDir dir;
            const auto path = dir / "NEW.PRT";
            FileIo io;
            io.FailAt(n, FaultKind::Short, crash);
            const bool made = LibraryFile::Open(io, path, kPartLibTag, true, true) != nullptr;
            const bool reached = io.Changes() >= n;
            FileIo fresh;
            const bool there = std::filesystem::exists(path);
            EXPECT_EQ(there, LibraryFile::Open(fresh, path, kPartLibTag, false, false) != nullptr);
            if (made) {
                EXPECT_TRUE(there);
            }
            if (!reached) break;  // the whole creation ran before the fault
        }
    }
}

}  // namespace
}  // namespace kernel::impl

namespace kernel::impl {
namespace {

// A process that opens the library, begins a batch with one save and then waits to be killed.
pid_t StartBatchAndWait(const std::filesystem::path& path) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        FileIo io;
        auto lib = LibraryFile::Open(io, path, kSymbolLibTag, true, false);
        if (lib) lib->GatherChanges();
        if (lib && lib->Save("HALF", Bytes("a batch never ended"))) (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    if (started) return pid;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CrashLoopTest, TheNextOpeningRemovesWhatAKilledProcessLeftButNothingAtWork) {
    library_test::TempDir dir;
    const auto path = dir / "NEW.SYMBOL";
    {
        FileIo io;
        ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, true, true));
    }
    // Whatever number a private file has, a lock that nobody holds makes it a leftover: a process
    // number says nothing of a process on another host sharing the folder. Those of other libraries
    // in the folder go too.
    const std::string leftovers[] = {"NEW.SYMBOL.new~999999999",
                                     "NEW.SYMBOL.batch~" + std::to_string(::getppid()), "NEW.SYMBOL.compact~",
                                     "OLD.SYMBOL.new~1", "OLD.SYMBOL.batch~1"};
    const std::string others[] = {"NEW.SYMBOL.new~x1", "NEW.SYMBOL.compact~1", "NEW.SYMBOL.held~1"};
    for (const auto& name : leftovers) WriteFile(dir / name, "half a header");
    for (const auto& name : others) WriteFile(dir / name, "half a header");
    // One held by another opening in this process is at work.
    const auto held = dir / "NEW.SYMBOL.batch~1";
    WriteFile(held, "a copy at work");
    const int heldFd = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(heldFd, LOCK_EX), 0);

    const pid_t batch = StartBatchAndWait(path);
    ASSERT_GT(batch, 0);
    const auto copy = dir / ("NEW.SYMBOL.batch~" + std::to_string(batch));
    ASSERT_TRUE(std::filesystem::exists(copy));
    {
        FileIo io;  // an opening to read is enough
        ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, false, false));
    }
    EXPECT_TRUE(std::filesystem::exists(copy)) << "the live batch's copy went";
    EXPECT_TRUE(std::filesystem::exists(held));
    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;

    ::kill(batch, SIGKILL);
    ::waitpid(batch, nullptr, 0);
    ::close(heldFd);
    {
        FileIo io;
        auto lib = LibraryFile::Open(io, path, kSymbolLibTag, false, false);
        ASSERT_TRUE(lib);
        EXPECT_FALSE(lib->Has("HALF"));
    }
    std::vector<std::string> expected(std::begin(others), std::end(others));
    expected.push_back("NEW.SYMBOL");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(dir.Path()), expected);
}

// A folder is looked through again only once it has changed, but every leftover made since the last
// look changes it.
TEST(CrashLoopTest, AFolderLookedThroughBeforeIsLookedThroughAgainForALeftoverMadeSince) {
    library_test::TempDir dir;
    const auto path = dir / "NEW.SYMBOL";
    FileIo io;  // one kernel's openings, which remember the folders they have looked through
    ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, true, true));
    const auto age = [&dir] {  // as if the folder had last changed a while ago
        const timespec past[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path().c_str(), past, 0), 0);
    };
    age();
    ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, false, false));
    for (const char* leftover : {"NEW.SYMBOL.compact~", "NEW.SYMBOL.batch~999999999"}) {
        WriteFile(dir / leftover, "half a header");
        ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, false, false));
        EXPECT_FALSE(std::filesystem::exists(dir / leftover)) << leftover;
        age();
    }
}

// A private file at work when the folder was looked through is looked at again: its maker may die
// without changing the folder.
TEST(CrashLoopTest, APrivateFileAtWorkAtTheLastLookIsRemovedOnceItsMakerDiesThoughTheFolderStaysAsItWas) {
    library_test::TempDir dir;
    const auto path = dir / "NEW.SYMBOL";
    FileIo io;
    ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, true, true));
    const auto held = dir / "OTHER.SYMBOL.batch~1";
    WriteFile(held, "a copy at work");
    const int heldFd = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(heldFd, LOCK_EX), 0);
    const timespec past[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path().c_str(), past, 0), 0);
    ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, false, false));
    EXPECT_TRUE(std::filesystem::exists(held));
    ::close(heldFd);
    ASSERT_TRUE(LibraryFile::Open(io, path, kSymbolLibTag, false, false));
    EXPECT_FALSE(std::filesystem::exists(held));
}

}  // namespace
}  // namespace kernel::impl
