// LDCMAIN driven as the host drives it: loaded through its server, given commands, and clicked.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <system_error>

#include <gtest/gtest.h>

#include "base/qt_text.h"
#include "common/ui/server_frame.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "listgen/library_fixture.h"
#include "listgen/ui/ldc_main_window.h"
#include "platform/controls/scripted_prompts.h"
#include "support/folder_sync_fault.h"

namespace listgen::ui {
namespace {

using namespace listgen::testing;

// Loads LDCMAIN through a ServerFrame on a folder with two small part libraries and one symbol
// library. Dialogs and boxes are answered from scripted replies, which a test queues before they
// are needed, and messages to the host are kept in requests_. ClickStart returns only when the run
// is over, but the run serves events on the way; a zero timer set before the click therefore acts
// in the middle of it.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshFolder("lib");
        WritePartLibrary(folder_ / "A.PART", {{"7400", "DIL14 Quad NAND", {{"A", "NAND2"}}}});
        WritePartLibrary(folder_ / "B.PART", {{"R1", "R0805", {{"A", "RES"}}}});
        WriteSymbolLibrary(folder_ / "S.SYMBOL", {{"NAND2", 3}, {"RES", 1}});
        const auto ini = folder_ / "zuzud32.ini";
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the window is loaded.
        std::ofstream{ini} << "[Zuzud32]\r\nLibDir=" << folder_.string() << "\r\n";
        kernel::E_SetString("IniFile", ini.string());
        kernel::E_SetString("MW_KVXSPCVR", "0");

        auto setup = common::ui::KernelServerSetup("KVXLIBDC");
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            // Ownership goes to the caller, so the fixture keeps a plain pointer that must not be
            // used once the frame and window are gone.
            prompts_ = prompts.get();
            return prompts;
        };
        frame_ = std::make_unique<common::ui::ServerFrame>(
            setup, [](common::ui::ServerContext& context) { return new LDCMAIN(context); });
        // Set before Load so that messages sent while loading are kept too, in the form
        // KVXSPCVR|SHELL,0,path.
        frame_->SetNotifyServer([this](const std::string& aname, const std::string& command) {
            requests_.push_back(aname + "|" + command);
        });
        frame_->SetSeverPath(folder_.string());
        // A fatal failure here skips the test body, so the tests can use window_ without a null
        // check.
        ASSERT_TRUE(frame_->Load(0));
        window_ = dynamic_cast<LDCMAIN*>(frame_->MainWindow());
        ASSERT_TRUE(window_);
    }

    // The window goes with a deferred delete: let it go while this fixture still hears it.
    void TearDown() override {
        frame_.reset();
        // processEvents does not carry out deferred deletes when no event loop is running, so they
        // are sent by type first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    template <class W>
    W* Find(const char* name) const {
        // Null when no child has both this type and this object name, so a name must match
        // exactly, index in brackets included.
        return window_->findChild<W*>(name);
    }

    std::filesystem::path folder_;
    /// Answers the file dialogs and the boxes, and keeps what they showed.
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::vector<std::string> requests_;

    /// The texts of the boxes shown so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        // File dialogs are left out, so Boxes()[0] is the first message box even after a file was
        // picked.
        for (const auto& shown : prompts_->Shown())
            if (shown.Kind == controls::PromptKind::Message) texts.push_back(shown.Text);
        return texts;
    }
    // Declared after requests_, which its callback fills, and so destroyed before it.
    std::unique_ptr<common::ui::ServerFrame> frame_;
    LDCMAIN* window_ = nullptr;
};

TEST_F(WindowTest, StartsInPartModeAndCountsAsBusyOnlyWhileAListingRuns) {
    EXPECT_EQ(window_->windowTitle(), "Zuzud32 - Library List Generator");
    EXPECT_TRUE(Find<QCheckBox>("F_Options(2)")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("F_Options(3)")->isChecked());
    // The two part libraries; the symbol library does not count in this mode.
    EXPECT_EQ(Find<QListWidget>("F_Files")->count(), 2);
    // Reads the kernel string anew at each call, so the same lambda shows the state before, during
    // and after the run.
    const auto record = [] { return std::string(kernel::E_Text(kernel::E_GetString("KVXLIBDC"))); };
    EXPECT_EQ(record(), "Zuzud32 - Library List Generator, 0, 0, 0, 0") << "idle, it holds no one back";

    prompts_->PickFile(folder_ / "PartList.Txt");
    prompts_->Reply(controls::Answer::Ok);
    std::string whileRunning;
    QTimer::singleShot(0, [&] { whileRunning = record(); });  // served at the run's first pause
    window_->ClickStart();
    // The second number goes from 0 to -1 while a listing runs; the minus sign takes the place of
    // the leading blank.
    EXPECT_TRUE(whileRunning.starts_with("Zuzud32 - Library List Generator, 0,-1, 0, 0")) << whileRunning;
    EXPECT_EQ(record(), "Zuzud32 - Library List Generator, 0, 0, 0, 0");
}

TEST_F(WindowTest, ACompletedListingGoesToTheTextViewer) {
    const auto output = folder_ / "PartList.Txt";
    prompts_->PickFile(output);
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(Boxes()[0], "The list is created in the file  \r\n" + output.string());
    const std::string text = ReadFile(output);
    EXPECT_TRUE(text.starts_with("*** PART DESCRIPTIONS IN Zuzud32 LIBRARIES ***\r\n\r\n"));
    // The closing rule of 75 dashes marks a whole listing; the cancel test looks for it to tell
    // one from a run cut short.
    EXPECT_TRUE(text.ends_with("\r\n" + std::string(75, '-') + "\r\n"));
    EXPECT_EQ(requests_.back(), "KVXSPCVR|SHELL,0," + output.string());
    EXPECT_FALSE(window_->RunActive());
}

TEST_F(WindowTest, AListingWhoseFolderWasNotSyncedIsThereAndSaysItMayNotOutlastACrash) {
    const auto output = folder_ / "PartList.Txt";
    prompts_->PickFile(output);
    prompts_->Reply(controls::Answer::Ok);
    {
        // Folder syncs fail only while this object lives, so the block ends before the results are
        // read.
        const support::FolderSyncsFail failing;
        window_->ClickStart();
    }
    ASSERT_EQ(Boxes().size(), 1U);
    // The success text stays and the warning is added to the same box; a failed folder sync does
    // not count as a failed run.
    EXPECT_EQ(Boxes()[0], "The list is created in the file  \r\n" + output.string() +
                              "\r\nWritten, but the disk did not confirm that the change would outlast a "
                              "system crash: " +
                              output.string());
    EXPECT_TRUE(ReadFile(output).starts_with("*** PART DESCRIPTIONS IN Zuzud32 LIBRARIES ***\r\n"));
    EXPECT_EQ(requests_.back(), "KVXSPCVR|SHELL,0," + output.string()) << "the listing is shown all the same";
}

TEST_F(WindowTest, CancelStopsTheRunAndKeepsWhatWasWritten) {
    const auto output = folder_ / "PartList.Txt";
    prompts_->PickFile(output);
    // A click on start during a run cancels it instead of starting a second one.
    QTimer::singleShot(0, [this] { window_->ClickStart(); });  // served at the run's first pause
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_TRUE(Boxes()[0].ends_with("  is not Complete"));
    EXPECT_FALSE(ReadFile(output).ends_with(std::string(75, '-') + "\r\n"));
    // An incomplete list is not sent to the viewer.
    EXPECT_EQ(std::count(requests_.begin(), requests_.end(), "KVXSPCVR|SHELL,0," + output.string()), 0);

    // The same file again: a stop request must not carry over into the next run.
    prompts_->PickFile(output);  // the next run goes through
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    EXPECT_TRUE(ReadFile(output).ends_with(std::string(75, '-') + "\r\n"));
}

TEST_F(WindowTest, ExDuringARunStopsItAndUnloadsTheWindow) {
    const auto output = folder_ / "PartList.Txt";
    std::ofstream{output} << "the last whole listing";
    prompts_->PickFile(output);
    QTimer::singleShot(0, [this] { EXPECT_TRUE(frame_->NotifyMe("", "KVXLIBDC,EX")); });
    window_->ClickStart();
    // Nobody is told of a listing the exit cut short: the last whole one stays, and nothing beside it.
    EXPECT_EQ(ReadFile(output), "the last whole listing");
    EXPECT_TRUE(Boxes().empty());
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_FALSE(entry.path().filename().string().starts_with("PartList.Txt.")) << entry.path();
    // The run has stopped and returned while the window still stands; it goes once unwound.
    EXPECT_TRUE(window_->IsLoaded());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window_->IsLoaded());
    EXPECT_FALSE(window_->RunActive());
    EXPECT_EQ(requests_.back(), "KVXLIBDC|SHUTDOWN");
    // The record that the first test reads is cleared on unload.
    EXPECT_EQ(kernel::E_Text(kernel::E_GetString("KVXLIBDC")), "");
}

TEST_F(WindowTest, ClosingDuringARunStopsItFirstThenCloses) {
    const auto output = folder_ / "PartList.Txt";
    prompts_->PickFile(output);
    // Unlike the exit command, closing the window still reports the cut-short list, so the box
    // needs an answer.
    prompts_->Reply(controls::Answer::Ok);
    QTimer::singleShot(0, [this] { window_->close(); });
    window_->ClickStart();
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_TRUE(Boxes()[0].ends_with("  is not Complete"));
    // Here the window is already unloaded when ClickStart returns; after the exit command it takes
    // one more round of events.
    EXPECT_FALSE(window_->IsLoaded());
    EXPECT_EQ(requests_.back(), "KVXLIBDC|SHUTDOWN");
}

TEST_F(WindowTest, AFileThatCannotBeCreatedIsReportedAndLeftAlone) {
    const auto taken = folder_ / "Taken.Txt";
    // A folder under the chosen name makes creating the file fail.
    std::filesystem::create_directory(taken);
    prompts_->PickFile(taken);
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_TRUE(Boxes()[0].starts_with("Can't create/write to file: ")) << Boxes()[0];
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_FALSE(window_->RunActive());
}

TEST_F(WindowTest, FailureBoxesAreTitledWithTheirOwnErrorNeverALeftOverOne) {
    // A damaged library, which exists, holds no system error of its own.
    std::ofstream(folder_ / "B.PART", std::ios::binary)
        << std::string("VavazARO00\x20\x01\0\0\0\0\xff\xff\xff\x7f", 20);
    prompts_->PickFile(folder_ / "PartList.Txt");
    prompts_->Reply(controls::Answer::Ok);
    errno = ENOENT;  // what some earlier look-up left behind
    window_->ClickStart();
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(Boxes()[0], "Can't read file: " + (folder_ / "B.PART").string());
    // A title taken from errno would name ENOENT here; with no system error of its own, the
    // failure gets the program's title.
    EXPECT_EQ(prompts_->Shown().back().Title, "Library List Generator");

    const auto taken = folder_ / "Taken.Txt";  // a folder: its own error names the box
    std::filesystem::create_directory(taken);
    prompts_->PickFile(taken);
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    ASSERT_EQ(Boxes().size(), 2U);
    // The text is asked of the standard library, not written out, because its wording depends on
    // the platform.
    EXPECT_EQ(prompts_->Shown().back().Title, std::make_error_code(std::errc::is_a_directory).message());
}

TEST_F(WindowTest, BoxesShowPathsAsTheFileSystemNamesThem) {
    // The u-umlaut takes two bytes and the euro sign three. The euro sign also tells Windows-1252
    // from Latin-1, where 0x80 is a control code.
    const auto folder = folder_ / "M\xC3\xBCll\xE2\x82\xAC";  // UTF-8 on disk
    std::filesystem::create_directory(folder);
    prompts_->PickFile(folder / "PartList.Txt");
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    ASSERT_EQ(Boxes().size(), 1U);
    // Box texts are Windows-1252: the same two characters, each as one byte.
    EXPECT_EQ(Boxes()[0],
              "The list is created in the file  \r\n" + folder_.string() + "/M\xFCll\x80/PartList.Txt");
    // The viewer gets the path in its UTF-8 bytes, as it must match the name on disk; only the box
    // text is converted.
    EXPECT_EQ(requests_.back(), "KVXSPCVR|SHELL,0," + (folder / "PartList.Txt").string());
}

TEST_F(WindowTest, TheButtonsKeepTheirPlaceWhenTheRunShowsItsProgress) {
    window_->show();
    QCoreApplication::processEvents();
    const auto places = [this] {
        // Carries out pending layout work first; without it the buttons could still report their
        // old places.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<QRect> rects;
        for (const char* name : {"F_Start", "F_Print", "F_Help", "F_Close"}) {
            auto* button = Find<QPushButton>(name);
            rects.emplace_back(button->mapTo(window_, QPoint(0, 0)), button->size());
        }
        return rects;
    };
    const std::vector<QRect> before = places();
    std::vector<QRect> during;
    bool barShown = false;
    QTimer::singleShot(0, [&] {  // served at the run's first pause, when the bar is up
        barShown = Find<QWidget>("F_Stat")->isVisible();
        during = places();
        // Ends the run once the places are measured; the Ok queued below then answers the box
        // about the incomplete list.
        window_->ClickStart();
    });
    prompts_->PickFile(folder_ / "PartList.Txt");
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    EXPECT_TRUE(barShown);
    EXPECT_EQ(during, before);
    EXPECT_EQ(places(), before);
}

TEST_F(WindowTest, ALongRunIsConfirmedAndAnEmptySelectionRefused) {
    window_->ClickMode(2);
    prompts_->Reply(controls::Answer::No);
    window_->ClickStart();
    // Refusing the confirmation ends the click before a file name is asked for.
    EXPECT_EQ(prompts_->Count(controls::PromptKind::File), 0);
    window_->ClickSelection(1);
    prompts_->Reply(controls::Answer::Ok);
    window_->ClickStart();
    // One confirmation and one refusal: the second click finds the selection empty and does not
    // ask for confirmation first.
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_EQ(Boxes()[1], " No files selected ");
    EXPECT_EQ(prompts_->Count(controls::PromptKind::File), 0);
}

TEST_F(WindowTest, PrintsAChosenTextFile) {
    const auto text = folder_ / "PartList.Txt";
    std::ofstream{text, std::ios::binary} << "Part\tPackage\r\n7400\tDIL14\r\n";
    const auto pdf = folder_ / "PartList.pdf";
    // File answers are used in the order queued: first the text to print, then the PDF to write.
    prompts_->PickFile(text);
    prompts_->PickFile(pdf);  // with no printer the job goes to a PDF file
    window_->ClickPrint();
    EXPECT_EQ(prompts_->Pending(), 0U);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0U);
}

TEST_F(WindowTest, OnlyItsOwnCommandsAreObeyed) {
    EXPECT_TRUE(frame_->NotifyMe("", "kvxlibdc,MN"));
    EXPECT_TRUE(frame_->NotifyMe("", "KVXLIBDC,UP"));
    EXPECT_FALSE(window_->isMinimized());
    // All reaches the window without its own name being given; MN minimises it, which is reported
    // as state 1.
    EXPECT_TRUE(frame_->NotifyMe("", "All,MN"));
    EXPECT_EQ(window_->WindowState(), 1);
    EXPECT_FALSE(frame_->NotifyMe("", "KVXLIBDC"));
}

TEST_F(WindowTest, TheFolderPanelChangesTheTickedFolders) {
    const auto other = FreshFolder("other");
    WriteSymbolLibrary(other / "T.SYMBOL", {{"X", 0}});
    window_->ClickMode(0);
    EXPECT_TRUE(Find<QWidget>("F_Path")->isVisible());
    // The typed path ends in a slash, while the stored folder is expected without one.
    Find<QLineEdit>("CurPath")->setText(QString::fromStdString(other.string() + "/"));
    // Only the ticked entry takes the new path; entry 0 keeps the old folder.
    Find<QCheckBox>("F_Chg(1)")->setChecked(true);
    window_->ClickAccept();
    EXPECT_TRUE(Find<QWidget>("F_Prn")->isVisible());
    EXPECT_EQ(window_->LibFolders()[1], other.string());
    EXPECT_EQ(window_->LibFolders()[0], folder_.string());
    window_->ClickMode(2);
    EXPECT_EQ(Find<QListWidget>("F_Files")->count(), 1);
}

}  // namespace
}  // namespace listgen::ui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The fixture's widgets need the application and its kernel strings need the state, so both
    // are created before the tests run and outlive them.
    kernel::KernelState state;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
