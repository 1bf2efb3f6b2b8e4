/*
 * Tests the input and modal-box helpers that other widget tests lean on, using a small window with
 * a menu and one button. Widgets and actions are found by object name, then clicked as a user
 * would. Boxes that block their caller are answered by a watcher, which has to exist before the
 * box opens.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/input.h"
#include "support/menus.h"
#include "support/modal_watcher.h"
#include "support/wait.h"
#include "support/widget_finder.h"

namespace support {
namespace {

struct MenuWindow : ::testing::Test {
    MenuWindow() {
        QMenu* file = window.menuBar()->addMenu("&File");
        file->setObjectName("M_File");
        print = file->addAction("&Print");
        print->setObjectName("M_Print");
        setup = file->addAction("Printer &Setup");
        setup->setObjectName("M_Psetup");
        setup->setEnabled(false);
        // Keeps the menu bar a widget inside the window, where simulated mouse clicks can reach
        // it.
        window.menuBar()->setNativeMenuBar(false);
        auto* button = new QPushButton("Ask", &window);
        button->setObjectName("F_Ask(2)");
        window.setCentralWidget(button);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QMainWindow window;
    QAction* print = nullptr;
    QAction* setup = nullptr;
};

TEST_F(MenuWindow, FindsByNameAndClicksMenusWithTheMouse) {
    // Indexed builds the name "F_Ask(2)" from its two parts.
    EXPECT_EQ(FindWidget(Indexed("F_Ask", 2)), window.centralWidget());
    EXPECT_EQ(FindAction("M_Print"), print);
    EXPECT_EQ(FindWidget("nothing"), nullptr);
    int fired = 0;
    QObject::connect(print, &QAction::triggered, [&fired] { ++fired; });
    EXPECT_TRUE(ClickMenu(&window, {"M_File", "M_Print"}));
    // Waits for the action to fire instead of assuming that it has by the time ClickMenu returns.
    EXPECT_TRUE(WaitFor([&fired] { return fired == 1; }, 1000));
    EXPECT_FALSE(ClickMenu(&window, {"M_File", "M_Psetup"}));  // disabled
    EXPECT_FALSE(ClickMenu(&window, {"M_Edit"}));
}

TEST_F(MenuWindow, TheWatcherAnswersBoxesOpenedByAClick) {
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // The question blocks inside the click handler until it is answered, so the expected button is
    // queued before the click.
    QObject::connect(qobject_cast<QPushButton*>(window.centralWidget()), &QPushButton::clicked,
                     [&] { answer = QMessageBox::question(&window, "Save", "Save changes?"); });
    ModalWatcher watcher;
    watcher.ExpectButton("&Yes");
    ASSERT_TRUE(Click("F_Ask(2)"));
    EXPECT_EQ(answer, QMessageBox::Yes);
    EXPECT_EQ(watcher.Texts(), QStringList{"Save changes?"});
    EXPECT_EQ(watcher.Pending(), 0u);
}

TEST_F(MenuWindow, AnUnexpectedBoxIsClosedAndCounted) {
    ModalWatcher watcher;
    // This call returns only once the box is closed; with no watcher the test would hang here.
    QMessageBox::information(&window, "Note", "Unasked");
    EXPECT_EQ(watcher.Unexpected(), 1);
}

TEST(Wait, GivesUpAfterTheTimeout) {
    EXPECT_FALSE(WaitFor([] { return false; }, 50));
    // Even with a timeout of 0 the condition is tested at least once.
    EXPECT_TRUE(WaitFor([] { return true; }, 0));
}

}  // namespace
}  // namespace support
