// The conversion manager over the sample legacy and DUVARO libraries: its main window on each tab,
// the overwrite question and the window of the DUVARO database converter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/help_context.h"
#include "common/localisation.h"
#include "common/message_boxes.h"
#include "converter/engine.h"
#include "converter/ui/conv_main_window.h"
#include "converter/ui/database_converter_standin.h"
#include "converter/ui/database_tab.h"
#include "converter/ui/overwrite_box.h"
#include "kernel/kernel.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/q32/kernel_root.h"
#include "shots.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Answers OK at once, so a message never blocks the test, and keeps the text so that the test can
// prove that none was raised.
class NoteBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view text, std::string_view, std::int32_t) override {
        Texts.emplace_back(text);
        return common::kAnswerOk;
    }
    std::vector<std::string> Texts;
};

class NoHelp final : public common::HelpDisplay {
  public:
    void ShowTopic(std::string_view, std::int32_t) override {}
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    void CallWinHelp(std::string_view, std::int32_t, std::string_view) override {}
};

// Gives each test its own copy of the sample libraries and an ini file that points to it, so the
// window never works on the shared files in the bin folder. The members are declared in the order
// they depend on each other.
class ConverterScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path lib = folder_.Path() / "LIB";
        fs::create_directories(lib);
        for (const char* file : {"LEGACY.QDL", "LEGACY.QSL", "LEGACY.QLL", "LEGACY.QPL", "LEGACY.SML",
                                 "LEGACY.MPL", "DUVARO.TSL", "DUVARO.TSS", "DUVARO.TDV", "SAMPLE.QDB"})
            fs::copy_file(bin_ / "LIB" / file, lib / file);
        ini_ = folder_.Path() / "zuzud32.ini";
        // The temporary stream is closed at the end of this statement, so the whole ini file is on
        // disk before a window loads it.
        std::ofstream{ini_, std::ios::binary} << "[Zuzud32]\r\nLibDir=" << lib.string() << "\r\n";
    }
    void TearDown() override {
        // Objects handed to deleteLater are deleted only when this kind of event is delivered, and
        // no event loop runs here to do it. TearDown comes before the fixture's members are
        // destroyed, so the widgets go while the engine and kernels still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The work database took the place of the design the other windows come up over.
        kernel::DB_CreateDataBase("SAMPLE", "MAIN", "1");
    }

    // ZUZ_BIN_DIR must be set before the test starts, as the path is built from it while the
    // fixture is constructed, ahead of SetUp.
    const fs::path bin_{std::getenv("ZUZ_BIN_DIR")};
    support::TempFolder folder_;
    fs::path ini_;
    kvxkern16to32::LegacyKernel k16_;
    Q32_kvxKernel::KernelRoot k32_;
    NoteBoxes boxes_;
    // Takes both kernels and the boxes, so it must stay below them: members are built in order of
    // declaration and destroyed in reverse.
    converter::ConversionEngine engine_{k16_, k32_, boxes_, {}, {}, {}, {}};
    controls::ScriptedPrompts prompts_;
    NoHelp help_;
};

TEST_F(ConverterScreens, MainWindowOnEveryTabTheOverwriteQuestionAndTheDatabaseConverter) {
    converter::ui::FrmQ32ConvMain window(engine_, prompts_, help_);
    ASSERT_TRUE(window.Load({bin_, {ini_.string()}}));
    // An empty list shows that loading the libraries raised no message.
    EXPECT_EQ(boxes_.Texts, std::vector<std::string>{});
    auto* tabs = window.findChild<QTabWidget*>("tbConverter");
    ASSERT_NE(tabs, nullptr);
    // Paired with the tabs by index, so the names must follow the tab order.
    const char* shots[] = {"converter-library", "converter-database", "converter-duvaro"};
    for (int i = 0; i < 3; ++i) {
        tabs->setCurrentIndex(i);
        // The database tab is shown with the sample database loaded into its preview.
        if (i == 1) window.Database()->DblClickFile();
        EXPECT_TRUE(screens::Grab(window, shots[i]));
    }

    // The question is built from the existing entry's description and number and the name
    // "74HC00"; no conversion has to run to bring it up.
    converter::ui::FrmMsgbox box(
        &window, converter::ui::OverwriteQuestion({"Schematic Symbol with same name  ", 4593}, "74HC00"),
        "Zuzud32 Library Conversion Manager");
    EXPECT_TRUE(screens::Grab(box, "converter-overwrite"));
    box.close();

    converter::ui::DatabaseConverterStandIn import("KVXFMQWT");
    ASSERT_TRUE(import.Load(0));
    QWidget* standIn = nullptr;
    // The converter object is not asked for its window, so the window is looked up by object name
    // among the top-level widgets. The visibility check passes over one that is hidden.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmKvxfmqwt" && top->isVisible()) standIn = top;
    ASSERT_NE(standIn, nullptr);
    EXPECT_TRUE(screens::Grab(*standIn, "converter-database-import"));
    standIn->close();
    window.close();
}

}  // namespace
