// More writers than the machine has cores, each a process of its own, change one library at once: a
// library that none of them finds there at first, plain saves and deletes, batches, copies from
// another library, and the compactions that the garbage of a shared entry brings; a reader checks
// every entry it sees meanwhile. Every change is accepted, and every entry is whole at the end.
// ZUZ_LIBRARY_STRESS_ROUNDS runs the whole of it that many times, for a longer run by hand.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "library_fixture.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {
namespace {

using library_test::Bytes;
using library_test::TempDir;
using library_test::Text;

constexpr int kSteps = 24;
constexpr int kBatchEvery = 6;
constexpr int kBatchSaves = 3;
constexpr std::size_t kSharedSize = 6000;

int Workers() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores + 1, 8, 24);
}

int Rounds() {
    const char* rounds = std::getenv("ZUZ_LIBRARY_STRESS_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 1;
}

/// An entry's data tells its own name and is one letter repeated, so that a reader can tell a
/// whole entry from a torn or misplaced one.
std::string DataOf(const std::string& name, char letter, std::size_t size) {
    return name + "|" + std::string(size, letter);
}

bool Whole(std::string_view name, std::string_view data) {
    if (data.size() <= name.size() + 1 || !data.starts_with(name) || data[name.size()] != '|') return false;
    const std::string_view body = data.substr(name.size() + 1);
    return body.find_first_not_of(body[0]) == std::string_view::npos;
}

std::string Own(int worker, int step) {
    return "W" + std::to_string(worker) + "_" + std::to_string(step);
}
std::string Batched(int worker, int step, int i) {
    return "B" + std::to_string(worker) + "_" + std::to_string(step) + "_" + std::to_string(i);
}
std::string Copied(int worker, int step) {
    return "C" + std::to_string(worker) + "_" + std::to_string(step);
}

/// One writer's life; its exit code is the number of its changes that were refused.
int Write(const std::filesystem::path& path, const std::filesystem::path& source, int worker) {
    int refused = 0;
    // Told on the error output, so that a failed run shows which change it was.
    const auto refuse = [&](const char* what, int step, int count = 1) {
        std::fprintf(stderr, "worker %d, step %d: %s refused\n", worker, step, what);
        refused += count;
    };
    const char letter = char('a' + worker % 26);
    for (int step = 0; step < kSteps; ++step) {
        FileIo io;
        if (step % kBatchEvery == worker % kBatchEvery) {
            // A batch, as an import makes one: it may be the one that brings the library into being.
            auto batch = LibraryFile::OpenForBatch(io, path, kPartLibTag);
            bool ok = batch != nullptr;
            for (int i = 0; ok && i < kBatchSaves; ++i) {
                const std::string name = Batched(worker, step, i);
                ok = batch->Save(name, Bytes(DataOf(name, letter, 40)));
            }
            if (!ok)
                refuse("a save of its batch", step);
            else if (!batch->EndBatch())
                refuse("its batch's end", step);
            continue;
        }
        auto lib = LibraryFile::Open(io, path, kPartLibTag, true, true);
        if (!lib) {
            refuse("its opening", step, 2);
            continue;
        }
        const std::string own = Own(worker, step);
        if (!lib->Save(own, Bytes(DataOf(own, letter, 20)))) refuse("its own save", step);
        // Replaced by everyone: the file fills with garbage and is compacted again and again.
        if (!lib->Save("SHARED", Bytes(DataOf("SHARED", letter, kSharedSize))))
            refuse("its shared save", step);
        if (step % 2 == 1 && !lib->Delete(own)) refuse("its delete", step);
        if (step % 4 == 0) {
            // A copy, as the viewer makes one: read from one library, saved into this one.
            auto from = LibraryFile::Open(io, source, kPartLibTag, false, false);
            const auto data = from ? from->Read("ORIGIN") : std::nullopt;
            const std::string name = Copied(worker, step);
            if (!data || !lib->Save(name, Bytes(DataOf(name, Text(*data)[0], 30)))) refuse("its copy", step);
        }
    }
    return refused;
}

/// Reads every entry it can see until told to stop; its exit code is the number of torn entries.
int Read(const std::filesystem::path& path, int stop) {
    int torn = 0;
    // Each pass takes all that waits in the pipe, so that its end is seen at once.
    for (char bytes[1 << 16]; ::read(stop, bytes, sizeof bytes) > 0;) {
        FileIo io;
        auto lib = LibraryFile::Open(io, path, kPartLibTag, false, false);
        if (!lib) continue;  // not made yet
        for (std::size_t i = 0; i < lib->Count(); ++i) {
            const std::string name(lib->Name(i));
            // An entry deleted or replaced since the directory was read is no fault.
            const auto data = lib->Read(name);
            if (data && !Whole(name, Text(*data))) ++torn;
        }
    }
    return std::min(torn, 255);
}

void RunOnce() {
    TempDir dir;
    const auto path = dir / "SHARED.PART";
    const auto source = dir / "SOURCE.PART";
    {
        FileIo io;
        auto lib = LibraryFile::Open(io, source, kPartLibTag, true, true);
        ASSERT_TRUE(lib);
        ASSERT_TRUE(lib->Save("ORIGIN", Bytes("o")));
    }
    int stop[2];
    ASSERT_EQ(::pipe(stop), 0);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        ::close(stop[1]);
        ::_exit(Read(path, stop[0]));
    }
    ::close(stop[0]);
    ::fcntl(stop[1], F_SETFL, O_NONBLOCK);
    std::vector<pid_t> writers;
    for (int w = 0; w < Workers(); ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) ::_exit(std::min(Write(path, source, w), 255));
        writers.push_back(pid);
    }
    // The reader goes on for as long as a byte waits for it in the pipe.
    const std::string go(4096, 'x');
    int refused = 0;
    for (const pid_t pid : writers) {
        int status = 0;
        for (;;) {
            (void)!::write(stop[1], go.data(), go.size());
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            ASSERT_GE(done, 0);
            if (done == pid) break;
            ::usleep(2000);
        }
        ASSERT_TRUE(WIFEXITED(status));
        refused += WEXITSTATUS(status);
    }
    ::close(stop[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the reader saw torn entries";
    EXPECT_EQ(refused, 0) << "changes refused";

    FileIo io;
    auto lib = LibraryFile::Open(io, path, kPartLibTag, false, false);
    ASSERT_TRUE(lib);
    std::vector<std::string> expected{"SHARED"};
    for (int w = 0; w < Workers(); ++w) {
        for (int step = 0; step < kSteps; ++step) {
            if (step % kBatchEvery == w % kBatchEvery) {
                for (int i = 0; i < kBatchSaves; ++i) expected.push_back(Batched(w, step, i));
                continue;
            }
            if (step % 2 == 0) expected.push_back(Own(w, step));
            if (step % 4 == 0) expected.push_back(Copied(w, step));
        }
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < lib->Count(); ++i) {
        names.emplace_back(lib->Name(i));
        const auto data = lib->Read(names.back());
        ASSERT_TRUE(data) << names.back();
        EXPECT_TRUE(Whole(names.back(), Text(*data))) << names.back();
    }
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Nothing but the two libraries is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST(StressTest, MoreWritersThanCoresLoseNothingAndReadersSeeOnlyWholeEntries) {
    for (int round = 0, rounds = Rounds(); round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        RunOnce();
    }
}

}  // namespace
}  // namespace kernel::impl
