/*
 * Checks, without any library files, how the text typed into a search becomes a request and how a
 * pattern is compared with a name. ClassifyNamePattern picks the match mode and may shorten the
 * text, MatchNamePattern and PatternMatches apply the result, and DispatchSearch chooses the kind
 * of request from the text, the search kind and the context. LibraryPathStart has to agree with
 * DispatchSearch about which texts are requests that carry a path.
 */
#include <gtest/gtest.h>

#include "search/name_pattern.h"
#include "search/search_request.h"

namespace search {
namespace {

// When Starts is false the remaining fields are fillers and are not compared.
struct Classified {
    const char* Text;
    bool Starts;
    MatchMode Mode;
    const char* Pattern;
    const char* Label;
};

// A star ends the pattern: "74*LS" is cut to "74*", spaces before the star are dropped, and a star
// outranks question marks. A leading quote asks for the text anywhere in the name, although the
// mode is still Prefix. A text that starts with a star, or has nothing but wildcards, would match
// too much and starts no search.
TEST(ClassifyNamePattern, TheFourFormsAndTheTextsThatStartNothing) {
    const Classified cases[] = {
        {"7400", true, MatchMode::Exact, "7400", "[Name]"},
        {"74*LS", true, MatchMode::Prefix, "74*", "[Prefix]"},
        {"74 *", true, MatchMode::Prefix, "74*", "[Prefix]"},
        {"74L??", true, MatchMode::Wildcard, "74L??", "[Wildcard]"},
        {"?4*", true, MatchMode::Prefix, "?4*", "[Prefix]"},
        {"\"LS", true, MatchMode::Prefix, "\"LS", "[ASCII string]"},
        {"*", false, {}, "", ""},
        {"*74", false, {}, "", ""},
        {"???", false, {}, "", ""},
        {"??*", false, {}, "", ""},
    };
    for (const auto& c : cases) {
        const auto pattern = ClassifyNamePattern(c.Text);
        // Has to be an ASSERT, since the checks below dereference the pattern.
        ASSERT_EQ(pattern.has_value(), c.Starts) << c.Text;
        if (!pattern) continue;
        EXPECT_EQ(pattern->Mode, c.Mode) << c.Text;
        EXPECT_EQ(pattern->Pattern, c.Pattern) << c.Text;
        EXPECT_EQ(pattern->Label, c.Label) << c.Text;
    }
}

struct Match {
    const char* Pattern;
    const char* Name;
    bool Matches;
};

TEST(MatchNamePattern, QuestionMarksStarsAndQuotedTexts) {
    const Match cases[] = {
        {"74L??", "74LS0", true},   {"74L??", "74L", true},    {"74L??", "74LS00", false},
        {"74*", "74", true},        {"74*", "74LS00", true},   {"74*", "7", false},
        {"RE??", "RES", true},      {"RE??", "RE", true},      {"RE?S", "RE", false},
        {"R*", "R", true},          {"R$*", "R1", false},      {"\"", "ANY", true},
        {"\"", "", false},          {"\"LS", "74LS00", true},  {"\"LS\"", "74LS00", true},
        {"\"\"LS", "74\"LS", true}, {"\"\"LS", "74LS", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchNamePattern(c.Pattern, c.Name), c.Matches) << c.Pattern << " " << c.Name;
}

TEST(PatternMatches, MatchCaseOffLowerCasesBothSides) {
    const NamePattern prefix{MatchMode::Prefix, "ls*", "[Prefix]"};
    const NamePattern exact{MatchMode::Exact, "ls00", "[Name]"};
    EXPECT_FALSE(PatternMatches(prefix, "LS00", true));
    EXPECT_TRUE(PatternMatches(prefix, "LS00", false));
    EXPECT_TRUE(PatternMatches(exact, "LS00", false));
    EXPECT_TRUE(PatternMatches({MatchMode::Exact, "R$1", ""}, "R$1", true));
    // A reference needs the @ directly before the text; a plain quoted search would also accept
    // XTL072.
    const NamePattern reference{MatchMode::Reference, "\"TL072\"", ""};
    EXPECT_TRUE(PatternMatches(reference, "@TL072", true));
    EXPECT_FALSE(PatternMatches(reference, "XTL072", true));
}

// A code is read from the start of the text, so "123, R" gives 123. A text without a number gives
// 0, whereas 500000000 gives no request. An element needs more than the two fields of "R,R".
TEST(DispatchSearch, ContextsAndTheirConditions) {
    const auto kind = SearchKind::Symbols;
    EXPECT_FALSE(DispatchSearch("   ", kind, kContextName));
    const auto code = DispatchSearch("123, R", kind, kContextSimCode);
    ASSERT_TRUE(code);
    EXPECT_EQ(std::get<SimCodeRequest>(code->Request).Code, 123);
    EXPECT_FALSE(DispatchSearch("500000000", kind, kContextSimCode));
    EXPECT_EQ(std::get<SimCodeRequest>(DispatchSearch("R", kind, kContextSimCode)->Request).Code, 0);
    EXPECT_FALSE(DispatchSearch("R,R", kind, kContextElement));
    const auto element = DispatchSearch("X, OPAMP, library, Generic", kind, kContextSubcircuit);
    ASSERT_TRUE(element);
    const auto& e = std::get<SimElementRequest>(element->Request);
    // The fields keep their leading spaces here; trimming is left to the comparison with the
    // symbol's text item.
    EXPECT_EQ(e.Code + "|" + e.Model + "|" + e.Variant, "X| OPAMP| library");
    // In the symbols kind a request word is a name like any other.
    EXPECT_TRUE(std::holds_alternative<NameRequest>(DispatchSearch("usages,R", kind, kContextName)->Request));
}

// The verb is accepted in any case and replaces the context passed in with kContextUsedBy. USAGES
// asks for symbols (0) and USAGEL for packages (1).
TEST(DispatchSearch, RequestsInThePartsKindNeedTheWholeVerbAndAComma) {
    const auto usage = DispatchSearch("usages,R,/lib/S.SYMBOL", SearchKind::Parts, kContextFullName);
    ASSERT_TRUE(usage);
    EXPECT_EQ(usage->Context, kContextUsedBy);
    EXPECT_EQ(std::get<UsageRequest>(usage->Request).UsageKind, 0);
    EXPECT_EQ(std::get<UsageRequest>(usage->Request).Name, "R");
    EXPECT_EQ(std::get<UsageRequest>(DispatchSearch("USAGEL,DIP14", SearchKind::Parts, 0)->Request).UsageKind,
              1);

    // The path is everything after the second comma, so a folder name may itself contain commas.
    const auto alias = DispatchSearch("Alias,7400,/libs/a,b/SAMPLE.PART", SearchKind::Parts, kContextName);
    ASSERT_TRUE(alias);
    EXPECT_EQ(std::get<AliasRequest>(alias->Request).PartName, "7400");
    EXPECT_EQ(std::get<AliasRequest>(alias->Request).LibraryPath, "/libs/a,b/SAMPLE.PART");
    // The verb with its comma makes this an alias request, and without a library it is refused,
    // not searched for as a name.
    EXPECT_FALSE(DispatchSearch("ALIAS,7400", SearchKind::Parts, kContextName));

    // A part ALIAS1 and a full name "Usage meter" are searched for as they are.
    const auto part = DispatchSearch("ALIAS1", SearchKind::Parts, kContextName);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Context, kContextName);
    const auto fullName = DispatchSearch("Usage meter", SearchKind::Parts, kContextFullName);
    ASSERT_TRUE(fullName);
    EXPECT_EQ(fullName->Context, kContextFullName);
    EXPECT_EQ(std::get<NameRequest>(fullName->Request).Pattern.Pattern, "Usage meter");
}

// Start is the offset of the path's first character: "ALIAS," takes 6 and "7400," takes 5, which
// gives 11. In the symbols kind the same text is a request only in the used-by context.
TEST(LibraryPathStart, OnlyARequestThatIsDispatchedAsSuchCarriesAPath) {
    constexpr auto kNone = std::string_view::npos;
    const struct {
        std::string_view Text;
        SearchKind Kind;
        int Context;
        std::size_t Start;
    } cases[] = {
        {"ALIAS,7400,/libs/a,b/A.PART", SearchKind::Parts, kContextName, 11},
        {"usagel,DIP14,/libs/P.PACKAGE", SearchKind::Parts, kContextFullName, 13},
        {"USAGES,R,/lib/S.SYMBOL", SearchKind::Symbols, kContextUsedBy, 9},
        {"USAGES,R,/lib/S.SYMBOL", SearchKind::Symbols, kContextName, kNone},  // a name with commas
        {"ALIAS,7400", SearchKind::Parts, kContextName, kNone},
        {"ALIAS1,7400,x", SearchKind::Parts, kContextName, kNone},
        {"X,OPAMP,library,Generic", SearchKind::Parts, kContextSubcircuit, kNone},
    };
    for (const auto& c : cases) EXPECT_EQ(LibraryPathStart(c.Text, c.Kind, c.Context), c.Start) << c.Text;
}

}  // namespace
}  // namespace search
