#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "platform/controls/sorted_list.h"
#include "platform/controls/uniform_rows.h"

namespace controls {
namespace {

const QString kLong = QStringLiteral("WWWWWWWWWWWWWWWW");

// Rows of one height take their width from the last row: a long name before a short last one must
// still be as wide as its text, and scroll into view in a narrow list.
void ExpectLongRowFits(QListWidget& list, int row) {
    list.setFixedSize(120, 100);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_EQ(list.item(row)->text(), kLong);
    const int text = QFontMetrics(list.font()).horizontalAdvance(kLong);
    EXPECT_GE(list.visualItemRect(list.item(row)).width(), text);
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), list.visualItemRect(list.item(row)).height());
}

TEST(UniformRows, ALongNameAnywhereInTheListScrollsIntoView) {
    QListWidget list;
    UseUniformRows(list);
    AddUniformRows(list, {"A", kLong, "B"});
    ASSERT_EQ(list.count(), 3);
    ExpectLongRowFits(list, 1);

    // What the list held before it was emptied no longer widens it.
    list.clear();
    AddUniformRows(list, {"A", "B"});
    QApplication::processEvents();
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
}

TEST(UniformRows, TheSortedListKeepsALongNameInViewWhenAssignedOrInserted) {
    SortedList assigned;
    assigned.Assign({"X", kLong.toStdString(), "A"});
    ExpectLongRowFits(assigned, 1);

    SortedList inserted;
    inserted.Assign({"A", "X"});
    inserted.Insert(kLong.toStdString());
    ExpectLongRowFits(inserted, 1);
}

}  // namespace
}  // namespace controls
