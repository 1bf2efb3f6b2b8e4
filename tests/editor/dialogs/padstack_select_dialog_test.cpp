// The padstack selection dialog: its modes, the library deletions and editing a new padstack.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/library_access.h"
#include "editor/dialogs/padstack_builder.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/scripted_prompts.h"
#include "editor/workspace/units.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"
#include "support/input.h"
#include "support/temp_folder.h"

namespace editor::dialogs::ui {
namespace {

// The dialog takes two sets of scripted prompts; the questions and typed names checked here go
// through prompts_. Both are fixture members, so they outlive a dialog built in a test body.
class PadstackSelectTest : public editor::testing::KernelTest {
  protected:
    PadstackSelectTest() {
        InitEditUnits(settings_);
        settings_.UnitIndex = kUnitMm;
    }
    EditorSettings settings_;
    std::array<std::string, 32> layers_;
    editor::testing::ScriptedPrompts prompts_;
    controls::ScriptedPrompts boxes_;
    support::TempFolder folder_;
};

// Nothing is clicked in the list before Select, so opening in mode 1 must already have chosen the
// first padstack.
TEST_F(PadstackSelectTest, SelectModeStartsWithTheFirstPackagePadstack) {
    const auto package = MakeSymbol("PKG", 3, {});
    PadstackSpec spec;
    spec.Hole = 88900;
    spec.Rows = {{"Round", 100000, 100000}};
    ASSERT_TRUE(BuildPadstack(package, false, spec));
    // The same specification built twice gives two padstacks, not one shared, hence two rows in
    // the list.
    ASSERT_TRUE(BuildPadstack(package, false, spec));
    PadstackSelectRequest request;
    request.PadstackSelectMode = 1;
    request.LibDirPath = folder_.Path();
    request.LayerNames = layers_;
    PadstackSelectDialog dialog(request, settings_, prompts_, boxes_);
    dialog.show();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseListP");
    ASSERT_EQ(list->Names().Count(), 2);
    EXPECT_EQ(list->Names().At(0), "# 1");
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Slibname")->text(), "# 1/Smb:PKG");
    // 88900 units are 0.889 mm; at 2540000 units to the inch they are 0.035 inch.
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Hdiam")->text(), "0.035\"/0.889mm");
    support::Click(dialog.findChild<QPushButton*>("F_Select"));
    EXPECT_EQ(dialog.Result().DialogChoice, -1);
    EXPECT_EQ(dialog.Result().PadstackPackageId, package);
    kernel::SymbolHeaderRec header;
    EXPECT_NE(kernel::S_ReadSymbol(kLoadWorkSymbol, header), 0) << "the work symbol holds the choice";
}

// PadstackSelectMode keeps its default here and the padstacks come from a library file. No row is
// clicked, so the delete takes P1, the entry chosen on opening, and leaves P2 for the second half.
TEST_F(PadstackSelectTest, LibraryDeleteCountsAndEditNewAsksBeforeReplacing) {
    const auto work = kernel::S_CreateSymbol(-1, "");
    PadstackSpec spec;
    spec.Rows = {{"Round", 100000, 100000}};
    // The symbol form puts the pad into the work symbol itself, which can then be saved as a
    // library entry; both names get the same content.
    ASSERT_TRUE(BuildPadstack(work, true, spec));
    const auto library = folder_.Path() / "Pads.PADSTACK";
    for (const char* name : {"P1", "P2"}) ASSERT_TRUE(common::SaveSymToLib(library, work, name));
    // Removes kLoadWorkSymbol before the dialog opens, so what it shows has to come from the
    // library.
    DropWorkSymbol();
    PadstackSelectRequest request;
    request.LibDirPath = folder_.Path();
    request.PadstackLibPath = library;
    request.LayerNames = layers_;
    PadstackSelectDialog dialog(request, settings_, prompts_, boxes_);
    dialog.show();
    // The path as the file system names it: a lower-cased one names no file here.
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Lib")->text(), controls::PathToQt(library));
    auto* count = dialog.findChild<QLabel*>("F_Count");
    EXPECT_EQ(count->text(), " 2 item(s)");
    prompts_.Answers = {true};
    support::Click(dialog.findChild<QPushButton*>("F_Delete"));
    EXPECT_EQ(count->text(), " 1 item(s)");
    EXPECT_FALSE(common::SymEntryExists(library, "P1"));

    prompts_.Inputs = {std::string("P2")};
    // P2 exists, so typing its name leads to a question; a no must drop the new padstack and show
    // the listed entry again.
    prompts_.Answers = {false};
    support::Click(dialog.findChild<QPushButton*>("F_NewEdit"));
    // The comparison stops before the path, which changes with the temporary folder.
    EXPECT_EQ(prompts_.Questions.back().rfind("Overwrite Padstack: P2 in library: ", 0), 0U);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Slibname")->text(), "P2/library") << "the listed one is back";
}

}  // namespace
}  // namespace editor::dialogs::ui
