/*
 * Runs the help window against a temporary folder holding a contents page and one topic page.
 * Topics are requested through ShowTopic, a link, the history buttons or the handler passed to the
 * kernel, and each route is checked by the page path the window reports and often by the text in
 * its browser. The window gets the root folder, and the program's help file name picks the
 * subfolder.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <fstream>

#include "platform/controls/help_topics.h"
#include "platform/controls/help_window.h"
#include "support/input.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

namespace controls {
namespace {

struct HelpFixture : ::testing::Test {
    // The window member already exists when this body writes the pages, so they have to be looked
    // up when a topic is shown, not when the window is built.
    HelpFixture() {
        folder = root.Path() / "kvxlibed";
        std::filesystem::create_directories(folder);
        Page("index.md", "# Contents\n\nSee [grid](" + std::to_string(gridTopic) + ".md).");
        Page(std::to_string(gridTopic) + ".md", "# Grid settings\n\nThe *grid* step.");
    }
    void Page(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    std::string Shown() const { return window.Browser()->toPlainText().toStdString(); }

    // The window is declared after root, so it is destroyed first, while the folder still exists.
    support::TempFolder root;
    std::filesystem::path folder;
    std::int32_t gridTopic = HelpTopicId({5, 2, 0, 0});
    HelpWindow window{root.Path()};
};

TEST_F(HelpFixture, ShowsTheTopicOrItsNearestParentAsMarkdown) {
    // The topic has no page of its own, nor has {5, 2, 3, 0}, so the page of {5, 2, 0, 0} is
    // shown.
    ASSERT_TRUE(window.ShowTopic("C:\\ZUZ\\KVXLIBED.HLP", HelpTopicId({5, 2, 3, 1})));
    EXPECT_EQ(window.Page(), folder / (std::to_string(gridTopic) + ".md"));
    EXPECT_NE(Shown().find("Grid settings"), std::string::npos);
    EXPECT_EQ(Shown().find('#'), std::string::npos);  // rendered, not shown as source
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HelpFixture, TopicZeroAndUnknownTopicsShowTheContents) {
    ASSERT_TRUE(window.ShowTopic("KVXLIBED.HLP", 0));
    EXPECT_EQ(window.Page(), folder / "index.md");
    // 999999 lies above the highest topic id, 146311, and leads to the contents instead of
    // failing.
    ASSERT_TRUE(window.ShowTopic("KVXLIBED.HLP", 999999));
    EXPECT_EQ(window.Page(), folder / "index.md");
}

TEST_F(HelpFixture, AProgramWithoutPagesSaysSo) {
    EXPECT_FALSE(window.ShowTopic("\\KVXLIBSV.HLP", 1));
    // Without a help folder there is no page path, yet the browser must hold some text so that the
    // user does not face an empty window.
    EXPECT_TRUE(window.Page().empty());
    EXPECT_FALSE(Shown().empty());
}

TEST_F(HelpFixture, BackAndForwardWalkTheHistory) {
    window.ShowTopic("KVXLIBED.HLP", 0);
    window.ShowTopic("KVXLIBED.HLP", gridTopic);
    auto* back = support::Find<QToolButton>("HelpBack", &window);
    auto* forward = support::Find<QToolButton>("HelpForward", &window);
    ASSERT_TRUE(back && forward);
    // The second topic is the newest entry in the history, so there is nothing to go forward to.
    EXPECT_FALSE(forward->isEnabled());
    ASSERT_TRUE(support::Click(back));
    EXPECT_EQ(window.Page(), folder / "index.md");
    EXPECT_NE(Shown().find("Contents"), std::string::npos);
    ASSERT_TRUE(support::Click(forward));
    EXPECT_EQ(window.Page(), folder / (std::to_string(gridTopic) + ".md"));
    EXPECT_EQ(back->shortcut(), QKeySequence(QKeySequence::Back));
}

TEST_F(HelpFixture, ALinkOpensTheOtherPage) {
    window.ShowTopic("KVXLIBED.HLP", 0);
    // Emitting the browser's signal stands for a click on the link. The address is relative, and
    // the window must resolve it within the current program's folder.
    emit window.Browser()->anchorClicked(QUrl(QString::fromStdString(std::to_string(gridTopic) + ".md")));
    EXPECT_EQ(window.Page(), folder / (std::to_string(gridTopic) + ".md"));
    EXPECT_NE(Shown().find("Grid settings"), std::string::npos);
}

TEST_F(HelpFixture, TheKernelsHandlerReachesTheWindowWhileItLives) {
    kernel::HelpHandler handler = window.Handler();
    handler(nullptr, "KVXLIBED.HLP", gridTopic);
    EXPECT_EQ(window.Page(), folder / (std::to_string(gridTopic) + ".md"));
    // Created on the heap so that it can be deleted while its handler is still held. The late call
    // has no expectation after it: the test passes if the call returns normally.
    auto* gone = new HelpWindow(root.Path());
    kernel::HelpHandler late = gone->Handler();
    delete gone;
    late(nullptr, "KVXLIBED.HLP", 0);  // must not touch the freed window
}

}  // namespace
}  // namespace controls
