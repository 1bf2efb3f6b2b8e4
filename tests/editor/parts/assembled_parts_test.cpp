// The part windows as the editor's module joins them: Edit > Part makes a part bound to a symbol
// and a package, its pin is assigned in the pinout window, File > Save Part(s) writes it into a new
// library and File > Load Part(s) brings it back into the design.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "common/design_services.h"
#include "common/help_context.h"
#include "common/part_tables.h"
#include "common/ui/server_context.h"
#include "editor/module/assembled_lib_main.h"
#include "editor/parts/ui/pinout_window.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/controls/scripted_prompts.h"

namespace {

/// Runs `step` on the window named `name` as soon as it is shown.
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

void Trigger(QWidget& window, const char* item) {
    auto* found = window.findChild<QAction*>(item);
    ASSERT_NE(found, nullptr) << item;
    ASSERT_TRUE(found->isEnabled()) << item;
    found->trigger();
}

void ChooseListEntry(QWidget& window, const char* list, const char* entry) {
    auto* found = window.findChild<QListWidget*>(list);
    ASSERT_NE(found, nullptr) << list;
    const auto rows = found->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << entry;
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, found->visualItemRect(rows.front()).center());
}

/// The pin table of a design part, or nothing when the design lacks it.
std::optional<common::PartTables> StoredPart(const std::string& name) {
    const auto id = common::FindDeviceId(name);
    common::PartTables tables;
    if (!id || !common::ReadPartTables(*id, name, tables)) return std::nullopt;
    return tables;
}

class AssembledPartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        // An inverter with entries A and Y, on a two-pad package.
        const kernel::SymbolId inv = kernel::S_CreateSymbol(0, "INV");
        kernel::O_Mask(kernel::S_Symbol(inv), 1, 3);
        kernel::S_ChangeEntryAttrib(inv, kernel::S_InsertEntry(inv, 1, 0, 0), "A", 0);
        kernel::S_ChangeEntryAttrib(inv, kernel::S_InsertEntry(inv, 2, 2540000, 0), "Y", 0);
        const kernel::SymbolId package = kernel::S_CreateSymbol(0, "PAIR");
        kernel::O_Mask(kernel::S_Symbol(package), 2, 3);
        for (int i = 1; i <= 2; ++i) kernel::S_InsertEntry(package, i, i * 2540000, 0);

        common::ui::ServerSetup setup = common::ui::KernelServerSetup("KVXLIBED");
        setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
        context_ = std::make_unique<common::ui::ServerContext>(std::move(setup));
        context_->SeverPathText = ZUZ_PROGRAM_DIR;
        folder_ = std::filesystem::temp_directory_path() / ("assembled-parts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    controls::ScriptedPrompts& Prompts() {
        return static_cast<controls::ScriptedPrompts&>(*context_->Prompts);
    }

    kernel::KernelState kernel_;
    std::unique_ptr<common::ui::ServerContext> context_;
    std::filesystem::path folder_;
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
            Click(pinout, "F_Close");
        });
        Click(editor, "F_Pinout");
        EXPECT_FALSE(editor.findChild<QLabel*>("F_Match")->isVisible());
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

    WhenShown("LIBDSAVE", [](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("F_Lib");
        ASSERT_NE(name, nullptr);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, "MYPARTS");
        QTest::keyClick(name, Qt::Key_Return);
        Click(dialog, "F_SaveAll");
        Click(dialog, "F_Return");
    });
    window.MenuItem("M_SaveDevice")->trigger();
    ASSERT_TRUE(std::filesystem::exists(folder_ / "MYPARTS.PART"));

    kernel::OM_Delete(kernel::DB_DeviceMap(), *common::FindDeviceId("INV1"));
    ASSERT_FALSE(StoredPart("INV1"));
    WhenShown("LIBDLOAD", [](QWidget& dialog) {
        ChooseListEntry(dialog, "F_BrowseList", "INV1");
        Click(dialog, "F_Load");
        Click(dialog, "F_Return");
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
