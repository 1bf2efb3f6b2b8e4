#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/ini_file.h"
#include "base/regular_file.h"
#include "base/safe_write.h"
#include "base/text_lines.h"
#include "support/folder_sync_fault.h"
#include "support_temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(TextLines, EndAtCrLfAndLfAndALoneCrIsACharacterUnlessTheTextHasNoLf) {
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\nc\n\nd", {"a", "b", "c", "", "d"}},
        {"74HC00 A\rB|X2|@B\r\nnext\r\n", {"74HC00 A\rB|X2|@B", "next"}},
        {"a\r\rb\n\r", {"a\r\rb", ""}},
        {"last\r", {"last"}},
        {"old\rmac\r\rlines", {"old", "mac", "", "lines"}},
        {"\n\r", {"", ""}},
        {"", {}},
        {std::string(300, 'L') + "\r\n" + std::string(300, 'L'),
         {std::string(300, 'L'), std::string(300, 'L')}},
    };
    const support::TempDir dir;
    const fs::path path = dir.Path() / "lines.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<std::string> split;
        base::LineSplitter lines(c.Text);
        for (std::string line; lines.Next(line);) split.push_back(line);
        EXPECT_EQ(split, c.Lines);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Text;
        std::vector<std::string> read;
        base::InputFile in(path);
        while (auto line = base::ReadLine(in)) read.push_back(*line);
        EXPECT_EQ(read, c.Lines);
        EXPECT_FALSE(in.bad());
    }
    // A settings file keeps the lone CR as a line end, for its values refuse nothing.
    base::LineSplitter settings("a\rb\nc", base::LoneCr::EndsLine);
    std::vector<std::string> got;
    for (std::string_view line; settings.Next(line);) got.emplace_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(RegularFile, RefusesPipesDevicesAndFoldersAtOnce) {
    const support::TempDir dir;
    const fs::path pipe = dir.Path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nobody writes it: a blocking read would never end
    const struct {
        fs::path Path;
        std::errc Error;
    } cases[] = {
        {pipe, std::errc::no_such_device},
        {"/dev/zero", std::errc::no_such_device},
        {dir.Path(), std::errc::is_a_directory},
        {dir.Path() / "missing.txt", std::errc::no_such_file_or_directory},
    };
    for (const auto& c : cases) {
        std::error_code error;
        EXPECT_FALSE(base::ReadRegularFile(c.Path, error)) << c.Path;
        EXPECT_EQ(error, std::make_error_code(c.Error)) << c.Path;
        EXPECT_FALSE(base::IsReadableRegularFile(c.Path)) << c.Path;
        EXPECT_FALSE(base::IniFile::Load(c.Path)) << c.Path;
        base::InputFile in(c.Path);
        EXPECT_FALSE(in.IsOpen()) << c.Path;
        EXPECT_FALSE(in) << c.Path;
        EXPECT_EQ(in.Error(), std::make_error_code(c.Error)) << c.Path;
        EXPECT_FALSE(base::ReadLine(in)) << c.Path;
    }
}

TEST(RegularFile, ReadsAFileWholeOrAsAStream) {
    const support::TempDir dir;
    const fs::path path = dir.Path() / "lines.txt";
    std::string text = "first\r\nsecond\n";
    text += std::string(100000, 'x');  // more than one buffer
    std::ofstream(path, std::ios::binary) << text;

    std::error_code error;
    EXPECT_EQ(base::ReadRegularFile(path, error), text);
    EXPECT_FALSE(error);
    base::InputFile in(path);
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(base::ReadLine(in), "first");
    EXPECT_EQ(in.tellg(), 7);
    EXPECT_EQ(base::ReadLine(in), "second");
    EXPECT_EQ(base::ReadLine(in)->size(), 100000u);
    EXPECT_FALSE(base::ReadLine(in));
    in.clear();
    in.seekg(2);
    EXPECT_EQ(base::ReadLine(in), "rst");
    in.seekg(-3, std::ios::end);
    EXPECT_EQ(base::ReadLine(in), "xxx");
}

TEST(RegularFile, ABrokenReadIsTheStreamsBadStateAndNoThrow) {
    // A regular file that fails every read (EIO): the memory of this process at address 0.
    const fs::path broken = "/proc/self/mem";
    base::InputFile stream(broken);
    ASSERT_TRUE(stream.IsOpen());
    EXPECT_FALSE(base::ReadLine(stream));
    EXPECT_TRUE(stream.bad());
    base::InputFile lines(broken);
    std::string line;
    EXPECT_FALSE(lines.ReadLine(line));
    EXPECT_TRUE(lines.bad());
}

TEST(RegularFile, ReadsLinesIntoOneStringAsTheTextSplitterDoes) {
    const support::TempDir dir;
    const fs::path path = dir.Path() / "lines.txt";
    // A CR LF across the end of the reader's block, a CR alone, empty lines and a last line without
    // an end.
    const std::string text =
        std::string(64 * 1024 - 1, 'a') + "\r\nb\rc\n\n\r\n" + std::string(70000, 'd') + "\ne";
    // and a file whose first block holds a lone CR but no LF, which a later block holds.
    const std::string late = std::string(70000, 'a') + "\rb\nc";
    for (const std::string* content : {&text, &late}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << *content;
        base::LineSplitter split(*content);
        base::InputFile in(path);
        std::string line = "left from before";
        std::string_view expected;
        int lines = 0;
        while (in.ReadLine(line)) {
            ++lines;
            ASSERT_TRUE(split.Next(expected)) << "line " << lines;
            EXPECT_EQ(line, expected) << "line " << lines;
        }
        EXPECT_EQ(lines, content == &text ? 6 : 2);
        EXPECT_FALSE(split.Next(expected));
        EXPECT_TRUE(in.eof());
        EXPECT_FALSE(in.bad());
        EXPECT_FALSE(in.ReadLine(line));
        EXPECT_EQ(line, "");
    }
    std::string line;
    std::ofstream(path, std::ios::binary) << "x\r\n";
    base::InputFile lastEnded(path);
    EXPECT_TRUE(lastEnded.ReadLine(line));
    EXPECT_EQ(line, "x");
    EXPECT_FALSE(lastEnded.eof()) << "an ended line leaves the end to the next read";
    EXPECT_FALSE(lastEnded.ReadLine(line));
}

TEST(IniFile, ReadsAsTheSuiteDoes) {
    const auto ini = base::IniFile::Parse(
        "; comment\r\n[Zuzud32]\r\nLibDir = C:\\Zuzud32\\LIB \r\nColour=#FF,00\r\nlibdir=second\n"
        "[SCHLIBS]\n1=GATES.SYMBOL\n3=\"quoted, with comma\"\nnoequals\n[ZUZUD32]\nExtra=x\rEmpty=\n");
    EXPECT_EQ(ini.Get("zuzud32", "LIBDIR"), "C:\\Zuzud32\\LIB");
    EXPECT_EQ(ini.Get("Zuzud32", "Colour"), "#FF,00");
    EXPECT_EQ(ini.Get("SCHLIBS", "3"), "quoted, with comma");
    EXPECT_EQ(ini.Get("Zuzud32", "Extra"), "x");
    EXPECT_EQ(ini.Get("Zuzud32", "Empty"), "");
    EXPECT_FALSE(ini.Get("SCHLIBS", "2"));
    EXPECT_FALSE(ini.Get("Other", "1"));
    EXPECT_EQ(ini.Get("Other", "1", "fallback"), "fallback");
    EXPECT_FALSE(base::IniFile::Load("/nonexistent/zuz.ini"));
}

TEST(SafeFile, ReplacesWholeOrNotAtAll) {
    const support::TempDir dir;
    const fs::path target = dir.Path() / "out.txt";
    std::ofstream(target) << "old";
    {
        base::SafeFile file(target);
        ASSERT_TRUE(file.Ok());
        file.Write("half");
        // Dropped without a commit: the old content stays and no temporary file is left.
    }
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    ASSERT_TRUE(base::WriteFileSafely(target, "new\r\n"));
    EXPECT_EQ(ReadAll(target), "new\r\n");
    std::string error;
    EXPECT_FALSE(base::WriteFileSafely(dir.Path() / "missing" / "x.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(SafeFile, AFolderThatCouldNotBeSyncedIsToldFromAFailedCommit) {
    const support::TempDir dir;
    const fs::path target = dir.Path() / "out.txt";
    std::ofstream(target) << "old";
    for (const bool syncFails : {false, true}) {
        SCOPED_TRACE(syncFails);
        std::optional<support::FolderSyncsFail> failing;
        if (syncFails) failing.emplace();
        base::SafeFile file(target);
        ASSERT_TRUE(file.Write("new"));
        // The file is in place either way: only its durability is in doubt.
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(file.Durable(), !syncFails);
        EXPECT_EQ(ReadAll(target), "new");
        std::ofstream(target) << "old";
    }
}

// The names in the folder besides the target's own.
std::vector<std::string> Others(const fs::path& folder, const fs::path& target) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != target) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process that starts a replacement of `target`, then waits to be killed.
pid_t StartWriterAndWait(const fs::path& target) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        base::SafeFile file(target);
        file.Write("half of a new text");
        (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char byte;
    (void)!::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return pid;
}

TEST(SafeFile, TheNextReplacementRemovesWhatAKilledOneLeftButNotWhatALiveOneWrites) {
    const support::TempDir dir;
    const fs::path target = dir.Path() / "out.txt";
    std::ofstream(target) << "old";
    std::ofstream(dir.Path() / "out.txt.backup") << "a file of the user's";
    const pid_t live = StartWriterAndWait(target);
    const pid_t killed = StartWriterAndWait(target);
    ASSERT_GT(live, 0);
    ASSERT_GT(killed, 0);
    ::kill(killed, SIGKILL);
    ::waitpid(killed, nullptr, 0);
    ASSERT_EQ(Others(dir.Path(), target).size(), 3U);

    ASSERT_TRUE(base::WriteFileSafely(target, "new"));
    EXPECT_EQ(ReadAll(target), "new");
    const auto left = Others(dir.Path(), target);
    ASSERT_EQ(left.size(), 2U);  // the live writer's file and the user's
    EXPECT_EQ(left[0], "out.txt.backup");

    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    ASSERT_TRUE(base::WriteFileSafely(target, "newer"));
    EXPECT_EQ(Others(dir.Path(), target), std::vector<std::string>{"out.txt.backup"});
}

}  // namespace
