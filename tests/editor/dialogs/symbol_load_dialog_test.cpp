/*
 * Runs the load, save and select dialogs against library files in a temporary folder and a design
 * held in the kernel. SaveEntries fills the libraries and leaves none of its symbols in the
 * design, so one found there later must have come through the dialog. Each case picks something,
 * acts through a button and then looks at the library, the design or the labels. Scripted answers
 * and picked files have to be set before the click that uses them.
 */
#include "editor/dialogs/ui/symbol_load_dialog.h"
#include "editor/dialogs/ui/symbol_save_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/library_access.h"
#include "common/ui/preview_picture.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/scripted_prompts.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/sorted_list.h"
#include "support/input.h"
#include "support/temp_folder.h"

namespace editor::dialogs::ui {
namespace {

// prompts_ supplies answers and typed names and collects messages, while boxes_ supplies the file
// picked in a file box.
class SymbolLoadDialogTest : public testing::KernelTest {
  protected:
    void SaveEntries(const char* file, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const auto id = MakeSymbol(name, 1, {{0, 0}, {100000, 0}});
            ASSERT_TRUE(common::SaveSymToLib(folder_.Path() / file, id, name));
            kernel::OM_Delete(kernel::DB_SymbMap(), id);
        }
    }

    support::TempFolder folder_;
    editor::testing::ScriptedPrompts prompts_;
    controls::ScriptedPrompts boxes_;
};

TEST_F(SymbolLoadDialogTest, BrowseLoadCopyAndDelete) {
    SaveEntries("A.SYMBOL", {"R", "C"});
    SaveEntries("B.SYMBOL", {"L"});
    SymbolLoadDialog dialog({.LoadSaveKind = 0, .LibDirPath = folder_.Path()}, prompts_, boxes_);
    dialog.show();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseList");
    ASSERT_EQ(list->Names().Count(), 2);
    // R was saved before C, but the list is sorted, so C comes first and is selected without a
    // click.
    EXPECT_EQ(dialog.SelectedName(), "C");
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Count")->text(), " 2 item(s)");
    // The preview is drawn from the work symbol; the entry joins the design under its own name on
    // Load.
    EXPECT_EQ(dialog.findChild<common::ui::PreviewPicture*>("ViewPicture")->Shown(), kLoadWorkSymbol);

    // The arrow keys preview as a click does.
    support::Key(list, Qt::Key_Down);
    EXPECT_EQ(dialog.SelectedName(), "R");
    support::Key(list, Qt::Key_Up);
    EXPECT_EQ(dialog.SelectedName(), "C");

    support::Click(dialog.findChild<QPushButton*>("F_Load"));
    EXPECT_TRUE(FindSymbolInDatabase(SymbolKindFilter::Schematic, "C"));
    // The star appears in the label once the symbol has been loaded into the design.
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Slibname")->text(), "*C");

    // Find moves to the library that holds the name and shows it on top.
    auto* find = dialog.findChild<QLineEdit*>("F_NewName");
    support::Type(find, "L");
    support::Key(find, Qt::Key_Return);
    EXPECT_EQ(dialog.SelectedName(), "L");

    // The extension picked here is not kept: NEW.LIB ends up as NEW.SYMBOL.
    boxes_.PickFile(folder_.Path() / "NEW.LIB");
    support::Click(dialog.findChild<QPushButton*>("F_Move"));
    EXPECT_TRUE(common::SymEntryExists(folder_.Path() / "NEW.SYMBOL", "L"));

    prompts_.Answers = {true};
    support::Click(dialog.findChild<QPushButton*>("F_Delete"));
    EXPECT_FALSE(common::SymEntryExists(folder_.Path() / "B.SYMBOL", "L"));
    // L was the single entry of B.SYMBOL, so the list runs empty and the picture has to fall back
    // to showing no symbol, which is 0.
    EXPECT_EQ(list->Names().Count(), 0);
    EXPECT_EQ(dialog.findChild<common::ui::PreviewPicture*>("ViewPicture")->Shown(), 0);
    EXPECT_TRUE(prompts_.Messages.empty());

    support::Click(dialog.findChild<QPushButton*>("F_Return"));
    kernel::SymbolHeaderRec header;
    EXPECT_EQ(kernel::S_ReadSymbol(kLoadWorkSymbol, header), 0) << "no work symbol after Close";
}

TEST_F(SymbolLoadDialogTest, ANewLibrarySavedIntoIsListedAndMarked) {
    SaveEntries("A.SYMBOL", {"C"});
    // R exists in the design alone and C in the library alone, so saving all has just R to store.
    MakeSymbol("R", 1, {{0, 0}});
    SymbolSaveDialog dialog({.LoadSaveKind = 0, .LibDirPath = folder_.Path()}, prompts_, boxes_);
    dialog.show();
    auto* files = dialog.findChild<controls::FileList*>("F_Files");
    ASSERT_EQ(files->FileAt(files->currentRow()), folder_.Path() / "A.SYMBOL");

    auto* name = dialog.findChild<QLineEdit*>("F_Lib");
    name->clear();
    // This library does not exist yet and is typed without an extension; .SYMBOL is added to it.
    support::Type(name, "NEW");
    support::Key(name, Qt::Key_Return);
    support::Click(dialog.findChild<QPushButton*>("F_SaveAll"));
    EXPECT_TRUE(common::SymEntryExists(folder_.Path() / "NEW.SYMBOL", "R"));
    // The list has to gain the new file and move its mark there from A.SYMBOL, as the next save
    // goes to the same library without a new name being typed.
    EXPECT_EQ(files->FileAt(files->currentRow()), folder_.Path() / "NEW.SYMBOL");
    EXPECT_EQ(name->text(), "NEW.SYMBOL");

    support::Click(dialog.findChild<QPushButton*>("F_SaveAll"));  // saved into it again, not into A
    EXPECT_FALSE(common::SymEntryExists(folder_.Path() / "A.SYMBOL", "R"));

    // A typed name beyond ASCII names the file as the file system spells it.
    name->setText(QString::fromUtf8("M\xc3\xbcll\xe2\x82\xac"));  // no key on this layout types it
    support::Key(name, Qt::Key_Return);
    support::Click(dialog.findChild<QPushButton*>("F_SaveAll"));
    EXPECT_TRUE(common::SymEntryExists(folder_.Path() / "M\xc3\xbcll\xe2\x82\xac.SYMBOL", "R"));
    EXPECT_EQ(name->text(), QString::fromUtf8("M\xc3\xbcll\xe2\x82\xac.SYMBOL"));
}

}  // namespace
}  // namespace editor::dialogs::ui

#include "editor/dialogs/ui/symbol_select_dialog.h"

namespace editor::dialogs::ui {
namespace {

using SymbolSelectDialogTest = SymbolLoadDialogTest;

TEST_F(SymbolSelectDialogTest, ACopyStandsOnTopAndEditAnswersTheChoice) {
    MakeSymbol("B", 1, {{0, 0}});
    MakeSymbol("A", 1, {{0, 0}});
    SymbolSelectDialog dialog({.EditDomain = 1}, prompts_, {});
    dialog.show();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseList");
    // The symbols were made as B, then A, and are listed in sorted order.
    ASSERT_EQ(list->Names().At(0), "A");
    prompts_.Inputs = {std::string("Z")};
    support::Click(dialog.findChild<QPushButton*>("F_Copy"));
    // Z would sort last, but a fresh copy is placed at index 0 and selected, so Edit returns it
    // without another click.
    EXPECT_EQ(list->Names().At(0), "Z");
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Slibname")->text(), "Z");
    support::Click(dialog.findChild<QPushButton*>("F_Edit"));
    EXPECT_EQ(dialog.Result().CurSymbolName, "Z");
    // Edit answers with choice 0; the id below, which must not be 0, shows that a symbol was
    // really chosen.
    EXPECT_EQ(dialog.Result().DialogChoice, 0);
    EXPECT_NE(dialog.Result().CurSymbolId, 0);
}

}  // namespace
}  // namespace editor::dialogs::ui
