/*
 * Builds the localised texts that the library search shows for a kind of object and a search
 * context: captions, titles and the keyword help. Captions and titles are chosen by a switch,
 * either as ready messages or as message parts joined in order. The help goes through one
 * formatter that turns a row of example patterns into five lines, so contexts differ only in the
 * row they pass. No state is kept here: messages are looked up again on each call, and an unknown
 * context gives an empty text.
 */
#include "search/context_texts.h"

#include <array>

#include "common/localisation.h"
#include "search/search_request.h"

namespace search {
namespace {

using common::GetLocalMessage;
using common::Msg;

constexpr std::string_view kLineEnd = "\r\n";

// One row of help: a title and four patterns with their leads. The wildcard pattern has no lead
// here because kWildcardLead serves all rows. The views do not own their text, so a row must be
// filled from string literals or other text that outlives it.
struct Examples {
    Msg Title;
    Msg PrefixLead;
    std::string_view Prefix;
    std::string_view Wildcard;
    Msg BothLead;
    std::string_view Both;
    Msg QuotedLead;
    std::string_view Quoted;
};

constexpr Msg kWildcardLead{"or wildcard ex. ", 99983};

// Indexed by the numeric value of SearchKind, so the rows must stay in the order of its
// enumerators, and a new kind needs a row of its own.
constexpr std::array<Examples, 3> kNameExamples{{
    {{"library name", 99830},
     {"or name prefix ex. ", 3348},
     "74*",
     "74L??",
     {"or wildcard and name prefix ex. ", 3350},
     "??LS*",
     {"or ASCII string in name ex. ", 3345},
     "\"LS\""},
    {{"library name", 99830},
     {"or name prefix ex. ", 3348},
     "R*",
     "RE??",
     {"or wildcard and name prefix ex. ", 3350},
     "??OR*",
     {"or ASCII string in name ex. ", 3345},
     "\"XOR\""},
    {{"library name", 99830},
     {"or name prefix ex. ", 3348},
     "DIP*",
     "DI?????",
     {"or wildcard and name prefix ex. ", 3350},
     "???24*",
     {"or ASCII string in name ex. ", 3345},
     "\"24\""},
}};

constexpr Examples kIndexExamples{{"External Index Code", 99675},
                                  {"or prefix ex. ", 99982},
                                  "75-*",
                                  "89?????????",
                                  {"or wildcard and prefix ex. ", 3351},
                                  "?7-5*",
                                  {"or ASCII string in code ex. ", 3343},
                                  "\"-1467-\""};
constexpr Examples kReferenceExamples{{"Quelsim Simulation reference", 3326},
                                      {"or prefix ex. ", 99982},
                                      "BC*",
                                      "BC?????????",
                                      {"or wildcard and prefix ex. ", 3351},
                                      "?NPN*",
                                      {"or ASCII string in reference ex. ", 3346},
                                      "\"LN196\""};

std::string Lines(const Examples& e, const std::string& prefix) {
    std::string text = GetLocalMessage(e.Title) + std::string(kLineEnd);
    text += GetLocalMessage(e.PrefixLead) + prefix + std::string(kLineEnd);
    text += GetLocalMessage(kWildcardLead) + std::string(e.Wildcard) + std::string(kLineEnd);
    text += GetLocalMessage(e.BothLead) + std::string(e.Both) + std::string(kLineEnd);
    text += GetLocalMessage(e.QuotedLead) + std::string(e.Quoted) + std::string(kLineEnd);
    return text;
}

std::string KindWord(SearchKind kind) {
    switch (kind) {
        case SearchKind::Parts:
            return GetLocalMessage("Part", 99547);
        case SearchKind::Symbols:
            return GetLocalMessage("Symbol", 991157);
        // A kind other than parts and symbols is worded as a package; ResultsTitle and KindCaption
        // fall back the same way.
        default:
            return GetLocalMessage("Package", 99816);
    }
}

}  // namespace

// The parts are joined without added spaces, so the blanks inside the messages separate the words:
// symbols with kContextName give "Context: Symbol name: " when untranslated.
std::string ContextFrameCaption(SearchKind kind, int context) {
    const std::string lead = GetLocalMessage("Context: ", 3319);
    const std::string part = GetLocalMessage("Part", 99547);
    switch (context) {
        case kContextName:
            return lead + KindWord(kind) + GetLocalMessage(" name: ", 99914);
        case kContextSimCode:
            // This caption and the next two are whole messages, so neither the lead nor the kind
            // plays a role in them.
            return GetLocalMessage("Context: Mixed ModeSimulation Codes: ", 3322);
        case kContextElement:
            return GetLocalMessage("Context: Quelsim Element Codes: ", 3320);
        case kContextSubcircuit:
            return GetLocalMessage("Context: Quelsim Library Subcircuits: ", 3321);
        case kContextFullName:
            return lead + part + GetLocalMessage(" full name: ", 99712);
        case kContextIndexCode:
            return lead + part + GetLocalMessage(" External Index Code: ", 99677);
        case kContextSimReference:
            return lead + part + GetLocalMessage(" Quelsim Simulation reference: ", 3327);
        default:
            return {};
    }
}

std::string KeyWordFormat(SearchKind kind, int context) {
    switch (context) {
        case kContextName:
            // The kind's value must lie within 0 to 2, the rows of kNameExamples; the index is not
            // checked.
            return Lines(kNameExamples[static_cast<std::size_t>(kind)],
                         std::string(kNameExamples[static_cast<std::size_t>(kind)].Prefix));
        case kContextFullName: {
            // Prefix stays empty because this pattern is a message, looked up at run time and
            // handed to Lines separately.
            const Examples e{{"Full name", 99711},
                             {"or full name prefix ex. ", 3347},
                             "",
                             "Transistor??????????",
                             {"or wildcard and full name prefix ex. ", 3349},
                             "?MOS*",
                             {"or ASCII string in full name ex. ", 3344},
                             "\"CMOS\""};
            return Lines(e, GetLocalMessage("Trans*", 3360));
        }
        case kContextIndexCode:
            return Lines(kIndexExamples, std::string(kIndexExamples.Prefix));
        case kContextSimReference:
            return Lines(kReferenceExamples, std::string(kReferenceExamples.Prefix));
        default:
            return {};
    }
}

std::string ResultsTitle(SearchKind kind) {
    switch (kind) {
        case SearchKind::Parts:
            return GetLocalMessage("Part(s)", 99559);
        case SearchKind::Symbols:
            return GetLocalMessage("Symbol(s)", 3353);
        default:
            return GetLocalMessage("Package(s)", 3339);
    }
}

std::string KindCaption(SearchKind kind) {
    switch (kind) {
        case SearchKind::Parts:
            return GetLocalMessage("Zuzud32 - Library Search Engine (PARTS)", 3329);
        case SearchKind::Symbols:
            return GetLocalMessage("Zuzud32 - Library Search Engine (SYMBOLS)", 3331);
        default:
            return GetLocalMessage("Zuzud32 - Library Search Engine (PACKAGES)", 3330);
    }
}

}  // namespace search
