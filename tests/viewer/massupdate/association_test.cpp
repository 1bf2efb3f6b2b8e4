// Matching part names against the records' associate values.
#include <random>

#include <gtest/gtest.h>

#include "viewer/massupdate/association.h"
#include "viewer/massupdate/like_pattern.h"

namespace massupdate {
namespace {

TEST(LikePatternTest, CoversTheWholeTextWithCase) {
    struct Case {
        std::string Pattern, Text;
        bool Matches;
    };
    const Case cases[] = {
        {"*R1*", "xR1y", true},     {"*R1*", "r1", false},    {"*", "", true},
        {"**", "anything", true},   {"a?c", "abc", true},     {"a?c", "ac", false},
        {"#4", "74", true},         {"#4", "x4", false},      {"[a-c]x", "bx", true},
        {"[!a-c]x", "bx", false},   {"[!a-c]x", "dx", true},  {"*[*]*", "a*b", true},
        {"*ab*ab", "xabyab", true}, {"*ab*ab", "xab", false}, {"a]", "a]", true},
    };
    for (const Case& c : cases) {
        const auto pattern = LikePattern::Compile(c.Pattern);
        ASSERT_TRUE(pattern) << c.Pattern;
        EXPECT_EQ(pattern->Matches(c.Text), c.Matches) << c.Pattern << " on " << c.Text;
    }
    EXPECT_FALSE(LikePattern::Compile("*R[1*"));
}

PartRowList Rows(std::vector<std::pair<std::string, std::string>> namesAndCodes) {
    PartRowList rows(1);
    for (auto& [name, code] : namesAndCodes) rows.push_back({name, "", code, "", 0});
    return rows;
}

TEST(AssociatePartsTest, FirstContainingRecordGivesTheCodeAndUnmatchedAreEmptied) {
    const EidScanTable records{{}, {"SN7400N", "K1"}, {"74HC00N", "K2"}, {"X7400", "K3"}, {"r1", "K4"}};
    PartRowList rows = Rows({{"7400", ""}, {"74HC00", "OLD"}, {"R1", "OLD"}, {"74?C00", ""}, {"", ""}});
    const AssociationOutcome outcome = AssociateParts(rows, records, false);
    EXPECT_TRUE(outcome.Done);
    EXPECT_EQ(rows[1].ExtCode, "K1");
    EXPECT_EQ(rows[2].ExtCode, "K2");
    EXPECT_EQ(rows[3].ExtCode, "");  // case counts: "r1" is no match
    EXPECT_EQ(rows[4].ExtCode, "K2");
    EXPECT_EQ(rows[5].ExtCode, "K1");
    for (std::size_t j = 1; j < rows.size(); ++j) EXPECT_EQ(rows[j].Changed, -1);
}

TEST(AssociatePartsTest, EmptyOnlyLeavesCodedRowsAndABadPatternStopsTheRun) {
    const EidScanTable records{{}, {"A1 B2", "K1"}};
    PartRowList rows = Rows({{"A1", " "}, {"B2", "KEEP"}, {"C[", ""}, {"B2", ""}});
    const AssociationOutcome outcome = AssociateParts(rows, records, true);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.FailedName, "C[");
    EXPECT_EQ(rows[1].ExtCode, "K1");
    EXPECT_EQ(rows[2].ExtCode, "KEEP");
    EXPECT_EQ(rows[2].Changed, 0);
    EXPECT_EQ(rows[4].Changed, 0);  // after the failing row nothing is done
}

TEST(AssociatePartsTest, TheAutomatonFindsWhatASearchOfEachNameFinds) {
    std::mt19937 random(7);
    auto text = [&random](std::size_t length) {
        std::string t;
        for (std::size_t i = 0; i < length; ++i) t += "ABab12-"[random() % 7];
        return t;
    };
    EidScanTable records(1);
    for (int k = 0; k < 400; ++k) records.push_back({text(1 + random() % 12), "K" + std::to_string(k)});
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back(text(1 + random() % 5));
    const std::vector<std::string_view> views(names.begin(), names.end());
    const std::vector<std::int32_t> first = FirstContaining(views, records);
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::int32_t expected = 0;
        for (std::size_t k = 1; k < records.size() && !expected; ++k)
            if (records[k].AssocValue.find(names[i]) != std::string::npos)
                expected = static_cast<std::int32_t>(k);
        EXPECT_EQ(first[i], expected) << names[i];
    }
}

}  // namespace
}  // namespace massupdate
