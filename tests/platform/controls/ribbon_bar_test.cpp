/*
 * Drives a live ribbon bar through its model and through simulated input, checking that the two
 * stay in step. Each test fills the model first, shows the bar and waits for exposure, because
 * visibility and clicks need a window on screen. Changes reach the buttons from clicks and from
 * code alike, and signal spies count what the bar reports.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "platform/controls/ribbon_bar.h"
#include "support/input.h"
#include "support/widget_finder.h"

namespace controls {
namespace {

TEST(RibbonBar, ButtonsMirrorTheModelAndReportClicksAndHover) {
    RibbonBar bar("F_FSI", 3, Qt::Vertical);
    // All three share group 1; button 0 starts pressed and button 2 is filled as hidden.
    for (int i = 0; i < 3; ++i)
        bar.Model().Fill(i, {i == 0, 1, true, i != 2, "Tool " + std::to_string(i), i});
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QToolButton* first = support::Find<QToolButton>(support::Indexed("F_FSI", 0), &bar);
    QToolButton* second = support::Find<QToolButton>("F_FSI(1)", &bar);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(bar.Button(2)->isVisible());
    EXPECT_EQ(second->focusPolicy(), Qt::NoFocus);

    QSignalSpy changed(&bar, &RibbonBar::Changed);
    QSignalSpy hovered(&bar, &RibbonBar::Hovered);
    support::Click(second);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    // One click gives two reports: the first button's release and the second's press.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(second->hasFocus());
    // Sent straight to the button, so the result does not depend on where the pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(first, &enter);
    ASSERT_EQ(hovered.count(), 1);
    EXPECT_EQ(hovered.at(0).at(0).toInt(), 0);

    bar.Model().Set(1, false);  // a set in code mirrors as well
    EXPECT_FALSE(second->isChecked());
}

TEST(RibbonBar, ADisabledButtonIgnoresClicksButCodeMayStillSetIt) {
    RibbonBar bar("F_OST", 1, Qt::Vertical);
    bar.Model().Fill(0, {false, 0, false, true, "", -1});
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy changed(&bar, &RibbonBar::Changed);
    // A false return means the click was not delivered; the single change counted below comes from
    // Set alone.
    EXPECT_FALSE(support::Click(bar.Button(0)));
    bar.Model().Set(0, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(bar.Button(0)->isChecked());
}

}  // namespace
}  // namespace controls
