// The help pages in the program folder: every topic a program asks for has a page of its own or of
// a parent topic, and every link between pages leads to a page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editor/workspace/menu_help.h"
#include "editor/workspace/menu_reader.h"
#include "editor/workspace/ui/main_menus.h"
#include "platform/controls/help_topics.h"

namespace fs = std::filesystem;

namespace {

fs::path BinDir() {
    const char* dir = std::getenv("ZUZ_BIN_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path();
}

fs::path HelpFolder(const char* helpFile) {
    return controls::ProgramHelpFolder(BinDir() / "help", helpFile).value_or(fs::path());
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Topic id -> what asks for it, for the messages.
using Topics = std::map<std::int32_t, std::string>;

Topics EditorMenuTopics() {
    QMenuBar bar;
    const editor::MainMenus menus(&bar);
    Topics topics;
    for (const QAction* action : bar.findChildren<QAction*>()) {
        const std::string name = action->objectName().toStdString();
        const auto help = editor::MenuHelpFor(name);
        if (!help) continue;
        const auto& p = help->Position;
        topics[controls::HelpTopicId({p[0], p[1], p[2], p[3]})] = name;
    }
    return topics;
}

Topics EditorRibbonTopics() {
    editor::MenuTable table;
    const auto read = editor::ReadMenuTable(BinDir() / editor::kMenuFileName, table);
    EXPECT_TRUE(read.Ok) << read.Reason;
    Topics topics;
    // The ribbons announce the Edit menu (5), the edit kind, the function and the option, from 1.
    for (int kind = 0; kind < editor::kMenuKinds; ++kind) {
        for (int f = 0; f < editor::kMenuSlots; ++f) {
            const auto& function =
                table[static_cast<std::size_t>(kind)].Functions[static_cast<std::size_t>(f)];
            if (function.Enabled == 0) continue;
            const std::string what = "function " + function.Tip + " of kind " + std::to_string(kind);
            topics[controls::HelpTopicId({5, kind, f + 1, 0})] = what;
            for (int o = 0; o < editor::kMenuSlots; ++o) {
                if (function.Options[static_cast<std::size_t>(o)].Enabled != 0)
                    topics[controls::HelpTopicId({5, kind, f + 1, o + 1})] =
                        what + ", option " + std::to_string(o);
            }
        }
    }
    return topics;
}

/// The mode buttons of the list generator announce menus 1 to 4.
Topics ListGeneratorTopics() {
    Topics topics;
    for (int mode = 0; mode < 4; ++mode)
        topics[controls::HelpTopicId({mode + 1, 0, 0, 0})] = "mode " + std::to_string(mode);
    return topics;
}

/// Fails for a topic that only the contents page would answer.
void ExpectOwnPages(const fs::path& folder, const Topics& topics) {
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_regular_file(folder / "index.md")) << folder;
    for (const auto& [id, what] : topics) {
        ASSERT_GT(id, 0) << what;
        const auto page = controls::FindTopicPage(folder, id);
        ASSERT_TRUE(page.has_value()) << what;
        EXPECT_NE(page->filename(), "index.md") << "no page for topic " << id << " (" << what << ")";
    }
}

void ExpectLinksResolve(const fs::path& folder) {
    ASSERT_FALSE(folder.empty());
    const std::regex link(R"(\]\(([^)\s]*)\))");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".md") continue;
        ++pages;
        const std::string text = ReadAll(entry.path());
        EXPECT_EQ(text.rfind("# ", 0), 0u) << entry.path() << " has no title";
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
            const std::string target = (*it)[1].str();
            const std::string file = target.substr(0, target.find('#'));
            EXPECT_FALSE(file.empty() || file.find(':') != std::string::npos)
                << entry.path() << ": " << target;
            EXPECT_TRUE(fs::is_regular_file(folder / file)) << entry.path() << " links to " << target;
        }
    }
    EXPECT_GT(pages, 1) << folder;
}

TEST(HelpPages, EveryEditorTopicHasAPage) {
    const fs::path folder = HelpFolder("C:\\ZUZUD32\\KVXLIBED.HLP");
    const Topics menus = EditorMenuTopics();
    const Topics ribbons = EditorRibbonTopics();
    // A menu that lost its help positions, or a table that did not load, would pass unseen.
    EXPECT_GT(menus.size(), 20u);
    EXPECT_GT(ribbons.size(), 100u);
    ExpectOwnPages(folder, menus);
    ExpectOwnPages(folder, ribbons);
    EXPECT_EQ(controls::FindTopicPage(folder, 0).value_or(fs::path()).filename(), "index.md");
}

TEST(HelpPages, EveryListGeneratorTopicHasAPage) {
    const fs::path folder = HelpFolder("/opt/zuzud32/KVXLIBDC.HLP");
    ExpectOwnPages(folder, ListGeneratorTopics());
    EXPECT_EQ(controls::FindTopicPage(folder, 0).value_or(fs::path()).filename(), "index.md");
}

TEST(HelpPages, EverySearchEngineTopicHasAPage) {
    // The kinds, the contexts and the options announce menus 1, 2 and 3.
    Topics topics;
    for (int menu = 1; menu <= 3; ++menu)
        topics[controls::HelpTopicId({menu, 0, 0, 0})] = "menu " + std::to_string(menu);
    const fs::path folder = HelpFolder("/opt/zuzud32/KVXLIBSC.HLP");
    ExpectOwnPages(folder, topics);
    EXPECT_EQ(controls::FindTopicPage(folder, 0).value_or(fs::path()).filename(), "index.md");
}

TEST(HelpPages, EveryViewerTopicHasAPage) {
    // The viewer's menus, pane buttons and File menu windows, as its commands announce them:
    // (1, 6) external index codes, (1, 7) and (1, 8) the mass update's two modes.
    const std::vector<std::array<std::int32_t, 4>> asked = {
        {1, 1, 0, 0},  {1, 2, 0, 0},  {1, 3, 0, 0},  {1, 4, 0, 0}, {1, 5, 0, 0}, {1, 5, 1, 0}, {1, 5, 2, 0},
        {1, 5, 3, 0},  {1, 6, 0, 0},  {1, 7, 0, 0},  {1, 8, 0, 0}, {2, 1, 0, 0}, {2, 5, 0, 0}, {3, 1, 0, 0},
        {3, 3, 0, 0},  {4, 1, 0, 0},  {4, 5, 0, 0},  {5, 0, 0, 0}, {9, 3, 0, 0}, {9, 5, 0, 0}, {10, 2, 0, 0},
        {10, 5, 0, 0}, {11, 1, 0, 0}, {11, 2, 0, 0}, {11, 4, 0, 0}};
    Topics topics;
    for (const auto& p : asked)
        topics[controls::HelpTopicId({p[0], p[1], p[2], p[3]})] =
            std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    const fs::path folder = HelpFolder("/opt/zuzud32/KVXLIBSV.HLP");
    ExpectOwnPages(folder, topics);
    EXPECT_EQ(controls::FindTopicPage(folder, 0).value_or(fs::path()).filename(), "index.md");
}

TEST(HelpPages, LinksLeadToPages) {
    ExpectLinksResolve(HelpFolder("KVXLIBED.HLP"));
    ExpectLinksResolve(HelpFolder("KVXLIBDC.HLP"));
    ExpectLinksResolve(HelpFolder("KVXLIBSC.HLP"));
    ExpectLinksResolve(HelpFolder("KVXLIBSV.HLP"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
