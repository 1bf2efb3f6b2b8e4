/*
 * Drives the smaller dialogs as a user would, by typing, pressing Return and clicking child
 * widgets, then checks the results, the labels or the kernel records. Refused input shows up as a
 * beep counted by the scripted prompts, together with a value that stays as it was. The widgets
 * are found by object name, so renaming one makes findChild return null and breaks its case.
 * Lengths are integers with 100000 to the millimetre.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/dialogs/ui/active_layers_dialog.h"
#include "editor/dialogs/ui/text_block_dialog.h"
#include "editor/workspace/units.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

TEST(TextBlockDialog, AcceptGivesCrLfAndABadPitchKeepsTheOld) {
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    controls::ScriptedPrompts prompts;
    // The pitch 30480 is 0.3048 mm, which the field shows rounded as 0.305mm.
    TextBlockDialog dialog({"ONE\r\nTWO", false, 2, 30480}, settings, prompts);
    dialog.show();
    auto* pitch = dialog.findChild<QLineEdit*>("F_Pitch");
    EXPECT_EQ(pitch->text(), "0.305mm");
    pitch->clear();
    support::Type(pitch, "0");
    // A pitch of 0 is refused on Return, and the field goes back to its old text.
    support::Key(pitch, Qt::Key_Return);
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(pitch->text(), "0.305mm");
    support::Click(dialog.findChild<QPushButton*>("F_Accept"));
    // Accept answers -1 and Cancel 0, so a comparison with 1 would miss an accepted text.
    EXPECT_EQ(dialog.Result().TextAccepted, -1);
    // The line break has to come back as CR LF, although a Qt text editor hands out its lines with
    // a bare LF.
    EXPECT_EQ(dialog.Result().TextBuffer, "ONE\r\nTWO");
    // The exact pitch survives; parsing the displayed 0.305mm again would have given 30500.
    EXPECT_EQ(dialog.Result().TextLineGap, 30480);

    TextBlockDialog cancelled({"TEXT", true}, settings, prompts);
    cancelled.show();
    support::Click(cancelled.findChild<QPushButton*>("F_Cancel"));
    EXPECT_EQ(cancelled.Result().TextAccepted, 0);
    // A cancel does not hand back the text passed in, so a caller has to look at TextAccepted
    // before it uses the buffer.
    EXPECT_TRUE(cancelled.Result().TextBuffer.empty());
}

TEST(ActiveLayersDialog, AClickTogglesOneLayerInTheDialogsOwnCopy) {
    common::LayerTable layers{};
    layers[2].Name = "COMP.LAYER";
    // Returns each text unchanged, so the grid can be compared with the plain English wording.
    const LocalMessage local = [](std::string_view text, std::string_view) { return std::string(text); };
    ActiveLayersDialog dialog(layers, {}, local);
    dialog.show();
    auto* grid = dialog.findChild<controls::Grid*>("F_Layer");
    // Layer index 2 stands in grid row 3, one further down, with its name in column 1 and its
    // state in column 2.
    EXPECT_EQ(grid->cell(3, 1), "COMP.LAYER");
    EXPECT_EQ(grid->cell(3, 2), "No ");
    // A scrolling Qt view receives mouse events on its viewport, so the click is sent there, at
    // the centre of the cell.
    support::Click(grid->viewport(), grid->CellRect(3, 2).center());
    EXPECT_EQ(dialog.Layers()[2].Flag, 1);
    EXPECT_EQ(grid->cell(3, 2), "Yes");
    EXPECT_EQ(layers[2].Flag, 0) << "the caller's table changes only when it takes the result";
}

}  // namespace
}  // namespace editor::dialogs::ui

#include <QCheckBox>
#include <QComboBox>

#include "editor/dialogs/ui/entry_attributes_window.h"
#include "editor/workspace/kernel_fixture.h"

namespace editor::dialogs::ui {
namespace {

using EntryAttributesWindowTest = editor::testing::KernelTest;

TEST_F(EntryAttributesWindowTest, WritesTheEntryItShowsAndRestores) {
    const auto symbol = MakeSymbol("S", 1, {{0, 0}, {1, 0}, {2, 0}});
    const common::SimModelTable models(1);
    controls::ScriptedPrompts prompts;
    // The last setup value, 2, divides old entries from new ones: entry 3 lies above it and its
    // name can be edited, while entry 2 does not and its name is locked.
    EntryAttributesWindow window({models, 1, 2}, prompts);
    ASSERT_TRUE(window.ShowEntry({symbol, 3}));
    window.show();
    EXPECT_TRUE(window.findChild<QLineEdit*>("F_Ename")->isEnabled()) << "added since the edit began";
    auto* swap = window.findChild<QLineEdit*>("F_Slevel");
    swap->clear();
    support::Type(swap, "2.5");
    support::Key(swap, Qt::Key_Return);
    // A fraction is not refused but stored as a whole number: 2.5 becomes 2.
    EXPECT_EQ(Entry(symbol, 3).SwapLevel, 2);
    swap->clear();
    support::Type(swap, "4");
    support::Key(swap, Qt::Key_Return);
    // 4 is refused with a beep, and the entry keeps the 2 from before.
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(Entry(symbol, 3).SwapLevel, 2);
    window.findChild<QCheckBox*>("F_Pinout")->click();
    support::Click(window.findChild<QPushButton*>("F_Accept"));
    // Masking with 2 looks at the bit behind the F_Pinout box alone, whatever else the entry's
    // mask holds.
    EXPECT_EQ(Entry(symbol, 3).Mask & 2, 2);
    EXPECT_EQ(Entry(symbol, 1).SwapLevel, -1) << "no other entry is written";
    // Restore brings back the values from before the edit even though Accept has already written
    // new ones: the swap level returns to -1 and the mask bit is clear.
    support::Click(window.findChild<QPushButton*>("F_Restore"));
    EXPECT_EQ(Entry(symbol, 3).SwapLevel, -1);
    EXPECT_EQ(Entry(symbol, 3).Mask & 2, 0);

    ASSERT_TRUE(window.ShowEntry({symbol, 2}));
    EXPECT_FALSE(window.findChild<QLineEdit*>("F_Ename")->isEnabled())
        << "a used symbol's old entry keeps its name";
}

}  // namespace
}  // namespace editor::dialogs::ui

#include <QLabel>

#include "common/ui/sim_code_dialog.h"
#include "platform/controls/sorted_list.h"

namespace editor::dialogs::ui {
namespace {

TEST(SimCodeDialog, MatchFiltersByPinsAndTypedCodesAreBounded) {
    // The element made here takes index 0, so DIODE and NMOS follow at 1 and 2, and the counts
    // cover those two alone.
    common::SimModelTable models(1);
    models.push_back({3, "DIODE", 2, "A,K"});
    models.push_back({-4, "NMOS", 3, "D,G,S"});
    controls::ScriptedPrompts prompts;
    common::ui::SimCodeDialog dialog({models, 2, 0}, prompts);
    dialog.show();
    // The first number counts the models with the requested 2 pins; the one in brackets is the
    // total.
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Count")->text(), "1(2)");
    // The filter starts switched on. Releasing it lists both models, and the label loses its
    // bracketed part.
    dialog.findChild<QCheckBox*>("F_Match")->click();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseList");
    EXPECT_EQ(list->Names().Count(), 2);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Count")->text(), "2");
    auto* current = dialog.findChild<QLineEdit*>("F_Current");
    support::Type(current, "10001");
    support::Key(current, Qt::Key_Return);
    EXPECT_EQ(prompts.Beeps(), 1);
    // Typing adds to whatever the field holds, so it is emptied first to keep the next code from
    // mixing with the refused one.
    current->clear();
    support::Type(current, "-4");
    support::Key(current, Qt::Key_Return);
    EXPECT_EQ(dialog.SimCode(), -4);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_CurrentName")->text(), "NMOS");
}

}  // namespace
}  // namespace editor::dialogs::ui

#include "editor/dialogs/padstack_builder.h"
#include "editor/dialogs/ui/hole_attributes_dialog.h"
#include "kernel/objects.h"

namespace editor::dialogs::ui {
namespace {

using HoleAttributesTest = editor::testing::KernelTest;

TEST_F(HoleAttributesTest, ValuesAreCheckedAndWrittenOnAccept) {
    const auto work = kernel::S_CreateSymbol(-1, "");
    PadstackSpec spec;
    spec.Hole = 88900;
    ASSERT_TRUE(BuildPadstack(work, true, spec));
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    controls::ScriptedPrompts prompts;
    HoleAttributesDialog dialog(work, settings, prompts);
    dialog.show();
    auto* hole = dialog.findChild<QLineEdit*>("F_Hole");
    auto* cat = dialog.findChild<QLineEdit*>("F_Cat");
    EXPECT_EQ(hole->text(), "0.889mm");
    struct Case {
        const char* Typed;
        std::int32_t Category;
    };
    // The order matters, because a refused value leaves the one before it in place. 3.5 gives 4
    // and 2.5 gives 2, since halves go to the even number; 8 and -1 are refused and keep that 2; 7
    // is accepted. That makes the two beeps expected below.
    for (const Case c : {Case{"3.5", 4}, Case{"2.5", 2}, Case{"8", 2}, Case{"-1", 2}, Case{"7", 7}}) {
        cat->clear();
        support::Type(cat, c.Typed);
        support::Key(cat, Qt::Key_Return);
        EXPECT_EQ(dialog.HoleCategory(), c.Category) << c.Typed;
    }
    EXPECT_EQ(prompts.Beeps(), 2);
    hole->clear();
    // The comma is read as a decimal point: 1,2 is 1.2 mm, stored as 120000. No Return follows, so
    // Accept itself has to take over the text still standing in the field.
    support::Type(hole, "1,2");
    support::Click(dialog.findChild<QPushButton*>("F_Accept"));
    // The result is read from the first padstack in the work symbol's map, since the dialog's own
    // values would not prove that anything was written.
    const auto map = kernel::S_SymbolPadStackMap(work);
    auto cursor = kernel::OM_GetFirst(map);
    kernel::PadStackRec rec;
    ASSERT_NE(kernel::S_ReadPadStack(kernel::OM_Object(map, kernel::OM_SearchMask(map, cursor, 0, 0)), rec),
              0);
    EXPECT_EQ(rec.HoleDiameter, 120000);
    EXPECT_EQ(rec.HoleCategory, 7);
}

}  // namespace
}  // namespace editor::dialogs::ui

#include <QRadioButton>

#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/workspace/scripted_prompts.h"

namespace editor::dialogs::ui {
namespace {

using PadstackCreateTest = editor::testing::KernelTest;

TEST_F(PadstackCreateTest, DefaultThroughHoleAndAFormSwitchThatKeepsTheSizes) {
    const auto package = MakeSymbol("P", 3, {});
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    settings.ItemDefaults[0] = 25400;
    std::array<std::string, 32> layers;
    editor::testing::ScriptedPrompts prompts;
    PadstackCreateDialog dialog({package, false, 0, layers}, settings, prompts);
    dialog.show();
    auto* grid = dialog.findChild<controls::Grid*>("F_Layer");
    EXPECT_EQ(grid->cell(1, 1), "1.575");
    // The SMD form gives the grid four columns and a rectangular shape. Switching back has to show
    // the round through-hole sizes again, not what the other form left in the cells.
    dialog.findChild<QRadioButton*>("F_SmdOpt")->click();
    EXPECT_EQ(grid->Model().Cols(), 4);
    EXPECT_EQ(grid->cell(1, 3), " Rectangle ");
    dialog.findChild<QRadioButton*>("F_PmdOpt")->click();
    EXPECT_EQ(grid->cell(2, 1), "1.422");
    EXPECT_EQ(grid->cell(2, 2), "Round");
    support::Click(dialog.findChild<QPushButton*>("F_Accept"));
    ASSERT_EQ(dialog.Result().DialogChoice, -1);
    // LastPadstackNumber is a key in the package's own padstack map, so the accepted padstack is
    // already stored there when the dialog answers.
    const auto padstack =
        kernel::OM_Object(kernel::S_SymbolPadStackMap(package), dialog.Result().LastPadstackNumber);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_PadStackItemArray(padstack)), 34);
    EXPECT_TRUE(prompts.Messages.empty());
}

}  // namespace
}  // namespace editor::dialogs::ui

#include "common/library_access.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "platform/controls/text_bridge.h"
#include "support/temp_folder.h"

namespace editor::dialogs::ui {
namespace {

// The dialog takes two prompt objects; the answers and typed names in these cases go through
// prompts_. As members, the settings, prompts and folder outlive the dialog that each test holds
// as a local.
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

TEST_F(PadstackSelectTest, SelectModeStartsWithTheFirstPackagePadstack) {
    const auto package = MakeSymbol("PKG", 3, {});
    PadstackSpec spec;
    spec.Hole = 88900;
    spec.Rows = {{"Round", 100000, 100000}};
    ASSERT_TRUE(BuildPadstack(package, false, spec));
    // Two padstacks built from one spec are not merged: the list holds both and names them by
    // number.
    ASSERT_TRUE(BuildPadstack(package, false, spec));
    PadstackSelectRequest request;
    // In this mode the list is filled from the packages in the design, so no library file is
    // needed.
    request.PadstackSelectMode = 1;
    request.LibDirPath = folder_.Path();
    request.LayerNames = layers_;
    PadstackSelectDialog dialog(request, settings_, prompts_, boxes_);
    dialog.show();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseListP");
    ASSERT_EQ(list->Names().Count(), 2);
    EXPECT_EQ(list->Names().At(0), "# 1");
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Slibname")->text(), "# 1/Smb:PKG");
    // 88900 is 0.889 mm, and at 2540000 to the inch it is 0.035 inch; the label shows both.
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Hdiam")->text(), "0.035\"/0.889mm");
    support::Click(dialog.findChild<QPushButton*>("F_Select"));
    EXPECT_EQ(dialog.Result().DialogChoice, -1);
    EXPECT_EQ(dialog.Result().PadstackPackageId, package);
    kernel::SymbolHeaderRec header;
    EXPECT_NE(kernel::S_ReadSymbol(kLoadWorkSymbol, header), 0) << "the work symbol holds the choice";
}

TEST_F(PadstackSelectTest, LibraryDeleteCountsAndEditNewAsksBeforeReplacing) {
    const auto work = kernel::S_CreateSymbol(-1, "");
    PadstackSpec spec;
    spec.Rows = {{"Round", 100000, 100000}};
    ASSERT_TRUE(BuildPadstack(work, true, spec));
    const auto library = folder_.Path() / "Pads.PADSTACK";
    for (const char* name : {"P1", "P2"}) ASSERT_TRUE(common::SaveSymToLib(library, work, name));
    // The work symbol was needed just to write P1 and P2. Dropping it means the dialog does not
    // start with that leftover.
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
    // Delete acts on the selected entry, which is P1 at the start. The scripted answer has to be
    // in place before the click.
    support::Click(dialog.findChild<QPushButton*>("F_Delete"));
    EXPECT_EQ(count->text(), " 1 item(s)");
    EXPECT_FALSE(common::SymEntryExists(library, "P1"));

    prompts_.Inputs = {std::string("P2")};
    prompts_.Answers = {false};
    support::Click(dialog.findChild<QPushButton*>("F_NewEdit"));
    // Searching backwards from position 0 can match only at the start, so the library path that
    // follows need not be spelled out.
    EXPECT_EQ(prompts_.Questions.back().rfind("Overwrite Padstack: P2 in library: ", 0), 0U);
    EXPECT_EQ(dialog.findChild<QLabel*>("F_Slibname")->text(), "P2/library") << "the listed one is back";
}

}  // namespace
}  // namespace editor::dialogs::ui
