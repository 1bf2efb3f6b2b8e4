/*
 * Turns a message number and the caller's text into one localised message and shows it in a box. A
 * table gives the wording before and after the text; the lookup joins the pieces and picks the
 * icon, and the display function adds a title taken from the shared file state.
 */
#include "search/search_messages.h"

#include <array>

#include "common/file_service.h"
#include "common/localisation.h"

namespace search {
namespace {

// With ShowsText false the caller's text is dropped, as for 2 and 70. A Suffix whose Id is 0 adds
// nothing.
struct MessageRow {
    std::int32_t Number;
    common::Msg Prefix;
    common::Msg Suffix;
    bool ShowsText;
};

constexpr std::array<MessageRow, 14> kMessages{{
    {1, {"Symbol/Package: ", 991282}, {" is not used in any part", 99788}, true},
    {2, {"Can't quit at this time", 99362}, {}, false},
    {5, {"Can't load Symbol/Package: ", 99357}, {}, true},
    {6, {"Can't find Symbol/Package: ", 99350}, {}, true},
    {7, {"Symbol/Package with name: ", 991280}, {" already loaded", 99197}, true},
    {13, {"Can't find Part: ", 99345}, {}, true},
    {14, {"Can't read Part: ", 99364}, {}, true},
    {15, {"Can't load Part: ", 99353}, {}, true},
    {17, {"Part with name: ", 99558}, {" already loaded", 99197}, true},
    {70, {"No Part File selected", 99940}, {}, false},
    {80, {"Can't open library: ", 99361}, {}, true},
    {120, {"Element Template File Invalid.", 99648}, {}, true},
    {122, {"Model Template File Invalid.", 99899}, {}, true},
    {200, {"Library File: ", 3341}, {" not found", 99962}, true},
}};

// Between a message and the line it quotes.
constexpr std::string_view LineBreak = "\r\n";

}  // namespace

SearchMessage SearchMessageText(std::int32_t number, std::string_view text) {
    for (const MessageRow& row : kMessages) {
        if (row.Number != number || row.Number == 0) continue;
        std::string message = common::GetLocalMessage(row.Prefix);
        // These two messages put the quoted text on a line of its own, so the break has to go in
        // before the text.
        if (number == 120 || number == 122) message += LineBreak;
        // In the default wording, number 1 with "R1" gives "Symbol/Package: R1 is not used in any
        // part".
        if (row.ShowsText) message += common::TextToDisplay(text);
        if (row.Suffix.Id != 0) message += common::GetLocalMessage(row.Suffix);
        return {message, common::kBoxExclamation};
    }
    // Reached by a number without a row; the caller's text is not shown then.
    return {common::GetLocalMessage("Unknown Error", 991362), common::kBoxStop};
}

void ShowSearchMessage(common::MessageBoxes& boxes, const common::FileState& files, std::int32_t number,
                       std::string_view text) {
    const SearchMessage message = SearchMessageText(number, text);
    const std::string title =
        common::GetLocalMessage("Zuzud32 - ", 99607) + files.ProgramTitle + " (" + files.DialogTitle + ")";
    boxes.Show(message.Text, title, common::kBoxOk + message.Icon + common::kBoxSystemModal);
}

}  // namespace search
