// Matching part names against the records' associate values.
#include <random>

#include <gtest/gtest.h>

#include "viewer/massupdate/association.h"
#include "viewer/massupdate/like_pattern.h"
#include "viewer/massupdate/name_search.h"

namespace massupdate {
namespace {

// A pattern has to cover the text from end to end, so "*ab*ab" fails on "xab": the single "ab"
// can't serve both halves. "[*]" stands for a star itself, and "a]" shows that a closing bracket
// without an opening one is an ordinary character.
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
    // Row 0 is a blank placeholder, so the first name given becomes rows[1]; the loops and
    // expectations below count rows from 1.
    PartRowList rows(1);
    for (auto& [name, code] : namesAndCodes) rows.push_back({name, "", code, "", 0});
    return rows;
}

TEST(AssociatePartsTest, FirstContainingRecordGivesTheCodeAndUnmatchedAreEmptied) {
    // Record 0 is a placeholder too. "7400" stands in records 1 and 3 and takes K1 from the
    // earlier one; the empty name is contained in any value, so it also takes K1.
    const EidScanTable records{{}, {"SN7400N", "K1"}, {"74HC00N", "K2"}, {"X7400", "K3"}, {"r1", "K4"}};
    PartRowList rows = Rows({{"7400", ""}, {"74HC00", "OLD"}, {"R1", "OLD"}, {"74?C00", ""}, {"", ""}});
    const AssociationOutcome outcome = AssociateParts(rows, records, false);
    EXPECT_TRUE(outcome.Done);
    EXPECT_EQ(rows[1].ExtCode, "K1");
    EXPECT_EQ(rows[2].ExtCode, "K2");
    EXPECT_EQ(rows[3].ExtCode, "");  // case counts: "r1" is no match
    EXPECT_EQ(rows[4].ExtCode, "K2");
    EXPECT_EQ(rows[5].ExtCode, "K1");
    // Row 3 lost its code rather than gaining one and is still marked as changed.
    for (std::size_t j = 1; j < rows.size(); ++j) EXPECT_EQ(rows[j].Changed, -1);
}

TEST(AssociatePartsTest, EmptyOnlyLeavesCodedRowsAndABadPatternStopsTheRun) {
    const EidScanTable records{{}, {"A1 B2", "K1"}};
    // With the last argument true, rows that have a code are left alone, and the single blank of
    // row 1 counts as no code. Row 3 becomes a pattern with an open bracket, so the run ends there
    // and row 4 keeps its state although record 1 holds "B2".
    PartRowList rows = Rows({{"A1", " "}, {"B2", "KEEP"}, {"C[", ""}, {"B2", ""}});
    const AssociationOutcome outcome = AssociateParts(rows, records, true);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.FailedName, "C[");
    EXPECT_EQ(rows[1].ExtCode, "K1");
    EXPECT_EQ(rows[2].ExtCode, "KEEP");
    EXPECT_EQ(rows[2].Changed, 0);
    EXPECT_EQ(rows[4].Changed, 0);  // after the failing row nothing is done
}

// Names with wildcards are matched in one pass for all of them: each row gets the first record its
// pattern matches, as a search of each pattern over every record finds it, repeated and plain names
// among them.
TEST(AssociatePartsTest, WildcardNamesFindWhatASearchOfEachPatternFinds) {
    const std::string alphabet = "AB12";
    std::mt19937 random(11);
    auto text = [&](std::size_t shortest, std::size_t longest) {
        // Both bounds can be drawn: text(0, 12) picks one of 13 lengths, 0 included, so a record's
        // value may be empty.
        std::string t(shortest + random() % (longest - shortest + 1), ' ');
        for (char& ch : t) ch = alphabet[random() % alphabet.size()];
        return t;
    };
    EidScanTable records(1);
    for (int k = 0; k < 300; ++k) records.push_back({text(0, 12), "K" + std::to_string(k)});
    const char* wild[] = {"#", "?", "[AB]", "[!1]", "*", "[1-2]"};
    PartRowList rows(1);
    for (int i = 0; i < 400; ++i) {
        std::string name = text(1, 6);
        // Zero to two wildcards go in at random places, the very start and end included, and the
        // second may land inside the bracket list the first one put in.
        const int wildcards = static_cast<int>(random() % 3);
        for (int w = 0; w < wildcards; ++w)
            name.insert(random() % (name.size() + 1), wild[random() % std::size(wild)]);
        rows.push_back({name, "", "", "", 0});
    }
    rows.push_back({"#", "", "", "", 0});
    rows.push_back({rows[1].Name, "", "", "", 0});
    ASSERT_TRUE(AssociateParts(rows, records, false).Done);
    for (std::size_t j = 1; j < rows.size(); ++j) {
        // The reference result: a separate containing pattern for each row, tried on the records
        // in order. An empty `expected` means nothing found yet, which works because each record's
        // code starts with "K" and so is not empty.
        const auto pattern = LikePattern::Compile("*" + rows[j].Name + "*");
        ASSERT_TRUE(pattern);
        std::string expected;
        for (std::size_t k = 1; k < records.size() && expected.empty(); ++k)
            if (pattern->Matches(records[k].AssocValue)) expected = records[k].KeyValue;
        EXPECT_EQ(rows[j].ExtCode, expected) << rows[j].Name;
    }
}

// Every `step`-th byte from `first` up to `last`.
std::string Bytes(int first, int last, int step) {
    std::string bytes;
    // Counts in an int, since the upper bound may lie beyond what a signed char holds. Bytes(0x30,
    // 0xd0, 5) takes 160 / 5 = 32 steps and so gives 33 different bytes.
    for (int b = first; b <= last; b += step) bytes += static_cast<char>(b);
    return bytes;
}

// Names against values drawn from one alphabet, compared with a plain search of each name.
struct RandomCase {
    const char* What;
    std::string Alphabet;
    std::size_t Records, RecordLength, Names, NameLength;
};

TEST(AssociatePartsTest, AllNamesAtOnceFindWhatASearchOfEachNameFinds) {
    // Each row stresses a different shape of input. "AAAAAB" draws an A five times out of six, so
    // many names lie inside others. The alphabet with a zero byte is built with its length, 6,
    // because it would otherwise end before its first byte.
    const RandomCase cases[] = {
        {"short names, short values", "ABab12-", 400, 12, 300, 5},
        {"repeated characters: names inside one another", "AAAAAB", 300, 30, 200, 9},
        {"two characters, long values", "01", 200, 200, 400, 12},
        {"bytes of every kind, high and zero", std::string("\0\x01\x7f\x80\xfe\xff", 6), 300, 20, 300, 4},
        {"many children, across every word of a byte's bits", Bytes(0x30, 0xd0, 5), 1500, 10, 3000, 4},
        {"many names of part-number length", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-", 2000, 16, 6000, 14},
        {"names of many lengths", "ABCab", 300, 60, 400, 40},
    };
    std::mt19937 random(7);
    for (const RandomCase& c : cases) {
        auto text = [&](std::size_t longest) {
            std::string t(1 + random() % longest, ' ');
            for (char& ch : t) ch = c.Alphabet[random() % c.Alphabet.size()];
            return t;
        };
        EidScanTable records(1);
        for (std::size_t k = 0; k < c.Records; ++k) records.push_back({text(c.RecordLength), ""});
        // The empty name goes first: a search finds it at the start of record 1, so its expected
        // index is 1, not 0.
        std::vector<std::string> names{""};
        for (std::size_t i = 0; i < c.Names; ++i) {
            // Some names are cut from values, so that many are found and many overlap.
            const std::string& value = records[1 + random() % c.Records].AssocValue;
            const std::size_t at = random() % value.size();
            names.push_back(random() % 2
                                ? text(c.NameLength)
                                : value.substr(at, 1 + random() % std::min(c.NameLength, value.size() - at)));
        }
        // The views point into `names`, which must not grow or change from here on.
        const std::vector<std::string_view> views(names.begin(), names.end());
        const std::vector<std::int32_t> first = FirstContaining(views, records);
        ASSERT_EQ(first.size(), names.size());
        std::size_t wrong = 0, found = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::int32_t expected = 0;
            for (std::size_t k = 1; k < records.size() && !expected; ++k)
                if (records[k].AssocValue.find(names[i]) != std::string::npos)
                    expected = static_cast<std::int32_t>(k);
            found += expected != 0;
            if (first[i] != expected && wrong++ < 5) ADD_FAILURE() << c.What << ": name #" << i;
        }
        EXPECT_EQ(wrong, 0U) << c.What;
        EXPECT_GT(found, names.size() / 3) << c.What << ": too few names found to show much";
    }
}

// Two different texts of one length whose polynomial hashes are equal whatever the odd base: the
// Thue-Morse word of 2048 letters and its complement.
std::pair<std::string, std::string> EqualHashes() {
    std::string word = "a";
    // Each round appends the complement and so doubles the word: a, ab, abba, abbaabba, up to 2^11
    // letters. The hash difference is then, up to sign, the product of x^(2^i) - 1 for i from 0 to
    // 10. For an odd base x these factors together hold at least 76 twos, so the difference
    // vanishes modulo 2^64.
    while (word.size() < 2048) {
        std::string complement = word;
        for (char& c : complement) c = c == 'a' ? 'b' : 'a';
        word += complement;
    }
    std::string complement = word;
    for (char& c : complement) c = c == 'a' ? 'b' : 'a';
    return {word, complement};
}

TEST(AssociatePartsTest, NamesAreFoundByTheirBytesAtEveryEdgeOfAValue) {
    const auto [word, complement] = EqualHashes();
    // Record 3 holds the complement between two other letters and record 4 is the word alone, so a
    // match by hash without comparing bytes could give `word` record 3 instead of 4.
    const EidScanTable records{{}, {"ABC", ""}, {"xABCy", ""}, {"x" + complement + "y", ""}, {word, ""}};
    struct Case {
        const char* What;
        std::string Name;
        std::int32_t First;
    };
    const Case cases[] = {
        {"the whole of a value", "ABC", 1},
        {"the whole of a later value", "xABCy", 2},
        {"its first character", "x", 2},
        {"its last character", "y", 2},
        {"longer than every value", "xABCyz", 0},
        {"of a hash another name has, inside a value", complement, 3},
        {"of a hash another name has, the whole of a value", word, 4},
        {"of a hash no value has", word.substr(1) + "a", 0},
        {"case counts", "abc", 0},
    };
    std::vector<std::string_view> names;
    for (const Case& c : cases) names.push_back(c.Name);
    const std::vector<std::int32_t> first = FirstContaining(names, records);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(first[i], cases[i].First) << cases[i].What;
}

}  // namespace
}  // namespace massupdate
