/*
 * Checks the numbering that ties a position in a four-level command tree to a help topic id, and
 * the search for the page that serves an id. Ids are encoded, decoded and led up to their parents.
 * The last test builds a folder of pages and shows that a missing topic falls back through its
 * parents to index.md.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/controls/help_topics.h"
#include "support/temp_folder.h"

namespace controls {
namespace {

// A position counts itself and all places below it. A third-level entry takes 1 + 11 = 12 ids, a
// second-level one 1 + 11 * 12 = 133, a top one 1 + 100 * 133 = 13301. So {1, 2, 0, 0} is 2 + 133
// = 135, and the last id is 11 * 13301 = 146311. A number after a zero, as in {1, 0, 3, 0}, gives
// 0.
TEST(HelpTopics, IdsCountTheCommandTreeDepthFirst) {
    struct Case {
        CommandPosition Position;
        std::int32_t Id;
    };
    constexpr Case kCases[] = {
        {{1, 0, 0, 0}, 1},     {{1, 1, 0, 0}, 2},   {{1, 1, 1, 0}, 3},  {{1, 1, 1, 1}, 4},
        {{2, 0, 0, 0}, 13302}, {{1, 2, 0, 0}, 135}, {{1, 1, 2, 0}, 15}, {{1, 7, 0, 0}, 800},
        {{1, 0, 3, 0}, 0},     {{0, 1, 0, 0}, 0},   {{0, 0, 0, 0}, 0},  {{11, 100, 11, 11}, 146311},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(HelpTopicId(c.Position), c.Id) << c.Id;
        if (c.Id != 0) {
            EXPECT_EQ(HelpTopicPosition(c.Id), c.Position) << c.Id;
        }
    }
    EXPECT_FALSE(HelpTopicPosition(0));
    EXPECT_FALSE(HelpTopicPosition(146312));
    EXPECT_FALSE(HelpTopicPosition(-5));
}

TEST(HelpTopics, EveryIdDecodesToItsOwnPosition) {
    // Samples one id in 37. As 37 shares no factor with 12, 133 or 13301, the samples fall on
    // varying places within the blocks.
    for (std::int32_t id = 1; id <= 146311; id += 37) {
        const auto position = HelpTopicPosition(id);
        ASSERT_TRUE(position) << id;
        EXPECT_EQ(HelpTopicId(*position), id);
    }
}

TEST(HelpTopics, ParentDropsTheLastNonZeroNumber) {
    EXPECT_EQ(ParentHelpTopic(HelpTopicId({5, 3, 2, 4})), HelpTopicId({5, 3, 2, 0}));
    EXPECT_EQ(ParentHelpTopic(HelpTopicId({5, 3, 2, 0})), HelpTopicId({5, 3, 0, 0}));
    EXPECT_EQ(ParentHelpTopic(HelpTopicId({5, 3, 0, 0})), HelpTopicId({5, 0, 0, 0}));
    EXPECT_EQ(ParentHelpTopic(HelpTopicId({5, 0, 0, 0})), 0);
    // Zero is its own parent, so a walk upwards has to stop there.
    EXPECT_EQ(ParentHelpTopic(0), 0);
}

TEST(HelpTopics, FindsTheNearestPageAndTheProgramFolderIgnoringCase) {
    support::TempFolder root;
    const auto folder = root.Path() / "kvxlibed";
    std::filesystem::create_directories(folder);
    const std::int32_t submenu = HelpTopicId({5, 2, 0, 0});
    std::ofstream(folder / (std::to_string(submenu) + ".md")) << "# Sub";
    std::ofstream(folder / "index.md") << "# Contents";

    const auto found = ProgramHelpFolder(root.Path(), "C:\\ZUZ\\KVXLIBED.HLP");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, folder);
    EXPECT_FALSE(ProgramHelpFolder(root.Path(), "\\OTHER.HLP"));
    EXPECT_FALSE(ProgramHelpFolder(root.Path(), ""));

    // {5, 2, 3, 1} is 53365. Its parents are 53364 and then 53339, the first one with a page.
    EXPECT_EQ(FindTopicPage(folder, HelpTopicId({5, 2, 3, 1})), folder / (std::to_string(submenu) + ".md"));
    EXPECT_EQ(FindTopicPage(folder, HelpTopicId({4, 1, 0, 0})), folder / "index.md");
    EXPECT_EQ(FindTopicPage(folder, 0), folder / "index.md");
    std::filesystem::remove(folder / "index.md");
    EXPECT_FALSE(FindTopicPage(folder, 0));
}

}  // namespace
}  // namespace controls
