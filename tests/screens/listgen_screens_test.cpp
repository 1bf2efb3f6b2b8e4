// The list generator's window in its modes, over the sample libraries.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/ui/server_frame.h"
#include "kernel/env.h"
#include "listgen/ui/ldc_main_window.h"
#include "platform/controls/scripted_prompts.h"
#include "shots.h"

namespace fs = std::filesystem;

namespace {

// Writes a settings file that names the library folder, loads the list generator in a server frame
// and clicks through its mode buttons, with a picture after each change. The settings must be in
// place before the frame loads, and the first picture shows the mode the window starts in.
TEST(ListGeneratorScreens, Modes) {
    const fs::path ini = fs::temp_directory_path() / "zuzud32.ini";
    std::ofstream{ini} << "[Zuzud32]\r\nLibDir=" << (fs::path(std::getenv("ZUZ_BIN_DIR")) / "LIB").string()
                       << "\r\n";
    kernel::E_SetString("IniFile", ini.string());
    auto setup = common::ui::KernelServerSetup("KVXLIBDC");
    setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
    auto frame = std::make_unique<common::ui::ServerFrame>(
        setup, [](common::ui::ServerContext& context) { return new listgen::ui::LDCMAIN(context); });
    // Takes the frame's notices and drops them, as no server is there to receive them.
    frame->SetNotifyServer([](const std::string&, const std::string&) {});
    frame->SetSeverPath(std::getenv("ZUZ_BIN_DIR"));
    ASSERT_TRUE(frame->Load(0));
    QWidget* window = frame->MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screens::Grab(*window, "listgen-parts"));
    const auto mode = [window](int index) {
        auto* button = window->findChild<QRadioButton*>(QStringLiteral("F_Mopt(%1)").arg(index));
        ASSERT_NE(button, nullptr);
        button->click();
    };
    mode(2);
    EXPECT_TRUE(screens::Grab(*window, "listgen-symbols"));
    mode(3);
    EXPECT_TRUE(screens::Grab(*window, "listgen-packages"));
    mode(0);
    EXPECT_TRUE(screens::Grab(*window, "listgen-set-directory"));
    frame.reset();
    // Qt holds back deleteLater until an event loop runs, and the test has none, so the deletions
    // are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace
