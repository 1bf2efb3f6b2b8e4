/*
 * Builds small library files in memory and checks how the directory reader takes them, both from
 * disk and as plain bytes. LibraryBytes makes a valid file, and the tests then overwrite single
 * header or slot fields with PutInt32 to break one thing at a time. Entries are numbered from 1
 * throughout.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../base/support_temp_dir.h"
#include "common/lib_directory.h"

namespace {

// Writes the low byte first over four bytes that must already be there; the string does not grow.
void PutInt32(std::string& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct Entry {
    std::string Name;
    std::string Data;
};

// A library file laid out as the kernel writes it: header, data runs, then the directory.
std::string LibraryBytes(const std::vector<Entry>& entries) {
    // The header is 20 bytes: a ten byte tag, then zeros that leave room for the directory offset
    // at 12 and the entry count at 16.
    std::string bytes = "ZurozAVI00";
    bytes += std::string(10, '\0');
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;
    for (const Entry& e : entries) {
        // Data offsets count from 1, while the directory offset below counts from 0. With "abc" as
        // the first data the span is (21, 3), and the next entry starts at 24.
        spans.emplace_back(static_cast<std::int32_t>(bytes.size()) + 1,
                           static_cast<std::int32_t>(e.Data.size()));
        bytes += e.Data;
    }
    const auto dir = static_cast<std::int32_t>(bytes.size());
    PutInt32(bytes, 12, dir);
    PutInt32(bytes, 16, static_cast<std::int32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A slot holds 16 bytes of name, then offset and length. A name over 16 characters would
        // lose its tail to the offset written at 16.
        std::string slot(24, '\0');
        slot.replace(0, entries[i].Name.size(), entries[i].Name);
        PutInt32(slot, 16, spans[i].first);
        PutInt32(slot, 20, spans[i].second);
        bytes += slot;
    }
    return bytes;
}

class LibraryFileTest : public ::testing::Test {
  protected:
    std::filesystem::path Write(const std::string& bytes) {
        const auto path = dir_.Path() / "TEST.SYMBOL";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test opens it. Each call replaces the file before.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    support::TempDir dir_;
};

TEST_F(LibraryFileTest, ReadsDirectoryAndData) {
    const auto file = common::LibraryFile::Open(Write(LibraryBytes({{"R0805", "abc"}, {"C0603", "defgh"}})));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Count(), 2);
    // Names and data as the directory holds them, before any table is made of it.
    EXPECT_EQ(file->Name(1), "R0805");
    EXPECT_EQ(file->Name(2), "C0603");
    EXPECT_EQ(file->Name(0), "");
    EXPECT_EQ(file->Name(3), "");
    EXPECT_EQ(file->ReadEntryData(2), "defgh");
    EXPECT_EQ(file->Entry(0).Name, "");
    EXPECT_EQ(file->Entry(1).Name, "R0805");
    EXPECT_EQ(file->Entry(2).Name, "C0603");
    EXPECT_EQ(file->Entry(3).DataOffset, 0);
    EXPECT_EQ(file->ReadEntryData(1), "abc");
    EXPECT_EQ(file->ReadEntryData(2), "defgh");
    EXPECT_FALSE(file->ReadEntryData(3));
}

TEST_F(LibraryFileTest, RefusesWhatDoesNotFitTheFile) {
    const std::string good = LibraryBytes({{"A", "data"}});
    std::string hugeCount = good;
    PutInt32(hugeCount, 16, 0x7FFFFFFF);
    std::string negativeCount = good;
    PutInt32(negativeCount, 16, -1);
    std::string dirPastEnd = good;
    // A directory that starts at the end of the file has no room for its one slot.
    PutInt32(dirPastEnd, 12, static_cast<std::int32_t>(good.size()));
    std::string noData = good;
    // The last eight bytes of the file are the last slot's offset and length, so this clears the
    // offset, which is never 0 for real data.
    PutInt32(noData, good.size() - 8, 0);
    const std::string cases[] = {hugeCount,       negativeCount,      dirPastEnd,
                                 noData,          good.substr(0, 15), good.substr(0, good.size() - 1),
                                 LibraryBytes({})};
    for (const std::string& bytes : cases)
        EXPECT_FALSE(common::LibraryFile::Open(Write(bytes))) << bytes.size();
    EXPECT_FALSE(common::LibraryFile::Open(dir_.Path() / "missing.SYMBOL"));
    EXPECT_FALSE(common::LibraryFile::Open(dir_.Path()));
}

TEST_F(LibraryFileTest, AnEntryPastTheEndReadsAsNothing) {
    std::string bytes = LibraryBytes({{"A", "data"}, {"B", "more"}});
    // Open accepts the file all the same; a bad length costs only the entry that has it.
    PutInt32(bytes, bytes.size() - 4, 1000);  // B's length
    auto file = common::LibraryFile::Open(Write(bytes));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->ReadEntryData(1), "data");
    EXPECT_FALSE(file->ReadEntryData(2));
    EXPECT_FALSE(file->EntryView(1));  // not read whole yet
    // Read whole, the entries come from memory with the same checks.
    ASSERT_TRUE(file->ReadWhole());
    EXPECT_EQ(file->EntryView(1), "data");
    EXPECT_EQ(file->ReadEntryData(1), "data");
    EXPECT_FALSE(file->EntryView(2));
    EXPECT_FALSE(file->ReadEntryData(2));
    EXPECT_FALSE(file->EntryView(3));
    // Its memory given back, the file is read from disk again.
    EXPECT_EQ(file->ReleaseWhole(), bytes);
    EXPECT_FALSE(file->EntryView(1));
    EXPECT_EQ(file->ReadEntryData(1), "data");
}

TEST(ParseLibDirectory, WorksOnBytes) {
    const auto table = common::ParseLibDirectory(LibraryBytes({{"FIFTEEN_CHARS_X", "1"}}), 1 << 20);
    // Fifteen characters leave one zero byte in the name field.
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Entries[1].Name, "FIFTEEN_CHARS_X");
    const auto empty = common::ParseLibDirectory(LibraryBytes({}), 1 << 20);
    ASSERT_TRUE(empty);
    // Open refuses a library without entries, but the parser accepts it and still makes two
    // elements, so Entries[1] can be indexed.
    EXPECT_EQ(empty->Entries.size(), 2u);
}

}  // namespace
