// The editor as the module assembles it: Edit > Symbol through the selection window, End Edit, and
// File > Save Symbol(s) into a new library, each step by mouse and keys.
#include "assembled_window_fixture.h"
#include "editor/module/assembled_lib_main.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "common/ui/server_context.h"
#include "kernel/kernel.h"
#include "platform/controls/scripted_prompts.h"

namespace editor::module {
namespace {

TEST_F(AssembledEditorTest, EditsASymbolAndSavesItIntoANewLibrary) {
    const kernel::SymbolId symbol = kernel::S_CreateSymbol(0, "SYM1");
    kernel::O_Mask(kernel::S_Symbol(symbol), 1, -1);
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    window.State().Settings.LibDirPath = folder_.string();
    QApplication::processEvents();

    QAction* editSymbol = window.MenuItem("M_FSI(2)");
    ASSERT_TRUE(editSymbol->isEnabled()) << "the Edit dialogs are joined";
    WhenShown("LIBSSEL", [](QWidget& dialog) {
        auto* list = dialog.findChild<QListWidget*>("F_BrowseList");
        ASSERT_NE(list, nullptr);
        const auto rows = list->findItems("SYM1", Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        const QRect cell = list->visualItemRect(rows.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        Click(dialog, "F_Edit");
    });
    editSymbol->trigger();
    EXPECT_TRUE(window.State().Session.EditOpen);
    EXPECT_EQ(window.State().Session.CurSymbolId, symbol);
    EXPECT_TRUE(window.windowTitle().contains("SYM1")) << window.windowTitle().toStdString();

    window.MenuItem("M_EndEdit")->trigger();
    EXPECT_FALSE(window.State().Session.EditOpen);
    ASSERT_TRUE(window.MenuItem("M_SaveSmbS")->isEnabled());
    WhenShown("LIBSSAVE", [](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("F_Lib");
        ASSERT_NE(name, nullptr);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, "NEWLIB");
        QTest::keyClick(name, Qt::Key_Return);
        Click(dialog, "F_SaveAll");
        Click(dialog, "F_Return");
    });
    window.MenuItem("M_SaveSmbS")->trigger();
    bool saved = false;
    for (const auto& file : std::filesystem::directory_iterator(folder_))
        saved = saved || file.path().filename().string().starts_with("NEWLIB");
    EXPECT_TRUE(saved) << "a library file beginning NEWLIB in " << folder_;
}

}  // namespace
}  // namespace editor::module

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
