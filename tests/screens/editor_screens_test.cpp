// The editor as the module assembles it, with each window its menus open: the load and save
// windows, the selection windows, the part editor, and the symbol and package edits.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "common/ui/server_context.h"
#include "editor/module/assembled_lib_main.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/kernel.h"
#include "platform/controls/scripted_prompts.h"
#include "shots.h"

namespace fs = std::filesystem;

namespace {

// The test puts a symbol, a package and a part into the kernel, loads the main window over a
// server context and then drives it through its menu actions by name. GrabModal gets a window's
// name, a picture's name and the callback that opens the window; an optional last callback works
// inside the window while it is open. The edits come in order: the simulation code is pictured
// during the symbol's edit and the active layers during the package's, which M_EndEdit then ends.
kernel::SymbolId MakeElement(const char* name, std::int32_t status) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), status, -1);
    kernel::ItemRec rect;
    rect.Type = 3;
    rect.Stat = 1;
    rect.X = -250000;
    rect.P1 = 500000;
    rect.P2 = 750000;
    rect.Width = 25400;
    if (status == 2) rect.Layer = 0x60;  // a package's outline on the component print layer
    (void)editor::AddItemToOwner(editor::OwnerKind::Symbol, id, rect, "");
    for (int n = 0; n < 3; ++n) kernel::S_InsertEntry(id, -1, -500000, n * 254000);
    return id;
}

void Press(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    // The click goes through Qt's event handling, so a disabled button does not react to it.
    QTest::mouseClick(button, Qt::LeftButton);
}

/// Chooses the element in a selection window and begins its edit.
void EditElement(QWidget& dialog, const char* element) {
    auto* list = dialog.findChild<QListWidget*>("F_BrowseList");
    ASSERT_NE(list, nullptr);
    const auto rows = list->findItems(element, Qt::MatchExactly);
    // Exactly one row must match, so both a missing element and one listed twice fail here.
    ASSERT_EQ(rows.size(), 1) << element;
    // A list takes its mouse events on the viewport, and visualItemRect gives the row in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.front()).center());
    // Takes a second picture with the row chosen, besides the one GrabModal takes; NAND2 gives
    // editor-select-nand2.
    screens::Grab(dialog, QStringLiteral("editor-select-%1").arg(element).toLower());
    Press(dialog, "F_Edit");
}

class EditorScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        common::ui::ServerSetup setup = common::ui::KernelServerSetup("KVXLIBED");
        // The setup takes ownership of the prompts it is handed, and the fixture keeps a bare
        // pointer so that a test can queue answers.
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            prompts_ = prompts.get();
            return prompts;
        };
        context_ = std::make_unique<common::ui::ServerContext>(std::move(setup));
        context_->SeverPathText = std::getenv("ZUZ_BIN_DIR");
    }
    std::unique_ptr<common::ui::ServerContext> context_;
    // Not owned: null until MakePrompts runs, and valid only while the prompts' owner lives.
    controls::ScriptedPrompts* prompts_ = nullptr;
};

TEST_F(EditorScreens, MainWindowAndItsDialogs) {
    MakeElement("NAND2", 1);
    MakeElement("DIP8", 2);
    kernel::D_CreateDevice(0, "7400", "U", "DIP8");
    editor::module::AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    // Set after LoadWindow, so that this folder is the one in force when the load and save windows
    // open.
    window.State().Settings.LibDirPath = (fs::path(std::getenv("ZUZ_BIN_DIR")) / "LIB").string();
    EXPECT_TRUE(screens::Grab(window, "editor-main"));
    // Returns a callback and triggers nothing yet, so GrabModal decides when the window opens. A
    // disabled action fails the test, since triggering it would do nothing.
    const auto item = [&window](const char* name) {
        return [&window, name] {
            QAction* action = window.MenuItem(name);
            ASSERT_NE(action, nullptr) << name;
            ASSERT_TRUE(action->isEnabled()) << name;
            action->trigger();
        };
    };
    struct Menu {
        const char* Item;
        const char* Window;
        const char* Shot;
    };
    // Symbols and packages share LIBSLOAD and LIBSSAVE, so only the menu item decides which of the
    // two the window shows.
    const Menu plain[] = {
        {"M_LoadSmbS", "LIBSLOAD", "editor-load-symbols"}, {"M_LoadSmbL", "LIBSLOAD", "editor-load-packages"},
        {"M_SaveSmbS", "LIBSSAVE", "editor-save-symbols"}, {"M_SaveSmbL", "LIBSSAVE", "editor-save-packages"},
        {"M_LoadDevice", "LIBDLOAD", "editor-load-parts"}, {"M_SaveDevice", "LIBDSAVE", "editor-save-parts"},
        {"M_FSI(1)", "LIBDEDT", "editor-part-editor"}};
    for (const Menu& menu : plain)
        EXPECT_TRUE(screens::GrabModal(menu.Window, menu.Shot, item(menu.Item))) << menu.Shot;

    EXPECT_TRUE(
        screens::GrabModal("LIBPSEL", "editor-padstack-select", item("M_FSI(4)"), [this](QWidget& dialog) {
            // Queued before the press, because the question comes up while the click is still
            // being handled.
            prompts_->Type("PAD60");  // the name Edit New asks for
            // Runs inside the callback of the selection window, so the second modal window opens
            // on top of the first.
            EXPECT_TRUE(screens::GrabModal("LIBCPSTK", "editor-padstack-create",
                                           [&dialog] { Press(dialog, "F_NewEdit"); }));
        }));

    EXPECT_TRUE(screens::GrabModal("LIBSSEL", "editor-select-symbol", item("M_FSI(2)"),
                                   [](QWidget& dialog) { EditElement(dialog, "NAND2"); }));
    EXPECT_TRUE(screens::Grab(window, "editor-symbol-edit"));
    EXPECT_TRUE(screens::GrabModal("LIBSCODE", "editor-sim-code", item("M_SimCode")));

    EXPECT_TRUE(screens::GrabModal("LIBSSEL", "editor-select-package", item("M_FSI(3)"),
                                   [](QWidget& dialog) { EditElement(dialog, "DIP8"); }));
    EXPECT_TRUE(screens::Grab(window, "editor-package-edit"));
    EXPECT_TRUE(screens::GrabModal("LAYACTIV", "editor-active-layers", item("M_ActiveLayers")));
    // Ends the edit and lets the pending events run while the window still exists.
    item("M_EndEdit")();
    QCoreApplication::processEvents();
}

}  // namespace
