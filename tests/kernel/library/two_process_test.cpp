// Processes that save into one library at once, each opening and closing it for every change as the
// entry routines do, lose nothing: not their own entries, not each other's, not through compactions.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "library_fixture.h"
#include "platform/kernel/library/library_file.h"

namespace kernel::impl {
namespace {

using library_test::Bytes;
using library_test::TempDir;
using library_test::Text;

constexpr int kWorkers = 3;
constexpr int kSaves = 120;

std::string DataOf(int worker, int i) {
    return "w" + std::to_string(worker) + "-" + std::to_string(i);
}

/// One worker's life; its exit code says how many of its own changes were refused.
int Work(const std::filesystem::path& path, int worker) {
    int refused = 0;
    const std::string big(8000, char('a' + worker));
    for (int i = 0; i < kSaves; ++i) {
        FileIo io;
        auto lib = LibraryFile::Open(io, path, kPartLibTag, true, true);
        const std::string own = "W" + std::to_string(worker) + "_" + std::to_string(i);
        if (!lib || !lib->Save(own, Bytes(DataOf(worker, i)))) ++refused;
        // A shared entry, replaced by everyone, so the file fills with garbage and gets compacted.
        if (!lib || !lib->Save("SHARED", Bytes(big))) ++refused;
        // Each worker deletes its own odd entries again, which moves the directory.
        if (i % 2 == 1 && (!lib || !lib->Delete(own))) ++refused;
    }
    return refused;
}

TEST(TwoProcessTest, ConcurrentSavesDeletesAndCompactionsLoseNothing) {
    TempDir dir;
    const auto path = dir / "SHARED.PRT";
    std::vector<pid_t> children;
    for (int w = 0; w < kWorkers; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) ::_exit(Work(path, w));
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "changes refused";
    }
    FileIo io;
    auto lib = LibraryFile::Open(io, path, kPartLibTag, false, false);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->Count(), std::size_t(kWorkers * kSaves / 2 + 1));
    for (int w = 0; w < kWorkers; ++w) {
        for (int i = 0; i < kSaves; ++i) {
            const auto data = lib->Read("W" + std::to_string(w) + "_" + std::to_string(i));
            if (i % 2 == 1) {
                EXPECT_FALSE(data);
            } else {
                ASSERT_TRUE(data) << w << " " << i;
                EXPECT_EQ(Text(*data), DataOf(w, i));
            }
        }
    }
    const auto shared = lib->Read("SHARED");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->size(), 8000u);
    EXPECT_LT(std::filesystem::file_size(path), 200000u);  // compacted along the way
}

}  // namespace
}  // namespace kernel::impl
