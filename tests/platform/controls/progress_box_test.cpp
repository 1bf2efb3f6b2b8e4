/*
 * Tests the progress box that a long task shows while it runs. The task sets the number of steps,
 * reports values and calls Pump, which handles events and returns false once the user has
 * cancelled. Cancelling by button, Escape or closing is recorded, but the box stays open until its
 * owner takes it away.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/controls/progress_box.h"
#include "support/input.h"

namespace controls {
namespace {

TEST(ProgressBox, ASingleStepGivesABarThatFills) {
    ProgressBox box(nullptr);
    box.SetSteps(1);
    EXPECT_GT(box.Bar()->maximum(), box.Bar()->minimum());
    box.SetValue(1);
    EXPECT_EQ(box.Bar()->value(), box.Bar()->maximum());
    // Values past the last step are clamped: 99 becomes 1.
    box.SetValue(99);
    EXPECT_EQ(box.Value(), 1);
    box.SetSteps(0);
    // The box was never shown, so isVisible() would be false anyway. isHidden() tells whether the
    // bar itself was hidden.
    EXPECT_TRUE(box.Bar()->isHidden());
}

TEST(ProgressBox, CancelDuringPumpedWorkStopsIt) {
    ProgressBox box(nullptr);
    box.SetText("Printer Manager");
    box.SetSteps(100);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QSignalSpy cancelled(&box, &ProgressBox::CancelRequested);
    QTimer::singleShot(30, box.CancelButton(), [&box] { support::Click(box.CancelButton()); });
    int done = 0;
    // The bound keeps the test from running forever if cancelling never reaches Pump.
    for (; done < 100000 && box.Pump(); ++done) {
        box.SetValue(done % 100);
        QTest::qWait(1);
    }
    EXPECT_LT(done, 100000);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(box.Cancelled());
}

TEST(ProgressBox, CancelStillActsWhileTheOwnerIsDisabled) {
    QWidget owner;
    owner.show();
    ProgressBox box(&owner);
    // Qt passes the disabled state on to child widgets. The box already belongs to the owner at
    // this point, yet its button must still work.
    owner.setEnabled(false);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(box.CancelButton()->isEnabled());
    EXPECT_TRUE(support::Click(box.CancelButton()));
    EXPECT_TRUE(box.Cancelled());
}

TEST(ProgressBox, EscapeAndTheCloseButtonCancelOnce) {
    ProgressBox box(nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QSignalSpy cancelled(&box, &ProgressBox::CancelRequested);
    support::Key(&box, Qt::Key_Escape);
    // Closing after Escape must neither emit a second signal nor hide the box.
    box.close();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(box.isVisible());  // the owner closes it once the work has stopped
}

}  // namespace
}  // namespace controls
