#include "platform/kernel/library/library_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "library_fixture.h"

namespace kernel::impl {
namespace {

using library_test::Bytes;
using library_test::Int32At;
using library_test::RawEntries;
using library_test::ReadFile;
using library_test::TempDir;
using library_test::Text;
using library_test::WriteFile;

class LibraryFileTest : public ::testing::Test {
  protected:
    std::unique_ptr<LibraryFile> Open(bool writable = true, std::string_view tag = kSymbolLibTag) {
        return LibraryFile::Open(io_, path_, tag, writable, writable);
    }
    FileIo io_;
    TempDir dir_;
    std::filesystem::path path_ = dir_ / "LIB.SYM";
};

TEST_F(LibraryFileTest, NewLibraryHasTheFixedHeaderAndAnEmptyDirectoryWithRoom) {
    ASSERT_TRUE(Open());
    const std::string file = ReadFile(path_);
    ASSERT_GE(file.size(), 24u);
    EXPECT_EQ(file.substr(0, 10), kSymbolLibTag);
    EXPECT_EQ(file[10], 32);
    EXPECT_EQ(file[11], 1);
    const std::int32_t dir = Int32At(file, 12);
    EXPECT_EQ(dir % 8, 0);
    EXPECT_EQ(Int32At(file, 16), 0);
    EXPECT_GE(Int32At(file, std::size_t(dir) - 4), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);  // no temp left
}

TEST_F(LibraryFileTest, RawReadersSeeEveryEntryThroughGrowthReplaceAndDelete) {
    auto lib = Open();
    ASSERT_TRUE(lib);
    std::vector<std::pair<std::string, std::string>> want;
    for (int i = 0; i < 70; ++i) {  // several directory moves
        const std::string name = "E" + std::to_string(i),
                          data = std::string(std::size_t(i * 7), char('a' + i % 26));
        ASSERT_TRUE(lib->Save(name, Bytes(data)));
        want.emplace_back(name, data);
    }
    ASSERT_TRUE(lib->Save("E5", Bytes("five again")));  // keeps its place
    want[5].second = "five again";
    ASSERT_TRUE(lib->Delete("E0"));
    want.erase(want.begin());

    const auto check = [&] {
        const auto raw = RawEntries(path_);
        ASSERT_EQ(raw.size(), want.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            EXPECT_EQ(raw[i].Name, want[i].first);
            EXPECT_EQ(raw[i].Data, want[i].second);
        }
        const std::string file = ReadFile(path_);
        const std::int32_t dir = Int32At(file, 12);
        EXPECT_EQ(dir % 8, 0);
        EXPECT_GE(Int32At(file, std::size_t(dir) - 4), Int32At(file, 16));
    };
    check();
    auto again = Open(false);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Count(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(again->Name(i), want[i].first);
        EXPECT_EQ(Text(*again->Read(want[i].first)), want[i].second);
    }
    // Empty the library entirely: still a library.
    for (const auto& [name, data] : want) ASSERT_TRUE(lib->Delete(name));
    EXPECT_TRUE(RawEntries(path_).empty());
    EXPECT_TRUE(Open(false));
}

TEST_F(LibraryFileTest, NamesAreExactAndNeverCut) {
    auto lib = Open();
    ASSERT_TRUE(lib);
    EXPECT_FALSE(lib->Save("", Bytes("x")));
    EXPECT_FALSE(lib->Save("SIXTEEN_BYTES_16", Bytes("x")));
    EXPECT_TRUE(lib->Save("FIFTEEN_BYTES15", Bytes("x")));
    EXPECT_TRUE(lib->Save("r1", Bytes("lower")));
    EXPECT_TRUE(lib->Save("R1", Bytes("upper")));
    EXPECT_EQ(Text(*lib->Read("r1")), "lower");
    EXPECT_FALSE(lib->Has("SIXTEEN_BYTES_1"));
    EXPECT_FALSE(lib->Delete("NOPE"));
    EXPECT_EQ(lib->Count(), 3u);
    // A name is found whole, never as the start or the end of a longer one, nor a longer one in it.
    EXPECT_TRUE(lib->Save("R10", Bytes("ten")));
    EXPECT_FALSE(lib->Has("R"));
    EXPECT_FALSE(lib->Has("FIFTEEN_BYTES1"));
    EXPECT_FALSE(lib->Has("IFTEEN_BYTES15"));
    EXPECT_FALSE(lib->Has("R100"));
    EXPECT_EQ(Text(*lib->Read("R10")), "ten");
    EXPECT_EQ(Text(*lib->Read("FIFTEEN_BYTES15")), "x");
    EXPECT_EQ(Text(*lib->Read("R1")), "upper");
}

TEST_F(LibraryFileTest, TheFirstSlotOfANameStandsForItAndEveryNameIsFoundAsTheDirectoryGrows) {
    {
        auto lib = Open();
        ASSERT_TRUE(lib && lib->Save("A", Bytes("first")) && lib->Save("B", Bytes("second")) &&
                    lib->Save("C", Bytes("third")));
    }
    // Written elsewhere: the third slot renamed after the first.
    std::string file = ReadFile(path_);
    file[std::size_t(library_test::Int32At(file, 12) + 48)] = 'A';
    WriteFile(path_, file);
    auto lib = Open();
    ASSERT_TRUE(lib);
    // Looked for in turn with the name of the slot before the second, often enough to be indexed.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Text(*lib->Read("B")), "second") << "look " << i;
        EXPECT_EQ(Text(*lib->Read("A")), "first") << "look " << i;
    }
    EXPECT_FALSE(lib->Has("C"));
    ASSERT_TRUE(lib->Save("A", Bytes("again")));
    EXPECT_EQ(Text(*lib->Read("A")), "again");
    EXPECT_EQ(RawEntries(path_)[2].Data, "third");
    // Many more names than the index first had room for, each found once it is there.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "N" + std::to_string(i);
        ASSERT_FALSE(lib->Has(name));
        ASSERT_TRUE(lib->Save(name, Bytes(name)));
        ASSERT_EQ(Text(*lib->Read(name)), name);
    }
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(lib->Has("N" + std::to_string(i)));
}

TEST_F(LibraryFileTest, ANameOfEveryLengthIsFoundWholeBeforeAndAfterTheIndexIsBuilt) {
    auto lib = Open();
    ASSERT_TRUE(lib);
    // Each name starts the next one: those of odd length are saved, those of even length are not.
    const std::string all = "ABCDEFGHIJKLMNO";
    for (std::size_t n = 1; n <= all.size(); n += 2)
        ASSERT_TRUE(lib->Save(all.substr(0, n), Bytes(all.substr(0, n))));
    // Looked for often enough that the index takes over from the plain scan halfway.
    for (int look = 0; look < 20; ++look)
        for (std::size_t n = 1; n <= all.size(); ++n) {
            const std::string name = all.substr(0, n);
            ASSERT_EQ(lib->Has(name), n % 2 == 1) << name << ", look " << look;
            if (n % 2 == 1) {
                ASSERT_EQ(Text(*lib->Read(name)), name) << name;
            }
        }
    EXPECT_FALSE(lib->Has(all + "P"));
}

TEST_F(LibraryFileTest, AGrownDirectoryClearsWhatFollowsEachNameAndKeepsAFullForeignName) {
    {
        auto lib = Open();
        ASSERT_TRUE(lib && lib->Save("A", Bytes("a")) && lib->Save("B", Bytes("b")));
    }
    // Written elsewhere: bytes after the first name's NUL, and a second name that fills its field.
    std::string file = ReadFile(path_);
    const auto directory = std::size_t(Int32At(file, 12));
    file.replace(directory + 2, 6, "tail!!");
    file.replace(directory + 24, 16, "SIXTEEN_BYTES_16");
    const auto foreign = dir_ / "FOREIGN.SYM";
    WriteFile(foreign, file);
    // Grown past its room by saves one by one and by a batch: the same file either way.
    std::string grown[2];
    for (const bool batch : {false, true}) {
        WriteFile(path_, file);
        auto lib = Open();
        ASSERT_TRUE(lib);
        if (batch) lib->GatherChanges();
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(lib->Save("N" + std::to_string(i), Bytes("n")));
        ASSERT_TRUE(lib->EndBatch());
        EXPECT_TRUE(lib->Has("SIXTEEN_BYTES_16"));
        grown[batch] = ReadFile(path_);
    }
    EXPECT_EQ(grown[0], grown[1]);
    const auto now = std::size_t(Int32At(grown[1], 12));
    ASSERT_NE(now, directory);
    EXPECT_EQ(grown[1].substr(now, 16), std::string("A") + std::string(15, '\0'));
    EXPECT_EQ(grown[1].substr(now + 24, 16), "SIXTEEN_BYTES_16");
    EXPECT_EQ(Int32At(grown[1], 16), 22);
}

TEST_F(LibraryFileTest, ForeignOrDamagedFilesAreRefusedAndLeftAlone) {
    std::string good;
    {
        auto lib = Open();
        ASSERT_TRUE(lib && lib->Save("A", Bytes("data")));
        good = ReadFile(path_);
    }
    auto withInt = [&](std::size_t at, std::int32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char(std::uint32_t(v) >> (8 * i));
        return s;
    };
    const std::int32_t dir = Int32At(good, 12);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text file", "just some notes\n"},
        {"empty file", ""},
        {"other tag", std::string(kPartLibTag) + good.substr(10)},
        {"legacy version", good.substr(0, 10) + "\x01\x00" + good.substr(12)},
        {"truncated header", good.substr(0, 15)},
        {"truncated directory", good.substr(0, std::size_t(dir) + 10)},
        {"directory past the end", withInt(12, 1 << 30)},
        {"misaligned directory", withInt(12, dir + 4)},
        {"negative count", withInt(16, -1)},
        {"count over capacity", withInt(16, 1000)},
        {"huge capacity", withInt(std::size_t(dir) - 4, 0x7fffffff)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path_, c.bytes);
        EXPECT_FALSE(Open(false));
        EXPECT_FALSE(Open(true));  // nor is it made a library
        EXPECT_EQ(ReadFile(path_), c.bytes);
    }
    EXPECT_FALSE(LibraryFile::Open(io_, dir_ / "missing", kSymbolLibTag, false, false));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
    EXPECT_FALSE(LibraryFile::Open(io_, dir_.Path(), kSymbolLibTag, true, true));  // a folder
    ASSERT_EQ(::mkfifo((dir_ / "PIPE").c_str(), 0600), 0);
    EXPECT_FALSE(LibraryFile::Open(io_, dir_ / "PIPE", kSymbolLibTag, false, false));  // no hang
}

TEST_F(LibraryFileTest, OneDamagedSlotLeavesTheOthersReadable) {
    {
        auto lib = Open();
        for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(lib->Save(name, Bytes(name)));
    }
    std::string file = ReadFile(path_);
    const std::size_t slotB = std::size_t(Int32At(file, 12)) + 24;
    file[slotB + 16] = '\x7f';  // B's offset now lies far beyond the end
    file[slotB + 19] = '\x10';
    file.replace(slotB - 24, 16, "SIXTEEN_BYTES_16");  // A's name fills its field, as others may write
    WriteFile(path_, file);
    auto lib = Open();
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->Count(), 3u);
    EXPECT_FALSE(lib->Read("B"));
    EXPECT_EQ(Text(*lib->Read("C")), "C");
    ASSERT_TRUE(lib->Save("D", Bytes("D")));
    ASSERT_TRUE(lib->Delete("C"));  // a new directory keeps the full name whole
    EXPECT_EQ(lib->Name(0), "SIXTEEN_BYTES_16");
    EXPECT_EQ(Text(*Open(false)->Read("D")), "D");
}

TEST_F(LibraryFileTest, RepeatedReplacementsAreCompactedAway) {
    ASSERT_TRUE(Open());
    // Opened through a link, as a shared library folder often is: the file it names is compacted.
    const auto link = dir_ / "LINK.SYM";
    std::filesystem::create_symlink(path_, link);
    auto lib = LibraryFile::Open(io_, link, kSymbolLibTag, true, false);
    ASSERT_TRUE(lib);
    // Large enough that a compaction copies it from file to file, where the small ones are joined.
    const std::string kept(70000, 'k');
    ASSERT_TRUE(lib->Save("KEEP", Bytes(kept)));
    ASSERT_TRUE(lib->Save("SMALL", Bytes("small")));
    const std::string big(20000, 'x');
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(lib->Save("BIG", Bytes(big + std::to_string(i))));
    EXPECT_LT(std::filesystem::file_size(path_), 2 * kept.size() + 3 * big.size());
    EXPECT_EQ(Text(*lib->Read("BIG")), big + "49");
    EXPECT_EQ(Text(*lib->Read("KEEP")), kept);
    EXPECT_EQ(Text(*lib->Read("SMALL")), "small");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Text(*Open(false)->Read("BIG")), big + "49");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 2);  // no temp left
}

TEST_F(LibraryFileTest, AnOpenLibrarySeesChangesMadeThroughAnotherOpening) {
    auto mine = Open();
    auto theirs = Open();
    ASSERT_TRUE(mine->Save("A", Bytes("a1")));
    EXPECT_EQ(Text(*theirs->Read("A")), "a1");    // added elsewhere
    ASSERT_TRUE(theirs->Save("A", Bytes("a2")));  // replaced in place elsewhere
    EXPECT_EQ(Text(*mine->Read("A")), "a2");
    ASSERT_TRUE(mine->Save("B", Bytes("b")));  // saved on a stale directory
    EXPECT_TRUE(theirs->Has("B"));
    const std::string big(50000, 'y');
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(theirs->Save("A", Bytes(big)));  // file replaced
    ASSERT_TRUE(mine->Save("C", Bytes("c")));
    for (auto* lib : {mine.get(), theirs.get()}) {
        EXPECT_EQ(Text(*lib->Read("A")), big);
        EXPECT_EQ(Text(*lib->Read("B")), "b");
        EXPECT_EQ(Text(*lib->Read("C")), "c");
    }
}

TEST_F(LibraryFileTest, HasFollowsOtherOpeningsAndAReadAfterItGetsTheReplacement) {
    auto mine = Open();
    auto theirs = Open();
    ASSERT_TRUE(mine->Save("A", Bytes("a1")));
    EXPECT_TRUE(theirs->Has("A"));
    ASSERT_TRUE(mine->Save("A", Bytes("a2, appended past the end theirs knows")));  // only the slot changes
    EXPECT_TRUE(theirs->Has("A"));
    EXPECT_EQ(Text(*theirs->Read("A")), "a2, appended past the end theirs knows");
    ASSERT_TRUE(mine->Delete("A"));
    EXPECT_FALSE(theirs->Has("A"));
    EXPECT_FALSE(theirs->Read("A"));
    // A name found missing is found once another opening has saved it.
    ASSERT_TRUE(mine->Save("A", Bytes("a3")));
    EXPECT_TRUE(theirs->Has("A"));
    EXPECT_EQ(Text(*theirs->Read("A")), "a3");
}

TEST_F(LibraryFileTest, AReadOnlyOpeningChangesNothing) {
    ASSERT_TRUE(Open());
    auto lib = Open(false);
    const std::string before = ReadFile(path_);
    EXPECT_FALSE(lib->Save("A", Bytes("a")));
    EXPECT_FALSE(lib->Delete("A"));
    EXPECT_EQ(ReadFile(path_), before);
}

}  // namespace
}  // namespace kernel::impl
