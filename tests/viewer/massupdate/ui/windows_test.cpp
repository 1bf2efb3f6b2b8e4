// The mass update and external index windows, driven as a user drives them, on real libraries.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "base/qt_text.h"
#include "common/fakes.h"
#include "common/ui/input_box.h"
#include "common/ui/server_context.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "support/folder_sync_fault.h"
#include "support/modal_watcher.h"
#include "support/temp_folder.h"
#include "viewer/massupdate/massupdate_fixture.h"
#include "viewer/massupdate/template_format.h"
#include "viewer/massupdate/ui/external_index_window.h"
#include "viewer/massupdate/ui/mass_update_window.h"
#include "viewer/massupdate/ui/massupdate_windows.h"

namespace massupdate::ui {
namespace {

using controls::Answer;
using testing::PartText;

// The byte between the strings of a part's text. Here the second string is the code that the
// external index window replaces, so "DIP14 Quad NAND" + kSep + "OLD" turns into "DIP14 Quad NAND"
// + kSep + "K-7400" after an update.
const std::string kSep = "\x80";

// Drives the windows through their Click methods and finds their widgets by object name. Dialogs
// do not wait for a user: a test queues the answer with PickFile or Reply before the click that
// asks, then reads what was shown from prompts_. The library files and state_ are checked
// directly, so a test sees both what the window says and what was saved.
class WindowsTest : public ::testing::Test {
  protected:
    // Data chosen for the matching tests: the PartName SN7400N contains the part name 7400 and
    // 74HC00N contains 74HC00, while r1 differs from R1 in case. The tab in R1's name shows
    // whether text passes through unchanged, and the NULL maker how an empty field reads.
    void SetUp() override {
        testing::EnsureKernel();
        testing::WritePartLibrary(ttl_, {{"7400", "DIP14 Quad NAND" + kSep + "OLD"},
                                         {"74HC00", "DIP14"},
                                         {"R1", "R0805 Resis\ttor" + kSep + "KEEP" + kSep + "R"}});
        testing::MakeDatabase(
            eid_,
            "CREATE TABLE Device (Code VARCHAR(12) PRIMARY KEY, PartName VARCHAR(20), Maker TEXT);"
            "INSERT INTO Device VALUES ('K-7400', 'SN7400N', 'Logica'), ('K-HC00', '74HC00N', NULL),"
            "('K-r1', 'r1', 'Ohmtek');");
        auto setup = common::ui::KernelServerSetup("KVXLIBSV");
        // The context owns the prompts it gets from this function. The fixture keeps a plain
        // pointer to script them, which is set once the function has been called and is good for
        // as long as context_ lives. The help object below works the same way.
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            prompts_ = prompts.get();
            return prompts;
        };
        setup.MakeHelp = [this](common::ui::ServerContext&) {
            auto help = std::make_unique<support::RecordingHelp>();
            help_ = help.get();
            return help;
        };
        context_ = std::make_unique<common::ui::ServerContext>(setup);
    }

    // Message boxes alone, in the order shown, so file dialogs do not count. Yes/No questions do:
    // a test that replies to one finds it in this list as well.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : prompts_->Shown())
            if (shown.Kind == controls::PromptKind::Message) texts.push_back(shown.Text);
        return texts;
    }
    template <class W>
    static W* Find(QWidget* window, const char* name) {
        W* widget = window->findChild<W*>(name);
        // A missing widget is reported here by its name, and the null is handed on to the caller.
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    static std::string Status(QWidget* window, const char* name) {
        return base::FromQString(Find<QLabel>(window, name)->text());
    }

    // The window works on the fixture's state_, so a test can read or set rows without going
    // through the grid, and what the window stores there remains when it is closed.
    std::unique_ptr<DEVUPDATEM> ExternalIndex() {
        return std::make_unique<DEVUPDATEM>(
            ExternalIndexSetup{*context_, nullptr, folder_.Path(), state_, -42});
    }
    // Brings the window to where parts can be associated: the database first, then library 0 of
    // the list, then the field to match on. In the Device table from SetUp, index 1 is PartName,
    // after Code at 0.
    void OpenEidAndLibrary(DEVUPDATEM& window) {
        prompts_->PickFile(eid_);
        window.ClickExtDbase();
        window.ClickLibFile(0);
        Find<QComboBox>(&window, "F_AssFld")->setCurrentIndex(1);
    }

    // The folder comes first because the two paths after it are built from it. Destruction runs in
    // reverse, so the folder outlasts the context.
    support::TempFolder folder_;
    std::filesystem::path ttl_ = folder_.Path() / "TTL.PART";
    std::filesystem::path eid_ = folder_.Path() / "PARTS.EID";
    controls::ScriptedPrompts* prompts_ = nullptr;
    support::RecordingHelp* help_ = nullptr;
    std::unique_ptr<common::ui::ServerContext> context_;
    ExternalIndexState state_;
};

TEST_F(WindowsTest, ATemplateIsWrittenForTheChosenLibraryAndGoesToTheTextViewer) {
    std::vector<std::string> shown;
    // The flag true makes this the window that writes templates, and the callback stands in for
    // the text viewer, noting which file it is given.
    LSRLIBDU window({*context_, folder_.Path(), true, -41, [&shown](const std::string& file) {
                         shown.push_back(file);
                         return true;
                     }});
    EXPECT_EQ(window.windowTitle(), "Creating Part Library Update Template");
    window.ClickCreUpd();  // no library chosen: nothing asked
    // The count of file dialogs shows that the click stopped before asking for an output name.
    EXPECT_EQ(prompts_->Count(controls::PromptKind::File), 0);
    auto* files = Find<QListWidget>(&window, "F_Files");
    files->setCurrentRow(0);
    const auto output = folder_.Path() / "TTL.txt";
    prompts_->PickFile(output);
    window.ClickCreUpd();
    // The name offered is the library's with its extension changed, TTL.PART giving TTL.txt.
    EXPECT_EQ(prompts_->Shown().back().File.FileName, "TTL.txt");
    EXPECT_EQ(shown, std::vector<std::string>{output.string()});
    EXPECT_EQ(Status(&window, "F_Msg"), "Template: " + output.string() + " created OK");
    EXPECT_TRUE(testing::ReadFile(output).ends_with("\r\n7400\r\n74HC00\r\nR1\r\n"));
}

TEST_F(WindowsTest, AnUpdateRunsOnlyAfterATemplateIsChosenAndLogsItsLines) {
    const auto input = folder_.Path() / "edit.txt";
    testing::WriteFile(input, "library:" + ttl_.string() + "\r\n7400 New NAND|^\r\nNOPE x\r\n");
    // With the flag false the same window class runs updates, and F_CreUpd is the button that
    // starts one.
    LSRLIBDU window({*context_, folder_.Path(), false, -41, {}});
    auto* update = Find<QPushButton>(&window, "F_CreUpd");
    EXPECT_FALSE(update->isEnabled());
    // An empty pick means the dialog was cancelled. That must not enable the button, since there
    // is still no template to run.
    prompts_->PickFile(std::nullopt);
    window.ClickSelect();
    EXPECT_FALSE(update->isEnabled());
    prompts_->PickFile(input);
    window.ClickSelect();
    EXPECT_TRUE(update->isEnabled());
    window.ClickCreUpd();
    // The button is off again after the run, so the same template is not applied twice without
    // being chosen again.
    EXPECT_FALSE(update->isEnabled());
    EXPECT_EQ(Status(&window, "F_Msg"), "Updating completed ");
    const QString log = Find<QPlainTextEdit>(&window, "F_Error")->toPlainText();
    EXPECT_TRUE(log.contains("Line # 3 - Part: NOPE not found")) << log.toStdString();
    EXPECT_TRUE(log.contains(" 1 Parts updated"));
    // "New NAND|^" sets the name and clears OLD. The package DIP14 is not part of the line and
    // stays, and so does the separator of the emptied code.
    EXPECT_EQ(PartText(ttl_, "7400"), "DIP14 New NAND" + kSep);
}

// Follows one non-ASCII path through titles, dialogs, the template file and the log, where a
// conversion applied twice or left out would garble it. The euro sign is a telling case, because
// in a code page it can be the byte 0x80, which separates strings inside parts.
TEST_F(WindowsTest, AFolderNamedOutsideAsciiReadsAsTheFileSystemNamesItInStatusAndLog) {
    // The file system's names are UTF-8; the window's texts are code-page text shown through it.
    const auto folder = folder_.Path() / "M\u00fcll\u20ac";
    std::filesystem::create_directories(folder);
    const auto library = folder / "J\u00fcrgen.PART";
    std::filesystem::copy_file(ttl_, library);
    // The expected text is the path's bytes read as UTF-8.
    auto shown = [](const std::filesystem::path& path) { return QString::fromStdString(path.string()); };

    LSRLIBDU create({*context_, folder, true, -41, [](const std::string&) { return true; }});
    EXPECT_EQ(Find<QLabel>(&create, "CurPath")->text(), shown(folder));
    Find<QListWidget>(&create, "F_Files")->setCurrentRow(0);
    const auto output = folder / "J\u00fcrgen.txt";
    prompts_->PickFile(output);
    create.ClickCreUpd();
    EXPECT_EQ(prompts_->Shown().back().File.FileName, "J\u00fcrgen.txt");
    EXPECT_EQ(Find<QLabel>(&create, "F_Msg")->text(), "Template: " + shown(output) + " created OK");
    // The library line stays the path that opens the library.
    EXPECT_TRUE(testing::ReadFile(output).find("library:" + library.string() + "\r\n") != std::string::npos);

    // The second library does not exist, so that the "Cannot open" entry, which also carries the
    // path, is checked too.
    testing::WriteFile(output,
                       testing::ReadFile(output) + "library:" + (folder / "Gone.PART").string() + "\r\n");
    LSRLIBDU update({*context_, folder, false, -41, {}});
    prompts_->PickFile(output);
    update.ClickSelect();
    EXPECT_EQ(Find<QLabel>(&update, "F_Msg")->text(), "Click 'Update' to start processing " + shown(output));
    EXPECT_TRUE(Find<QLabel>(&update, "F_DispLab")->text().endsWith("Template file:  " + shown(output)));
    update.ClickCreUpd();
    const QString log = Find<QPlainTextEdit>(&update, "F_Error")->toPlainText();
    // The log's entries end in CR and LF, but the text widget gives its lines back with a single
    // line feed.
    EXPECT_TRUE(log.contains(shown(library) + " opened, processing....\n")) << log.toStdString();
    EXPECT_TRUE(log.contains(" 0 Parts updated\n" + shown(library) + " closed\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("Cannot open " + shown(folder / "Gone.PART"))) << log.toStdString();
    // An unopened library is a matter for the log, so no box appears.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WindowsTest, CtrlF1InTheWindowsShowsTheTopicOfTheirCommand) {
    LSRLIBDU massUpdate({*context_, folder_.Path(), true, -41, [](const std::string&) { return true; }});
    auto externalIndex = ExternalIndex();
    const std::pair<QWidget*, const char*> controls[] = {{&massUpdate, "F_Files"},
                                                         {externalIndex.get(), "F_Grid"}};
    for (const auto& [window, control] : controls) {
        // The context is set and the recorded topics are cleared for each window; otherwise the
        // topic of the first would still be in the list when the second is checked.
        context_->Help.SetHelpContext(1, 7, 0, 0, false);
        help_->Topics.clear();
        // The key is sent to a control inside the window and not to the window itself, as when a
        // user has the focus in a list.
        QTest::keyClick(Find<QWidget>(window, control), Qt::Key_F1, Qt::ControlModifier);
        ASSERT_EQ(help_->Topics.size(), 1U) << control;
        EXPECT_EQ(help_->Topics[0].second, common::HelpContextId(1, 7, 0, 0)) << control;
    }
}

// With the Library Editor marked busy, asking for the mass update brings a single box naming it.
TEST_F(WindowsTest, TheMassUpdateWaitsForNoOtherApplicationBusy) {
    kernel::E_SetString("AllAps", "KVXLIBSV,KVXLIBED");
    kernel::E_SetString("MW_KVXLIBED", "1");
    kernel::E_SetString("KVXLIBED", "Library Editor, 0,-1, 0, 0");
    // The list is read after the strings are set, because it is from them that the registry learns
    // of the other application.
    context_->Registry.AP_ReadAppList();
    ShowMassUpdate({*context_, nullptr, folder_.Path(), true, kMassUpdatePartId, {}});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Finish current operation for: Library Editor"});
    // Clears the busy mark, which would otherwise stay for later tests in the same process.
    kernel::E_SetString("MW_KVXLIBED", "0");
}

TEST_F(WindowsTest, TheExternalIndexWindowOpensOnceAndKeepsTheDatabasePathWhenClosed) {
    DEVUPDATEM* window = ShowExternalIndex({*context_, nullptr, folder_.Path(), state_});
    // A second request while the window is open returns the same window instead of building
    // another.
    EXPECT_EQ(ShowExternalIndex({*context_, nullptr, folder_.Path(), state_}), window);
    prompts_->PickFile(eid_);
    window->ClickExtDbase();
    window->ClickReturn();
    // Closing leaves the deletion to a posted event, and no event loop is running here, so the
    // event is sent by hand. Without it the old window would still exist when the next one is
    // asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(state_.EidFilePath, eid_.string());
    // The connection is dropped with the window, while the path stays in the state for the next
    // one to offer.
    EXPECT_FALSE(state_.Eid);
    DEVUPDATEM* again = ShowExternalIndex({*context_, nullptr, folder_.Path(), state_});
    again->ClickLibFile(0);
    again->ClickMode(0);
    // No database is open in the new window, so ClickAll asks for one. The dialog is cancelled,
    // but it offered the remembered path, as the check on FileName shows.
    prompts_->PickFile(std::nullopt);
    again->ClickAll();
    EXPECT_EQ(Status(again, "F_MsgLine"), "External Database has no valid fields ");
    EXPECT_EQ(prompts_->Shown().back().File.FileName, eid_.string());
    // This window belongs to no fixture member, so it is closed and deleted here, before the
    // context it uses goes away.
    again->ClickReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Goes the whole way from matching to saving. ClickAll fills codes into the grid and marks the
// rows, nothing reaching the library until ClickUpdate, and both ask for confirmation first.
TEST_F(WindowsTest, AllAssociatesByContainedNameAndUpdateSavesOnlyTheMarkedParts) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    ASSERT_EQ(Find<QComboBox>(window.get(), "F_AssFld")->count(), 3);
    EXPECT_EQ(state_.EidKeyField, "Code");
    window->ClickMode(0);
    prompts_->Reply(Answer::Yes);
    window->ClickAll();
    const controls::Grid& grid = *Find<controls::Grid>(window.get(), "F_Grid");
    // Row 0 is the heading, so part rows start at 1. The part name 7400 is found inside SN7400N,
    // and that record's key K-7400 is the code.
    EXPECT_EQ(grid.cell(1, 2), "K-7400");
    EXPECT_EQ(grid.cell(2, 2), "K-HC00");
    // The match respects case. A part without a match loses the code it had, here KEEP.
    EXPECT_EQ(grid.cell(3, 2), "");  // "R1" is not "r1"
    EXPECT_EQ(grid.cell(3, 1), "Resis\ttor");
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), " Ready ");

    prompts_->Reply(Answer::Yes);
    window->ClickUpdate();
    // The count is 3, not 2, because emptying R1's code is a change to be saved as well.
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), " Updated ( 3) Parts in " + ttl_.string());
    EXPECT_EQ(PartText(ttl_, "7400"), "DIP14 Quad NAND" + kSep + "K-7400");
    // This part had a package and no name. The space after DIP14 marks the empty name, so the code
    // does not run into the package.
    EXPECT_EQ(PartText(ttl_, "74HC00"), "DIP14 " + kSep + "K-HC00");
    // The two separators in a row are the emptied code, and the last string R keeps its place
    // behind them.
    EXPECT_EQ(PartText(ttl_, "R1"), "R0805 Resis\ttor" + kSep + kSep + "R");
    EXPECT_EQ(testing::PartPrefix(ttl_, "R1"), "U");

    prompts_->Reply(Answer::Yes);
    window->ClickUpdate();
    // Saving cleared the marks, so a second update finds no rows to write.
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), " Nothing to update in " + ttl_.string());
}

TEST_F(WindowsTest, AnUpdateWhoseFolderWasNotSyncedKeepsItsCodesAndSaysTheyMayNotOutlastACrash) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    window->ClickMode(0);
    prompts_->Reply(Answer::Yes);
    window->ClickAll();
    prompts_->Reply(Answer::Yes);
    {
        // The fault is confined to this block, so that it touches the save and nothing else in the
        // test.
        const support::FolderSyncsFail failing;
        window->ClickUpdate();
    }
    // The warning takes the place of the usual count in the status line, although the codes are in
    // the library.
    EXPECT_EQ(Status(window.get(), "F_MsgLine"),
              "Written, but the disk did not confirm that the change would outlast a system crash: " +
                  ttl_.string());
    EXPECT_EQ(PartText(ttl_, "7400"), "DIP14 Quad NAND" + kSep + "K-7400");
    EXPECT_EQ(Find<controls::Grid>(window.get(), "F_Grid")->cell(1, 2), "K-7400");
}

TEST_F(WindowsTest, AnUpdateThatCannotSaveCountsNothingAndShowsTheSavedCodes) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    window->ClickMode(0);
    prompts_->Reply(Answer::Yes);
    window->ClickAll();
    const controls::Grid& grid = *Find<controls::Grid>(window.get(), "F_Grid");
    ASSERT_EQ(grid.cell(1, 2), "K-7400");
    // The library is gone by the time the codes are written.
    std::filesystem::remove(ttl_);
    std::filesystem::create_directory(ttl_);
    prompts_->Reply(Answer::Yes);
    window->ClickUpdate();
    // The status gives the outcome in brief, and the box names the parts.
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), " Nothing updated in " + ttl_.string());
    EXPECT_TRUE(
        Boxes().back().starts_with("These Parts were not updated and keep the codes they had:\r\n"
                                   "Can't Update Part : 7400\r\n"))
        << Boxes().back();
    // After a failed save the row goes back to the code it had, not to the one that was proposed.
    // Row 3 shows the same for a code that was to be emptied.
    EXPECT_EQ(grid.cell(1, 2), "OLD") << "the grid shows what the library holds";
    EXPECT_EQ(grid.cell(3, 2), "KEEP");
}

TEST_F(WindowsTest, ACodeThePartCannotHoldLeavesThePartWhole) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    // A NUL would end the part's text there, losing the rest of the code; a euro sign typed in the
    // grid is the separator byte.
    state_.PartRows[1].ExtCode = std::string(
        "K\0"
        "7400",
        6);
    // The value -1 marks a row as waiting to be saved. Setting it by hand lets the test bring in
    // codes that matching would not produce.
    state_.PartRows[1].Changed = -1;
    // Split in two because a hex escape takes as many hex digits as follow, so "\x801" would be
    // one character too large for a char.
    state_.PartRows[3].ExtCode =
        "K\x80"
        "1";
    state_.PartRows[3].Changed = -1;
    prompts_->Reply(Answer::Yes);
    const std::size_t before = Boxes().size();
    window->ClickUpdate();
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), " Nothing updated in " + ttl_.string());
    // The status line says how the run ended; why each row was refused stays readable after it.
    ASSERT_EQ(Boxes().size(), before + 2);  // the question, then the refusals
    // Both refused rows are gathered in one box, each with its own reason: row 1 for the NUL and
    // row 3 for the separator byte.
    EXPECT_EQ(Boxes().back(),
              "These Parts were not updated and keep the codes they had:\r\n"
              "Part : 7400 not updated, its code holds " +
                  massupdate::ValueFaultText(massupdate::ValueFault::Control) +
                  "\r\nPart : R1 not updated, its code holds " +
                  massupdate::ValueFaultText(massupdate::ValueFault::Separator));
    EXPECT_EQ(PartText(ttl_, "7400"), "DIP14 Quad NAND" + kSep + "OLD");
    EXPECT_EQ(Find<controls::Grid>(window.get(), "F_Grid")->cell(1, 2), "OLD");
    EXPECT_EQ(Find<controls::Grid>(window.get(), "F_Grid")->cell(3, 2), "KEEP");
}

// ClickCancel has to undo both the codes shown and the marks. The Yes is queued before ClickUpdate
// so that a mark left behind would really lead to a save and be caught in the library.
TEST_F(WindowsTest, CancelDropsThePendingCodesAndTheLibraryStaysAsItWas) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    window->ClickMode(0);
    prompts_->Reply(Answer::Yes);
    window->ClickAll();
    window->ClickCancel();
    EXPECT_EQ(Find<controls::Grid>(window.get(), "F_Grid")->cell(1, 2), "OLD");
    prompts_->Reply(Answer::Yes);
    window->ClickUpdate();
    EXPECT_EQ(PartText(ttl_, "7400"), "DIP14 Quad NAND" + kSep + "OLD");
}

TEST_F(WindowsTest, NothingGoesOnWithoutADatabaseEvenAfterTheFileDialog) {
    auto window = ExternalIndex();
    window->ClickLibFile(0);
    window->ClickMode(0);
    // ClickAll finds no database and asks for one, and the file picked does not exist.
    prompts_->PickFile(folder_.Path() / "MISSING.EID");
    window->ClickAll();
    EXPECT_EQ(Boxes().size(), 1U);  // the database could not be opened
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), "External Database Not Selected ");
    EXPECT_EQ(Find<controls::Grid>(window.get(), "F_Grid")->cell(1, 2), "OLD");
    // SQLite's default way of opening creates a missing file, so this checks that a mistyped name
    // does not leave an empty database behind.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "MISSING.EID"));
}

TEST_F(WindowsTest, EachOpenedDatabaseFindsItsOwnKeyColumn) {
    auto window = ExternalIndex();
    const auto third = folder_.Path() / "THIRD.EID";
    testing::MakeDatabase(third, "CREATE TABLE Device (PartName TEXT, Maker TEXT, Code TEXT PRIMARY KEY);");
    prompts_->PickFile(third);
    window->ClickExtDbase();
    EXPECT_EQ(state_.EidKeyField, "Code");
    // Columns count from 0: PartName is 0, Maker 1 and Code 2. A key that is not in the first
    // column tells a column really looked up from the default 0.
    EXPECT_EQ(state_.EidKeyColumn, 2);
    // A key of two fields names no column: the former database's column is not kept.
    const auto pair = folder_.Path() / "PAIR.EID";
    testing::MakeDatabase(pair,
                          "CREATE TABLE Device (Code TEXT, PartName TEXT, PRIMARY KEY (Code, PartName));");
    prompts_->PickFile(pair);
    window->ClickExtDbase();
    // The order of the two databases matters: had this one been opened first, 0 would also be the
    // untouched starting value and the check would prove nothing.
    EXPECT_EQ(state_.EidKeyColumn, 0);
}

TEST_F(WindowsTest, TheBrowserPagesAllRecordsAndGivesAnAcceptedKeyToTheChosenRow) {
    // With pages of 2000 records, 4500 make three pages: 2000, 2000 and 500.
    testing::MakeNumberedDatabase(eid_, 4500);
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    auto& grid = *Find<controls::Grid>(window.get(), "F_Grid");
    // The current cell is set first and then the click is reported, the two things a mouse click
    // does together. Row 2 is the part that is to receive the record.
    grid.Model().SetCurrent(2, 0);
    window->GridClick(2);
    window->ClickSingle();
    DEVASSOGRID* browser = window->Browser();
    ASSERT_TRUE(browser);
    EXPECT_EQ(Status(browser, "F_MsgLine"), "2000 Records Displayed");
    auto* next = Find<QPushButton>(browser, "F_Next");
    EXPECT_TRUE(next->isEnabled());
    browser->ClickNext();
    prompts_->PickFile(eid_);  // the same database opened again while a page is shown
    window->ClickExtDbase();
    // Goes on to the third page. Opening the database again must not send the browser back to the
    // first page or break its paging.
    browser->ClickNext();
    EXPECT_EQ(Status(browser, "F_MsgLine"), "500 Records Displayed");
    EXPECT_FALSE(next->isEnabled());

    browser->ClickAccept();
    // No row has been picked in the browser yet, so there is no record to hand over.
    EXPECT_EQ(Status(browser, "F_MsgLine"), " Should select from the list");
    browser->Grid()->Model().SetCurrent(3, 0);
    browser->GridClick(3);
    browser->ClickAccept();
    // Row 3 of the third page is record 4003, since 4000 records came on the two pages before it.
    EXPECT_EQ(grid.cell(2, 2), "K4003");
    EXPECT_EQ(state_.PartRows[2].Changed, -1);
    // Row 0 holds the headings and has no key to accept.
    browser->Grid()->Model().SetCurrent(0, 0);
    browser->GridClick(0);
    browser->ClickAccept();
    EXPECT_EQ(Status(browser, "F_MsgLine"), " Cannot Accept this row ");
}

TEST_F(WindowsTest, ARecordGoesOnlyIntoARowPickedInTheListShown) {
    const auto other = folder_.Path() / "ZZ.PART";
    // Written before the window is made, so that the library is in its list. ZZ.PART sorts after
    // TTL.PART and is therefore one step down.
    testing::WritePartLibrary(other,
                              {{"4000", "DIP14"}, {"4001", "DIP14"}, {"4011", "DIP14 Gate" + kSep + "OLD"}});
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    auto& grid = *Find<controls::Grid>(window.get(), "F_Grid");
    grid.Model().SetCurrent(3, 0);
    window->GridClick(3);
    window->ClickSingle();
    DEVASSOGRID* browser = window->Browser();
    ASSERT_TRUE(browser);
    browser->Grid()->Model().SetCurrent(1, 0);
    browser->GridClick(1);
    browser->ClickAccept();
    // The record goes to the row that was clicked in the main grid, here R1 in row 3.
    EXPECT_EQ(grid.cell(3, 2), "K-7400") << "the row picked takes the record";

    // Another library, chosen with the keys, with the browser still open and no row picked in it.
    auto* files = Find<controls::FileList>(window.get(), "F_LibFiles");
    files->setCurrentRow(0);  // where the click on the first library left it
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(base::FromQString(Find<QLabel>(window.get(), "F_LibName")->text()), "ZZ.PART");
    ASSERT_EQ(grid.cell(1, 0), "4000") << "the keys load the list as a click does";
    // The browser still has its record picked, but the main grid has been filled anew. Row 3 now
    // means 4011, a different part, so the earlier pick must not carry over.
    browser->ClickAccept();
    EXPECT_EQ(Status(browser, "F_MsgLine"), " Select a row(part) from table");
    EXPECT_EQ(grid.cell(3, 2), "OLD");
    EXPECT_EQ(state_.PartRows[3].Changed, 0);
    // An update is run as well, because a mark set without being shown would come out in the saved
    // text.
    prompts_->Reply(Answer::Yes);
    window->ClickUpdate();
    EXPECT_EQ(PartText(other, "4011"), "DIP14 Gate" + kSep + "OLD")
        << "nothing was saved into the unpicked row";

    // Picking a row in the new list is enough for the same browser record to be accepted again.
    window->GridClick(2);
    browser->ClickAccept();
    EXPECT_EQ(grid.cell(2, 2), "K-7400");
}

TEST_F(WindowsTest, AnInvalidPatternEndsTheRunWithItsBoxAndNoWaitingStatus) {
    // The part's name serves as the search pattern, and its bracket opens a set that is not
    // closed.
    testing::WritePartLibrary(ttl_, {{"74[00", "DIP14"}});
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    window->ClickMode(0);
    prompts_->Reply(Answer::Yes);
    window->ClickAll();
    // The first box is the question answered with Yes, the second the error.
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_EQ(Boxes()[1], "Invalid pattern string: 74[00");
    // An empty status shows that the message put up during the run was taken away when it broke
    // off.
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), "");
}

TEST_F(WindowsTest, ADatabaseLockedElsewhereSaysSoInPlaceOfHavingNoRecords) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    sqlite3* other = nullptr;  // another program, in the middle of a change
    ASSERT_EQ(sqlite3_open(eid_.c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from reading a database in SQLite's default
    // journal mode, so the window's query fails as it would beside a busy program.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    window->ClickMode(0);
    prompts_->Reply(Answer::Yes);
    window->ClickAll();
    // A failed read must not be taken for a read without results: that would empty the codes of
    // the parts as if nothing had matched.
    EXPECT_EQ(Status(window.get(), "F_MsgLine"), "database is locked");
    auto& grid = *Find<controls::Grid>(window.get(), "F_Grid");
    EXPECT_EQ(grid.cell(1, 2), "OLD") << "the code it had stays";
    grid.Model().SetCurrent(1, 0);
    window->GridClick(1);
    prompts_->Reply(Answer::Yes);
    window->ClickSingle();
    ASSERT_TRUE(window->Browser());
    // The browser reads the database by itself, so its own status has to report the lock too.
    EXPECT_EQ(Status(window->Browser(), "F_MsgLine"), "database is locked");

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(WindowsTest, TheAssociationViewerShowsTheRecordOfAPartsCode) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    window->ClickMode(0);
    prompts_->Reply(Answer::Yes);
    window->ClickAll();
    // In the mode set by ClickMode(0), a double click looks up the row's code in the database and
    // shows the record. Row 2 is 74HC00 with the code K-HC00.
    window->GridDblClick(2);
    DevAssVW* viewer = window->AssociationViewer();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Part: 74HC00 - Current Association with EID");
    const controls::GridModel& model = viewer->Grid()->Model();
    // Row 0 of the viewer holds field names and row 1 the record. The maker is NULL in the table
    // and reads as empty text.
    EXPECT_EQ(model.cell(0, 2), "Maker");
    EXPECT_EQ(model.cell(1, 0), "K-HC00");
    EXPECT_EQ(model.cell(1, 2), "");
    window->GridDblClick(3);
    EXPECT_EQ(Boxes().back(), "Part: R1\r\nNo association with currently selected EID");
    // R1 has no code after the matching run. The viewer opened for the previous part is hidden, so
    // that its record is not taken for R1's.
    EXPECT_FALSE(viewer->isVisible());
}

// Without ClickMode(0), a double click on a row opens an input box for the code instead of the
// association viewer.
TEST_F(WindowsTest, ManualEntryTakesATypedCodeAndCannotEmptyOne) {
    auto window = ExternalIndex();
    OpenEidAndLibrary(*window);
    support::ModalWatcher watcher;
    // Builds the step that answers the input box: it enters the text and presses OK or Cancel,
    // which closes the box and lets the blocked call return.
    auto type = [](const QString& text, bool ok) {
        return [text, ok](QWidget* modal) {
            auto* box = dynamic_cast<common::ui::KvxInpBG*>(modal);
            ASSERT_TRUE(box);
            box->InpText()->setText(text);
            (ok ? box->InpOK() : box->InpCancel())->click();
        };
    };
    // The step is queued before the double click, because the box is modal and GridDblClick does
    // not return until it is closed.
    watcher.Expect({{}, type("  TYPED ", true)});
    window->GridDblClick(1);
    // The blanks around the typed text are dropped, "  TYPED " giving "TYPED".
    EXPECT_EQ(state_.PartRows[1].ExtCode, "TYPED");
    EXPECT_EQ(state_.PartRows[1].Changed, -1);
    watcher.Expect({{}, type("", true)});
    window->GridDblClick(1);
    EXPECT_EQ(watcher.Unexpected(), 0);
    // OK on an empty box leaves the code as it was, so a code cannot be removed this way.
    EXPECT_EQ(state_.PartRows[1].ExtCode, "TYPED");
    EXPECT_EQ(Find<controls::Grid>(window.get(), "F_Grid")->cell(1, 2), "TYPED");
}

}  // namespace
}  // namespace massupdate::ui

int main(int argc, char** argv) {
    // Widgets need an application object, so it is made before the tests run. It also takes Qt's
    // own options out of the arguments before GoogleTest reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
