// The part windows as the editor's module joins them: Edit > Part makes a part bound to a symbol
// and a package, its pin is assigned in the pinout window, File > Save Part(s) writes it into a new
// library and File > Load Part(s) brings it back into the design.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <vector>

#include "common/help_context.h"
#include "editor/module/assembled_lib_main.h"
#include "editor/parts/ui/pinout_window.h"
#include "kernel/kernel.h"
#include "support/assembled_editor.h"

namespace {

using support::ClickButton;
using support::StoredPart;
using support::Trigger;
using support::WhenShown;

class AssembledPartsTest : public support::AssembledEditorTest {
  protected:
    void SetUp() override {
        AssembledEditorTest::SetUp();
        // An inverter with entries A and Y, on a two-pad package.
        const kernel::SymbolId inv = kernel::S_CreateSymbol(0, "INV");
        kernel::O_Mask(kernel::S_Symbol(inv), 1, 3);
        kernel::S_ChangeEntryAttrib(inv, kernel::S_InsertEntry(inv, 1, 0, 0), "A", 0);
        kernel::S_ChangeEntryAttrib(inv, kernel::S_InsertEntry(inv, 2, 2540000, 0), "Y", 0);
        const kernel::SymbolId package = kernel::S_CreateSymbol(0, "PAIR");
        kernel::O_Mask(kernel::S_Symbol(package), 2, 3);
        for (int i = 1; i <= 2; ++i) kernel::S_InsertEntry(package, i, i * 2540000, 0);
    }
};

TEST_F(AssembledPartsTest, MakesAPartAssignsItsPinsSavesAndLoadsItBack) {
    editor::module::AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    window.State().Settings.LibDirPath = folder_.string();
    QApplication::processEvents();

    Prompts().Type("INV1,U,PAIR,1,INV");
    bool pinoutShown = false;
    WhenShown("LIBDEDT", [&](QWidget& editor) {
        Trigger(editor, "F_NewEdit");
        EXPECT_TRUE(editor.findChild<QLabel*>("F_Match")->isVisible()) << "no entry has a pin yet";
        WhenShown("LIBDPIN", [&](QWidget& pinout) {
            pinoutShown = true;
            auto& pins = static_cast<editor::parts::ui::PinoutWindow&>(pinout);
            pinout.close();  // the close box does nothing
            EXPECT_TRUE(pinout.isVisible());
            pins.PickEntry(0, 0);
            pins.ChooseRow(2);
            pins.PickEntry(2540000, 0);
            pins.ChooseRow(1);
            ClickButton(pinout, "F_Close");
        });
        ClickButton(editor, "F_Pinout");
        EXPECT_FALSE(editor.findChild<QLabel*>("F_Match")->isVisible());
        QTest::keyClick(editor.findChild<QWidget*>("F_Name(0)"), Qt::Key_F1, Qt::ControlModifier);
        EXPECT_EQ(topics_, std::vector<std::int32_t>{common::HelpContextId(5, 1, 1, 1)})
            << "the topic of New";
        Trigger(editor, "F_Accept");
        QTest::keyClick(&editor, Qt::Key_Escape);  // leaves as Exit does, now that no part is open
    });
    window.MenuItem("M_FSI(1)")->trigger();
    ASSERT_TRUE(pinoutShown);
    EXPECT_EQ(context_->Help.HelpContext, common::HelpContextId(5, 1, 3, 9))
        << "End Edit announced its topic";
    const auto made = StoredPart("INV1");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->PartPins[2].EntryName, "A");
    EXPECT_EQ(made->PartPins[1].EntryName, "Y");

    support::SaveAllWhenShown("LIBDSAVE", "MYPARTS");
    window.MenuItem("M_SaveDevice")->trigger();
    ASSERT_TRUE(std::filesystem::exists(folder_ / "MYPARTS.PART"));

    kernel::OM_Delete(kernel::DB_DeviceMap(), *common::FindDeviceId("INV1"));
    ASSERT_FALSE(StoredPart("INV1"));
    WhenShown("LIBDLOAD", [](QWidget& dialog) {
        support::ChooseListEntry(dialog, "F_BrowseList", "INV1");
        ClickButton(dialog, "F_Load");
        ClickButton(dialog, "F_Return");
    });
    window.MenuItem("M_LoadDevice")->trigger();
    const auto loaded = StoredPart("INV1");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->PartPins[2].EntryName, "A");
    EXPECT_EQ(loaded->PartPackageName, "PAIR");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
