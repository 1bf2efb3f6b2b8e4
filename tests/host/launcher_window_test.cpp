/*
 * Shows a launcher with one application, gives its note label a message far wider than the window,
 * and checks how the label shortens it, what the tool tip holds and how a resize and a short note
 * change it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "platform/host/ui/launcher_window.h"

namespace {

TEST(LauncherWindow, ANoteTooLongForTheLineKeepsItsEndsAndTellsTheRestInItsToolTip) {
    host::LauncherWindow launcher({{"KVXLIBED", "Library Editor", "", 'E'}});
    launcher.show();
    // Widths can be compared only once the window is on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    auto* note = launcher.findChild<QLabel*>("F_Note");
    ASSERT_NE(note, nullptr);
    // The repeated folder makes the middle long, while the parts worth reading, the code and the
    // file name, stand at the two ends.
    const QString hit =
        "KVXLIBSC: 7400," + QString("/home/someone/.local/share/zuzud32").repeated(4) + "/LIB/SAMPLE.PART";
    launcher.ShowNote(hit);
    QCoreApplication::processEvents();
    // If the message fitted the window, the checks below would prove nothing about shortening.
    ASSERT_LT(launcher.width(), note->fontMetrics().horizontalAdvance(hit));
    EXPECT_TRUE(note->text().startsWith("KVXLIBSC: 7400,")) << note->text().toStdString();
    EXPECT_TRUE(note->text().endsWith("SAMPLE.PART")) << note->text().toStdString();
    EXPECT_EQ(note->toolTip(), hit);
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->contentsRect().width());

    // A wider window shows more of it, and a short note shows whole.
    launcher.resize(launcher.width() * 3, launcher.height());
    // Lets the resize reach the label before its text is read again.
    QCoreApplication::processEvents();
    EXPECT_GT(note->text().size(), 40);
    launcher.ShowNote("Ready.");
    EXPECT_EQ(note->text(), "Ready.");
}

}  // namespace
