/*
 * Checks that a text value gives back the bytes it was given, through construction, copying,
 * moving and assignment. One table of sample strings feeds both tests. The first test pairs each
 * sample with each other one, and the second assigns a text from its own storage.
 */
#include "platform/kernel/compact_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kernel::impl {
namespace {

// Lengths on both sides of the in-place limit, and bytes that a C string would lose.
const std::string kTexts[] = {
    "",
    "1",
    "SOIC-8",
    "7 bytes",
    "8 bytes!",
    std::string("A\0B\x80\xFF", 5),
    std::string(300, 'x'),
    std::string("\0\0\0\0\0\0\0\0\0", 9),
};

TEST(CompactTextTest, KeepsEveryByteThroughCopiesAndMoves) {
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text.size());
        const CompactText kept(text);
        EXPECT_EQ(kept.View(), text);
        EXPECT_EQ(kept.size(), text.size());
        EXPECT_EQ(kept.empty(), text.empty());

        CompactText copy = kept;
        EXPECT_EQ(copy, kept);
        CompactText moved = std::move(copy);
        EXPECT_EQ(moved.View(), text);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty

        for (const std::string& other : kTexts) {
            CompactText target(other);
            // The target already holds another text, so the pairs cover growing, shrinking and
            // equal lengths, such as 300 bytes replaced by 1.
            target = kept;
            EXPECT_EQ(target.View(), text);
            target = std::move(moved);
            EXPECT_EQ(target.View(), text);
            // The move above emptied this text, so it is refilled for the next round.
            moved = target;
        }
    }
}

TEST(CompactTextTest, AssignsFromAViewOfItself) {
    for (const std::string& text : kTexts) {
        CompactText t(text);
        // The argument points into the text being overwritten. "SOIC-8" has 6 bytes, so the half
        // from 3 on, "C-8", must survive its own assignment.
        t.assign(t.View().substr(t.size() / 2));
        EXPECT_EQ(t.View(), std::string_view(text).substr(text.size() / 2));
        const CompactText& same = t;
        t = same;
        EXPECT_EQ(t.View(), std::string_view(text).substr(text.size() / 2));
    }
}

}  // namespace
}  // namespace kernel::impl
