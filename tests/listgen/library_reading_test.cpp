#include "listgen/library_reading.h"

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

std::size_t DirectoryOffset(const std::filesystem::path& path) {
    const std::string bytes = testing::ReadFile(path);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[12 + i])) << (8 * i);
    return value;
}

TEST(LibraryReadingTest, AnEmptyLibraryListsNothingAndIsNoError) {
    const auto folder = FreshFolder("lib");
    testing::WriteSymbolLibrary(folder / "E.SYMBOL", {});
    testing::WriteSymbolLibrary(folder / "Z.SYMBOL", {{"R", 1}, {"C", 2}});
    Patch(folder / "Z.SYMBOL", DirectoryOffset(folder / "Z.SYMBOL") + 16, 0);  // first slot without data
    for (const char* name : {"E.SYMBOL", "Z.SYMBOL"}) {
        const auto library = OpenListedLibrary(folder / name);
        EXPECT_FALSE(library.File) << name;
        EXPECT_FALSE(library.Unreadable) << name;
    }
    EXPECT_EQ(ReadEntryCount(folder / "Z.SYMBOL"), 2);
}

TEST(LibraryReadingTest, DamagedOrMissingLibrariesAreUnreadable) {
    struct Damage {
        const char* What;
        std::size_t Pos;
        std::int32_t Value;
    };
    const Damage damages[] = {
        {"negative count", 16, -1},
        {"count past the end", 16, 0x7fffffff},
        {"directory past the end", 12, 0x7ffffff0},
        {"negative directory", 12, -8},
    };
    const auto folder = FreshFolder("lib");
    const auto path = folder / "D.SYMBOL";
    for (const auto& damage : damages) {
        testing::WriteSymbolLibrary(path, {{"R", 1}});
        Patch(path, damage.Pos, damage.Value);
        EXPECT_TRUE(OpenListedLibrary(path).Unreadable) << damage.What;
    }
    EXPECT_TRUE(OpenListedLibrary(folder / "missing.SYMBOL").Unreadable);
    std::ofstream{folder / "short.SYMBOL"} << "ZurozAVI00";
    EXPECT_TRUE(OpenListedLibrary(folder / "short.SYMBOL").Unreadable);
    EXPECT_FALSE(ReadEntryCount(folder / "short.SYMBOL"));
}

}  // namespace
}  // namespace listgen
