// The checks the walk makes at its end must see a damaged library or database and a work object
// left behind.
#include "walk/library_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "kernel/kernel.h"

namespace walk {
namespace {

namespace fs = std::filesystem;

// Gives each test a new design and a folder with two sample libraries, and removes the folder
// afterwards. The kernel state is a member, so it exists before SetUp creates the database and
// outlives TearDown.
class LibraryCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        folder_ = fs::temp_directory_path() / "library-check";
        fs::create_directories(folder_);
        // ZUZ_BIN_DIR must name the folder whose LIB holds both samples.
        const fs::path samples = fs::path(std::getenv("ZUZ_BIN_DIR")) / "LIB";
        for (const char* name : {"SYMBOLS.SYMBOL", "SAMPLE.PART"})
            fs::copy_file(samples / name, folder_ / name, fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(folder_); }

    kernel::KernelState kernel_;
    fs::path folder_;
};

TEST_F(LibraryCheckTest, FindsTheDamagedLibrariesAndOnlyThose) {
    int checked = 0;
    EXPECT_EQ(BrokenLibraries(folder_, checked), std::vector<std::string>{});
    EXPECT_EQ(checked, 2);

    fs::resize_file(folder_ / "SYMBOLS.SYMBOL", fs::file_size(folder_ / "SYMBOLS.SYMBOL") / 2);
    std::ofstream(folder_ / "EMPTY.PART", std::ios::binary) << "";
    std::ofstream(folder_ / "LIST.TXT", std::ios::binary) << "not a library, and no library's name";
    checked = 0;
    const auto broken = BrokenLibraries(folder_, checked);
    // The halved library keeps its tag and SAMPLE.PART is whole, which makes two; EMPTY.PART has
    // no tag and is reported without being counted, and LIST.TXT is neither.
    EXPECT_EQ(checked, 2);
    // At least two, not exactly two: a damaged library may give a line for each entry that does
    // not load.
    ASSERT_GE(broken.size(), 2u);
    int halves = 0;
    int empties = 0;
    for (const auto& line : broken) {
        halves += line.find("SYMBOLS.SYMBOL") != std::string::npos;
        empties += line.find("EMPTY.PART: not a library") != std::string::npos;
    }
    EXPECT_GT(halves, 0) << "the halved library";
    EXPECT_EQ(empties, 1) << "the empty file with a library's name";
}

TEST_F(LibraryCheckTest, FindsTheDatabasesThatDoNotLoadOrOpenElsewhere) {
    // The three designs hold the same symbol and differ in their hierarchy and page names, so the
    // lines expected below come from those names alone.
    const auto save = [this](const char* file, const char* hierarchy, const char* page) {
        ASSERT_NE(kernel::DB_CreateDataBase("JOB", hierarchy, page), 0);
        ASSERT_NE(kernel::S_CreateSymbol(1, "NAND"), 0);
        ASSERT_NE(kernel::DB_SaveDataBase(folder_ / file), 0);
    };
    save("JOB.QPB", "MAINHIER", "MAINPAGE");
    save("OTHER.QPB", "MAIN", "MAINPAGE");
    // The lower-case extension shows that the search ignores case.
    save("ASIDE.qpb", "MAINHIER", "SECOND");
    int checked = 0;
    auto broken = BrokenDatabases(folder_, "MAINHIER", "MAINPAGE", checked);
    // The directory walk promises no order; sorted, ASIDE comes before OTHER as in the expected
    // list.
    std::ranges::sort(broken);
    EXPECT_EQ(broken, (std::vector<std::string>{
                          (folder_ / "ASIDE.qpb").string() + ": does not open on page MAINPAGE",
                          (folder_ / "OTHER.QPB").string() + ": does not open on hierarchy MAINHIER"}));
    EXPECT_EQ(checked, 3) << "the libraries beside them are no databases";

    fs::resize_file(folder_ / "JOB.QPB", fs::file_size(folder_ / "JOB.QPB") / 2);
    fs::remove(folder_ / "OTHER.QPB");
    fs::remove(folder_ / "ASIDE.qpb");
    // BrokenDatabases adds to the count it is given, so it is set back before the second run.
    checked = 0;
    EXPECT_EQ(BrokenDatabases(folder_, "MAINHIER", "MAINPAGE", checked),
              std::vector<std::string>{(folder_ / "JOB.QPB").string() + ": does not load"});
    EXPECT_EQ(checked, 1);
}

TEST_F(LibraryCheckTest, NamesTheWorkObjectsLeftButNotTheDesignsOwn) {
    // -3 lies in the work range of -1 to -99 and -100 just beyond it; the symbol asked for with id
    // 0 must not be listed either.
    ASSERT_NE(kernel::S_CreateSymbol(-3, "WORK"), 0);
    ASSERT_NE(kernel::S_CreateSymbol(-100, "CONTENT"), 0);
    ASSERT_NE(kernel::S_CreateSymbol(0, "PLAIN"), 0);
    EXPECT_EQ(WorkObjectsLeft(), std::vector<std::string>{"symbol -3 \"WORK\""});
}

}  // namespace
}  // namespace walk
