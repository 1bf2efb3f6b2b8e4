/*
 * Decides which search a text of the find field starts. The text is trimmed, a leading verb may
 * override the menu context in the parts kind, and the context then picks the request type and the
 * fields it needs. A text that lacks them gives no request, so nothing is searched. The library
 * path position follows the same verb rules but is counted in the text as passed in.
 */
#include "search/search_request.h"

#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"

namespace search {
namespace {

// Exclusive upper bound: a code of 440000000 or more starts no search.
constexpr double kHighestSimCode = 440000000.0;
constexpr std::size_t kNameLength = 15;

// Makes the comparison with the verbs independent of letter case and of blanks around the first
// field.
std::string Verb(const common::TokenList& fields) {
    return base::UpperCase1252(base::TrimBlanks(fields.Text(1)));
}

// A text is a request only when its first field is the verb itself and a comma follows, so that a
// part named ALIAS1 or a full name "Usage meter" can still be searched for.
int RequestContext(std::string_view text) {
    if (text.find(',') == std::string_view::npos) return -1;
    const std::string verb = Verb(common::UnpackList(text));
    if (verb == "USAGES" || verb == "USAGEL") return kContextUsedBy;
    if (verb == "ALIAS") return kContextAlias;
    return -1;
}

// The rest of the text after its second comma: a library path may hold commas of its own.
std::string AfterSecondComma(std::string_view text) {
    const auto first = text.find(',');
    const auto second = text.find(',', first + 1);
    return second == std::string_view::npos ? std::string() : std::string(text.substr(second + 1));
}

std::optional<SearchRequest> RequestOf(std::string_view text, int context) {
    const common::TokenList fields = common::UnpackList(text);
    switch (context) {
        case kContextName:
        case kContextFullName:
        case kContextIndexCode:
        case kContextSimReference:
            // The whole text is the pattern here, not its first field, so commas stay part of the
            // name.
            if (auto pattern = ClassifyNamePattern(text)) return NameRequest{std::move(*pattern)};
            return std::nullopt;
        case kContextSimCode: {
            const double value = fields.Value(1);
            if (fields.Count() < 1 || value >= kHighestSimCode) return std::nullopt;
            if (auto code = base::RoundToInt32(value)) return SimCodeRequest{*code};
            return std::nullopt;
        }
        case kContextElement:
        case kContextSubcircuit:
            if (fields.Count() < 3) return std::nullopt;
            return SimElementRequest{fields.Text(1), fields.Text(2), fields.Text(3)};
        case kContextUsedBy: {
            const std::string verb = Verb(fields);
            // The context can come from the menu, without a verb in the text, so the verb is
            // tested again here.
            if (fields.Count() < 2 || (verb != "USAGES" && verb != "USAGEL")) return std::nullopt;
            // The name is cut to the 15 characters that a hit's name also has.
            return UsageRequest{verb == "USAGES" ? 0 : 1, fields.Text(2).substr(0, kNameLength)};
        }
        case kContextAlias:
            if (fields.Count() < 3 || Verb(fields) != "ALIAS") return std::nullopt;
            // For "ALIAS,7400,C:\a,b.lib" the path is "C:\a,b.lib"; the third field alone would
            // end at the comma.
            return AliasRequest{fields.Text(2), fields.Text(3).empty() ? "" : AfterSecondComma(text)};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::size_t LibraryPathStart(std::string_view text, SearchKind kind, int context) {
    if (kind == SearchKind::Parts) {
        if (const int request = RequestContext(text); request >= 0) context = request;
    }
    if (context != kContextUsedBy && context != kContextAlias) return std::string_view::npos;
    // Outside the parts kind the context is the caller's, so the text must still carry the verb
    // that belongs to it.
    if (RequestContext(text) != context) return std::string_view::npos;
    const auto first = text.find(',');
    const auto second = text.find(',', first + 1);
    if (second == std::string_view::npos) return std::string_view::npos;
    // "USAGES,R1,C:\x.lib" has its commas at 6 and 9, which gives 10.
    return second + 1;
}

std::optional<DispatchedSearch> DispatchSearch(std::string_view typed, SearchKind kind, int context) {
    const std::string_view text = base::TrimBlanks(typed);
    if (text.empty()) return std::nullopt;
    if (kind == SearchKind::Parts) {
        if (const int request = RequestContext(text); request >= 0) context = request;
    }
    auto request = RequestOf(text, context);
    if (!request) return std::nullopt;
    return DispatchedSearch{context, std::move(*request)};
}

}  // namespace search
