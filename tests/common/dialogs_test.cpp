// The dialog runners, the input box and the interface font, on a server context of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "common/ui/dialog_runner.h"
#include "common/ui/info_window.h"
#include "common/ui/input_box.h"
#include "common/ui/server_context.h"
#include "common/ui/server_frame.h"
#include "common/ui/server_main_window.h"
#include "fakes.h"
#include "platform/controls/scripted_prompts.h"

namespace {

using common::ui::ServerContext;

// Puts an in-memory store and a recording help display into the setup through its factories. Each
// context built from it therefore starts with an empty store.
common::ui::ServerSetup MemorySetup() {
    common::ui::ServerSetup setup;
    setup.AppId = "KVXLIBSV";
    setup.MakeStore = [] { return std::make_unique<support::MemoryStore>(); };
    setup.MakeHelp = [](ServerContext&) { return std::make_unique<support::RecordingHelp>(); };
    return setup;
}

// Runs `step` once the next modal window is up.
void WhenShown(std::function<void()> step) {
    // A zero timer fires in the next event loop to run, which is the one the dialog starts. It has
    // to be queued before the dialog call, because that call returns only when the dialog has
    // closed.
    QTimer::singleShot(0, std::move(step));
}

// The runner is built from context and main, so both must stay declared above it. Record reads the
// state published under the application id and gives "?" when nothing has been stored.
class DialogsTest : public ::testing::Test {
  protected:
    DialogsTest() { main.setWindowTitle("Zuzud32 - Library Viewer"); }
    std::string Record() const { return context.Store->Get("KVXLIBSV").value_or("?"); }
    ServerContext context{MemorySetup()};
    QWidget main;
    common::ui::DialogRunner runner{context, &main};
};

TEST_F(DialogsTest, ANestedDialogRaisesTheDepthOnlyWhileOpen) {
    class Window : public common::PublishedWindow {
      public:
        std::string Caption() const override { return "Viewer"; }
        std::int32_t WindowState() const override { return 0; }
    } window;
    // The caption in the published record comes from this window, so it is registered before the
    // first dialog opens.
    context.Registry.SetWindow(&window);
    std::vector<std::string> seen;
    QDialog outer, inner;
    WhenShown([&] {
        seen.push_back(Record());
        // Queued from inside the outer dialog's loop, so it fires in the loop that
        // ShowNestedDialog starts a few lines below.
        WhenShown([&] {
            seen.push_back(Record());
            // A nested dialog opens in the top left corner of the usable screen.
            EXPECT_EQ(inner.pos(), inner.screen()->availableGeometry().topLeft());
            inner.accept();
        });
        runner.ShowNestedDialog(inner);
        seen.push_back(Record());
        outer.accept();
    });
    runner.ShowDialog(outer);
    EXPECT_TRUE(context.FirstActivate);
    // The last number is the depth: 0 with the outer dialog alone, 1 while the inner one is open,
    // 0 again after it. The number before it changes from -1 to 0 when the inner dialog closes,
    // and closing the outer one leaves the record as it is.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Viewer, 0, 0,-1, 0", "Viewer, 0, 0,-1, 1", "Viewer, 0, 0, 0, 0"}));
    EXPECT_EQ(Record(), "Viewer, 0, 0, 0, 0");
}

TEST_F(DialogsTest, WaitingKeepsTheMainWindowDisabledUntilReleased) {
    QWidget dialog;
    bool disabledWhileOpen = false;
    WhenShown([&] {
        disabledWhileOpen = !main.isEnabled() && dialog.isVisible();
        // Clearing the flag is what ends ShowDialogWait, as nothing here closes the widget. The
        // runner then hides it and enables the main window again.
        context.WaitFlag = 0;
    });
    runner.ShowDialogWait(dialog);
    EXPECT_TRUE(disabledWhileOpen);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogsTest, CentringAndPlacingKeepTheWindowOnTheScreen) {
    QWidget window;
    const QRect screen = window.screen()->availableGeometry();
    window.resize(200, 100);
    common::ui::CentreForm(&window);
    EXPECT_EQ(window.frameGeometry().center(), screen.center());

    // Taller and wider than the screen: the title bar and the left edge stay on it.
    window.resize(screen.width() + 60, screen.height() + 100);
    common::ui::CentreForm(&window);
    EXPECT_EQ(window.pos(), screen.topLeft());

    window.resize(200, 100);
    // Used as the top left corner, this point would leave all but one pixel outside. The window is
    // pulled back until both bottom right corners meet; a QRect's corner is its last pixel inside,
    // so the two compare exactly.
    common::ui::MoveOnScreen(&window, screen.bottomRight());
    EXPECT_EQ(window.frameGeometry().bottomRight(), screen.bottomRight());
    common::ui::MoveOnScreen(&window, screen.topLeft() - QPoint(50, 50));
    EXPECT_EQ(window.pos(), screen.topLeft());
}

TEST_F(DialogsTest, TheInputBoxGivesTheTrimmedAnswer) {
    struct Case {
        const char* FirstLine;
        const char* Default;
        const char* Typed;  // null keeps the default
        bool Cancel;
        const char* Result;
        const char* Prompt;
    };
    // A first line, when given, stands above the prompt on a line of its own. Cancelling gives
    // empty text even with a default of ABC, so a caller cannot tell it from an answer of blanks,
    // which is trimmed to nothing.
    const Case cases[] = {
        {"", "ABC", nullptr, false, "ABC", "Name:"},
        {"Copy symbol DIP14", "", "  xyz  ", false, "xyz", "Copy symbol DIP14\nName:"},
        {"", "ABC", nullptr, true, "", "Name:"},
        {"", "", "   ", false, "", "Name:"},
    };
    for (const Case& c : cases) {
        // ShowInputBox below blocks until this step has closed the box, so the row captured by
        // reference is still alive when it runs.
        WhenShown([&] {
            auto* box = dynamic_cast<common::ui::KvxInpBG*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            EXPECT_EQ(box->findChild<QPlainTextEdit*>("InpPrompt")->toPlainText(), c.Prompt);
            QLineEdit* text = box->InpText();
            // The default comes up selected, so that the first key typed replaces it.
            if (c.Typed == nullptr)
                EXPECT_EQ(text->selectedText(), text->text());
            else
                text->setText(c.Typed);
            if (c.Cancel)
                box->InpCancel()->click();
            else
                QTest::keyClick(text, Qt::Key_Return);
        });
        EXPECT_EQ(common::ui::ShowInputBox(context, &main, "Name:", c.FirstLine, c.Default), c.Result)
            << c.Prompt;
    }
}

TEST_F(DialogsTest, TheInputBoxShowsAPromptOfSeveralLinesWhole) {
    WhenShown([&] {
        auto* box = dynamic_cast<common::ui::KvxInpBG*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        auto* prompt = box->findChild<QPlainTextEdit*>("InpPrompt");
        // The first line and the three prompt lines make four. Each CR LF pair counts as one line
        // end, and the last pair must not leave an empty line below.
        EXPECT_EQ(prompt->toPlainText(),
                  "Find Part(s)\nType in name\nor prefix ex. 74*\nor wildcard ex. 74L???");
        // The text is laid out at its width a moment after the box is shown.
        EXPECT_TRUE(QTest::qWaitFor([prompt] { return prompt->verticalScrollBar()->maximum() == 0; }, 2000))
            << "the prompt scrolls";
        box->InpCancel()->click();
    });
    (void)common::ui::ShowInputBox(context, &main,
                                   "Type in name\r\nor prefix ex. 74*\r\nor wildcard ex. 74L???\r\n",
                                   "Find Part(s)", "");
}

TEST_F(DialogsTest, TheInformationWindowClosesOnEscape) {
    WhenShown([&] {
        QWidget* info = QApplication::activeModalWidget();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->objectName(), "LAYINFOB");
        // The depth is raised while the window is up, so leaving by Escape has to take the path
        // that lowers it again.
        EXPECT_EQ(context.Registry.ModalDepth, 1);
        QTest::keyClick(info, Qt::Key_Escape);
    });
    common::ui::ShowInfoText(runner, context, "Pad 1\r\nPad 2");
    EXPECT_EQ(context.Registry.ModalDepth, 0);
}

// A main window that shows itself and nothing more.
class PlainMainWindow final : public common::ui::ServerMainWindow {
  public:
    using ServerMainWindow::ServerMainWindow;

  protected:
    bool OnLoad() override {
        show();
        return true;
    }
};

// Sends the exit command while a dialog of the window is still inside exec(). The window may
// unload only after that call has come back, since the dialog lives in the caller's stack frame.
TEST_F(DialogsTest, ExitWaitsUntilADialogsLoopHasReturnedNotJustUntilItIsHidden) {
    PlainMainWindow window(context);
    std::vector<std::string> said;
    window.NotifyClass = [&said](const std::string&, const std::string& command) { said.push_back(command); };
    ASSERT_TRUE(window.LoadWindow());
    // On the stack, as the servers run their dialogs: the window must not go while it is in use.
    QDialog dialog(&window);
    bool loadedInsideTheLoop = false;
    WhenShown([&] {
        ASSERT_TRUE(window.AP_ExeCmd("All,EX"));
        // Hidden now, but its exec() has not returned; events still run here, as in a nested loop.
        for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
        // Noted here and checked after exec(): five rounds of events must not have been enough to
        // unload the window.
        loadedInsideTheLoop = window.IsLoaded();
    });
    dialog.exec();
    EXPECT_TRUE(loadedInsideTheLoop);
    // The unload waits for the event loop, so events have to run once more. The limit of five
    // rounds makes a missing unload fail the test rather than hang it.
    for (int pass = 0; pass < 5 && window.IsLoaded(); ++pass) QCoreApplication::processEvents();
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(said, std::vector<std::string>{"SHUTDOWN"});
}

// Runs the posted events, the deferred deletes among them, a few times over.
void RunPostedEvents() {
    // Handling one event may post another, hence several rounds. Events are processed without a
    // running loop here, where Qt leaves deferred deletes waiting, so they are sent explicitly.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DialogsTest, AWindowInUseByADialogGoesOnlyOnceTheDialogsLoopHasReturned) {
    // The host lets the server go, or the window's own close box closes it, from inside a dialog
    // the window holds on the stack: the dialog closes, and the window stays until its loop returns.
    for (const bool released : {true, false}) {
        // Held by pointer so that the step below can destroy the frame while dialog.exec() is
        // still running further up the stack.
        auto frame = std::make_unique<common::ui::ServerFrame>(
            MemorySetup(), [](ServerContext& c) { return new PlainMainWindow(c); });
        std::vector<std::string> said;
        frame->SetNotifyServer([&said](std::string_view, std::string_view c) { said.emplace_back(c); });
        ASSERT_TRUE(frame->Load(0));
        // Becomes null by itself when the window is deleted, so the test can ask about a window
        // that may be gone.
        QPointer<common::ui::ServerMainWindow> window = frame->MainWindow();
        bool keptInsideTheLoop = false;
        bool loadedInsideTheLoop = false;
        {
            // The window is the dialog's parent, and a parent deletes its children. The inner
            // block ends the dialog's life before the events that delete the window run, or Qt
            // would delete an object on the stack.
            QDialog dialog(window);
            WhenShown([&] {
                if (released)
                    frame.reset();
                else
                    window->close();
                // Deferred deletes are forced through here as well, and even so the window must
                // outlast the dialog's loop.
                RunPostedEvents();
                keptInsideTheLoop = !window.isNull();
                loadedInsideTheLoop = window && window->IsLoaded();
            });
            dialog.exec();
            EXPECT_TRUE(keptInsideTheLoop) << released;
            // A released server unloads at once; a close waits for the loop as "EX" does.
            EXPECT_EQ(loadedInsideTheLoop, !released);
            ASSERT_TRUE(window) << released;
        }
        RunPostedEvents();
        EXPECT_FALSE(window && window->IsLoaded()) << released;
        // Releasing the frame deletes the window; closing only unloads it, and the object stays
        // with the frame.
        EXPECT_EQ(released, window.isNull());
        // Only the close is reported to the host, and only once.
        EXPECT_EQ(said, released ? std::vector<std::string>{} : std::vector<std::string>{"SHUTDOWN"});
    }
}

TEST_F(DialogsTest, ALoadThatFailsTellsTheUserWhyAndReportsFailure) {
    class FailingWindow final : public common::ui::ServerMainWindow {
      public:
        using ServerMainWindow::ServerMainWindow;

      protected:
        // Load catches this, shows its text unchanged under the application id and returns false.
        bool OnLoad() override { throw std::runtime_error("Can't read file: /gone/LIBFSI.MEN"); }
    };
    controls::ScriptedPrompts* prompts = nullptr;
    common::ui::ServerSetup setup = MemorySetup();
    // The caller owns the prompts; the raw pointer only looks in. It stays null until the factory
    // has run, hence the check before it is used, and it is read while the frame still lives.
    setup.MakePrompts = [&prompts] {
        auto made = std::make_unique<controls::ScriptedPrompts>();
        prompts = made.get();
        return made;
    };
    common::ui::ServerFrame frame(std::move(setup), [](ServerContext& c) { return new FailingWindow(c); });
    EXPECT_FALSE(frame.Load(0));
    ASSERT_NE(prompts, nullptr);
    ASSERT_EQ(prompts->Shown().size(), 1u);
    EXPECT_EQ(prompts->Shown()[0].Text, "Can't read file: /gone/LIBFSI.MEN");
    EXPECT_EQ(prompts->Shown()[0].Title, "KVXLIBSV");
}

TEST_F(DialogsTest, TheInformationWindowFitsItsTextWithinTheScreen) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    struct Case {
        double ScreenWidths;  // the longest line's width
        bool Clipped;
    };
    // Lines of 0.05 and 0.7 screen widths must show whole. One of three widths cannot, so the
    // window stops at the screen's width and cuts it.
    for (const Case c : {Case{0.05, false}, Case{0.7, false}, Case{3, true}}) {
        common::ui::LAYINFOB info(context, &main);
        const QFontMetrics metrics(info.F_TxtBuffer()->font());
        // Turns the share of the screen into a count of letters, rounded down: on a screen of 1000
        // pixels with a W of 10, a share of 3 gives 300 letters.
        const auto columns = static_cast<std::size_t>(c.ScreenWidths * screen.width() /
                                                      metrics.horizontalAdvance(QLatin1Char('W')));
        const std::string line(columns, 'W');
        info.SetText("Padstack PAD60\r\n" + line + "\r\nend");
        info.adjustSize();  // as the dialog runner lays a window out before it shows
        info.show();
        QApplication::processEvents();
        const int needed = metrics.horizontalAdvance(QString(line.c_str()));
        // The least width is 543 pixels, however short the text.
        EXPECT_GE(info.width(), 8145 / 15) << c.ScreenWidths;
        EXPECT_LE(info.width(), screen.width()) << c.ScreenWidths;
        // Measures the viewport, which leaves out the frame and any scroll bar, because that is
        // the room the text really has.
        EXPECT_EQ(info.F_TxtBuffer()->viewport()->width() < needed, c.Clipped) << c.ScreenWidths;
    }
}

TEST(UiFont, FollowsTheLocale) {
    common::FontQuery fonts;
    // Offers Arial and nothing else. The face is passed by reference, so a query can also hand
    // back its own spelling of the name.
    fonts.IsFontAvailable = [](std::string& face) {
        if (face != "Arial") return false;
        face = "Arial";
        return true;
    };
    fonts.DesktopFace = [] { return std::string("Desktop Sans"); };
    const auto japanese = common::ChooseUiFont(0x0411, 0, fonts);
    // Chosen although the query above knows only Arial, so for this locale a font reported missing
    // is no reason to fall back.
    EXPECT_EQ(japanese.UIFontName, "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
    EXPECT_EQ(japanese.UIFontSize, 9);
    EXPECT_EQ(japanese.UIFontCharset, 128);
    // Both ids have primary language 4 and differ only in the sub language, 2 and 1, so the
    // charset cannot be chosen from the primary language alone.
    EXPECT_EQ(common::ChooseUiFont(0x0804, 0, fonts).UIFontCharset, 134);
    EXPECT_EQ(common::ChooseUiFont(0x0404, 0, fonts).UIFontCharset, 136);
    const auto english = common::ChooseUiFont(0x0409, 0, fonts);
    EXPECT_EQ(english.UIFontName, "Arial");
    EXPECT_EQ(english.UIFontSize, 8);
    fonts.IsFontAvailable = [](std::string&) { return false; };
    // With Arial missing too, the desktop's own face is the last resort.
    EXPECT_EQ(common::ChooseUiFont(0x0409, 0, fonts).UIFontName, "Desktop Sans");
    // The low ten bits are the primary language: 0x0411 leaves 0x11, which is 17. The bits above
    // are the sub language: 0x0804 shifted right by ten is 2.
    EXPECT_EQ(common::PrimaryLangId(0x0411), 17);
    EXPECT_EQ(common::SubLangId(0x0804), 2);
}

}  // namespace

// Supplies its own main because Qt needs the application object before any widget exists, and the
// fixture holds a QWidget as a member. The object also outlives every test.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
