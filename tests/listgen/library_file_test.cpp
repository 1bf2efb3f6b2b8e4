#include "listgen/library_file.h"

#include <fstream>

#include <gtest/gtest.h>

#include "listgen/library_fixture.h"

namespace listgen {
namespace {

using testing::FreshFolder;

void Patch(const std::filesystem::path& path, std::size_t pos, std::int32_t value) {
    std::fstream file{path, std::ios::in | std::ios::out | std::ios::binary};
    file.seekp(static_cast<std::streamoff>(pos));
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) file.put(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

std::int32_t DirectoryOffset(const std::filesystem::path& path) {
    const std::string bytes = testing::ReadFile(path);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[12 + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

TEST(LibraryFileTest, ReadsTheDirectoryAndDataOfAKernelLibrary) {
    const auto path = FreshFolder("lib") / "A.SYMBOL";
    testing::WriteSymbolLibrary(path, {{"R", 1}, {"GAIN", 2}});
    const auto library = LibraryFile::Read(path);
    ASSERT_TRUE(library);
    ASSERT_EQ(library->Entries().size(), 2U);
    EXPECT_EQ(library->Entries()[1].Name(), "GAIN");
    EXPECT_EQ(library->Data(library->Entries()[0]), testing::EncodeSymbol({"R", 1}));
    EXPECT_EQ(ReadEntryCount(path), 2);
}

TEST(LibraryFileTest, AnEmptyLibraryOrAMissingFirstPositionHasNoEntries) {
    const auto folder = FreshFolder("lib");
    testing::WriteSymbolLibrary(folder / "E.SYMBOL", {});
    testing::WriteSymbolLibrary(folder / "Z.SYMBOL", {{"R", 1}, {"C", 2}});
    Patch(folder / "Z.SYMBOL", static_cast<std::size_t>(DirectoryOffset(folder / "Z.SYMBOL")) + 16, 0);
    for (const char* name : {"E.SYMBOL", "Z.SYMBOL"}) {
        const auto library = LibraryFile::Read(folder / name);
        ASSERT_TRUE(library) << name;
        EXPECT_TRUE(library->Entries().empty()) << name;
    }
}

TEST(LibraryFileTest, CountsAndPositionsOutsideTheFileAreRefused) {
    struct Damage {
        const char* What;
        std::size_t Pos;  // from the directory when Relative
        bool Relative;
        std::int32_t Value;
    };
    const Damage damages[] = {
        {"negative count", 16, false, -1},
        {"count past the end", 16, false, 0x7fffffff},
        {"directory past the end", 12, false, 0x7ffffff0},
        {"negative directory", 12, false, -8},
    };
    const auto folder = FreshFolder("lib");
    for (const auto& damage : damages) {
        const auto path = folder / "D.SYMBOL";
        testing::WriteSymbolLibrary(path, {{"R", 1}});
        Patch(path, damage.Pos, damage.Value);
        EXPECT_FALSE(LibraryFile::Read(path)) << damage.What;
    }
    EXPECT_FALSE(LibraryFile::Read(folder / "missing.SYMBOL"));
    std::ofstream{folder / "short.SYMBOL"} << "ZurozAVI00";
    EXPECT_FALSE(LibraryFile::Read(folder / "short.SYMBOL"));

    const auto path = folder / "L.SYMBOL";
    testing::WriteSymbolLibrary(path, {{"R", 1}});
    const auto dir = static_cast<std::size_t>(DirectoryOffset(path));
    for (const auto& [pos, value] :
         {std::pair{dir + 20, 0x7fffffff}, std::pair{dir + 20, -3}, std::pair{dir + 16, -5}}) {
        testing::WriteSymbolLibrary(path, {{"R", 1}});
        Patch(path, pos, value);
        const auto library = LibraryFile::Read(path);
        ASSERT_TRUE(library);
        ASSERT_EQ(library->Entries().size(), 1U);
        EXPECT_FALSE(library->Data(library->Entries()[0])) << pos << " " << value;
    }
}

}  // namespace
}  // namespace listgen
