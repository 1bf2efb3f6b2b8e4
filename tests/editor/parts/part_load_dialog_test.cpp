// The part load dialog over a real library: the first entry previewed with package and symbol,
// loaded into the design, found by name and deleted from the library.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "../../base/support_temp_dir.h"
#include "common/design_services.h"
#include "common/library_access.h"
#include "common/ui/preview_picture.h"
#include "editor/parts/part_library.h"
#include "editor/parts/ui/part_load_dialog.h"
#include "editor/parts/ui/part_save_dialog.h"
#include "editor/workspace/layers.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/controls/sorted_list.h"

namespace {

// Agrees to every question, so deleting and replacing go ahead. The message numbers are kept
// because the tests compare the whole list, which also shows that nothing else was reported.
class LoadPrompts : public editor::EditorPrompts {
  public:
    void ShowEditorMessage(int number, std::string_view) override { Messages.push_back(number); }
    bool AskYesNo(std::string_view) override { return true; }
    std::optional<std::string> InputBox(std::string_view, std::string_view) override { return std::nullopt; }
    void Beep() override {}
    void SetMsgLine(std::string_view) override {}
    std::string Local(std::string_view text, std::string_view) override { return std::string(text); }
    std::vector<int> Messages;
};

// Makes package DIP8 and symbol INV in the current design. DB_CreateDataBase has to come first,
// and again after a change of database, since parts name their package and symbol and the previews
// have to find them there.
void MakeSymbols() {
    const kernel::SymbolId package = kernel::S_CreateSymbol(0, "DIP8");
    kernel::O_Mask(kernel::S_Symbol(package), 2, 3);
    for (int i = 1; i <= 8; ++i) kernel::S_InsertEntry(package, i, i * 254000, 0);
    kernel::ItemRec outline;  // on layer 2, the component layer
    outline.Type = kernel::kItemLine;
    outline.Stat = kernel::kItemRegular;
    // Stored as 96 + 2 = 98. The layer mask checked in the load test uses bit 2, without the 96.
    outline.Layer = 96 + 2;
    outline.Width = 25400;
    outline.P1 = 254000;
    kernel::OA_Add(kernel::S_SymbolItemArray(package), kernel::I_MakeItem(outline));
    const kernel::SymbolId inv = kernel::S_CreateSymbol(0, "INV");
    kernel::O_Mask(kernel::S_Symbol(inv), 1, 3);
    kernel::S_ChangeEntryAttrib(inv, kernel::S_InsertEntry(inv, 1, 0, 0), "A", 0);
}

// The library is written from a first design and read into a second, so whatever the dialog shows
// of a part must come from the file. The later steps depend on the selection left by the earlier
// ones.
TEST(PartLoadDialog, PreviewsLoadsFindsAndDeletes) {
    kernel::KernelState state;
    support::TempDir dir;
    LoadPrompts prompts;
    kernel::DB_CreateDataBase("FIRST", "TOP", "P1");
    for (const char* name : {"INV1", "INV2"}) {
        // Each information string goes into the caption whole, without its outer blanks.
        const kernel::DeviceId id =
            kernel::D_CreateDevice(0, name, "U", "DIP8 Small signal diode\x80  Rev B ");
        // Gives the part a group, so that the dialog has an entry for its group box and a symbol
        // to preview.
        kernel::D_AddPin(kernel::D_GroupPinArray(id, kernel::D_AddGroup(id, "A", "INV")), 1, "A");
    }
    ASSERT_TRUE(editor::parts::SavePartsToLibrary(prompts, dir.Path() / "LOGIC.PART", {"INV1", "INV2"}));

    // The symbols are made anew because the parts in the library carry only the names DIP8 and
    // INV.
    kernel::DB_CreateDataBase("SECOND", "TOP", "P1");
    MakeSymbols();
    editor::parts::ui::PartLoadRequest request;
    request.LibDirPath = dir.Path();
    // Looks packages up under 0 and symbols under 1, by name in the design.
    request.FetchSymbol = [](bool package, const std::string& name) {
        return common::FindSymbol(package ? 0 : 1, name);
    };
    // Published before the dialog exists, so that a layer found on afterwards was switched on by
    // the preview.
    editor::PublishActiveLayers({});  // the edit view has every layer off
    editor::parts::ui::PartLoadDialog dialog(request, prompts);
    dialog.show();
    // No library or part is named here: the dialog takes the one library in the folder and
    // previews its first entry by itself.
    dialog.ShowLibraryFolder();
    QApplication::processEvents();
    auto* list = dialog.findChild<controls::SortedList*>("F_BrowseList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(dialog.LibraryPath(), dir.Path() / "LOGIC.PART");
    // The part's text is "DIP8 Small signal diode\x80  Rev B ". The first word is the package and
    // is left out, \x80 divides the information strings, and each loses its outer blanks before
    // they are joined by one blank.
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Load Part: INV1 Small signal diode Rev B");
    EXPECT_NE(dialog.findChild<common::ui::PreviewPicture*>("ViewPicture(0)")->Shown(), 0);
    EXPECT_NE(dialog.findChild<common::ui::PreviewPicture*>("ViewPicture(1)")->Shown(), 0);
    EXPECT_EQ(dialog.findChild<QComboBox*>("F_Groups")->itemText(0).toStdString(), " 1,INV");
    std::array<std::byte, 4> masks{};
    kernel::E_MemCopy(masks, kernel::E_SysTable(11));
    // Compared for equality, not tested for one bit: 1 << 2 = 4 also shows that no other layer in
    // this byte is on.
    EXPECT_EQ(std::to_integer<int>(masks[0]), 1 << 2);  // the package's layer is switched on

    dialog.findChild<QPushButton*>("F_Load")->click();
    EXPECT_TRUE(common::FindDeviceId("INV1"));

    dialog.findChild<QLineEdit*>("F_NewName")->setText("INV2");
    // The find makes INV2 the current entry, which is the one the Delete button then removes.
    dialog.findChild<QPushButton*>("F_NewEdit")->click();
    EXPECT_EQ(list->Names().At(0), "INV2");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("F_NewName")->text(), "INV2");
    dialog.findChild<QPushButton*>("F_Delete")->click();
    EXPECT_EQ(list->count(), 1);
    // Previewing the next entry empties the find box; Find still looks for the name taken.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("F_NewName")->text(), "");
    // Emptied so that the exact comparison below sees only what this search reports.
    prompts.Messages.clear();
    dialog.findChild<QPushButton*>("F_NewEdit")->click();
    EXPECT_EQ(prompts.Messages, std::vector<int>{13});  // INV2 is gone
    EXPECT_FALSE(common::DevEntryExists(dir.Path() / "LOGIC.PART", "INV2"));
    dialog.findChild<QPushButton*>("F_Return")->click();
    kernel::DeviceRec rec{};
    // The dialog object is still alive at this point, so the work part must be gone through
    // closing and not through the destructor.
    EXPECT_FALSE(kernel::D_ReadDevice(-1, rec));  // closing leaves no work part
}

// Saves from the design to a library that does not exist yet; the folder starts out empty.
TEST(PartSaveDialog, SavesAllIntoATypedLibrary) {
    kernel::KernelState state;
    support::TempDir dir;
    LoadPrompts prompts;
    kernel::DB_CreateDataBase("FIRST", "TOP", "P1");
    MakeSymbols();
    // Name, prefix and package are enough here, since saving does not need pins or groups.
    for (const char* name : {"INV1", "INV2"}) kernel::D_CreateDevice(0, name, "U", "DIP8");
    editor::parts::ui::PartSaveRequest request;
    request.LibDirPath = dir.Path();
    request.FetchSymbol = [](bool package, const std::string& name) {
        return common::FindSymbol(package ? 0 : 1, name);
    };
    editor::parts::ui::PartSaveDialog dialog(request, prompts);
    dialog.ShowLibraryFolder();
    // The folder holds no library, so the two entries listed are the parts of the design.
    EXPECT_EQ(dialog.findChild<controls::SortedList*>("F_BrowseList")->count(), 2);
    EXPECT_NE(dialog.findChild<common::ui::PreviewPicture*>("ViewPicture(0)")->Shown(), 0);
    dialog.findChild<QPushButton*>("F_SaveAll")->click();  // no target yet
    // The typed extension is replaced, so "gates.lib" becomes "gates.PART". The refused "../gates"
    // that follows leaves this target as it was.
    EXPECT_TRUE(dialog.CommitLibName("gates.lib"));
    EXPECT_FALSE(dialog.CommitLibName("../gates"));
    EXPECT_EQ(dialog.TargetFileName(), "gates.PART");
    dialog.findChild<QPushButton*>("F_SaveAll")->click();
    EXPECT_EQ(editor::parts::ListLibraryParts(dir.Path() / "gates.PART").size(), 2U);
    // Covers the whole test: neither the early click without a target nor the refused name
    // produced a message.
    EXPECT_TRUE(prompts.Messages.empty());
}

}  // namespace
