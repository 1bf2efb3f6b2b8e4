// Windows larger than their screen take the room there is: a window that may be made smaller is
// only resized, one that may not gets its contents in a scroll area, whole and shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/controls/screen_fit.h"

namespace controls {
namespace {

// Both bounds are inclusive: a window exactly as large as the room fits.
bool Fits(const QWidget& window) {
    const QSize room = RoomOnScreen(window);
    return window.width() <= room.width() && window.height() <= room.height();
}

/// A window laid out at a fixed size around a pane that cannot shrink, `pane` large.
struct FixedWindow {
    // SetFixedSize ties the window's minimum and maximum to the layout's size hint, so the window
    // cannot simply be made smaller. The window owns the label and the block as children; the
    // pointers only observe them.
    explicit FixedWindow(QSize pane) {
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("Part Libraries: /home/user/LIB"), &window);
        layout->addWidget(label);
        block = new QWidget(&window);
        block->setFixedSize(pane);
        layout->addWidget(block);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // Gives the window its laid-out size now, since tests measure it before it is shown.
        window.adjustSize();
    }
    QDialog window;
    QLabel* label = nullptr;
    QWidget* block = nullptr;
};

TEST(ScreenFit, AWindowThatFitsIsLeftAsItIs) {
    FixedWindow small(QSize(200, 100));
    const QSize before = small.window.size();
    EXPECT_FALSE(FitToScreen(small.window));
    EXPECT_EQ(small.window.size(), before);
    EXPECT_EQ(small.window.findChild<QScrollArea*>(), nullptr);
}

TEST(ScreenFit, AFixedWindowScrollsItsWholeContents) {
    // An unshown temporary widget is enough to ask for the room.
    const QSize screen = RoomOnScreen(QWidget());
    // Too wide, too tall, and both at once, each by 300 beyond the room.
    for (const QSize pane : {QSize(screen.width() + 300, 50), QSize(100, screen.height() + 300),
                             QSize(screen.width() + 300, screen.height() + 300)}) {
        FixedWindow big(pane);
        ASSERT_TRUE(FitToScreen(big.window)) << pane.width() << "x" << pane.height();
        big.window.show();
        // Lets pending layout and show events run, so the sizes checked next are settled.
        QApplication::processEvents();
        EXPECT_TRUE(Fits(big.window));
        EXPECT_EQ(big.window.minimumSize(), big.window.maximumSize()) << "it stays fixed";
        auto* scroll = big.window.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        // The original widgets must have moved into the scrolled widget; copies or a mere overlay
        // would fail here.
        EXPECT_TRUE(scroll->widget()->isAncestorOf(big.block));
        EXPECT_TRUE(scroll->widget()->isAncestorOf(big.label));
        EXPECT_EQ(big.block->size(), pane) << "nothing of the pane is cut";
        EXPECT_TRUE(big.label->isVisible());
    }
}

TEST(ScreenFit, AWindowThatMayShrinkIsOnlyResized) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget(&window);
    layout->addWidget(list);
    // Exceeds the room by 400 each way; the list can shrink, so no scroll area is needed.
    window.resize(RoomOnScreen(window) + QSize(400, 400));
    EXPECT_TRUE(FitToScreen(window));
    EXPECT_EQ(window.size(), RoomOnScreen(window));
    EXPECT_EQ(window.findChild<QScrollArea*>(), nullptr);
    // The list keeps its parent, which shows that the contents were not rewrapped.
    EXPECT_EQ(list->parentWidget(), &window);
}

TEST(ScreenFit, WindowsAreFittedAsTheyAreShown) {
    // Works through the application object, so from here on showing a window is enough and the
    // test makes no FitToScreen call.
    FitWindowsToScreen(*qApp);
    FixedWindow big(RoomOnScreen(QWidget()) + QSize(300, 300));
    // Starts above and left of the origin, so fitting has to move the window as well as shrink it.
    big.window.move(-50, -50);
    big.window.show();
    QApplication::processEvents();
    EXPECT_TRUE(Fits(big.window));
    const QRect area = big.window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(big.window.pos())) << big.window.pos().x() << "," << big.window.pos().y();
    EXPECT_NE(big.window.findChild<QScrollArea*>(), nullptr);
}

}  // namespace
}  // namespace controls
