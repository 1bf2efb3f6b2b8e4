/*
 * Runs the converter's windows from the clicks to the written files, in a scratch folder and with
 * scripted answers in place of a user. The fixture supplies the 16-bit and 32-bit kernels and
 * records message boxes in Boxes.Texts, ScriptedPrompts answers the file dialogs and counts beeps,
 * and ModalWatcher presses the buttons of the overwrite box. Most of the main window tests write
 * an ini file, load the window from it, click, and then compare messages, widgets and files. An
 * answer has to be set before the click that needs it, because the click returns after the dialog
 * is over.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "../library_readback.h"
#include "converter/app_messaging.h"
#include "converter/ui/conv_main_window.h"
#include "converter/ui/database_tab.h"
#include "converter/ui/duvaro_tab.h"
#include "converter/ui/library_tab.h"
#include "converter/ui/overwrite_box.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/host/design_lock.h"
#include "support/file_size_limit.h"
#include "support/modal_watcher.h"

namespace converter::ui {
namespace {

// The program folder of the build, with the files the program reads at start.
std::string ProgramFolder() {
    return std::getenv("ZUZ_BIN_DIR");
}

// Records a failure with the widget's name when it is not found. EXPECT_NE does not end the test
// and null is still returned, so the name must match the window's object name before the result is
// used.
template <class T>
T* Child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(OverwriteBox, AnswersSetTheFlagsAndYesToAllStopsTheQuestions) {
    OverwriteFlags flags;
    support::ModalWatcher watcher;
    // The box is modal and AskOverwrite returns after it is answered, so the button to press is
    // registered first. The same holds for each question below.
    watcher.ExpectButton("Yes", "frmMsgbox");
    EXPECT_TRUE(
        AskOverwrite(nullptr, "Symbol\nRES exists", "Zuzud32 Library Conversion Manager", flags, nullptr));
    EXPECT_EQ(flags.AnswerNo, 0);
    EXPECT_EQ(flags.YesToAll, 0);
    watcher.ExpectButton("No", "frmMsgbox");
    EXPECT_FALSE(AskOverwrite(nullptr, "Symbol\nRES exists", "t", flags, nullptr));
    // The flags hold 0 or -1, so compare with -1 and not with 1.
    EXPECT_EQ(flags.AnswerNo, -1);
    watcher.ExpectButton("Yes To All", "frmMsgbox");
    EXPECT_TRUE(AskOverwrite(nullptr, "Symbol\nRES exists", "t", flags, nullptr));
    // Yes To All also clears the No left by the question before; otherwise a caller reading
    // AnswerNo would take the old refusal for this item.
    EXPECT_EQ(flags.AnswerNo, 0);
    EXPECT_EQ(flags.YesToAll, -1);
    // No button is registered for this call. With YesToAll set the answer comes without a box, and
    // the watcher's count of 0 confirms that none appeared.
    EXPECT_TRUE(AskOverwrite(nullptr, "asked no more", "t", flags, nullptr));
    EXPECT_EQ(watcher.Unexpected(), 0);

    EXPECT_EQ(OverwriteQuestion({"Schematic Symbol with same name  ", 4593}, "RES"),
              "Schematic Symbol with same name  \nRES exists Overwrite anyway ?");
    // YesToAll is still set from above and would answer without a box, so the flags are cleared
    // before Esc is tried.
    flags = {};
    watcher.Expect({"frmMsgbox", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }});
    EXPECT_FALSE(AskOverwrite(nullptr, "Esc is No", "t", flags, nullptr));
    EXPECT_EQ(flags.AnswerNo, -1);
}

// Holds a DuvaroTab on its own, without the main window. The host callbacks stand in for that
// window: busy is the lock on running conversions, and the callbacks for help, closing and
// starting a converter do nothing. prompts is declared before the tab, so it is destroyed after
// it.
class DuvaroTabTest : public ::testing::Test, public testing::EngineFixture {
  protected:
    void SetUp() override {
        std::ofstream(Folder() / "ABC.TSS") << "@SYMBOL,R,0\r\n@END\r\n";
        // The lower case name checks that the file list finds its extension in either case.
        std::ofstream(Folder() / "abc.tsl") << "@SYMBOL,P\r\n@END\r\n";
        std::ofstream(Folder() / "LONGNAME9.TSS") << "\r\n";
        DuvaroTabHost host;
        // Takes the lock and reports success in one expression. While a conversion runs, busy is
        // true and a second one is refused.
        host.BeginConversion = [this] { return !busy && (busy = true); };
        host.EndConversion = [this] { busy = false; };
        host.StartConverter = [](const char*) {};
        host.Help = [] {};
        host.Close = [] {};
        tab = std::make_unique<DuvaroTab>(Engine, prompts, std::move(host), nullptr);
        tab->SetQWTvalues(Folder().string());
        tab->show();
    }
    // Finds a file's row by name, so the tests don't depend on the order of the list. A missing
    // name records a failure and gives -1.
    int Row(const char* list, const std::string& name) {
        auto* files = Child<controls::FileList>(tab.get(), list);
        for (int row = 0; row < files->count(); ++row)
            if (files->FileAt(row).filename() == name) return row;
        ADD_FAILURE() << name;
        return -1;
    }
    controls::ScriptedPrompts prompts;
    std::unique_ptr<DuvaroTab> tab;
    bool busy = false;
};

TEST_F(DuvaroTabTest, AChosenFileNamesTheLibraryAndConvertWritesIt) {
    tab->ClickLibType(1);
    tab->ClickFile(Row("F_Files", "ABC.TSS"));
    // The library takes the stem of the input and an extension set by the library type: SYMBOL for
    // type 1, PACKAGE for type 2. The case of the stem is kept, as abc.PACKAGE below shows.
    EXPECT_EQ(tab->QWTOutLib(), "ABC.SYMBOL");
    EXPECT_EQ(Child<QLineEdit>(tab.get(), "F_Lib")->text(), "ABC.SYMBOL");
    EXPECT_EQ(Child<QLabel>(tab.get(), "F_File")->text(), "ABC.TSS");
    tab->ClickConvert();
    EXPECT_EQ(Child<QLabel>(tab.get(), "F_Msg")->text(), "Converted 1 symbol(s)");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "ABC.SYMBOL"));
    // The lock has to be given back at the end of a run, or the next conversion would be refused.
    EXPECT_FALSE(busy);
    // The new library is in the list without any refresh by the test.
    EXPECT_EQ(Row("F_Libs", "ABC.SYMBOL"), 0);

    tab->ClickLibType(2);
    // Another library type drops both names, so a symbol file can't be converted as a package.
    EXPECT_TRUE(tab->QWTInFile().empty());
    EXPECT_TRUE(tab->QWTOutLib().empty());
    tab->ClickFile(Row("F_Files", "abc.tsl"));
    EXPECT_EQ(tab->QWTOutLib(), "abc.PACKAGE");
}

TEST_F(DuvaroTabTest, RefusedNamesBeepAndKeepTheLastGoodOne) {
    tab->ClickLibType(1);
    tab->ClickFile(Row("F_Files", "ABC.TSS"));
    const int beeps = prompts.Beeps();
    tab->ClickFile(Row("F_Files", "LONGNAME9.TSS"));
    // The stem LONGNAME9 has nine characters and is refused with a single beep. The output name
    // from the last accepted file stays in use.
    EXPECT_EQ(prompts.Beeps(), beeps + 1);
    EXPECT_EQ(tab->QWTOutLib(), "ABC.SYMBOL");
    auto* lib = Child<QLineEdit>(tab.get(), "F_Lib");
    lib->setFocus();
    // Qt sends textEdited for typed keys and not for setText, so one real key press comes before
    // the text is replaced as a whole.
    QTest::keyClicks(lib, "x");
    lib->setText("MY/LIB");
    QTest::keyClick(lib, Qt::Key_Return);
    // A name with a folder separator is refused, and the field goes back to the last good name.
    EXPECT_EQ(lib->text(), "ABC.SYMBOL");
    lib->setText("A.B.C");
    QTest::keyClick(lib, Qt::Key_Return);
    // Everything from the first dot on is replaced by the extension, so A.B.C gives A.SYMBOL and
    // not A.B.SYMBOL.
    EXPECT_EQ(tab->QWTOutLib(), "A.SYMBOL");
}

TEST_F(DuvaroTabTest, FileNamesStayUtf8FromTheListToTheWrittenLibrary) {
    // The euro sign is one character but three bytes in UTF-8. A conversion through a single-byte
    // encoding anywhere on the way would change the label, the library name or the file on disk.
    const std::string input = "x\u20acy.TSS";
    std::ofstream(Folder() / input) << "@SYMBOL,R,0\r\n@END\r\n";
    tab->ClickLibType(1);
    tab->ClickFile(Row("F_Files", input));
    EXPECT_EQ(Child<QLabel>(tab.get(), "F_File")->text(), QString::fromUtf8(input));
    EXPECT_EQ(tab->QWTOutLib(), "x\u20acy.SYMBOL");
    tab->ClickConvert();
    EXPECT_EQ(Child<QLabel>(tab.get(), "F_Msg")->text(), "Converted 1 symbol(s)");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "x\u20acy.SYMBOL"));

    auto* lib = Child<QLineEdit>(tab.get(), "F_Lib");
    lib->setFocus();
    QTest::keyClicks(lib, "x");
    lib->setText(QString::fromUtf8("B\u00fcro"));
    QTest::keyClick(lib, Qt::Key_Return);
    EXPECT_EQ(tab->QWTOutLib(), "B\u00fcro.SYMBOL");
    // The input chosen above is still in place, so this run writes the same symbol to a second
    // library under the typed name.
    tab->ClickConvert();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "B\u00fcro.SYMBOL"));
    EXPECT_GE(Row("F_Libs", "B\u00fcro.SYMBOL"), 0);
}

TEST_F(DuvaroTabTest, TheMessageDrawnBehindABoxIsTheLatestTextEvenBetweenPaceTicks) {
    // The first device is good. The pin number of the second is larger than 32 bits can hold, so
    // that device brings up a message box in the middle of the run.
    WriteInput("TWO.TDV",
               {"@DEVICE,GOOD,U,DIP8(VCC:8)", "@END", "@DEVICE,BAD,U,DIP8(VCC:99999999999)", "@END"});
    tab->ClickLibType(0);
    tab->ClickFile(Row("F_Files", "TWO.TDV"));
    auto* message = Child<QLabel>(tab.get(), "F_Msg");
    QString behindBox;
    // OnShow runs while the box is up. Grabbing the tab renders it at that moment, and the label
    // must already hold the text for the second device rather than wait for the next tick.
    Boxes.OnShow = [&] {
        tab->grab();
        behindBox = message->text();
    };
    tab->ClickConvert();
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(behindBox, "Device: BAD ( 2)");
    // The bad device is left out of the count, and the run still ends normally after the box.
    EXPECT_EQ(message->text(), "Converted 1 device(s)");
}

TEST_F(DuvaroTabTest, ConvertWithoutAFileBeepsAndRunsNothing) {
    const int beeps = prompts.Beeps();
    tab->ClickConvert();
    EXPECT_EQ(prompts.Beeps(), beeps + 1);
    EXPECT_TRUE(Child<QLabel>(tab.get(), "F_Msg")->text().isEmpty());
}

// Records help requests instead of opening a help window: topic numbers from ShowTopic, file names
// from CallWinHelp.
class NoHelp final : public common::HelpDisplay {
  public:
    void ShowTopic(std::string_view, std::int32_t topic) override { Topics.push_back(topic); }
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    void CallWinHelp(std::string_view file, std::int32_t, std::string_view) override {
        Contents.emplace_back(file);
    }
    std::vector<std::int32_t> Topics;
    std::vector<std::string> Contents;
};

// The prompts and the help display belong to the fixture, while each test makes its window as a
// local object. The window is therefore destroyed first and its references stay valid.
class MainWindowTest : public ::testing::Test, public testing::EngineFixture {
  protected:
    controls::ScriptedPrompts prompts;
    NoHelp help;
};

TEST_F(MainWindowTest, WithoutTheIniFileItSays57AndDoesNotStart) {
    // No argument, a blank one, and one with an opening quote that is not closed: none of them
    // names an ini file. Each round builds a new window, and the recorded texts are cleared so
    // that one message is counted per round.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"  "}, {"\"open"}}) {
        FrmQ32ConvMain window(Engine, prompts, help);
        Boxes.Texts.clear();
        EXPECT_FALSE(window.Load({ProgramFolder(), arguments}));
        ASSERT_EQ(Boxes.Texts.size(), 1u);
        EXPECT_EQ(Boxes.Texts[0], "This Application is supposed to be invoked from Zuzud32");
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(MainWindowTest, StartsFromTheIniFileWithItsLayersAndHelpSwitch) {
    // The space in the file name shows that the argument is taken as one path.
    const auto ini = Folder() / "my zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n[LAYERS]\n0=TOP SILK,1,3\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    // The second argument, -1, switches the automatic help on, which AutoHelpOn confirms below.
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string(), "-1"}}));
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(K32.Strings.GetString("IniFile"), ini.string());
    EXPECT_TRUE(AutoHelpOn(Engine));
    EXPECT_EQ(K16.E_GetString("KVXCONVT"), "Zuzud32- Conversion Manager, 0, 0, 0, 0");
    // Key 0 of the LAYERS section is layer 1, so the ini file's name has reached the legacy work
    // database by the time Load returns.
    EXPECT_EQ(K16.O_GetName(K16.OA_Object(K16.DB_LayerArray(), 1)), "TOP SILK");
    EXPECT_EQ(K32.Objects.GetName(K32.Database.DataBase()), "Untitled");
    EXPECT_GT(K32.Maps.FindName(K32.Database.FileMap(), "HIERSTCK"), 0);
    EXPECT_EQ(Child<QTabWidget>(&window, "tbConverter")->count(), 3);
    EXPECT_TRUE(Child<QPushButton>(&window, "cmdConvert")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(&window, "cmdSaveDbase")->isEnabled()) << "nothing converted to save";
    Child<QPushButton>(&window, "cmdHelp(2)")->click();
    ASSERT_EQ(help.Contents.size(), 1u);
    EXPECT_EQ(help.Contents[0], ProgramFolder() + "/KVXCONVT.HLP");
    Child<QTabWidget>(&window, "tbConverter")->setCurrentIndex(2);
    // The tab index counts from 0 and the help context from 1: index 2 gives 3.
    EXPECT_EQ(help.Topics.back(), common::HelpContextId(3, 0, 0, 0));
}

TEST_F(MainWindowTest, AProgramFolderWithoutTheVectorFontSays42AndStartsAllTheSame) {
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    // The scratch folder is passed as the program folder and holds no font file. That brings a
    // message, but Load still succeeds, unlike the missing ini file.
    ASSERT_TRUE(window.Load({Folder(), {ini.string()}}));
    EXPECT_EQ(Boxes.Texts, std::vector<std::string>{"Can't load local vector font, default assumed."});
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, TheMainWindowClosedRightAfterADatabaseConverterEndsSafely) {
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string()}}));
    Child<QPushButton>(&window, "cmdImport")->click();
    QWidget* standIn = nullptr;
    // The converter's window is a top-level window and no child of the main one, so it is looked
    // up among all of them. Visibility is checked too, as a hidden window of the same name would
    // not do.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmKvxfmqwt" && top->isVisible()) standIn = top;
    ASSERT_NE(standIn, nullptr);
    // The converter's window closes and announces it; the window closes before the host has let
    // the converter go.
    standIn->close();
    QCoreApplication::processEvents();
    window.close();
    // Lets whatever the two closes have queued run against the closed window.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, TheWindowHasAFixedBorderWithoutMaximiseAndIsCentredAgainWhenResized) {
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string()}}));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user cannot resize it";
    const QRect area = window.screen()->availableGeometry();
    // By its inner size, as far as a frame of a few pixels allows.
    const auto centred = [&] { return (area.center() - window.geometry().center()).manhattanLength() <= 6; };
    EXPECT_TRUE(centred());

    // Moved to the corner first. Without this the window would still be nearly centred after a
    // small change of size, and the check could pass with no recentring done.
    window.move(area.topLeft());
    window.setFixedSize(window.size() - QSize(40, 30));
    QCoreApplication::processEvents();
    EXPECT_TRUE(centred()) << "centred again after the resize";
}

TEST_F(MainWindowTest, AWindowCloseDuringAnyRunIsRefusedAndOneAfterItEndsTheProgram) {
    // The folder gets one input for each of the three runs below: a part library, a symbol file
    // and a database.
    std::ofstream(Folder() / "TTL.QDL")
        << "ZUZ16LIB \"VavazARO00\"\nENTRY \"7400\"\nDEVICE 0 \"7400\" \"IC\" \"\"\nEND\n";
    std::ofstream(Folder() / "ABC.TSS") << "@SYMBOL,R,0\r\n@END\r\n";
    std::filesystem::copy_file(
        std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy/SAMPLE.QDB",
        Folder() / "SAMPLE.QDB");
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string()}}));

    // One kind of conversion: how it is started, and the file it must have written. The path is
    // empty for the database run, which converts in memory and saves nothing here.
    struct Run {
        const char* Name;
        std::function<void()> Start;
        std::filesystem::path Written;
    };
    const Run runs[] = {
        {"library",
         [&] {
             Child<QListWidget>(&window, "lstKelvo16")->item(0)->setSelected(true);
             prompts.PickFile(Folder() / "TTL.PART");
             Child<QPushButton>(&window, "cmdConvert")->click();
         },
         Folder() / "TTL.PART"},
        {"database",
         [&] {
             window.Database()->DblClickFile();
             window.Database()->ClickStart();
         },
         {}},
        {"DUVARO",
         [&] {
             window.Duvaro()->ClickLibType(1);
             auto* files = Child<controls::FileList>(&window, "F_Files");
             for (int row = 0; row < files->count(); ++row)
                 if (files->FileAt(row).filename() == "ABC.TSS") window.Duvaro()->ClickFile(row);
             window.Duvaro()->ClickConvert();
         },
         Folder() / "ABC.SYMBOL"},
    };
    for (const Run& run : runs) {
        // The close the window manager asks for arrives through the window, as a spontaneous event,
        // while the run lets its events run.
        bool busyWhenAsked = false;
        // The timer fires when the run first lets its events through. It notes whether the window
        // is busy at that moment, since a close arriving before or after the run would prove
        // nothing, and then posts the close to the native window handle. Qt owns and deletes the
        // posted event.
        QTimer::singleShot(0, &window, [&] {
            busyWhenAsked = window.Busy();
            QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
        });
        run.Start();
        EXPECT_TRUE(busyWhenAsked) << run.Name;
        // Several passes, so that events queued by other events are delivered as well. A close
        // that was merely put off until the end of the run would hide the window here and fail the
        // next check.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        EXPECT_TRUE(window.isVisible()) << run.Name;
        EXPECT_FALSE(window.Busy()) << run.Name;
        // The run must also have finished its work: a refused close may not cut the conversion
        // short.
        EXPECT_TRUE(run.Written.empty() || std::filesystem::exists(run.Written)) << run.Name;
    }

    // The same event as before, now with nothing running, closes the window. This shows that the
    // refusals came from the runs and not from an event that does not arrive.
    QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, LibraryTabListsTheLegacyItemsOfEachKindAndConvertsTheChosenOnes) {
    std::ofstream(Folder() / "TTL.QDL")
        << "ZUZ16LIB \"VavazARO00\"\nENTRY \"7400\"\nDEVICE 0 \"7400\" \"IC\" \"\"\nEND\n"
        << "ENTRY \"7402\"\nDEVICE 0 \"7402\" \"IC\" \"\"\nEND\n";
    // The byte 0x80 is the euro sign in Windows-1252 and is not valid UTF-8 by itself. It
    // separates the name shown in the list from the name stored in the library.
    std::ofstream(Folder() / "GATES.QSL") << "ZUZ16LIB \"ZurozAVI00\"\nENTRY \"AND\"\nSYMBOL 1 0\nEND\n"
                                          << "ENTRY \"OR\x80\"\nSYMBOL 1 0\nEND\n";
    std::ofstream(Folder() / "BROKEN.QSL") << "not a legacy library\n";
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string()}}));
    auto* items = Child<QListWidget>(&window, "lstKelvo16");
    ASSERT_EQ(items->count(), 2);  // the first folder's part library, listed at start
    EXPECT_EQ(Child<QLabel>(&window, "lblnItems")->text(), "2  Item(s)");
    LibraryTab* tab = window.Library();

    // Convert with nothing chosen: 52, no dialog.
    Child<QPushButton>(&window, "cmdConvert")->click();
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], "Select library item for conversion");

    items->item(1)->setSelected(true);
    prompts.PickFile(std::nullopt);  // cancelled: nothing converted, the bar left at 0
    Child<QPushButton>(&window, "cmdConvert")->click();
    EXPECT_TRUE(Child<QProgressBar>(&window, "prgbar")->isVisible());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "TTL.PART"));
    EXPECT_TRUE(Child<QPushButton>(&window, "cmdConvert")->isEnabled());

    // Chosen again, so the test does not depend on whether the cancelled run kept the selection.
    items->item(1)->setSelected(true);
    prompts.PickFile(Folder() / "TTL.PART");
    Child<QPushButton>(&window, "cmdConvert")->click();
    // The library listed two parts and one was selected, so 7402 alone may be in the new file.
    EXPECT_EQ(testing::EntryNames(Folder() / "TTL.PART", kernel::kPartLibTag),
              (std::vector<std::string>{"7402"}));
    // The Save As dialog proposes the 32-bit name in the folder the legacy library came from.
    const controls::FileRequest& asked = prompts.Shown().back().File;
    EXPECT_EQ(asked.FileName, "TTL.PART");
    EXPECT_EQ(asked.Folder, Folder());
    auto* result = Child<QListWidget>(&window, "lstResult(0)");
    ASSERT_EQ(result->count(), 1);
    EXPECT_EQ(result->item(0)->text().toStdString(), (Folder() / "TTL.PART").string());
    EXPECT_FALSE(window.Busy());

    // Another kind clears the list and lists its first file; a file of another form says 44.
    auto* tree = Child<QTreeWidget>(&window, "Treeselec");
    tab->ClickNode(tree->topLevelItem(0));  // the root changes nothing
    EXPECT_EQ(tab->Kind(), LibKind::Device);
    // Cleared because choosing the next kind loads its first file at once and is expected to
    // report an error.
    Boxes.Texts.clear();
    tab->ClickNode(tree->topLevelItem(0)->child(1));
    EXPECT_EQ(tab->Kind(), LibKind::Schematic);
    ASSERT_EQ(Boxes.Texts.size(), 1u);  // BROKEN.QSL comes first
    EXPECT_EQ(Boxes.Texts[0], "Can't load the library :" + (Folder() / "BROKEN.QSL").string());
    EXPECT_EQ(items->count(), 0);
    // Row 1 is GATES.QSL. It loads normally after the broken file, so a failed load does not block
    // the list.
    tab->ClickFile(1);
    ASSERT_EQ(items->count(), 2);
    EXPECT_EQ(items->item(0)->text(), "AND");
    // A converter gets each name as the library holds it.
    EXPECT_EQ(items->item(1)->text(), QString::fromUtf8("OR\u20AC"));
    // The list shows the decoded text, while ItemName gives back the stored byte. Looking the item
    // up by the shown text would miss it.
    EXPECT_EQ(tab->ItemName(1), "OR\x80");
}

TEST_F(MainWindowTest, DatabaseTabListsTheFirstFoldersDatabasesAndRefusesWhatItCannotLoad) {
    std::ofstream(Folder() / "JOB1.QDB") << "not a legacy database\n";
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string()}}));
    auto* files = Child<controls::FileList>(&window, "FileDest");
    ASSERT_EQ(files->count(), 1) << "the folder set at start-up lists its databases";
    // The first database is selected without a click, and DblClickFile below acts on that row.
    EXPECT_EQ(files->currentRow(), 0);
    DatabaseTab* tab = window.Database();
    auto* save = Child<QPushButton>(&window, "cmdSaveDbase");

    // Nothing loaded: Start Conversion and Save Database do nothing.
    tab->ClickStart();
    tab->ClickSaveDbase();
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_FALSE(save->isEnabled());

    // The file has the right extension and the wrong content. The load is refused with one
    // message, the work database keeps its name, and the busy state is given back.
    tab->DblClickFile();
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], "Can't access the database");
    EXPECT_FALSE(tab->DbaseLoaded());
    EXPECT_EQ(K16.O_GetName(K16.DB_DataBase()), "Untitled") << "the work database stays";
    EXPECT_FALSE(window.Busy());
}

TEST_F(MainWindowTest, DatabaseTabConvertsTheSampleDatabaseAndSavesItOnlyToAChosenName) {
    const auto source =
        std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy/SAMPLE.QDB";
    std::filesystem::copy_file(source, Folder() / "SAMPLE.QDB");
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string()}}));
    DatabaseTab* tab = window.Database();
    auto* save = Child<QPushButton>(&window, "cmdSaveDbase");

    tab->DblClickFile();
    // The streamed text is evaluated when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(Boxes.Texts.empty()) << Boxes.Texts.front();
    ASSERT_TRUE(tab->DbaseLoaded());
    EXPECT_EQ(K16.O_GetName(K16.DB_DataBase()), "SAMPLE");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(Child<QComboBox>(&window, "cmbPage")->currentText(), "MAINPAGE");

    tab->ClickStart();  // the recorded boxes answer the save question with no Yes
    ASSERT_EQ(Boxes.Texts, std::vector<std::string>{"Save converted Database"});
    EXPECT_TRUE(save->isEnabled()) << "the answer No leaves it for a later save";
    EXPECT_FALSE(window.Busy());
    // The conversion has filled the 32-bit work database although the save question was answered
    // with No. The later saves write this state without converting again.
    EXPECT_EQ(K32.Objects.GetName(K32.Database.DataBase()), "SAMPLE");
    EXPECT_GT(K32.Maps.FindName(K32.Database.HierarchyMap(), "MAINHIER"), 0);
    EXPECT_EQ(K32.Database.CurPage(), 1) << "the main page is current for the save";
    kernel::MapCursor files = K32.Maps.GetFirst(K32.Database.FileMap());
    EXPECT_NE(K32.Maps.SearchMask(K32.Database.FileMap(), files, 0, 0), 0) << "the file map came along";

    // A cancel, or a save that fails, saves nothing and says so.
    for (const std::optional<std::filesystem::path>& pick :
         {std::optional<std::filesystem::path>{}, std::optional{Folder() / "missing" / "SAMPLE.QPB"}}) {
        Boxes.Texts.clear();
        prompts.PickFile(pick);
        tab->ClickSaveDbase();
        EXPECT_EQ(Boxes.Texts, std::vector<std::string>{"Database Not Saved"});
    }
    const auto saved = Folder() / "SAMPLE.QPB";
    prompts.PickFile(saved);
    Boxes.Texts.clear();
    tab->ClickSaveDbase();
    EXPECT_TRUE(Boxes.Texts.empty());
    ASSERT_TRUE(std::filesystem::exists(saved));

    // A design that a host keeps is not replaced under it, by its name or through a link.
    const auto link = Folder() / "LINKED.QPB";
    // A second name for the same file. A lock check that compares names alone would let a save
    // through the link replace the design under the host.
    std::filesystem::create_symlink(saved, link);
    // Known text takes the place of the saved design, so any write by a refused save shows up in
    // the comparison.
    std::ofstream(saved) << "the host's design";
    const auto text = [&] {
        std::ifstream in(saved);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    {
        // The lock lasts until the end of this block. The save after it runs without the lock and
        // has to succeed.
        const host::DesignLock kept(saved);
        ASSERT_TRUE(kept.Held());
        for (const auto& pick : {saved, link}) {
            prompts.PickFile(pick);
            Boxes.Texts.clear();
            tab->ClickSaveDbase();
            EXPECT_EQ(Boxes.Texts,
                      std::vector<std::string>{"A Zuzud32 host keeps the design " + pick.string() +
                                               " open: the database is not saved. Close the "
                                               "design there, or save the database under "
                                               "another name."});
            EXPECT_EQ(text(), "the host's design");
        }
    }
    prompts.PickFile(link);
    Boxes.Texts.clear();
    tab->ClickSaveDbase();
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_NE(text(), "the host's design");
    // Saving through the link changes the file it points to. Replacing the link itself would leave
    // the host with the old design and make two separate files of them.
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // A library conversion replaces the work databases: nothing is left to save.
    Child<QPushButton>(&window, "cmdConvert")->click();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(tab->DbaseLoaded());
}

// Save Database and a host's save of the same design, each cut short at any byte by a full disk or
// the death of its process: the design is the old file or the new one, whole; the one that died
// leaves neither a lock that refuses the other nor a temporary file behind.
TEST_F(MainWindowTest, SaveDatabaseAndAHostsSaveKilledOrRefusedAtAnyByteLeaveTheDesignWhole) {
    const auto source =
        std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy/SAMPLE.QDB";
    std::filesystem::copy_file(source, Folder() / "SAMPLE.QDB");
    const auto ini = Folder() / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\nLibDir=" << Folder().string() << "\n";
    FrmQ32ConvMain window(Engine, prompts, help);
    ASSERT_TRUE(window.Load({ProgramFolder(), {ini.string()}}));
    DatabaseTab* tab = window.Database();
    tab->DblClickFile();
    tab->ClickStart();
    const auto design = Folder() / "SAMPLE.QPB";
    const auto read = [&] {
        std::ifstream in(design, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Gives 0 for success and 1 when a message was recorded, so the outcome can serve as the exit
    // value of a limited run.
    const auto saveDatabase = [&] {
        Boxes.Texts.clear();
        prompts.PickFile(design);
        tab->ClickSaveDbase();
        return Boxes.Texts.empty() ? 0 : 1;
    };
    // As the host saves the design it keeps: under its lock, through the same kernel.
    const auto hostSave = [&] {
        const host::DesignLock kept(design);
        // 2 stands for a lock that was not granted. It lies outside the 0 and 1 accepted below, so
        // a lock left behind is not mistaken for a save that failed.
        if (!kept.Held()) return 2;
        return K32.Database.SaveDataBase(design) != 0 ? 0 : 1;
    };
    ASSERT_EQ(saveDatabase(), 0);
    // The reference for all later comparisons. The two writers must produce the same bytes, as the
    // result of each is compared with this one.
    const std::string whole = read();
    const std::string old = "the design as it was";
    struct Writer {
        const char* What;
        std::function<int()> Save;
        std::function<int()> Other;
    };
    // Each writer is cut short in turn, and the other one then has to save over what is left.
    const Writer writers[] = {{"Save Database", saveDatabase, hostSave},
                              {"the host", hostSave, saveDatabase}};
    int runs = 0;
    for (const Writer& writer : writers) {
        for (const auto at : {support::AtTheLimit::Die, support::AtTheLimit::Fail}) {
            // Runs from 0, where not a single byte fits, up to the full size, with NextLimit
            // choosing the limits between. A limit equal to the size still has room for the whole
            // design.
            for (std::uint64_t limit = 0; limit <= whole.size(); limit = support::NextLimit(limit)) {
                SCOPED_TRACE(::testing::Message()
                             << writer.What << (at == support::AtTheLimit::Die ? " killed" : " refused")
                             << " past byte " << limit);
                // Each run starts from the old text, written before the limit applies. What is
                // read afterwards shows whether the new design replaced it.
                std::ofstream(design, std::ios::binary | std::ios::trunc) << old;
                const support::LimitedRun run = support::RunWithFileLimit(limit, at, writer.Save);
                ++runs;
                ASSERT_TRUE(run.Died || run.Exit == 0 || run.Exit == 1) << run.Exit;
                const std::string now = read();
                EXPECT_TRUE(now == whole || now == old) << now.size() << " bytes";
                // A killed save can't report anything, so either content is accepted from it. One
                // that returned must tell the truth: 0 exactly when the new design is in place.
                if (!run.Died) {
                    EXPECT_EQ(run.Exit == 0, now == whole) << "the save says otherwise";
                }
                // The other writer is not refused by what the first left, and nothing of it stays.
                ASSERT_EQ(writer.Other(), 0) << (Boxes.Texts.empty() ? "" : Boxes.Texts.front());
                EXPECT_EQ(read(), whole);
                // Besides the design itself, its lock file may remain: the other writer has just
                // shown that its presence does not refuse a save. Any further name that begins
                // with the design's counts as a leftover, such as a temporary file.
                for (const auto& file : std::filesystem::directory_iterator(Folder())) {
                    const std::string name = file.path().filename().string();
                    EXPECT_TRUE(!name.starts_with("SAMPLE.QPB") || name == "SAMPLE.QPB" ||
                                name == "SAMPLE.QPB.lock")
                        << "left behind: " << name;
                }
            }
        }
    }
    // Puts the number of runs into the test report; nothing is checked against it.
    RecordProperty("runs", runs);
}

}  // namespace
}  // namespace converter::ui

// Qt needs a QApplication before the first widget is made, so the program has its own main and
// creates it ahead of the tests. It lives until RUN_ALL_TESTS has returned.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
