/*
 * Checks the files kept inside a design, reached both through KernelFiles and through the kernel's
 * F_ functions, which share one file number and one position. The fixture creates a database
 * first, because the entries are found through its file map. The second test takes the entries
 * through a save, a replacement of the database and a load.
 */
#include "platform/q32/kernel_files.h"

#include <gtest/gtest.h>

#include "kernel/kernel.h"
#include "platform/q32/kernel_root.h"
#include "support/temp_folder.h"

namespace Q32_kvxKernel {
namespace {

std::vector<std::byte> ToBytes(std::string_view text) {
    const auto* p = reinterpret_cast<const std::byte*>(text.data());
    return {p, p + text.size()};
}

// Sizes the buffer from the file's length, then goes back to the start, since the last write left
// the position at its end. It moves the position itself, so a test that writes afterwards must
// seek first.
std::vector<std::byte> Content(std::int32_t file) {
    std::vector<std::byte> bytes(static_cast<std::size_t>(kernel::F_GetLength(file)));
    kernel::F_Seek(file, 0, 0);
    kernel::F_Read(file, bytes);
    return bytes;
}

class KernelFilesTest : public ::testing::Test {
  protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs without a
    // database.
    void SetUp() override { ASSERT_NE(root.Database.CreateDataBase("Untitled", "MAINHIER", "MAINPAGE"), 0); }
    // Declared before root, so it is built first and destroyed last.
    kernel::KernelState state;
    KernelRoot root;
};

TEST_F(KernelFilesTest, EntriesAreWrittenFromTheirPositionAndReservingKeepsTheLength) {
    KernelFiles& files = root.Files;
    const std::int32_t file = files.CreateFile(7, "!SANAC");
    ASSERT_EQ(file, 7);
    // Number 7 is taken, so the call gives 0. Asking for number 0 below lets the kernel choose,
    // and it gives 8.
    EXPECT_EQ(files.CreateFile(7, "again"), 0);
    EXPECT_EQ(files.CreateFile(0, "HIERSTCK"), 8);
    EXPECT_EQ(files.SetLength(file, 360), 1);
    EXPECT_EQ(kernel::F_GetLength(file), 0);
    EXPECT_EQ(kernel::F_Write(file, ToBytes("abcdef")), 6);
    // Five bytes written from position 2 replace "cdef" and add one: "ab" + "XYZWV" is 7 bytes
    // long. Seeking to 8 lies past that end and is refused with 0.
    EXPECT_NE(files.Seek(file, 2, 0), 0);
    kernel::F_Write(file, ToBytes("XYZWV"));
    EXPECT_EQ(Content(file), ToBytes("abXYZWV"));
    EXPECT_EQ(files.Seek(file, 8, 0), 0);
    EXPECT_EQ(kernel::F_Write(99, ToBytes("a")), 0);

    const std::int32_t map = root.Database.FileMap();
    EXPECT_EQ(root.Maps.FindName(map, "!SANAC"), 7);
    root.Objects.Mask(files.File(file), -32767, -32767);
    EXPECT_EQ(kernel::O_GetStatus(kernel::F_File(file)), -32767);
    // Deleting the map entry ends the file itself: its name, its object and writes to its number
    // all give 0 afterwards.
    EXPECT_NE(root.Maps.Delete(map, 7), 0);
    EXPECT_EQ(root.Maps.FindName(map, "!SANAC"), 0);
    EXPECT_EQ(files.File(file), 0);
    EXPECT_EQ(kernel::F_Write(file, ToBytes("a")), 0);
}

TEST_F(KernelFilesTest, TheDesignFileKeepsEveryEntryWithItsStatusAndBytes) {
    support::TempFolder folder;
    const std::int32_t label = root.Files.CreateFile(3, "DBLABEL");
    // 70000 bytes do not fit a 16-bit length. The pattern repeats every 251 bytes, so a block of
    // 256 that was lost or swapped would show up in the comparison.
    std::vector<std::byte> bitmap(70000);
    for (std::size_t i = 0; i < bitmap.size(); ++i) bitmap[i] = static_cast<std::byte>(i % 251);
    kernel::F_Write(label, ToBytes("label"));
    root.Objects.Mask(root.Files.File(label), 6, 6);
    kernel::F_Write(root.Files.CreateFile(4, "BM_1"), bitmap);
    root.Files.CreateFile(5, "EMPTY");
    const auto path = folder.Path() / "DESIGN.QPB";
    ASSERT_NE(root.Database.SaveDataBase(path), 0);

    // Replaces the design in memory, so that what is found after the load can only come from the
    // saved file.
    ASSERT_NE(root.Database.CreateDataBase("Other", "H", "P"), 0);
    EXPECT_EQ(root.Maps.FindName(root.Database.FileMap(), "DBLABEL"), 0);
    ASSERT_NE(kernel::DB_LoadDataBase(path), 0);
    const std::int32_t map = root.Database.FileMap();
    EXPECT_EQ(root.Maps.FindName(map, "DBLABEL"), 3);
    EXPECT_EQ(Content(3), ToBytes("label"));
    EXPECT_EQ(kernel::O_GetStatus(kernel::F_File(3)), 6);
    EXPECT_EQ(Content(4), bitmap);
    EXPECT_EQ(root.Maps.FindName(map, "EMPTY"), 5);
    EXPECT_TRUE(Content(5).empty());
}

}  // namespace
}  // namespace Q32_kvxKernel
