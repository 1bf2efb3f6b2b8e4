/*
 * Runs the scan that belongs to each type of request and turns its outcome into a summary and a
 * result list. Name, usage and alias requests take a single scan. Simulation code and element
 * requests look for symbols first and, in the parts kind, feed the names found into a second scan
 * for the parts using them. An element search for a subcircuit can take a third scan when the
 * second finds nothing.
 */
#include "search/search_run.h"

#include "base/number_format.h"
#include "base/text_1252.h"
#include "common/localisation.h"

namespace search {
namespace {

struct FoundTexts {
    common::Msg Parts, Symbols, Packages;
};

constexpr FoundTexts kNameFound{
    {" Part(s) found ", 3323}, {" Symbol(s) found ", 3355}, {" Package(s) found ", 3340}};
constexpr FoundTexts kElementFound{
    {" Part(s) found [Qlsim Simulatation]", 3324}, {"Symbol(s) found [Quelsim Simulatation]", 3356}, {"", 0}};
constexpr FoundTexts kCodeFound{{" Part(s) found [Mixed-Mode Simulatation]", 3325},
                                {" Symbol(s) found [Mixed-Mode Simulatation]", 3357},
                                {"", 0}};
constexpr common::Msg kPartsFound{" Part(s) found ", 3323};

// A text with Id 0 is used as it stands, without a lookup; the packages of the two simulator
// searches have such an empty one.
std::string FoundText(const FoundTexts& texts, SearchKind kind) {
    const common::Msg& msg = kind == SearchKind::Parts     ? texts.Parts
                             : kind == SearchKind::Symbols ? texts.Symbols
                                                           : texts.Packages;
    return msg.Id == 0 ? std::string(msg.Default) : common::GetLocalMessage(msg);
}

// The pieces follow each other without added blanks, so the blanks inside the texts do the
// spacing. Three parts by name read "3 Part(s) found " and then the pattern's label.
SearchEnd Ended(ScanOutcome outcome, const std::string& found, const std::string& label) {
    SearchEnd end;
    // The count has to be read before the results are moved out of the outcome below.
    end.Summary = base::WholeNumberText(outcome.Results.Count()) + found + label + outcome.Note;
    end.Aborted = outcome.Aborted;
    end.Results = std::move(outcome.Results);
    return end;
}

// Maps the three part information contexts to field numbers: 6 gives 1, 7 gives 2 and 8 gives 3.
// It holds only while those contexts stay consecutive.
int InfoField(int context) {
    return context - kContextFullName + 1;
}

// In the parts kind the symbols found lead on to the parts that use them; a note of the symbol
// scan stays unless the part scan sets its own.
ScanOutcome PartsOfSymbols(const ScanScope& scope, ScanOutcome symbols) {
    // Starts at 1 because element 0 holds no hit. The names go on as stored, padded or cut to 15
    // characters.
    std::vector<std::string> UsageQueryList;
    for (std::size_t i = 1; i < symbols.Results.ResultList().size(); ++i)
        UsageQueryList.push_back(symbols.Results.ResultList()[i].Name);
    ScanOutcome parts = SearchPartUsage(scope, 0, UsageQueryList);
    if (parts.Note.empty()) parts.Note = symbols.Note;
    return parts;
}

}  // namespace

SearchEnd RunSearch(const ScanScope& scope, SearchKind kind, bool matchCase, const DispatchedSearch& search) {
    const SearchRequest& request = search.Request;
    if (const auto* name = std::get_if<NameRequest>(&request)) {
        if (search.Context == kContextName)
            return Ended(SearchByName(scope, kind, name->Pattern, matchCase), FoundText(kNameFound, kind),
                         name->Pattern.Label);
        return Ended(SearchPartInfo(scope, InfoField(search.Context), name->Pattern, matchCase),
                     common::GetLocalMessage(kPartsFound), name->Pattern.Label);
    }
    if (const auto* usage = std::get_if<UsageRequest>(&request))
        return Ended(SearchPartUsage(scope, usage->UsageKind, {usage->Name}),
                     common::GetLocalMessage(kPartsFound), "");
    if (const auto* alias = std::get_if<AliasRequest>(&request))
        return Ended(SearchAliases(scope, alias->PartName, alias->LibraryPath),
                     common::GetLocalMessage(kPartsFound), "");
    if (const auto* code = std::get_if<SimCodeRequest>(&request)) {
        ScanOutcome symbols = SearchSimCode(scope, code->Code);
        // The symbol hits are replaced by the parts here, so the count in the summary is one of
        // parts.
        if (kind == SearchKind::Parts) symbols = PartsOfSymbols(scope, std::move(symbols));
        return Ended(std::move(symbols), FoundText(kCodeFound, kind), "");
    }
    // The other four request types have returned by now; std::get would throw for a type added
    // without a branch above.
    const auto& element = std::get<SimElementRequest>(request);
    ScanOutcome found = SearchSimElement(scope, element.Code, element.Model, element.Variant);
    if (kind != SearchKind::Parts) return Ended(std::move(found), FoundText(kElementFound, kind), "");
    found = PartsOfSymbols(scope, std::move(found));
    // Tested after the part scan, so the fallback also runs when symbols were found but no part
    // uses them.
    if (base::UpperCase1252(base::TrimBlanks(element.Code)) == "X" && found.Results.Count() == 0) {
        // A subcircuit that no symbol stands for: the parts that name it as their simulation reference.
        const NamePattern reference{MatchMode::Reference,
                                    "\"" + base::UpperCase1252(base::TrimBlanks(element.Model)) + "\"",
                                    "[Subcircuit Name] "};
        // This outcome replaces the earlier one entirely, its note included. A model typed as "
        // lm741 " is looked for as "LM741" with the quotes.
        return Ended(SearchPartInfo(scope, InfoField(kContextSimReference), reference, matchCase),
                     common::GetLocalMessage(kPartsFound), reference.Label);
    }
    return Ended(std::move(found), FoundText(kElementFound, kind), "");
}

}  // namespace search
