// The search engine over a copy of the sample libraries and the simulator's files: the main window
// on each kind and on the contexts with their own grids, a search with results, the options and the
// splash.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/ui/server_frame.h"
#include "kernel/env.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "search/search_request.h"
#include "search/ui/srch_main_window.h"
#include "search/ui/srch_splash.h"
#include "shots.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// SetUp copies the libraries, SYS and SIM into a temporary folder, writes a settings file that
// points there, and only then loads the search window in a server frame. The test sets a kind and
// a context through the window's click handlers and takes a picture of each, first running one
// search to fill the result grid. TearDown removes the frame before the folder, a later step of
// the fixture's destruction, goes away.
class SearchScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path bin(std::getenv("ZUZ_BIN_DIR"));
        const fs::path lib = folder_.Path() / "LIB";
        fs::create_directories(lib);
        for (const char* file :
             {"SAMPLE.PART", "SYMBOLS.SYMBOL", "PACKAGES.PACKAGE", "ANALOG.DLL", "DIGITAL.DLL"})
            fs::copy_file(bin / "LIB" / file, lib / file);
        for (const char* folder : {"SYS", "SIM"})
            fs::copy(bin / folder, folder_.Path() / folder, fs::copy_options::recursive);
        const fs::path ini = folder_.Path() / "zuzud32.ini";
        // The three library sections each list one file, numbered from 1, and the folders above
        // them lead to the copies.
        std::ofstream{ini, std::ios::binary} << "[Zuzud32]\r\nLibDir=" << lib.string()
                                             << "\r\nSysDir=" << (folder_.Path() / "SYS").string()
                                             << "\r\nQLSsbk=" << (folder_.Path() / "SIM").string()
                                             << "\r\n[DEVLIBS]\r\n1=SAMPLE.PART\r\n[SCHLIBS]\r\n1=SYMBOLS."
                                                "SYMBOL\r\n[LAYLIBS]\r\n1=PACKAGES.PACKAGE\r\n";
        // Has to come before Load, so that the window starts from these folders and libraries.
        kernel::E_SetString("IniFile", ini.string());

        auto setup = common::ui::KernelServerSetup("KVXLIBSC");
        setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
        frame_ = std::make_unique<common::ui::ServerFrame>(
            setup, [](common::ui::ServerContext& context) { return new search::ui::SRCHMAIN(context); });
        frame_->SetSeverPath(bin.string());
        ASSERT_TRUE(frame_->Load(0));
        // Gives null if the frame's main window is of another type, which the next line catches.
        window_ = dynamic_cast<search::ui::SRCHMAIN*>(frame_->MainWindow());
        ASSERT_NE(window_, nullptr);
    }

    void TearDown() override {
        frame_.reset();
        // The frame's windows may wait for deleteLater, which needs an event loop, so their
        // deletion is forced here before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Calls the handler directly, so the search has been started from the text just set and no key
    // or button event is needed.
    void Search(const char* text) {
        window_->findChild<QLineEdit*>("F_FindContext")->setText(text);
        window_->ClickFindNow();
    }

    support::TempFolder folder_;
    std::unique_ptr<common::ui::ServerFrame> frame_;
    // Borrowed from frame_ and no longer valid once TearDown resets the frame.
    search::ui::SRCHMAIN* window_ = nullptr;
};

TEST_F(SearchScreens, MainWindowOptionsAndSplash) {
    EXPECT_TRUE(screens::Grab(*window_, "search-parts-name"));
    Search("74*");
    // More than two rows shows that the pattern found parts, so the next picture is not of an
    // empty grid.
    EXPECT_GT(window_->findChild<controls::Grid*>("F_BrowseList(2)")->Model().Rows(), 2);
    EXPECT_TRUE(screens::Grab(*window_, "search-parts-found"));

    struct Page {
        int Kind;
        int Context;
        const char* Shot;
    };
    const Page pages[] = {{0, search::kContextSimCode, "search-parts-sim-code"},
                          {0, search::kContextElement, "search-parts-element"},
                          {0, search::kContextSubcircuit, "search-parts-subcircuit"},
                          {0, search::kContextIndexCode, "search-parts-index-code"},
                          {1, search::kContextName, "search-symbols-name"},
                          {2, search::kContextName, "search-packages-name"}};
    // The kind is chosen before the context, so each picture shows the context's grid for that
    // kind. The window is reused, and both are set again for each page.
    for (const Page& page : pages) {
        window_->ClickFind(page.Kind);
        window_->ClickContext(page.Context);
        EXPECT_TRUE(screens::Grab(*window_, page.Shot)) << page.Shot;
    }
    EXPECT_TRUE(screens::GrabModal("SRCHOPTN", "search-options", [this] { window_->ClickOptions(); }));

    search::ui::SRCSPLSH splash;
    splash.ShowSplashMessage("Reading the simulation primitives of DIGITAL.DLL");
    EXPECT_TRUE(screens::Grab(splash, "search-splash"));
}

}  // namespace
