// The editor as the module assembles it: Edit > Symbol through the selection window, End Edit, and
// File > Save Symbol(s) into a new library, each step by mouse and keys.
#include <QAction>
#include <QApplication>

#include <filesystem>

#include "editor/module/assembled_lib_main.h"
#include "kernel/kernel.h"
#include "support/assembled_editor.h"

namespace editor::module {
namespace {

using support::AssembledEditorTest;

TEST_F(AssembledEditorTest, EditsASymbolAndSavesItIntoANewLibrary) {
    const kernel::SymbolId symbol = kernel::S_CreateSymbol(0, "SYM1");
    kernel::O_Mask(kernel::S_Symbol(symbol), 1, -1);
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    window.State().Settings.LibDirPath = folder_.string();
    QApplication::processEvents();

    QAction* editSymbol = window.MenuItem("M_FSI(2)");
    ASSERT_TRUE(editSymbol->isEnabled()) << "the Edit dialogs are joined";
    support::EditWhenChosen("SYM1");
    editSymbol->trigger();
    EXPECT_TRUE(window.State().Session.EditOpen);
    EXPECT_EQ(window.State().Session.CurSymbolId, symbol);
    EXPECT_TRUE(window.windowTitle().contains("SYM1")) << window.windowTitle().toStdString();

    window.MenuItem("M_EndEdit")->trigger();
    EXPECT_FALSE(window.State().Session.EditOpen);
    ASSERT_TRUE(window.MenuItem("M_SaveSmbS")->isEnabled());
    support::SaveAllWhenShown("LIBSSAVE", "NEWLIB");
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
