/*
 * Covers the list controls: a sorted list with marks and a pin, and the folder, file and drive
 * lists. Clicks and keys go to shown widgets, while some activations are emitted directly as Qt
 * signals. FolderFixture supplies a small tree with names in mixed case, so that ordering and
 * pattern matching are tested without regard to case. SetPath converts to false on success, which
 * is why the tests assert that its result is false.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <fstream>

#include "platform/controls/folder_lists.h"
#include "platform/controls/sorted_list.h"
#include "support/input.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace controls {
namespace {

// Rectangles are in viewport coordinates and depend on layout, so the list is shown before this is
// used for clicks.
QPoint RowCentre(QListWidget& list, int row) {
    return list.visualItemRect(list.item(row)).center();
}

TEST(SortedList, ChoosingTheSameRowAgainIsReportedEachTime) {
    SortedList list;
    list.Assign({"b", "A", "c"});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy chosen(&list, &SortedList::Chosen);
    support::Click(list.viewport(), RowCentre(list, 0));
    // The row is already current here, so a signal tied to a change of row would miss this second
    // choice.
    support::Click(list.viewport(), RowCentre(list, 0));
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "A");
    list.Insert("B0");
    // Ignoring case, the order is A, b, B0, c, which puts the new entry at index 2.
    EXPECT_EQ(list.item(2)->text(), "B0");
    EXPECT_EQ(chosen.count(), 2);  // filling is silent
}

TEST(SortedList, TheCurrentRowIsApartFromTheMarkedRows) {
    SortedList list(true);
    list.Assign({"a", "b", "c", "d"});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // This mark is there to be cleared: the plain click on row 1 must leave row 1 alone marked.
    list.SetMarked(0, true);
    // A plain click marks its row alone; Shift marks the rows up to another, Ctrl adds or removes one.
    support::Click(list.viewport(), RowCentre(list, 1));
    EXPECT_EQ(list.MarkedRows(), (std::vector<int>{1}));
    support::Click(list.viewport(), RowCentre(list, 3), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(list.MarkedRows(), (std::vector<int>{1, 2, 3}));
    support::Click(list.viewport(), RowCentre(list, 2), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(list.MarkedRows(), (std::vector<int>{1, 3}));
    // Moving the current row from code must not touch the marks, unlike a click.
    list.SetCurrentRow(0);
    EXPECT_EQ(list.CurrentRow(), 0);
    EXPECT_EQ(list.MarkedRows(), (std::vector<int>{1, 3}));
    list.SetMarked(1, false);
    EXPECT_EQ(list.MarkedRows(), (std::vector<int>{3}));
}

TEST(SortedList, AnAssignedPinHoldsForItsOwnListOnly) {
    SortedList list;
    auto rows = [&] {
        std::vector<std::string> texts;
        for (int r = 0; r < list.count(); ++r) texts.push_back(list.item(r)->text().toStdString());
        return texts;
    };
    // The pin "C" matches "c" without regard to case and goes to the top in the list's own
    // spelling. The others follow in sorted order.
    list.Assign({"b", "A", "c"}, "C");
    EXPECT_EQ(rows(), (std::vector<std::string>{"c", "A", "b"}));
    EXPECT_EQ(list.Names().At(0), "c");
    // A new assignment does not inherit the earlier pin, so "c" returns to its sorted place.
    list.Assign({"c", "b"}, "");
    EXPECT_EQ(rows(), (std::vector<std::string>{"b", "c"}));
}

struct FolderFixture : ::testing::Test {
    FolderFixture() {
        fs::create_directory(root.Path() / "libs");
        fs::create_directory(root.Path() / "Backup");
        for (const char* name : {"Zeta.lib", "alpha.LIB", "notes.txt"})
            std::ofstream(root.Path() / name) << "x";
    }
    support::TempFolder root;
};

TEST_F(FolderFixture, FolderListShowsParentsThenChildrenAndOpensOnActivation) {
    FolderList folders;
    ASSERT_FALSE(folders.SetPath(root.Path()));
    // The number of path parts, the root included, is also the number of parent rows. For a path
    // such as /tmp/x it is 3: rows 0 to 2 lead down to the open folder, and its children start at
    // row 3.
    const int depth = static_cast<int>(std::distance(root.Path().begin(), root.Path().end()));
    EXPECT_EQ(folders.PathAt(0), fs::path("/"));
    EXPECT_EQ(folders.PathAt(depth - 1), root.Path());
    EXPECT_EQ(folders.PathAt(depth).filename(), "Backup");
    EXPECT_EQ(folders.PathAt(depth + 1).filename(), "libs");
    EXPECT_EQ(folders.currentRow(), depth - 1);
    folders.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&folders));
    QSignalSpy changed(&folders, &FolderList::Changed);
    // Making a row current does not open it. Changed is emitted once Return activates the row.
    folders.setCurrentRow(depth + 1);
    support::Key(&folders, Qt::Key_Return);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(folders.Path(), root.Path() / "libs");
}

TEST_F(FolderFixture, TheOpenFolderStaysInViewWhenTheListShrinks) {
    FolderList folders;
    folders.resize(300, 600);
    // The deep chain gives the list far more rows than the three left after the resize. The open
    // folder has no children, so it is the last row and the first to drop out of view.
    fs::create_directories(root.Path() / "libs/a/b/c/d/e/f/g/h");
    ASSERT_FALSE(folders.SetPath(root.Path() / "libs/a/b/c/d/e/f/g/h"));
    folders.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&folders));
    // A window laid out again, at a larger scale, leaves its lists fewer rows.
    folders.resize(300, 3 * folders.sizeHintForRow(0));
    // Lets pending layout and scrolling finish before the row is measured.
    QApplication::processEvents();
    const QRect row = folders.visualItemRect(folders.currentItem());
    EXPECT_TRUE(folders.viewport()->rect().contains(row)) << row.y();
}

TEST_F(FolderFixture, AnUnreadableFolderIsRefusedAndTheListStays) {
    FolderList folders;
    ASSERT_FALSE(folders.SetPath(root.Path()));
    const int rows = folders.count();
    // A refused path must leave both Path() and the rows as they were.
    EXPECT_TRUE(folders.SetPath(root.Path() / "missing"));
    EXPECT_EQ(folders.Path(), root.Path());
    EXPECT_EQ(folders.count(), rows);
    fs::remove(root.Path() / "libs");
    QSignalSpy failed(&folders, &FolderList::Failed);
    // The children are sorted after the parents and "libs" follows "Backup", so it is the last
    // row. The list still shows it although the folder has been removed from disk.
    const int libsRow = rows - 1;
    emit folders.itemActivated(folders.item(libsRow));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(folders.Path(), root.Path());
}

TEST_F(FolderFixture, FileListMatchesSortsAndRefreshes) {
    FileList files;
    files.SetPattern("*.lib");
    ASSERT_FALSE(files.SetPath(root.Path()));
    // "*.lib" also matches "alpha.LIB" but not notes.txt. Sorting by byte values would put Zeta
    // first, as capitals come before small letters.
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files.item(0)->text(), "alpha.LIB");
    EXPECT_EQ(files.FileAt(1), root.Path() / "Zeta.lib");
    files.setCurrentRow(1);
    std::ofstream(root.Path() / "beta.lib") << "x";
    files.Refresh();
    EXPECT_EQ(files.count(), 3);
    // The new beta.lib moves Zeta.lib from row 1 to row 2, and the current row must follow the
    // file, not the index.
    EXPECT_EQ(files.FileAt(files.currentRow()), root.Path() / "Zeta.lib");
    // A row outside the list gives an empty path.
    EXPECT_TRUE(files.FileAt(7).empty());
}

TEST(DriveList, TheOneDriveIsTheRoot) {
    DriveList drives;
    EXPECT_EQ(drives.count(), 1);
    EXPECT_EQ(drives.itemText(0), "/");
    QSignalSpy changed(&drives, &DriveList::Changed);
    emit drives.activated(0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(drives.Drive(), fs::path("/"));
}

}  // namespace
}  // namespace controls
