// An import's saves reach its library together at the end: the library stands untouched while the
// file is read, and when the saves cannot be put in place the import says so and counts none.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "converter/duvaro_import.h"
#include "engine_fixture.h"
#include "library_readback.h"
#include "support/file_size_limit.h"
#include "support/folder_sync_fault.h"

namespace converter {
namespace {

namespace fs = std::filesystem;

// Acts when the import shows that it begins its second element, after the first was saved.
class SecondElementPanel final : public ImportPanel {
  public:
    explicit SecondElementPanel(std::function<void()> act) : act_(std::move(act)) {}
    void ShowMessage(const std::string& text) override {
        Messages.push_back(text);
        if (text.ends_with("( 2)")) act_();
    }
    void Yield() override {}
    void LockQWTControls(bool) override {}
    std::vector<std::string> Messages;

  private:
    std::function<void()> act_;
};

struct Kind {
    const char* What;
    int (*Import)(ConversionEngine&, ImportPanel&, const ImportPaths&);
    const char* Tag;
    std::vector<std::string> Old;
    std::vector<std::string> New;
    std::string Refusal;
    std::string Converted;
};

const Kind kKinds[] = {
    {"packages",
     ImportQWTPackages,
     kernel::kSymbolLibTag,
     {"@SYMBOL,OLD", "@END"},
     {"@SYMBOL,A", "@END", "@SYMBOL,B", "@END", "@SYMBOL,C", "@END"},
     "Can't save Symbol: A, B and C in lib: ",
     " symbol(s)"},
    {"parts",
     ImportQWTParts,
     kernel::kPartLibTag,
     {"@DEVICE,OLD,U,DIP8()", "@END"},
     {"@DEVICE,A,U,DIP8()", "@END", "@DEVICE,B,U,DIP8()", "@END", "@DEVICE,C,U,DIP8()", "@END"},
     "Can't save Device: A, B and C in lib: ",
     " device(s)"},
};

class ImportBatch : public ::testing::Test, public testing::EngineFixture {
  protected:
    std::vector<std::string> Names(const Kind& kind) { return testing::EntryNames(library_, kind.Tag); }
    int Import(const Kind& kind, const std::vector<std::string>& lines, ImportPanel& panel) {
        return kind.Import(Engine, panel, {WriteInput("IN.TXT", lines), library_});
    }
    fs::path library_ = Folder() / "OUT.LIB";
};

TEST_F(ImportBatch, TheLibraryStandsUntouchedUntilTheFileIsRead) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.What);
        fs::remove(library_);
        ASSERT_EQ(Import(kind, kind.Old, Panel), 1);
        std::vector<std::string> meanwhile;
        SecondElementPanel panel([&] { meanwhile = Names(kind); });
        EXPECT_EQ(Import(kind, kind.New, panel), 3);
        EXPECT_EQ(meanwhile, std::vector<std::string>{"OLD"});
        EXPECT_EQ(Names(kind), (std::vector<std::string>{"OLD", "A", "B", "C"}));
        EXPECT_TRUE(Boxes.Texts.empty());
    }
}

TEST_F(ImportBatch, SavesThatCannotBePutInPlaceAreReportedAndCountNone) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.What);
        fs::remove_all(library_);
        Boxes.Texts.clear();
        // A folder where the library stood refuses the finished library.
        SecondElementPanel panel([&] {
            fs::remove(library_);
            fs::create_directory(library_);
        });
        EXPECT_EQ(Import(kind, kind.New, panel), 0);
        ASSERT_EQ(Boxes.Texts.size(), 1u);
        EXPECT_EQ(Boxes.Texts[0], kind.Refusal + library_.string());
        EXPECT_EQ(panel.Messages.back(), "Converted 0" + kind.Converted);
        for (const auto& file : fs::directory_iterator(Folder()))
            EXPECT_TRUE(file.path() == library_ || file.path().extension() == ".TXT") << file.path();
    }
}

TEST_F(ImportBatch, SavesInPlaceWhoseFolderWasNotSyncedCountAndAreWarnedOf) {
    for (const Kind& kind : kKinds) {
        for (const bool there : {false, true}) {
            SCOPED_TRACE(std::string(kind.What) +
                         (there ? ", into a library there" : ", into a new library"));
            fs::remove_all(library_);
            if (there) {
                ASSERT_EQ(Import(kind, kind.Old, Panel), 1);
            }
            Boxes.Texts.clear();
            SecondElementPanel panel([] {});
            {
                const support::FolderSyncsFail failing;
                EXPECT_EQ(Import(kind, kind.New, panel), 3);
            }
            EXPECT_EQ(Names(kind).size(), there ? 4u : 3u);
            EXPECT_EQ(panel.Messages.back(), "Converted 3" + kind.Converted);
            EXPECT_EQ(
                Boxes.Texts,
                std::vector<std::string>{
                    "Written, but the disk did not confirm that the change would outlast a system crash: " +
                    library_.string()});
        }
    }
}

TEST_F(ImportBatch, AnImportKilledBeforeItsEndLeavesNoNewLibraryAndTheNextOpeningClearsUp) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.What);
        fs::remove_all(library_);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Dies after its first save, as a killed process does: no clean-up, its locks let go.
            SecondElementPanel panel([] { ::_exit(0); });
            Import(kind, kind.New, panel);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_FALSE(fs::exists(library_)) << "an empty library stayed behind";
        ASSERT_EQ(Import(kind, kind.Old, Panel), 1);
        EXPECT_EQ(Names(kind), std::vector<std::string>{"OLD"});
        for (const auto& file : fs::directory_iterator(Folder()))
            EXPECT_TRUE(file.path() == library_ || file.path().extension() == ".TXT") << file.path();
    }
}

// Each import, into the library that is there and into a new one, killed or refused by a full disk
// at every byte it writes in turn: the library holds all of the import or none of it, a new one
// is there whole or not at all, the count says what landed, and the next import leaves nothing of
// the dead one behind.
TEST_F(ImportBatch, AnImportKilledOrRefusedAtAnyByteLandsWholeOrNotAtAll) {
    for (const Kind& kind : kKinds) {
        for (const bool existing : {true, false}) {
            const auto prepare = [&] {
                fs::remove_all(library_);
                if (existing) {
                    ASSERT_EQ(Import(kind, kind.Old, Panel), 1);
                }
            };
            prepare();
            const std::vector<std::string> before = Names(kind);
            std::vector<std::string> after = before;
            after.insert(after.end(), {"A", "B", "C"});
            ASSERT_EQ(Import(kind, kind.New, Panel), 3);
            const std::uint64_t size = fs::file_size(library_);
            for (const auto at : {support::AtTheLimit::Die, support::AtTheLimit::Fail}) {
                for (std::uint64_t limit = 0; limit <= size; limit = support::NextLimit(limit)) {
                    SCOPED_TRACE(::testing::Message()
                                 << kind.What << (existing ? " into the library" : " into a new library")
                                 << (at == support::AtTheLimit::Die ? ", killed" : ", refused")
                                 << " past byte " << limit);
                    prepare();
                    const support::LimitedRun run =
                        support::RunWithFileLimit(limit, at, [&] { return Import(kind, kind.New, Panel); });
                    ASSERT_TRUE(run.Died || run.Exit == 0 || run.Exit == 3);
                    // Reading the names opens the library, which clears up what a dead import left.
                    const auto now = Names(kind);
                    const bool landed = now == after;
                    EXPECT_TRUE(landed || now == before) << ::testing::PrintToString(now);
                    if (!existing) {
                        EXPECT_EQ(fs::exists(library_), landed) << "an empty library stayed";
                    }
                    if (!run.Died) {
                        EXPECT_EQ(run.Exit == 3, landed) << "the count says otherwise";
                    }
                    for (const auto& file : fs::directory_iterator(Folder()))
                        EXPECT_TRUE(file.path() == library_ || file.path().extension() == ".TXT")
                            << file.path();
                }
            }
        }
    }
}

}  // namespace
}  // namespace converter
