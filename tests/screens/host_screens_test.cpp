// The host's own windows: the launcher, the text viewer and the help window on a few pages.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTextBrowser>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/controls/help_window.h"
#include "platform/host/app_ids.h"
#include "platform/host/ui/launcher_window.h"
#include "platform/host/ui/text_viewer.h"
#include "shots.h"

namespace fs = std::filesystem;

namespace {

// Each test builds one of the host's windows directly, without starting the host, and takes its
// picture. The launcher is filled from the table of known applications, the viewer from a listing
// written on the spot, and the help window from the pages under BinDir, which needs ZUZ_BIN_DIR to
// be set.
fs::path BinDir() {
    return fs::path(std::getenv("ZUZ_BIN_DIR"));
}

TEST(HostScreens, Launcher) {
    std::vector<host::LauncherEntry> entries;
    for (const auto& app : host::kKnownApps) {
        // Built-in applications get no entry in the launcher.
        if (app.Kind != host::AppKind::BuiltIn)
            entries.push_back(
                {std::string(app.Id), std::string(app.Title), std::string(app.Description), app.Key});
    }
    host::LauncherWindow launcher(entries);
    launcher.SetDesignLine("Design: /home/engineer/Zuzud32/SAMPLE.QPB");
    launcher.ShowNote("Library Editor started.");
    EXPECT_TRUE(screens::Grab(launcher, "host-launcher"));
}

TEST(HostScreens, TextViewer) {
    const fs::path listing = fs::temp_directory_path() / "PartList.Txt";
    {
        // The inner block closes the stream, so the whole text is on disk before OpenFile reads
        // it. Binary mode keeps each \r\n as written.
        std::ofstream out(listing, std::ios::binary);
        out << "*** PART DESCRIPTIONS IN Zuzud32 LIBRARIES ***\r\n\r\n";
        out << "Part Name\tPackage\tNo. of Groups\tSymbol(s)\r\n";
        out << "---------------------------------------------------------------------------\r\n";
        for (int n = 0; n < 40; ++n)
            out << "74HC" << n << "          \tDIL14          \t4\tNAND2          \r\n";
    }
    host::TextViewerWindow viewer;
    ASSERT_TRUE(viewer.OpenFile(listing));
    EXPECT_TRUE(screens::Grab(viewer, "host-text-viewer"));
    // A new viewer, so that the picture of the failed open cannot show the listing from before.
    host::TextViewerWindow missing;
    EXPECT_FALSE(missing.OpenFile(listing.parent_path() / "missing.txt"));
    EXPECT_TRUE(screens::Grab(missing, "host-text-viewer-missing"));
}

TEST(HostScreens, HelpWindow) {
    controls::HelpWindow help(BinDir() / "help");
    struct Page {
        const char* File;
        std::int32_t Topic;
        const char* Shot;
    };
    // Contents, a menu, a tool function and the list generator's mode.
    const Page pages[] = {{"KVXLIBED.HLP", 0, "help-editor-contents"},
                          {"KVXLIBED.HLP", 53205, "help-editor-edit-menu"},
                          {"KVXLIBED.HLP", 53364, "help-editor-tool-copy"},
                          {"KVXLIBDC.HLP", 13302, "help-listgen-parts"},
                          {"NOSUCH.HLP", 0, "help-no-pages"}};
    for (const Page& page : pages) {
        help.ShowTopic(page.File, page.Topic);
        EXPECT_TRUE(screens::Grab(help, page.Shot)) << page.Shot;
    }
    // The last page above has no help file, so a known topic is loaded again before the text is
    // checked.
    help.ShowTopic("KVXLIBED.HLP", 0);
    EXPECT_FALSE(help.Browser()->toPlainText().isEmpty());
    // Whatever the scale, the window stays on its screen and wide enough to read a page.
    const QRect area = help.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(help.geometry())) << area.width() << "x" << area.height();
    // The smaller bound counts: on an area 1366 wide with a line height of 20, 1366 * 9 / 10 is
    // 1229 and 30 * 20 is 600, so 600 is enough.
    EXPECT_GE(help.width(), std::min(area.width() * 9 / 10, 30 * help.fontMetrics().height()));
}

}  // namespace
