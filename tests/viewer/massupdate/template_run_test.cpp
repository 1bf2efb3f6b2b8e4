// Writing templates from part libraries and updating the libraries from completed templates.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <map>

#include "common/fakes.h"
#include "common/file_service.h"
#include "kernel/env.h"
#include "support/file_size_limit.h"
#include "support/folder_sync_fault.h"
#include "support/temp_folder.h"
#include "viewer/massupdate/massupdate_fixture.h"
#include "viewer/massupdate/part_rows.h"
#include "viewer/massupdate/template_run.h"

namespace massupdate {
namespace {

using testing::PartText;
using testing::WritePartLibrary;

using namespace std::string_literals;

// A part's text is its package, a space and its name, followed by further strings, each set off by
// this byte. In "DIP14 Quad NAND" + kSep + "OLD" + kSep + "X7400" the package is DIP14, the name
// Quad NAND, the code OLD and the last string X7400. A value that holds this byte itself would
// shift the strings after it, which is why an update refuses it.
const std::string kSep = "\x80";
constexpr kernel::DeviceId kWork = -41;

// Gives each test a fresh folder with a three-part library, and splits what the code reports into
// two channels: boxes_ records message boxes, while the log is collected by the callback handed to
// UpdateFromTemplate. Tests check both, since a fault in a library goes to the log and an
// unreadable template to a box.
class TemplateRunTest : public ::testing::Test {
  protected:
    // The three parts differ on purpose: 7400 has its strings filled, 7402 has a package alone, so
    // an update must add the missing strings, and a74 is in lower case, so a lookup for A74 shows
    // whether case counts.
    void SetUp() override {
        testing::EnsureKernel();
        WritePartLibrary(ttl_, {{"7400", "DIP14 Quad NAND" + kSep + "OLD" + kSep + "X7400"},
                                {"7402", "DIP14"},
                                {"a74", "SO8 Small"}});
    }
    // Writes the text to update.txt in the test's folder, runs it and returns the log entries
    // joined in the order they came. The file stays there afterwards, so a test that counts the
    // folder's entries has to count it too.
    std::string Run(const std::string& text) {
        const auto path = folder_.Path() / "update.txt";
        testing::WriteFile(path, text);
        std::string log;
        UpdateFromTemplate(files_, state_, {path, kWork, [&log](std::string_view entry) { log += entry; }});
        return log;
    }
    // Members are initialised in the order they are declared: ttl_ needs folder_, and files_ needs
    // state_ and boxes_, so moving one above what it uses would read an object not yet built.
    support::TempFolder folder_;
    std::filesystem::path ttl_ = folder_.Path() / "TTL.PART";
    support::RecordingBoxes boxes_;
    common::FileState state_;
    common::FileService files_{state_, boxes_};
};

// The ref the kernel gives the next new text: texts are numbered as they are first kept.
kernel::TextRef NextTextRef() {
    // The counter lives as long as the process, so a key is new at each call. A repeated key would
    // be a text already kept and would give back its old ref instead of the next one.
    static int probe = 0;
    const std::string key = "probe " + std::to_string(++probe);
    kernel::E_SetString(key, key);
    return kernel::E_GetString(key);
}

// Measures growth of the kernel's text store over a second, identical run. Two refs are compared,
// one taken before it and one after.
TEST_F(TemplateRunTest, ARunKeepsNoTextOfThePartsItChanges) {
    std::vector<testing::FixturePart> parts;
    std::string text = "library:" + ttl_.string() + "\r\n";
    for (int i = 0; i < 200; ++i) {
        parts.push_back({"P" + std::to_string(i), "DIP" + std::to_string(i)});
        // The line "P7 Name 7|^" gives a new name and clears the code: a lone ^ empties a string,
        // whereas an empty field leaves it as it was.
        text += "P" + std::to_string(i) + " Name " + std::to_string(i) + "|^\r\n";
    }
    WritePartLibrary(ttl_, parts);
    Run(text);  // the library's names, listed once, stay as a listing keeps them
    const kernel::TextRef before = NextTextRef();
    // The parts already hold these values from the first run, yet they count as updated again: a
    // line that gives a value counts even when the value is the same.
    EXPECT_TRUE(Run(text).find(" 200 Parts updated") != std::string::npos);
    // The second probe takes a ref itself, so the difference is not 0. Keeping just one text per
    // part would already push it past 200, far over the bound.
    EXPECT_LT(NextTextRef() - before, 20);
    // The cleared code leaves its separator behind, so the text ends in kSep.
    EXPECT_EQ(PartText(ttl_, "P7"), "DIP7 Name 7" + kSep);
}

TEST_F(TemplateRunTest, AWrittenTemplateListsTheLibrarySortedAndChangesNothing) {
    const auto path = folder_.Path() / "TTL.txt";
    ASSERT_EQ(CreateUpdateTemplate(files_, state_, path, ttl_, ttl_.string()), TemplateWrite::Created);
    const std::string text = testing::ReadFile(path);
    EXPECT_TRUE(text.starts_with("/This is a facility to update Zuzud32 Part Library \r\n"));
    EXPECT_TRUE(text.ends_with("library:" + ttl_.string() + "\r\n7400\r\n7402\r\na74\r\n")) << text;
    // Ten line ends are six heading lines, the library line and three part names.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
    // A bare part name gives no values, so running the template unedited opens and closes the
    // library with a count of 0 and no complaint about the heading lines.
    EXPECT_EQ(Run(text), ttl_.string() + " opened, processing....\r\n 0 Parts updated\r\n" + ttl_.string() +
                             " closed\r\n");
    EXPECT_EQ(PartText(ttl_, "7400"), "DIP14 Quad NAND" + kSep + "OLD" + kSep + "X7400");
}

TEST_F(TemplateRunTest, ATemplateWriteThatFailsKeepsTheTemplateThatWasThere) {
    const auto path = folder_.Path() / "TTL.txt";
    testing::WriteFile(path, "the user's own template");
    // A disk that takes no more than a few bytes of any file.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going past the file size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored, the write returns an error instead, which is what the code under test
    // has to handle.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = before;
    // Only the soft limit is lowered, so the old value can be put back without privileges. The
    // template's first line takes 53 bytes, and the library line after it already goes past 64.
    tight.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const TemplateWrite written = CreateUpdateTemplate(files_, state_, path, ttl_, ttl_.string());
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Limit and signal are both back before the first check on the result, because a failing
    // ASSERT leaves the function at once and later tests would then run under them.
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(written, TemplateWrite::WriteFailed);
    EXPECT_EQ(testing::ReadFile(path), "the user's own template");
    ASSERT_EQ(boxes_.Shown.size(), 1U);
    EXPECT_EQ(boxes_.Shown[0].Text, "Can't create/write to file: " + path.string());
    // A third entry would be a partly written new file left behind by the failed write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 2);  // and the library
}

TEST_F(TemplateRunTest, AnUnreadableLibraryWritesNoTemplateAndSaysSo) {
    const auto path = folder_.Path() / "NONE.txt";
    // The path opens the library and the last argument is the name shown to the user, so the box
    // says NONE.PART and not the full path.
    EXPECT_EQ(CreateUpdateTemplate(files_, state_, path, folder_.Path() / "NONE.PART", "NONE.PART"),
              TemplateWrite::LibraryUnreadable);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(boxes_.Shown.size(), 1U);
    EXPECT_EQ(boxes_.Shown[0].Text, "Can't read file: NONE.PART");
}

TEST_F(TemplateRunTest, PartLinesChangeTheirPartsAndFailuresAreLoggedByLine) {
    const std::string log =
        Run("/comment\n"
            "7400 ignored before any library\n"
            "library:" +
            ttl_.string() +
            "\n"
            "7400 |^|\n"
            "7402 Quad NOR|NEW-02|X7402\n"
            "7499 Missing\n"
            "7400 Split \x80 name\n"
            "7402 |SN\0"
            "7402|lost\n"
            "7400 A\rB|X2|@B\n"
            "A74 wrong case\n"
            "a74 |||\n"
            "library:"s +
            (folder_.Path() / "GONE.PART").string() +
            "\n"
            "7400 Not applied\n");
    EXPECT_EQ(log, ttl_.string() +
                       " opened, processing....\r\n"
                       "Line # 6 - Part: 7499 not found\r\n"
                       "Line # 7 - Part: 7400 not changed, a value holds character 128, which separates "
                       "the part's strings\r\n"
                       "Line # 8 - Part: 7402 not changed, a value holds a control character (NUL, CR or "
                       "LF)\r\n"
                       "Line # 9 - Part: 7400 not changed, a value holds a control character (NUL, CR or "
                       "LF)\r\n"
                       "Line # 10 - Part: A74 not found\r\n"
                       " 2 Parts updated\r\n" +
                       ttl_.string() +
                       " closed\r\n"
                       "\r\nCannot open " +
                       (folder_.Path() / "GONE.PART").string() + "\r\n");
    EXPECT_EQ(PartText(ttl_, "7400"), "DIP14 Quad NAND" + kSep + kSep + "X7400");
    EXPECT_EQ(PartText(ttl_, "7402"), "DIP14 Quad NOR" + kSep + "NEW-02" + kSep + "X7402");
    EXPECT_EQ(PartText(ttl_, "a74"), "SO8 Small");
    EXPECT_EQ(testing::PartPrefix(ttl_, "7402"), "U");
    EXPECT_TRUE(boxes_.Shown.empty());
}

TEST_F(TemplateRunTest, ADamagedPartCannotBeLoadedAndStaysAsItWas) {
    std::string file = testing::ReadFile(ttl_);
    const std::size_t at = file.find("SO8 Small");
    ASSERT_NE(at, std::string::npos);
    // One byte is swapped for another, so lengths and offsets stay as they were and the checksum
    // alone gives the damage away.
    file[at] = 'T';  // its CRC no longer holds
    testing::WriteFile(ttl_, file);
    EXPECT_EQ(Run("library:" + ttl_.string() + "\na74 New\n7402 Quad NOR\n"),
              ttl_.string() +
                  " opened, processing....\r\nLine # 2 - Can't load Part: a74\r\n 1 Parts updated\r\n" +
                  ttl_.string() + " closed\r\n");
    // The offset found before the run still holds, although the run saved a longer text for 7402:
    // the damaged part was neither repaired nor moved.
    EXPECT_EQ(testing::ReadFile(ttl_).substr(at, 9), "TO8 Small");
    EXPECT_EQ(PartText(ttl_, "7402"), "DIP14 Quad NOR");
}

TEST_F(TemplateRunTest, APipeOrADeviceAsLibraryOrTemplateIsRefusedAtOnce) {
    const auto pipe = folder_.Path() / "PIPE.PART";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nobody writes it: a blocking open would never end
    // The two cases fail differently if opened as ordinary files: the pipe blocks for want of a
    // writer, and /dev/zero can be read without end.
    for (const std::string& library : {pipe.string(), std::string("/dev/zero")})
        EXPECT_EQ(Run("library:" + library + "\n7400 x\n"), "\r\nCannot open " + library + "\r\n");
    EXPECT_TRUE(boxes_.Shown.empty());

    std::string log;
    // The same pipe as the template itself gives a box and an empty log, since no library line was
    // ever read.
    UpdateFromTemplate(files_, state_, {pipe, kWork, [&log](std::string_view entry) { log += entry; }});
    EXPECT_EQ(log, "");
    ASSERT_EQ(boxes_.Shown.size(), 1U);
    EXPECT_EQ(boxes_.Shown[0].Text, "Can't read file: " + pipe.string());
}

// Shows that saves are gathered and put into the library at the end of the run, so a failure there
// hits all the changed parts together.
TEST_F(TemplateRunTest, ALibraryWhoseSavesCannotGoInKeepsAllItHeldAndLogsEveryPartAsNotSaved) {
    const std::string before = testing::ReadFile(ttl_);
    const auto moved = folder_.Path() / "TTL.moved";
    const auto path = folder_.Path() / "update.txt";
    testing::WriteFile(path, "library:" + ttl_.string() + "\n7400 New|C1|\n7499 Missing\n7402 Nor|C2|\n");
    std::string log;
    UpdateFromTemplate(files_, state_, {path, kWork, [&](std::string_view entry) {
                                            log += entry;
                                            // Halfway through, a folder takes the library's place, so
                                            // that the run's saves cannot be put there at its end.
                                            if (entry.find("not found") == std::string_view::npos) return;
                                            std::filesystem::rename(ttl_, moved);
                                            std::filesystem::create_directory(ttl_);
                                            testing::WriteFile(ttl_ / "in the way", "");
                                        }});
    EXPECT_EQ(log, ttl_.string() +
                       " opened, processing....\r\n"
                       "Line # 3 - Part: 7499 not found\r\n"
                       "Line # 2 - Can't save Part: 7400\r\n"
                       "Line # 4 - Can't save Part: 7402\r\n"
                       " 0 Parts updated\r\n" +
                       ttl_.string() + " closed\r\n");
    EXPECT_EQ(testing::ReadFile(moved), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 3)
        << "nothing but the library, the folder in its place and the template";
}

TEST_F(TemplateRunTest, WritesWhoseFolderWasNotSyncedAreKeptAndWarnedOf) {
    const std::string warning =
        "Written, but the disk did not confirm that the change would outlast a system crash: ";
    const auto path = folder_.Path() / "TTL.txt";
    // Stays in force to the end of the test, so both the template write and the update below run
    // with folder syncs failing.
    const support::FolderSyncsFail failing;
    ASSERT_EQ(CreateUpdateTemplate(files_, state_, path, ttl_, ttl_.string()), TemplateWrite::Created);
    ASSERT_EQ(boxes_.Shown.size(), 1u);
    EXPECT_EQ(boxes_.Shown[0].Text, warning + path.string());
    EXPECT_TRUE(testing::ReadFile(path).ends_with("7400\r\n7402\r\na74\r\n"));
    // The update's saves are in the library; the log says they may not outlast a crash, and
    // counts them as updated all the same.
    EXPECT_EQ(Run("library:" + ttl_.string() + "\n7402 Quad NOR|NEW-02|X7402\n"),
              ttl_.string() + " opened, processing....\r\n" + warning + ttl_.string() +
                  "\r\n 1 Parts updated\r\n" + ttl_.string() + " closed\r\n");
    EXPECT_EQ(PartText(ttl_, "7402"), "DIP14 Quad NOR" + kSep + "NEW-02" + kSep + "X7402");
}

// A file that exists but holds no bytes is treated like one that cannot be read: a box and no log.
TEST_F(TemplateRunTest, AnEmptyTemplateSaysItCannotBeRead) {
    EXPECT_EQ(Run(""), "");
    ASSERT_EQ(boxes_.Shown.size(), 1U);
    EXPECT_TRUE(boxes_.Shown[0].Text.starts_with("Can't read file: "));
}

TEST_F(TemplateRunTest, PartRowsHoldTheStringsWholeInNameOrder) {
    const std::string longName(140, 'n');
    WritePartLibrary(ttl_, {{"b2", "P " + longName + kSep + "C|2" + kSep + "S"}, {"A1", "P"}, {"a0", "P F"}});
    const auto rows = BuildPartList(ttl_);
    ASSERT_TRUE(rows);
    // Three parts give four rows: row 0 is not a part, so parts are counted from 1.
    ASSERT_EQ(rows->size(), 4U);
    // The order ignores case. By byte value A1 would come before a0.
    EXPECT_EQ((*rows)[1].Name, "a0");
    EXPECT_EQ((*rows)[1].FullName, "F");
    EXPECT_EQ((*rows)[2].Name, "A1");
    // The package is left out of the name, the 140 characters are not cut, and the bar in "C|2" is
    // kept because bars separate fields in templates, not in a part's text.
    EXPECT_EQ((*rows)[3], (PartRowRec{"b2", longName, "C|2", "S", 0}));
    EXPECT_FALSE(BuildPartList(folder_.Path() / "NONE.PART"));
}

// Only the library and the template are in the folder: nothing a killed or failed write left.
void ExpectOnly(const std::filesystem::path& folder, std::vector<std::string> names) {
    // Directory iteration has no set order, so both lists are sorted before they are compared.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(found, names);
}

// Each writer of the mass update, killed or refused by a full disk at every byte it writes in turn:
// the old file stays whole until the new one is, nothing a dead write left outlives the next one,
// and a failure is never reported as success.
TEST_F(TemplateRunTest, ATemplateWriteKilledOrRefusedAtAnyByteKeepsTheOldOneWhole) {
    const auto path = folder_.Path() / "TTL.txt";
    // An unhindered write first gives the exact bytes a finished template has, so its size bounds
    // the limits tried and its text is what a successful run must produce.
    ASSERT_EQ(CreateUpdateTemplate(files_, state_, path, ttl_, ttl_.string()), TemplateWrite::Created);
    const std::string whole = testing::ReadFile(path);
    const std::string old = "the user's own template";
    for (const auto at : {support::AtTheLimit::Die, support::AtTheLimit::Fail}) {
        // The upper bound is included: a limit equal to the size lets the whole file through, and
        // that round must succeed.
        for (std::uint64_t limit = 0; limit <= whole.size(); limit = support::NextLimit(limit)) {
            SCOPED_TRACE(::testing::Message() << (at == support::AtTheLimit::Die ? "killed" : "refused")
                                              << " past byte " << limit);
            testing::WriteFile(path, old);
            // The write runs in a child process, so a kill does not end the test. The child's exit
            // code carries the result: 0 for Created, 1 for anything else.
            const support::LimitedRun run = support::RunWithFileLimit(limit, at, [&] {
                return CreateUpdateTemplate(files_, state_, path, ttl_, ttl_.string()) ==
                               TemplateWrite::Created
                           ? 0
                           : 1;
            });
            const bool written = run.Exit == 0;
            ASSERT_TRUE(run.Died || run.Exit == 0 || run.Exit == 1);
            EXPECT_EQ(run.Died, at == support::AtTheLimit::Die && limit < whole.size());
            EXPECT_EQ(testing::ReadFile(path), written ? whole : old);
            EXPECT_EQ(written, limit >= whole.size());
            // A killed run may leave a partial file. This write without a limit has to succeed in
            // spite of it and clear it away before the folder is checked.
            ASSERT_EQ(CreateUpdateTemplate(files_, state_, path, ttl_, ttl_.string()),
                      TemplateWrite::Created);
            ExpectOnly(folder_.Path(), {"TTL.PART", "TTL.txt"});
        }
    }
}

TEST_F(TemplateRunTest, AnUpdateKilledOrRefusedAtAnyByteLeavesEachPartOldOrNew) {
    std::map<std::string, std::pair<std::string, std::string>> parts;  // old and new text
    for (const char* name : {"7400", "7402", "a74"}) parts[name].first = PartText(ttl_, name);
    const std::string text = "library:" + ttl_.string() + "\n7400 |K1|\n7402 Quad NOR|K2|S2\na74 |K3|\n";
    const auto templatePath = folder_.Path() / "update.txt";
    testing::WriteFile(templatePath, text);
    const std::string unchanged = testing::ReadFile(ttl_);
    // Runs in this process once and then in limited children. It returns the count found in the
    // log, 0 to 3, or 9 when the log has no such count, which the range check below rejects.
    const auto update = [&] {
        std::string log;
        UpdateFromTemplate(files_, state_,
                           {templatePath, kWork, [&log](std::string_view entry) { log += entry; }});
        // The count the log gives, as the child's answer.
        for (int count = 0; count <= 3; ++count)
            if (log.find(" " + std::to_string(count) + " Parts updated") != std::string::npos) return count;
        return 9;
    };
    // The first run has no limit and teaches the test what each part's new text is. The inequality
    // check matters, because old and new could not be told apart if a text stayed the same.
    ASSERT_EQ(update(), 3);
    for (auto& [name, texts] : parts) {
        texts.second = PartText(ttl_, name);
        ASSERT_NE(texts.second, texts.first);
    }
    const std::uint64_t grown = std::filesystem::file_size(ttl_);
    for (const auto at : {support::AtTheLimit::Die, support::AtTheLimit::Fail}) {
        for (std::uint64_t limit = 0; limit <= grown; limit = support::NextLimit(limit)) {
            SCOPED_TRACE(::testing::Message() << (at == support::AtTheLimit::Die ? "killed" : "refused")
                                              << " past byte " << limit);
            // The library is put back before each round, so that changes from the previous limit
            // are not counted in this one.
            testing::WriteFile(ttl_, unchanged);
            const support::LimitedRun run = support::RunWithFileLimit(limit, at, update);
            ASSERT_TRUE(run.Died || (run.Exit >= 0 && run.Exit <= 3));
            int changed = 0;
            for (const auto& [name, texts] : parts) {
                const std::string now = PartText(ttl_, name);
                // Parts may differ from one another, some old and some new, but a single part must
                // not show a mixture or fail to load.
                EXPECT_TRUE(now == texts.first || now == texts.second) << name << ": " << now;
                changed += now == texts.second ? 1 : 0;
            }
            // A killed child gives no count to compare with, so this check is for runs that ended
            // by themselves.
            if (!run.Died) {
                EXPECT_EQ(changed, run.Exit) << "the log counts otherwise";
            }
            // Unlike in the template test, no unlimited write comes between the run and this
            // check.
            ExpectOnly(folder_.Path(), {"TTL.PART", "update.txt"});
        }
    }
}

}  // namespace
}  // namespace massupdate
