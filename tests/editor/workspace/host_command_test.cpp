/*
 * Turns host command texts into typed commands and checks which one comes out. Each test hands a
 * text, the id of the symbol under edit and the work hierarchy to a local helper, which splits the
 * text into fields and passes them to the editor's parser. The result is a variant, so a test asks
 * which alternative it holds before reading its values.
 */
#include "editor/workspace/host_command.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using namespace host_command;

template <typename T>
bool Is(const HostCommand& command) {
    return std::holds_alternative<T>(command);
}

// The editor:: prefix is needed: the unqualified name would find this helper itself, which takes
// text and not split fields.
HostCommand ParseHostCommand(std::string_view text, std::int32_t curSymbolId, std::int32_t workHierarchy) {
    return editor::ParseHostCommand(SplitHostCommand(text), curSymbolId, workHierarchy);
}

TEST(HostCommand, VerbsCompareExactly) {
    EXPECT_TRUE(Is<Maximise>(ParseHostCommand("KVXLIBED,MX", 0, 1)));
    EXPECT_TRUE(Is<Refresh>(ParseHostCommand("All,RD", 0, 1)));
    EXPECT_TRUE(Is<Reload>(ParseHostCommand("All,UP", 0, 1)));
    for (const char* ignored : {"All,mx", "All,ZZ", "All,MX ", "All,MN", "All,DF", "All,EX"}) {
        EXPECT_TRUE(Is<Ignore>(ParseHostCommand(ignored, 0, 1))) << ignored;
    }
    // A known verb with too few fields fails, while an unknown one is only ignored.
    for (const char* failed : {"All,FA,1,2", "All,BA,1,2,3,4,5,6"}) {
        EXPECT_TRUE(Is<Fail>(ParseHostCommand(failed, 0, 1))) << failed;
    }
}

TEST(HostCommand, SplitsAtEveryCommaAndKeepsQuotes) {
    const common::TokenList fields = SplitHostCommand("All,FA,\"1,2\",");
    ASSERT_EQ(fields.Count(), 5);
    EXPECT_EQ(fields.Text(3), "\"1");
    EXPECT_EQ(fields.Text(5), "");
}

TEST(HostCommand, ReadsCoordinatesInDoublePrecision) {
    // Nine digits show the precision: a float would turn 123456789 into 123456792. The view's Y is
    // the host's Y negated.
    const auto centred = ParseHostCommand("All,FA,123456789,-198765431,0", 0, 1);
    ASSERT_TRUE(Is<CentreOn>(centred));
    EXPECT_EQ(std::get<CentreOn>(centred).ViewX, 123456789);
    EXPECT_EQ(std::get<CentreOn>(centred).ViewY, 198765431);
}

TEST(HostCommand, CentresOnlyForTheObjectUnderEdit) {
    const auto centred = ParseHostCommand("All,FA,1000,2000,0", 0, 1);
    ASSERT_TRUE(Is<CentreOn>(centred));
    EXPECT_EQ(std::get<CentreOn>(centred).ViewX, 1000);
    EXPECT_EQ(std::get<CentreOn>(centred).ViewY, -2000);
    // The last field must equal the id under edit: 0 against 7 is ignored, 7 against 7 centres.
    EXPECT_TRUE(Is<Ignore>(ParseHostCommand("All,FA,1000,2000,0", 7, 1)));
    EXPECT_TRUE(Is<CentreOn>(ParseHostCommand("All,FA,1000,2000,7", 7, 1)));
    EXPECT_EQ(std::get<CentreOn>(ParseHostCommand("All,FA,2.5,x,0", 0, 1)).ViewX, 2) << "halves to even";
}

TEST(HostCommand, HoldsCoordinatesToTheWorld) {
    const auto far = std::get<CentreOn>(ParseHostCommand("All,FA,1e12,-5e20,0", 0, 1));
    EXPECT_EQ(far.ViewX, kWorldLimit);
    EXPECT_EQ(far.ViewY, kWorldLimit);
}

TEST(HostCommand, ZoomsToABoxOfTheWorkHierarchyOnly) {
    EXPECT_TRUE(Is<Ignore>(ParseHostCommand("All,BA,10,20,0,0,10,20,2", 0, 1)));
    const auto zoom = ParseHostCommand("All,BA,10,20,0,0,10,20,1", 0, 1);
    ASSERT_TRUE(Is<ZoomTo>(zoom));
    const ZoomBox& box = std::get<ZoomTo>(zoom).Box;
    EXPECT_EQ(box.Width, 10);
    EXPECT_EQ(box.Height, 20);
    EXPECT_EQ(box.X1, 10);
    EXPECT_EQ(box.Y1, 20);
}

}  // namespace
}  // namespace editor
