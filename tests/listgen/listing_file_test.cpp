#include "listgen/listing_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "listgen/library_fixture.h"

namespace listgen {
namespace {

using testing::FreshFolder;
using testing::ReadFile;

TEST(ListingFileTest, WritesTheLinesAndKeepsTheFile) {
    const auto path = FreshFolder("out") / "List.Txt";
    ListingFile file{path};
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.WriteLine("a\tb\r\n"));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadFile(path), "a\tb\r\n");
}

TEST(ListingFileTest, AFileThatCannotBeOpenedIsNeverRemoved) {
    const auto folder = FreshFolder("out");
    const auto taken = folder / "List.Txt";
    std::filesystem::create_directory(taken);
    ListingFile file{taken};
    EXPECT_FALSE(file.Open());
    EXPECT_FALSE(file.WriteLine("x\r\n"));
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(std::filesystem::is_directory(taken));
}

TEST(ListingFileTest, APipeOrADeviceIsRefusedAtOnce) {
    const auto pipe = FreshFolder("out") / "List.Txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {pipe, std::filesystem::path("/dev/full")}) {
        ListingFile file{path};
        EXPECT_FALSE(file.Open()) << path;  // nobody reads the pipe: opening it to write would block
        EXPECT_FALSE(file.WriteLine("x\r\n"));
        EXPECT_FALSE(file.Close());
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

TEST(ListingFileTest, ADroppedListingLeavesTheFileThereAsItWas) {
    const auto folder = FreshFolder("out");
    const auto path = folder / "List.Txt";
    std::ofstream(path) << "old listing";
    {
        ListingFile file{path};
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.WriteLine("half a listing"));
        file.Discard();
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(ReadFile(path), "old listing");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace listgen

namespace listgen {
namespace {

// A file size limit makes the disk "full" for this process alone.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

  private:
    rlimit old_{};
};

TEST(ListingFileTest, AFileThisRunMadeIsRemovedWhenTheDiskFills) {
    const auto path = testing::FreshFolder("out") / "List.Txt";
    {
        const FileSizeLimit limit{4096};
        ListingFile file{path};
        ASSERT_TRUE(file.Open());
        bool written = true;
        for (int i = 0; i < 10000 && written; ++i) written = file.WriteLine(std::string(80, 'x') + "\r\n");
        EXPECT_FALSE(written && file.Close());
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ListingFileTest, ReplacingAListingOnAFullDiskLeavesTheOldOneWhole) {
    const auto folder = testing::FreshFolder("out");
    const auto path = folder / "List.Txt";
    const std::string old(3000, 'o');
    std::ofstream(path) << old;
    {
        const FileSizeLimit limit{4096};
        ListingFile file{path};
        ASSERT_TRUE(file.Open());
        bool written = true;
        for (int i = 0; i < 10000 && written; ++i) written = file.WriteLine(std::string(80, 'x') + "\r\n");
        EXPECT_FALSE(written && file.Close());
        EXPECT_TRUE(file.Failed());
    }
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file stays";
}

}  // namespace
}  // namespace listgen
