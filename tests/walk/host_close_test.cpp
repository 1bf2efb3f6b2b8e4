// The host closing a server while one of its windows waits in an event loop of its own: the faults
// the random walk found, each kept as a fixed sequence.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "walk/walk_host.h"

namespace walk {
namespace {

namespace fs = std::filesystem;

QWidget* VisibleWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

QAction* ActionOf(const char* window, const char* action) {
    QWidget* top = VisibleWindow(window);
    return top != nullptr ? top->findChild<QAction*>(action) : nullptr;
}

// Runs `inside` from the event loop that `open` starts, then lets the host's queued work run out.
void RunInsideLoopOf(const std::function<void()>& open, const std::function<void()>& inside) {
    QEventLoop loop;
    QTimer::singleShot(0, open);
    QTimer::singleShot(50, inside);
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HostCloseTest : public ::testing::Test {
  protected:
    HostCloseTest() : host_(std::getenv("ZUZ_BIN_DIR"), std::getenv("HOME")) {}
    WalkHost host_;
};

TEST_F(HostCloseTest, TheViewerClosesWhileItsMassUpdateWindowWaits) {
    ASSERT_EQ(host_.Error(), "");
    ASSERT_TRUE(host_.Start("KVXLIBSV"));
    for (const char* item : {"M_LibDu(0)", "M_LibDu(1)"}) {
        if (!host_.IsRunning("KVXLIBSV")) {
            ASSERT_TRUE(host_.Start("KVXLIBSV"));
        }
        QAction* massUpdate = ActionOf("LSRVLIBS", item);
        ASSERT_NE(massUpdate, nullptr) << item;
        bool shown = false;
        bool goneUnderTheWait = false;
        RunInsideLoopOf([massUpdate] { massUpdate->trigger(); },
                        [&] {
                            shown = VisibleWindow("LSRLIBDU") != nullptr;
                            host_.Broadcast("All,EX");
                            // The handler that opened the window is still on the stack here.
                            goneUnderTheWait = !host_.IsRunning("KVXLIBSV");
                        });
        EXPECT_TRUE(shown) << item;
        EXPECT_FALSE(goneUnderTheWait) << item << ": the viewer was freed while its window's wait ran";
        EXPECT_FALSE(host_.IsRunning("KVXLIBSV")) << item;
        EXPECT_EQ(VisibleWindow("LSRLIBDU"), nullptr) << item;
    }
}

TEST_F(HostCloseTest, TheViewerTakesItsExternalIndexWindowsWithItWhenItCloses) {
    ASSERT_EQ(host_.Error(), "");
    ASSERT_TRUE(host_.Start("KVXLIBSV"));
    QAction* externalIndex = ActionOf("LSRVLIBS", "M_AssEIC");
    ASSERT_NE(externalIndex, nullptr);
    externalIndex->trigger();
    ASSERT_NE(VisibleWindow("DEVUPDATEM"), nullptr);
    host_.Broadcast("All,EX");
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(host_.IsRunning("KVXLIBSV"));
    EXPECT_EQ(VisibleWindow("DEVUPDATEM"), nullptr) << "a window of a closed viewer is left open";
}

}  // namespace
}  // namespace walk
