/*
 * Runs the file service, the library lists of the ini file, and the text, unit and message
 * routines against real files in a temporary folder. The fixture's FileService works on one
 * FileState and one RecordingBoxes: tests set the current file or the titles in the state, make a
 * call, and read the outcome from the return value and the recorded boxes. An empty list of boxes
 * is therefore a result too, meaning that the user was told nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../base/support_temp_dir.h"
#include "common/configuration.h"
#include "common/file_service.h"
#include "common/localisation.h"
#include "common/units.h"
#include "fakes.h"
#include "platform/locale/locale.h"
#include "support/folder_sync_fault.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    // Binary mode keeps the line ends as given. The stream is a temporary that closes at the end
    // of its statement, so the file is complete when the path is returned.
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = dir.Path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    support::TempDir dir;
    support::RecordingBoxes boxes;
    common::FileState state;
    // Built from state and boxes, which must stay declared above it.
    common::FileService files{state, boxes};
};

TEST_F(FilesTest, ReadsTheSearchSequences) {
    common::Configuration config;
    support::MemoryStore store;
    store.Set("IniFile", Write("zuzud32.ini",
                               "[Zuzud32]\nLibDir=/libs\\main\n[SCHLIBS]\n1=GATES.SYMBOL\n3=MORE.SYMBOL\n"
                               "[LAYLIBS]\n1=A.PACKAGE\n2=\n3=C.PACKAGE\n[DEVLIBS]\nValue=" +
                                   std::string(1500, 'x') + "\n")
                             .string());
    common::GetIniFileName(config, store);
    common::GetLibDir(config, state);
    // The text is kept as written in the ini file; only LibDir() turns the backslash into a
    // separator.
    EXPECT_EQ(config.LibDirPath, "/libs\\main");
    EXPECT_EQ(config.LibDir(), fs::path("/libs/main"));
    EXPECT_EQ(config.LibFolders[2], "/libs\\main");
    EXPECT_EQ(state.CurrentFile, config.IniFileName);
    common::ReadLibLists(config, state);
    // Entries are read from 1 up to the first gap. Key 2 is missing under SCHLIBS and empty under
    // LAYLIBS, so the third entry of each is never reached. Slot 0 is a filler that lets the index
    // equal the key, which is why an empty list still has size 1.
    EXPECT_EQ(config.SchLibCount, 1);
    EXPECT_EQ(config.SchLibList, (std::vector<std::string>{"", "GATES.SYMBOL"}));
    EXPECT_EQ(config.LayLibCount, 1);
    EXPECT_EQ(config.DevLibCount, 0);
    EXPECT_EQ(config.DevLibList.size(), 1u);
    // The value has 1500 characters and is cut to 1023.
    EXPECT_EQ(common::GetIniString(config, state, "DEVLIBS", "Value", "").size(), 1023u);

    common::Configuration none;
    // Without an ini file the built-in folder applies, and no box is shown.
    common::GetLibDir(none, state);
    EXPECT_EQ(none.LibDirPath, "C:\\Zuzud32\\LIB");
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(FilesTest, ReadsLinesUntilTheEndThenSaysSo) {
    // Both CR LF and LF end a line, a lone CR does not, and the last line needs no end at all.
    const fs::path path = Write("list.txt", "one\r\ntwo\nthree\rfour");
    state.CurrentFile = "list.txt";
    const auto number = files.OpenForInput(path);
    ASSERT_TRUE(number);
    for (const char* expected : {"one", "two", "three\rfour"})
        EXPECT_EQ(files.ReadTextLine(*number), expected);
    EXPECT_TRUE(boxes.Shown.empty());
    // The end shows only on the read after the last line. That read gives no text and also brings
    // up a box, which names the state's current file and not the path that was opened.
    EXPECT_FALSE(files.ReadTextLine(*number));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Can't read file: list.txt");
    EXPECT_TRUE(files.CloseFile(false, *number, path));
    EXPECT_FALSE(files.IsOpen(*number));
}

TEST_F(FilesTest, WrittenTextAppearsWholeOnClose) {
    const fs::path path = dir.Path() / "out.txt";
    const auto first = files.OpenForOutput(path);
    const auto second = files.OpenForOutput(dir.Path() / "other.txt");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 2);
    EXPECT_TRUE(files.WriteTextLine(*first, "a"));
    // Nothing stands under the final name until CloseFile, so a reader cannot meet half a file.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(files.CloseFile(false, *first, path));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a\r\n");
    EXPECT_EQ(files.OpenForOutput(dir.Path() / "third.txt"), 1);  // the lowest free number again
    // Passing true closes the file without putting it in place.
    EXPECT_TRUE(files.CloseFile(true, *second, dir.Path() / "other.txt"));
    EXPECT_FALSE(fs::exists(dir.Path() / "other.txt"));
    EXPECT_FALSE(files.OpenForOutput(dir.Path() / "missing" / "x.txt"));
    EXPECT_EQ(boxes.Shown.back().Text,
              "Can't create/write to file: " + (dir.Path() / "missing" / "x.txt").string());
}

TEST_F(FilesTest, TextInPlaceWhoseFolderWasNotSyncedIsWrittenWithAWarning) {
    const fs::path path = Write("out.txt", "old");
    state.ProgramTitle = "Mass Update";
    const auto number = files.OpenForOutput(path);
    ASSERT_TRUE(number);
    EXPECT_TRUE(files.WriteTextLine(*number, "new"));
    {
        // Lives only as long as this block, so it affects the close and nothing after it.
        const support::FolderSyncsFail failing;
        // The new text has already replaced the old when the folder sync fails. Returning false
        // would suggest that nothing was written, so the doubt goes into a box instead.
        EXPECT_TRUE(files.CloseFile(false, *number, path)) << "the text is in place";
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new\r\n");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text,
              "Written, but the disk did not confirm that the change would outlast a system crash: " +
                  path.string());
    EXPECT_EQ(boxes.Shown[0].Title, "Mass Update");
}

TEST_F(FilesTest, RandomFilesKeepFixedRecords) {
    const fs::path path = dir.Path() / "records.dat";
    const auto number = files.OpenNewRandom(path, 4);
    ASSERT_TRUE(number);
    // Records count from 1 and are 4 bytes long. Writing record 2 first cuts "abcdef" to "abcd"
    // and leaves record 1 as four NULs, so the file ends at 8 bytes and record 3 lies past its
    // end.
    EXPECT_TRUE(files.PutRecord(*number, 2, "abcdef"));
    EXPECT_EQ(files.GetRecord(*number, 2), "abcd");
    EXPECT_EQ(files.GetRecord(*number, 1), std::string(4, '\0'));
    EXPECT_FALSE(files.GetRecord(*number, 3));
    EXPECT_TRUE(files.CloseFile(false, *number, path));
    EXPECT_EQ(fs::file_size(path), 8u);
}

TEST_F(FilesTest, ChecksFoldersAndFilesWithoutMovingAnywhere) {
    const fs::path before = fs::current_path();
    EXPECT_TRUE(files.CheckDir(dir.Path()));
    EXPECT_FALSE(files.CheckDir(dir.Path() / "gone"));
    // The working folder belongs to the whole process, so a check that moved there would change
    // every relative path.
    EXPECT_EQ(fs::current_path(), before);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Path: " + (dir.Path() / "gone").string() + " not available");
    EXPECT_EQ(boxes.Shown[0].Style, 4144);
    EXPECT_TRUE(common::FileService::CheckFile(Write("Real.TXT", "x")));
    // Letter case is ignored in the lookup, but a folder does not count as a file.
    EXPECT_TRUE(common::FileService::CheckFile(dir.Path() / "real.txt"));
    EXPECT_FALSE(common::FileService::CheckFile(dir.Path() / "none.txt"));
    EXPECT_FALSE(common::FileService::CheckFile(dir.Path()));
}

TEST_F(FilesTest, APipeOrADeviceIsRefusedAtOnceWithItsReason) {
    const fs::path pipe = dir.Path() / "Pipe.TXT";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nobody writes it: a blocking open would never end
    // The pipe is asked for in another spelling, so the refusal must also hold for a name found by
    // ignoring case.
    for (const fs::path& path : {dir.Path() / "pipe.txt", fs::path("/dev/zero")}) {
        EXPECT_FALSE(common::FileService::CheckFile(path)) << path;
        boxes.Shown.clear();
        EXPECT_FALSE(files.OpenForInput(path)) << path;
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Text, "Can't read file: " + path.string());
        // The text names the path, and the title carries the system's reason.
        EXPECT_EQ(boxes.Shown[0].Title, std::make_error_code(std::errc::no_such_device).message());
    }
}

TEST_F(FilesTest, LibraryErrorsFollowTheirTable) {
    state.ProgramTitle = "Library Viewer";
    state.DialogTitle = "Copy";
    // Code 11 is silent. Of the others, 3 sets the name inside its sentence, 6 puts it at the end
    // and 22 leaves it out.
    files.ShowLibError(11, "X");
    EXPECT_TRUE(boxes.Shown.empty());
    files.ShowLibError(3, "7400");
    files.ShowLibError(22, "ignored");
    files.ShowLibError(6, "DIP14");
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_EQ(boxes.Shown[0].Text, "Part: 7400 already exists");
    EXPECT_EQ(boxes.Shown[0].Title, "Zuzud32 - Library Viewer (Copy)");
    EXPECT_EQ(boxes.Shown[0].Style, 4144);
    EXPECT_EQ(boxes.Shown[1].Text, "Wrong output file extension");
    EXPECT_EQ(boxes.Shown[1].Style, 4096);
    EXPECT_EQ(boxes.Shown[2].Text, "Can't find Symbol/Package: DIP14");
}

TEST(TextRoutines, ExtensionWordsAndSearch) {
    // Only an existing extension is replaced, and only the last one in the file name. A name
    // without one gives empty text, whereas blank input comes back unchanged.
    EXPECT_EQ(common::ApplyDefaultExt("/lib/GATES.SYM", "SYMBOL"), "/lib/GATES.SYMBOL");
    EXPECT_EQ(common::ApplyDefaultExt("/lib/GATES", "SYMBOL"), "");
    EXPECT_EQ(common::ApplyDefaultExt("/lib.v2/GATES", "SYMBOL"), "");
    EXPECT_EQ(common::ApplyDefaultExt("/lib/A.B.C", "PART"), "/lib/A.B.PART");
    EXPECT_EQ(common::ApplyDefaultExt("   ", "PART"), "   ");
    EXPECT_EQ(common::FirstWord("DIP14 Quad"), "DIP14");
    // Leading blanks are not skipped, so the first word here is empty.
    EXPECT_EQ(common::FirstWord(" DIP14"), "");
    EXPECT_EQ(common::FirstWord("DIP14"), "DIP14");
    EXPECT_TRUE(common::ContainsText("Quad NAND", "NAND"));
    EXPECT_FALSE(common::ContainsText("Quad NAND", "nand"));
    // Empty search text is found in any other text but not in an empty one.
    EXPECT_TRUE(common::ContainsText("x", ""));
    EXPECT_FALSE(common::ContainsText("", ""));
    common::FileState state;
    common::GetServerPath(state, "  /opt/zuzud32 ");
    EXPECT_EQ(state.ServerDir, "/opt/zuzud32");
}

TEST(Units, ShowAndReadLengthsAndAngles) {
    common::Units units;
    common::InitUnits(units, 0);
    EXPECT_EQ(units.TextSizeIndex, 16);
    // Lengths are whole numbers with 100000 to the millimetre: 88900 is 0.889 mm, and 254000 is
    // 2.54 mm or a tenth of an inch.
    EXPECT_EQ(units.LengthText(254000, common::kUnitInch), "0.1000\"");
    EXPECT_EQ(units.LengthText(88900, common::kUnitMm), "0.889mm");
    EXPECT_EQ(units.ReadLength("0.889mm", common::kUnitMm), 88900);
    EXPECT_EQ(units.ReadLength("0,1", common::kUnitInch), 254000);
    // Would be 9999900000 units, more than 32 bits can hold, and gives no value.
    EXPECT_FALSE(units.ReadLength("99999", common::kUnitMm));
    // Angles are in thousandths of a degree, and \xB0 is the degree sign in the code page.
    EXPECT_EQ(units.AngleText(45500), "45.5\xB0");
    EXPECT_EQ(units.ReadAngle("90"), 90000);
    common::InitUnits(units, 1);
    EXPECT_EQ(units.TextSizeIndex, 0);
}

TEST(GetLocalMessage, KeepsTheDefaultsOuterBlanks) {
    const support::TempDir dir;
    const fs::path file = dir.Path() / "messages.txt";
    std::ofstream(file, std::ios::binary) << "99961\t  missing \n99422\tSchliessen\n";
    locale::LocaleState messages;
    std::string error;
    // The calls below are not handed this object; they find the loaded messages by themselves.
    ASSERT_TRUE(messages.Load(file, error)) << error;
    // The file's text is trimmed and then takes on the default's outer blanks: "  missing "
    // becomes " missing", so it still fits behind a path.
    EXPECT_EQ(common::GetLocalMessage(" not available", "99961"), " missing");
    EXPECT_EQ(common::GetLocalMessage("Close", "99422 "), "Schliessen");
    // An unknown number or an empty id gives the default back, while blanks around an id are
    // ignored.
    EXPECT_EQ(common::GetLocalMessage("Cancel", 99388), "Cancel");
    EXPECT_EQ(common::GetLocalMessage("Empty id", ""), "Empty id");
    EXPECT_EQ(common::MessageNumber(" 99388 "), 99388);
}

}  // namespace
