#include "listgen/listing_file.h"

#include <sys/resource.h>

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

TEST(ListingFileTest, AFailedFlushIsAWriteErrorAndSparesAFileThatWasThere) {
    ListingFile file{"/dev/full"};
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.WriteLine("buffered\r\n"));
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(file.Failed());
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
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

}  // namespace
}  // namespace listgen
