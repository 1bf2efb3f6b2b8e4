// The editor as the module assembles it: Edit > Symbol through the selection window, End Edit, and
// File > Save Symbol(s) into a new library, each step by mouse and keys.
#include <QAction>
#include <QApplication>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/module/assembled_lib_main.h"
#include "editor/workspace/layers.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/view_background.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "support/assembled_editor.h"

namespace editor::module {
namespace {

using support::AssembledEditorTest;

// Follows one symbol through selection, edit, end of edit and saving. Each step relies on the one
// before: the menu entry for saving is checked only after the edit has been closed.
TEST_F(AssembledEditorTest, EditsASymbolAndSavesItIntoANewLibrary) {
    const kernel::SymbolId symbol = kernel::S_CreateSymbol(0, "SYM1");
    kernel::O_Mask(kernel::S_Symbol(symbol), 1, -1);
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    window.State().Settings.LibDirPath = folder_.string();
    QApplication::processEvents();

    QAction* editSymbol = window.MenuItem("M_FSI(2)");
    ASSERT_TRUE(editSymbol->isEnabled()) << "the Edit dialogs are joined";
    // The answer is arranged before the menu entry is triggered, because a modal window keeps
    // trigger() from returning until it has been closed.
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
    // Only the beginning of the file name is compared, so the test does not depend on the ending
    // that the save adds.
    for (const auto& file : std::filesystem::directory_iterator(folder_))
        saved = saved || file.path().filename().string().starts_with("NEWLIB");
    EXPECT_TRUE(saved) << "a library file beginning NEWLIB in " << folder_;
}

TEST_F(AssembledEditorTest, APackageShownForChoiceSwitchesOnItsLayersOnTheLayoutBackground) {
    const kernel::SymbolId package = kernel::S_CreateSymbol(0, "PKG");
    kernel::O_Mask(kernel::S_Symbol(package), 2, 3);
    kernel::ItemRec circle;
    circle.Type = kernel::kItemCircle;
    circle.Stat = 1;
    // The circle is the package's only item and lies on layer 5, so that is the one layer expected
    // to stay on.
    circle.Layer = 0x60 | 5;
    circle.Flags = 16;
    circle.P1 = 50000;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, package, circle, ""));
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    // All layers start switched on, so the result below can only come from showing the package.
    window.State().Options.ActiveLayers = AllLayers();
    QApplication::processEvents();

    std::uint32_t background = 0;
    support::WhenShown("LIBSSEL", [&background](QWidget& dialog) {
        support::ChooseListEntry(dialog, "F_BrowseList", "PKG");
        background = dialog.findChild<controls::DrawingSurface*>("ViewPicture")->Background();
        // The window is cancelled after the preview, which shows that merely displaying the
        // package already changes the active layers.
        support::ClickButton(dialog, "F_Cancel");
    });
    window.MenuItem("M_FSI(3)")->trigger();
    LayerFlags onlyFive{};
    onlyFive[5] = 1;
    EXPECT_EQ(window.State().Options.ActiveLayers, onlyFive) << "the editor keeps the package's layers";
    EXPECT_EQ(background, DomainBackground(true).Colour);
    // If the two backgrounds had the same colour, the comparison above could not tell layout from
    // the other domain.
    EXPECT_NE(DomainBackground(true).Colour, DomainBackground(false).Colour);
}

// The exit command arrives while the modal part editor is open with an unfinished part. The part
// must be dropped, the editor closed and the window unloaded, with one message to the host.
TEST_F(AssembledEditorTest, TheHostsExitCancelsAnOpenPartEditAndUnloads) {
    const kernel::SymbolId package = kernel::S_CreateSymbol(0, "DIP8");
    kernel::O_Mask(kernel::S_Symbol(package), 2, 3);
    for (int i = 1; i <= 8; ++i) kernel::S_InsertEntry(package, i, i * 254000, 0);
    AssembledLibMain window(*context_);
    std::vector<std::string> said;
    window.NotifyClass = [&said](const std::string&, const std::string& command) { said.push_back(command); };
    ASSERT_TRUE(window.LoadWindow());
    QApplication::processEvents();

    bool partOpen = false;
    // The answer has to be queued before the new-part action runs, since that action asks for it.
    Prompts().Type("INV8,U,DIP8");
    support::WhenShown("LIBDEDT", [&](QWidget& editor) {
        editor.findChild<QAction*>("F_NewEdit")->trigger();
        partOpen = editor.findChild<QAction*>("F_Cancel")->isEnabled();
        ASSERT_TRUE(window.AP_ExeCmd("All,EX"));
        // Should the part editor hold on, the test ends the edit itself rather than hang.
        QTimer::singleShot(3000, &editor, [&editor] {
            // The editor is the timer's context object, so this runs only if the editor still
            // exists after three seconds.
            ADD_FAILURE() << "the part editor stayed open after EX";
            editor.findChild<QAction*>("F_Cancel")->trigger();
            editor.findChild<QAction*>("F_Return")->trigger();
        });
    });
    window.MenuItem("M_FSI(1)")->trigger();
    EXPECT_TRUE(partOpen);
    // Unloading may finish in events handled after trigger() returns. The number of passes is
    // limited, so a failure ends in a failed check and not in an endless loop.
    for (int pass = 0; pass < 10 && window.IsLoaded(); ++pass) QApplication::processEvents();
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(said, std::vector<std::string>{"SHUTDOWN"});
    EXPECT_FALSE(support::StoredPart("INV8")) << "the edit was cancelled, not stored";
}

}  // namespace
}  // namespace editor::module

int main(int argc, char** argv) {
    // Qt needs its application object before any widget is made, so it is created ahead of the
    // tests and lives until they have finished.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
