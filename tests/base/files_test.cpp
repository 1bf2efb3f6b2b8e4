/*
 * Checks how files are read, whole, as lines and as settings, and how they are replaced without a
 * half-written text ever taking the target's place. The line tests hold two readers against each
 * other: the splitter over a text in memory and the stream over the same bytes on disk. The
 * replacement tests look at the folder from outside, at names, modes, locks and links, and use
 * child processes that are killed in the middle of a write. Tests that write files do so in a
 * temporary folder of their own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/ini_file.h"
#include "base/private_file.h"
#include "base/regular_file.h"
#include "base/safe_write.h"
#include "base/text_lines.h"
#include "support/folder_sync_fault.h"
#include "support_temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that CR LF comes back as two characters; a file that cannot be opened gives
// the empty text.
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
    // Once a text holds an LF, a CR inside a line is kept: the third case gives "a\r\rb". Its last
    // CR ends the text, is dropped and leaves an empty line. Without an LF each CR ends a line, so
    // "old\rmac\r\rlines" gives four. An empty text has no line at all, not one empty line.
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
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the reader opens it.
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
    // The expected errors are part of the contract: a pipe and a device both report
    // no_such_device, while a folder and a missing file keep errors of their own.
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
        // The stream does not throw on a refused path; it starts out closed and failed, keeps the
        // reason in Error, and a line read from it gives nothing.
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
    // "first" and its CR LF take 5 + 2 bytes, so the position is that of the next unread line, not
    // of any block read ahead.
    EXPECT_EQ(in.tellg(), 7);
    EXPECT_EQ(base::ReadLine(in), "second");
    EXPECT_EQ(base::ReadLine(in)->size(), 100000u);
    EXPECT_FALSE(base::ReadLine(in));
    // The read that found no line left the stream failed, and a failed stream refuses to seek
    // until it is cleared.
    in.clear();
    // Offset 2 lies inside "first", so the read starts in mid-line and still drops the CR LF.
    // Seeking must also discard what was buffered near the end of the file.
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
        // Starts with old content to show that a read replaces the string and does not append to
        // it.
        std::string line = "left from before";
        std::string_view expected;
        int lines = 0;
        while (in.ReadLine(line)) {
            ++lines;
            ASSERT_TRUE(split.Next(expected)) << "line " << lines;
            EXPECT_EQ(line, expected) << "line " << lines;
        }
        // The first text gives the a's, "b\rc", two empty lines, the d's and "e"; the second gives
        // the a's with "\rb", and "c".
        EXPECT_EQ(lines, content == &text ? 6 : 2);
        // The loop ends when the stream has no more lines; this shows that the splitter has none
        // left either, so neither reader drops a line at the end.
        EXPECT_FALSE(split.Next(expected));
        EXPECT_TRUE(in.eof());
        EXPECT_FALSE(in.bad());
        EXPECT_FALSE(in.ReadLine(line));
        // A read that fails empties the string, so a caller never sees the previous line again.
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
    // The text mixes CR LF, LF and a lone CR as line ends, gives one key twice in different case,
    // and opens the first section a second time under another spelling.
    const auto ini = base::IniFile::Parse(
        "; comment\r\n[Zuzud32]\r\nLibDir = C:\\Zuzud32\\LIB \r\nColour=#FF,00\r\nlibdir=second\n"
        "[SCHLIBS]\n1=GATES.SYMBOL\n3=\"quoted, with comma\"\nnoequals\n[ZUZUD32]\nExtra=x\rEmpty=\n");
    // The first of two equal keys wins over "second", names match whatever their case, and the
    // blank before the line end is dropped.
    EXPECT_EQ(ini.Get("zuzud32", "LIBDIR"), "C:\\Zuzud32\\LIB");
    EXPECT_EQ(ini.Get("Zuzud32", "Colour"), "#FF,00");
    EXPECT_EQ(ini.Get("SCHLIBS", "3"), "quoted, with comma");
    // The key stands under the later [ZUZUD32], which adds to the earlier section and does not
    // replace it.
    EXPECT_EQ(ini.Get("Zuzud32", "Extra"), "x");
    // A key with nothing after its equals sign is present with an empty value, unlike a missing
    // key, which gives no value.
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
    // Counts the entries of the folder: one means the target alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    ASSERT_TRUE(base::WriteFileSafely(target, "new\r\n"));
    EXPECT_EQ(ReadAll(target), "new\r\n");
    std::string error;
    // The folder does not exist, so no file can be made beside the target; the failure is returned
    // with a text and not thrown.
    EXPECT_FALSE(base::WriteFileSafely(dir.Path() / "missing" / "x.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(SafeFile, AFolderThatCouldNotBeSyncedIsToldFromAFailedCommit) {
    const support::TempDir dir;
    const fs::path target = dir.Path() / "out.txt";
    std::ofstream(target) << "old";
    for (const bool syncFails : {false, true}) {
        SCOPED_TRACE(syncFails);
        // Held in an optional so that the fault lasts to the end of the second pass and is absent
        // from the first.
        std::optional<support::FolderSyncsFail> failing;
        if (syncFails) failing.emplace();
        base::SafeFile file(target);
        ASSERT_TRUE(file.Write("new"));
        // The file is in place either way: only its durability is in doubt.
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(file.Durable(), !syncFails);
        EXPECT_EQ(ReadAll(target), "new");
        // Puts the old text back, or the second pass would find "new" there even if its commit had
        // done nothing.
        std::ofstream(target) << "old";
    }
}

// The names in the folder besides the target's own.
std::vector<std::string> Others(const fs::path& folder, const fs::path& target) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != target) names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

// A process that starts a replacement of `target`, then waits to be killed.
pid_t StartWriterAndWait(const fs::path& target) {
    // The child sends one byte after its Write, and the parent's read blocks until then, so on
    // return the replacement is known to be under way. The child never leaves its loop; the caller
    // has to kill it and wait for it.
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

void WriteWithMode(const fs::path& path, mode_t mode) {
    // The umask cuts the mode given to open, so fchmod sets it again in full. O_EXCL makes the
    // call fail if the name is already taken.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
    ASSERT_GE(fd, 0);
    ::fchmod(fd, mode);
    ::close(fd);
}

TEST(SafeFile, AReplacementAtWorkIsUnseenAndTheNextRemovesWhatDeadWritersLeftInTheFolder) {
    const support::TempDir dir;
    const fs::path target = dir.Path() / "out.txt";
    std::ofstream(target) << "old";
    std::ofstream(dir.Path() / "out.txt.backup") << "a file of the user's";
    const pid_t live = StartWriterAndWait(target);
    const pid_t killed = StartWriterAndWait(target);
    // Both numbers are checked before any kill, because kill with -1 would signal every process
    // this user may signal.
    ASSERT_GT(live, 0);
    ASSERT_GT(killed, 0);
    ::kill(killed, SIGKILL);
    ::waitpid(killed, nullptr, 0);
    // Until it is in place, a replacement's file has no name: a killed one leaves nothing.
    EXPECT_EQ(Others(dir.Path(), target), std::vector<std::string>{"out.txt.backup"});

    // Named private files whose makers died, of this file and of others in the folder, are leftovers;
    // one whose lock is held is at work, and one young and without permissions is being born.
    for (const char* name : {"out.txt.~a1B2c3", "LIB.PART.new~123", "LIB.PART.batch~9", "LIB.PART.compact~"})
        std::ofstream(dir.Path() / name) << "half";
    std::ofstream(dir.Path() / "LIB.PART.batch~7") << "at work";
    // The lock belongs to this open descriptor and lasts until it is closed, which plays the part
    // of a writer still at work.
    const int held = ::open((dir.Path() / "LIB.PART.batch~7").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    WriteWithMode(dir.Path() / "out.txt.~born01", 0);
    // The write itself clears the folder: the four unlocked leftovers go, including those named
    // after LIB.PART and not after this target.
    ASSERT_TRUE(base::WriteFileSafely(target, "new"));
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(Others(dir.Path(), target),
              (std::vector<std::string>{"LIB.PART.batch~7", "out.txt.backup", "out.txt.~born01"}));

    ::close(held);
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    // With the lock released, batch~7 is now a leftover and goes too. The file without permissions
    // is still young and stays.
    ASSERT_TRUE(base::WriteFileSafely(target, "newer"));
    EXPECT_EQ(ReadAll(target), "newer");
    EXPECT_EQ(Others(dir.Path(), target), (std::vector<std::string>{"out.txt.backup", "out.txt.~born01"}));
}

TEST(SafeFile, ANewFileFollowsTheUmaskAReplacedOneKeepsItsModeAndALinkStays) {
    const support::TempDir dir;
    // A new file asks for 0666, and the mask 027 leaves 0640. The mask holds for the whole
    // process, so the old one is put back right after.
    const mode_t oldMask = ::umask(027);
    const fs::path made = dir.Path() / "made.txt";
    ASSERT_TRUE(base::WriteFileSafely(made, "x"));
    EXPECT_EQ(fs::status(made).permissions(), fs::perms(0640));
    ::umask(oldMask);

    const fs::path kept = dir.Path() / "kept.txt";
    // Mode 0604 is one that a usual umask would not produce, so finding it afterwards shows that
    // it was carried over from the replaced file.
    WriteWithMode(kept, 0604);
    ASSERT_TRUE(base::WriteFileSafely(kept, "y"));
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0604));

    // Through a link, and through a link to a file not made yet: the link stays and names the text.
    fs::create_directory(dir.Path() / "real");
    for (const char* name : {"kept.txt", "later.txt"}) {
        SCOPED_TRACE(name);
        const fs::path link = dir.Path() / ("link-" + std::string(name));
        // The link's target is relative and is resolved from the link's own folder, not from the
        // working directory.
        fs::create_symlink(fs::path("real") / name, link);
        // Only kept.txt exists behind its link; later.txt is left out, so that link points at
        // nothing until the write makes the file.
        if (std::string(name) == "kept.txt") fs::copy_file(kept, dir.Path() / "real" / name);
        ASSERT_TRUE(base::WriteFileSafely(link, "through"));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadAll(dir.Path() / "real" / name), "through");
    }
    // Links that lead round in a loop are refused and stay as they are.
    fs::create_symlink("loop-b", dir.Path() / "loop-a");
    fs::create_symlink("loop-a", dir.Path() / "loop-b");
    std::string error;
    EXPECT_FALSE(base::WriteFileSafely(dir.Path() / "loop-a", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "loop-a"));
}

TEST(PrivateFile, IsLockedWhenSeenAndTakesANameOnlyIfFree) {
    const support::TempDir dir;
    const fs::path target = dir.Path() / "LIB.PART";
    // An anonymous file has no name until Link gives it one; the other kind stands in the folder
    // under its private name from the start. Both must behave alike when they take the target's
    // name.
    for (const bool anonymous : {true, false}) {
        SCOPED_TRACE(anonymous);
        const fs::path name = dir.Path() / "LIB.PART.new~42";
        std::ofstream(name) << "a leftover of a process that had our number";
        base::PrivateFile file = base::PrivateFile::Make(name, std::nullopt, true, anonymous);
        ASSERT_TRUE(file.Ok());
        EXPECT_EQ(file.Name().empty(), anonymous);
        if (!anonymous) {
            // Seen under its name, it is locked and has its mode already.
            const int other = ::open(name.c_str(), O_RDONLY);
            ASSERT_GE(other, 0);
            // A flock conflicts between two separate opens of a file even within one process, so
            // this second open stands for another program. LOCK_NB makes it fail at once where it
            // would otherwise wait forever.
            EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
            ::close(other);
            EXPECT_NE(fs::status(name).permissions(), fs::perms::none);
        }
        ASSERT_EQ(::write(file.Fd(), "lib", 3), 3);
        std::ofstream(target) << "made first by another";
        // Link never overwrites: it fails with EEXIST and leaves the other's file alone. The
        // private file stays usable, so the same object succeeds once the name is free.
        EXPECT_FALSE(file.Link(target));
        EXPECT_EQ(file.ErrorNumber(), EEXIST);
        EXPECT_EQ(ReadAll(target), "made first by another");
        fs::remove(target);
        ASSERT_TRUE(file.Link(target));
        EXPECT_EQ(ReadAll(target), "lib");
        // The name taken, a private name goes; an anonymous file never touched the leftover.
        EXPECT_EQ(fs::exists(name), anonymous);
        // Clears the leftover of the anonymous pass; where the name is already gone, remove just
        // returns false.
        fs::remove(name);
        fs::remove(target);
    }
}

TEST(PrivateFile, NamesOfPrivateFiles) {
    for (const char* name :
         {"A.PART.new~1", "A.PART.batch~123456789", "A.PART.compact~", "notes.txt.~aZ09xy"})
        EXPECT_TRUE(base::IsPrivateFileName(name)) << name;
    // Something must stand before the first dot, new~ and batch~ take digits only, and batch~
    // takes nine of them but not ten. compact~ ends the name, and the plain ~ form wants six
    // letters or digits, so "abc" is too short and "abc-ef" has a wrong character.
    for (const char* name : {".new~1", "A.new~x1", "A.batch~1234567890", "A.compact~1", "A.held~1", "A.~abc",
                             "A.~abc-ef", "A.PART"})
        EXPECT_FALSE(base::IsPrivateFileName(name)) << name;
}

}  // namespace
