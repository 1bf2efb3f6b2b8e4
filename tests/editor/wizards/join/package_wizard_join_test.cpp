// Edit > Package, Auto: the package wizard makes the package and the editor begins its edit, with
// the padstack dialog behind the wizard's padstack choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "common/ui/server_context.h"
#include "editor/module/assembled_lib_main.h"
#include "kernel/kernel.h"
#include "platform/controls/scripted_prompts.h"

namespace editor::module {
namespace {

/// Runs `step` on the modal window named `name` as soon as it is shown.
void WhenShown(const char* name, std::function<void(QWidget&)> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, name, step = std::move(step)] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != name || !top->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            return step(*top);
        }
    });
    poll->start(20);
}

void Click(QWidget& window, const char* button) {
    auto* found = window.findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

void Type(QWidget& window, const char* box, const char* text) {
    auto* edit = window.findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

std::int32_t SymbolCount() {
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_SymbMap());
    std::int32_t count = 0;
    while (kernel::OM_SearchMask(kernel::DB_SymbMap(), cursor, 0, 0) != 0) ++count;
    return count;
}

class PackageWizardJoinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        common::ui::ServerSetup setup = common::ui::KernelServerSetup("KVXLIBED");
        setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
        context_ = std::make_unique<common::ui::ServerContext>(std::move(setup));
        context_->SeverPathText = ZUZ_PROGRAM_DIR;
    }

    /// Edit > Package with a new name, Auto, and the wizard walked by `walk`.
    void RunAuto(AssembledLibMain& window, std::function<void(QWidget&)> walk) {
        WhenShown("LIBSSEL", [walk = std::move(walk)](QWidget& dialog) {
            Type(dialog, "F_NewName", "DIP8");
            auto* library = dialog.findChild<QCheckBox*>("F_NewPad");
            ASSERT_NE(library, nullptr);
            library->setChecked(false);
            emit library->clicked(false);
            WhenShown("LIBWIZLT", walk);
            Click(dialog, "cmdAuto");
        });
        window.MenuItem("M_FSI(3)")->trigger();
    }

    kernel::KernelState kernel_;
    std::unique_ptr<common::ui::ServerContext> context_;
};

TEST_F(PackageWizardJoinTest, AutoMakesAPackageWithExplicitPadsAndFinishLeavesItInEdit) {
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    QApplication::processEvents();
    bool created = false;
    RunAuto(window, [&created](QWidget& wizard) {
        Type(wizard, "F_nPins", "8");
        Click(wizard, "F_Next");
        WhenShown("LIBCPSTK", [&created](QWidget& dialog) {
            created = true;
            Click(dialog, "F_Accept");
        });
        Click(wizard, "F_GridSetUp");
        Click(wizard, "F_Preview");
        Click(wizard, "F_Finish");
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
}

TEST_F(PackageWizardJoinTest, CancelBeginsNoEditAndLeavesNoPackage) {
    AssembledLibMain window(*context_);
    ASSERT_TRUE(window.LoadWindow());
    QApplication::processEvents();
    RunAuto(window, [](QWidget& wizard) {
        Type(wizard, "F_nPins", "8");
        Click(wizard, "F_Next");
        WhenShown("LIBCPSTK", [](QWidget& dialog) { Click(dialog, "F_Accept"); });
        Click(wizard, "F_GridSetUp");
        Click(wizard, "F_Preview");
        Click(wizard, "F_Cancel(3)");
    });
    EXPECT_FALSE(window.State().Session.EditOpen);
    EXPECT_EQ(window.State().Session.CurSymbolId, 0);
    EXPECT_EQ(SymbolCount(), 0);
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
        Click(wizard, "F_Next");
        Type(wizard, "F_Paddiam", "0.2");
        Type(wizard, "F_Casediam", "0.36");
        Click(wizard, "F_Cancel(2)");
    });
    QString kept[2];
    RunAuto(window, [&kept](QWidget& wizard) {
        kept[0] = wizard.findChild<QLineEdit*>("F_Paddiam")->text();
        kept[1] = wizard.findChild<QLineEdit*>("F_Casediam")->text();
        Click(wizard, "F_Cancel(0)");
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
