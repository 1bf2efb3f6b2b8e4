/*
 * Checks a drawing surface that keeps its scene in an image and paints that image, with an overlay
 * on top. Each test gets a fresh surface of 200 by 100 logical pixels that has been shown first;
 * scene content is drawn through SceneDevice, and input is sent as synthetic events. Positions and
 * sizes are in logical pixels, while the images can hold more device pixels.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "platform/controls/drawing_surface.h"
#include "support/input.h"

namespace controls {
namespace {

struct SurfaceFixture : ::testing::Test {
    SurfaceFixture() {
        surface.resize(200, 100);
        surface.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface));
    }
    DrawingSurface surface;
};

TEST_F(SurfaceFixture, TheSceneIsAnImageInLogicalPixelsWithTheDeviceRatio) {
    const auto* image = static_cast<QImage*>(surface.SceneDevice());
    EXPECT_EQ(image->deviceIndependentSize().toSize(), QSize(200, 100));
    EXPECT_DOUBLE_EQ(image->devicePixelRatio(), surface.devicePixelRatioF());
    surface.SetBackground(0x000000FF);  // stored as 0x00BBGGRR: red
    EXPECT_EQ(image->pixelColor(5, 5), QColor(255, 0, 0));
    // This resize comes before the spy exists, so only the second one is counted.
    surface.resize(300, 120);
    QSignalSpy resized(&surface, &DrawingSurface::Resized);
    surface.resize(310, 130);
    EXPECT_EQ(resized.count(), 1);
    // The image is fetched again, because a resize may replace it and leave the earlier pointer
    // stale.
    EXPECT_EQ(static_cast<QImage*>(surface.SceneDevice())->deviceIndependentSize().toSize(), QSize(310, 130));
}

TEST_F(SurfaceFixture, PaintCopiesTheSceneAndDrawsTheOverlayAbove) {
    {
        // The inner block ends the painter, so that the drawing is finished before the surface is
        // grabbed.
        QPainter painter(surface.SceneDevice());
        painter.fillRect(0, 0, 10, 10, Qt::blue);
    }
    surface.SetOverlayPainter([](QPainter& painter) { painter.fillRect(20, 20, 5, 5, Qt::green); });
    const QImage shown = surface.grab().toImage();
    const double ratio = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixelColor((QPointF(2, 2) * ratio).toPoint()), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor((QPointF(22, 22) * ratio).toPoint()), QColor(Qt::green));
    EXPECT_EQ(surface.Scene().pixelColor(22, 22), QColor(Qt::white));  // the overlay is not in the scene
    EXPECT_EQ(surface.Grab(QRect(0, 0, 10, 10)).pixelColor(9, 9), QColor(Qt::blue));
}

TEST_F(SurfaceFixture, MouseIsTrackedInPixelsAndMapsToTheWorld) {
    // 2000 by 1000 world units on 200 by 100 pixels make 10 units a pixel, so the click at 100, 50
    // is world 1000, 500.
    surface.Mapping().Fit({0, 0, 2000, 1000});
    QSignalSpy downs(&surface, &DrawingSurface::MouseDown);
    QSignalSpy moves(&surface, &DrawingSurface::MouseMoved);
    support::MoveMouse(&surface, {50, 25});
    support::Click(&surface, {100, 50}, Qt::RightButton);
    EXPECT_EQ(moves.count(), 1);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    const WorldPoint world = surface.ToWorld(downs.at(0).at(2).toPointF());
    EXPECT_DOUBLE_EQ(world.X, 1000);
    EXPECT_DOUBLE_EQ(world.Y, 500);
    EXPECT_TRUE(surface.hasFocus());
}

TEST_F(SurfaceFixture, HasNoContextMenuTakesViewKeysAndHasItsOwnCursors) {
    EXPECT_EQ(surface.contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(surface.focusPolicy(), Qt::StrongFocus);
    // Accepting ShortcutOverride makes Qt deliver the key to the widget instead of triggering a
    // shortcut.
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F11, Qt::Key_Escape}) {
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
        QApplication::sendEvent(&surface, &override);
        EXPECT_TRUE(override.isAccepted()) << key;
    }
    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    // Events start out accepted; the mark is cleared so that the check shows what the surface
    // decides.
    copy.ignore();
    QApplication::sendEvent(&surface, &copy);
    EXPECT_FALSE(copy.isAccepted());
    surface.SetCursorKind(kernel::kCursorOperation);
    EXPECT_EQ(surface.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(surface.CursorKind(), kernel::kCursorOperation);
}

}  // namespace
}  // namespace controls
