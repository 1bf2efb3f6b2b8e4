// Edit > Package, Auto: the package wizard makes the package and the editor begins its edit, with
// the padstack dialog behind the wizard's padstack choice.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <functional>

#include "editor/module/assembled_lib_main.h"
#include "kernel/kernel.h"
#include "support/assembled_editor.h"

namespace editor::module {
namespace {

using support::ClickButton;
using support::WhenShown;
constexpr auto Type = support::TypeInto;

std::int32_t SymbolCount() {
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_SymbMap());
    std::int32_t count = 0;
    while (kernel::OM_SearchMask(kernel::DB_SymbMap(), cursor, 0, 0) != 0) ++count;
    return count;
}

class PackageWizardJoinTest : public support::AssembledEditorTest {
  protected:
    /// Edit > Package with a new name, Auto, and the wizard walked by `walk`.
    void RunAuto(AssembledLibMain& window, std::function<void(QWidget&)> walk) {
        WhenShown("LIBSSEL", [walk = std::move(walk)](QWidget& dialog) {
            Type(dialog, "F_NewName", "DIP8");
            auto* library = dialog.findChild<QCheckBox*>("F_NewPad");
            ASSERT_NE(library, nullptr);
            library->setChecked(false);
            emit library->clicked(false);
            WhenShown("LIBWIZLT", walk);
            ClickButton(dialog, "cmdAuto");
        });
        window.MenuItem("M_FSI(3)")->trigger();
    }
};

TEST_F(PackageWizardJoinTest, AutoMakesAPackageWithExplicitPadsAndFinishLeavesItInEdit) {
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    QApplication::processEvents();
    bool created = false;
    RunAuto(window, [&created](QWidget& wizard) {
        Type(wizard, "F_nPins", "8");
        ClickButton(wizard, "F_Next");
        WhenShown("LIBCPSTK", [&created](QWidget& dialog) {
            created = true;
            ClickButton(dialog, "F_Accept");
        });
        ClickButton(wizard, "F_GridSetUp");
        ClickButton(wizard, "F_Preview");
        ClickButton(wizard, "F_Finish");
    });
    EXPECT_TRUE(created) << "the explicit pads asked the create-padstack dialog";
    const EditSession& session = window.State().Session;
    ASSERT_TRUE(session.EditOpen);
    ASSERT_NE(session.CurSymbolId, 0);
    EXPECT_EQ(session.CurSymbolName, "DIP8");
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(session.CurSymbolId)), 8);
    // The package and the edit's backup of it: the dialog's padstack went with its work symbol.
    kernel::SymbolHeaderRec header;
    EXPECT_EQ(kernel::S_ReadSymbol(-1, header), 0);
    EXPECT_NE(session.BackupSymbolId, 0);
    EXPECT_EQ(SymbolCount(), 2);
    // The edit goes on where the generation left the editor: on layer 0, the outline's, of the
    // component side, new pads on the padstack of pad 1.
    const EditorSettings& settings = window.State().Settings;
    EXPECT_EQ(settings.SelectedLayer, (std::array<std::int32_t, 2>{0, 29}));
    EXPECT_TRUE(window.MenuItem("M_SelLayC(0)")->isChecked());
    EXPECT_FALSE(window.MenuItem("M_SelLayC(2)")->isChecked());
    EXPECT_EQ(session.PadstackSelectMode, 1);
    kernel::EntryRec pad1;
    ASSERT_NE(kernel::S_ReadEntry(session.CurSymbolId, 1, pad1), 0);
    EXPECT_EQ(session.LastPadstackNumber, pad1.PaShiftX);
}

TEST_F(PackageWizardJoinTest, CancelBeginsNoEditAndLeavesNoPackage) {
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    QApplication::processEvents();
    window.State().Settings.ActiveSide = 1;
    RunAuto(window, [](QWidget& wizard) {
        Type(wizard, "F_nPins", "8");
        ClickButton(wizard, "F_Next");
        WhenShown("LIBCPSTK", [](QWidget& dialog) { ClickButton(dialog, "F_Accept"); });
        ClickButton(wizard, "F_GridSetUp");
        ClickButton(wizard, "F_Preview");
        ClickButton(wizard, "F_Cancel(3)");
    });
    EXPECT_FALSE(window.State().Session.EditOpen);
    EXPECT_EQ(window.State().Session.CurSymbolId, 0);
    EXPECT_EQ(SymbolCount(), 0);
    // The generation had taken the current side to layer 0, and the package going does not undo it.
    EXPECT_EQ(window.State().Settings.SelectedLayer, (std::array<std::int32_t, 2>{2, 0}));
}

TEST_F(PackageWizardJoinTest, TheWindowKeepsTheSeriesValuesForItsNextRun) {
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    QApplication::processEvents();
    RunAuto(window, [](QWidget& wizard) {
        Type(wizard, "F_nPins", "3");
        auto* type = wizard.findChild<QComboBox*>("F_PackType");
        ASSERT_NE(type, nullptr);
        type->setCurrentIndex(8);  // T.O Series
        emit type->activated(8);
        ClickButton(wizard, "F_Next");
        Type(wizard, "F_Paddiam", "0.2");
        Type(wizard, "F_Casediam", "0.36");
        ClickButton(wizard, "F_Cancel(2)");
    });
    QString kept[2];
    RunAuto(window, [&kept](QWidget& wizard) {
        kept[0] = wizard.findChild<QLineEdit*>("F_Paddiam")->text();
        kept[1] = wizard.findChild<QLineEdit*>("F_Casediam")->text();
        ClickButton(wizard, "F_Cancel(0)");
    });
    EXPECT_EQ(kept[0], "0.2000\"");
    EXPECT_EQ(kept[1], "0.3600\"");
    EXPECT_EQ(SymbolCount(), 0);
}

}  // namespace
}  // namespace editor::module

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
