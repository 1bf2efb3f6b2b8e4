/*
 * Turns message numbers and entry data into the text the user sees. ComposeEditorMessage looks a
 * number up in a constant table and joins the row's pieces, which are localised texts or the
 * caller's own words. The other functions build a box title, a yes/no word and an entry line
 * without the table. Translation goes through the `LocalMessage` that the caller passes in, and no
 * state is kept between calls.
 */
#include "editor/workspace/editor_messages.h"

#include <algorithm>
#include <array>

namespace editor {
namespace {

enum PieceKind { None, Local, Caller };

/// A piece of a message: a localised text by its id, or the caller's text.
struct Piece {
    // The default matters: a slot written as `{}` in a row gets None here and adds nothing to the
    // text.
    PieceKind Kind = None;
    // Id comes before Default here, but `LocalMessage` takes the default text first. Both are
    // string views, so the compiler does not notice a swap.
    std::string_view Id;
    std::string_view Default;
};

// Holds no text of its own; it marks the place where the caller's text goes, so one constant
// serves all rows that need it.
constexpr Piece kCaller{Caller, {}, {}};

struct MessageRow {
    // The search key. Gaps are allowed, but a number must be unique, since the first match wins.
    int Number;
    bool Critical;
    // Joined from left to right with nothing in between; unused slots stay at the end.
    std::array<Piece, 3> Pieces;
};

// Blanks at the ends of the default texts belong to the message, as no separator is added: row 3
// with the text R7 gives "Part: R7 already exists". A row without kCaller, such as 55, drops the
// caller's text, and row 88 begins with it. Ids may recur, as 99350 does in rows 6 and 16, so a
// new translation of an id shows in each row that uses it.
constexpr MessageRow kMessages[] = {
    {3, false, {{{Local, "99562", "Part: "}, kCaller, {Local, "99196", " already exists"}}}},
    {4, false, {{{Local, "991282", "Symbol/Package: "}, kCaller, {Local, "99196", " already exists"}}}},
    {5, false, {{{Local, "99357", "Can't load Symbol/Package: "}, kCaller, {}}}},
    {6, false, {{{Local, "99350", "Can't find Symbol/Package: "}, kCaller, {}}}},
    {7, false, {{{Local, "991280", "Symbol with name: "}, kCaller, {Local, "99197", " already loaded"}}}},
    {8,
     false,
     {{{Local, "99342", "Can't delete Symbol/Package: "}, kCaller, {Local, "99708", " from disk library"}}}},
    {9, false, {{{Local, "99360", "Can't move Symbol/Package: "}, kCaller, {}}}},
    {10, false, {{{Local, "99380", "Can't save Symbol/Package: "}, kCaller, {}}}},
    {12, true, {{{Local, "99367", "Can't Read Menu Profile"}, {}, {}}}},
    {13, false, {{{Local, "99345", "Can't find Part: "}, kCaller, {}}}},
    {14, false, {{{Local, "99364", "Can't read Part: "}, kCaller, {}}}},
    {15, false, {{{Local, "99353", "Can't load Part: "}, kCaller, {}}}},
    {16, false, {{{Local, "99350", "Can't find Symbol/Package: "}, kCaller, {}}}},
    {17, false, {{{Local, "99558", "Part with name: "}, kCaller, {Local, "99197", " already loaded"}}}},
    {18, false, {{{Local, "99338", "Can't delete Part: "}, kCaller, {Local, "99708", " from disk library"}}}},
    {19, false, {{{Local, "99360", "Can't move Symbol/Package: "}, kCaller, {}}}},
    {20, false, {{{Local, "99375", "Can't save Part: "}, kCaller, {}}}},
    {50,
     false,
     {{{Local, "99966", "Number of assigned pins doesn't match number of entries in group symbol"},
       kCaller,
       {}}}},
    {51,
     false,
     {{{Local, "991038", "Pin assignment(s) missing or not matching entry names in group symbol."},
       kCaller,
       {}}}},
    {52, false, {{{Local, "991043", "Pin: "}, kCaller, {Local, "99195", " already assigned"}}}},
    {53, false, {{{Local, "99557", "Part Text Edit - Syntax Error "}, kCaller, {}}}},
    {54, false, {{{Local, "99548", "Part Description Text Invalid"}, kCaller, {}}}},
    {55, false, {{{Local, "99772", "Incomplete Part description."}, {}, {}}}},
    {60, false, {{{Local, "99336", "Can't delete - Part used by component(s) in hier: "}, kCaller, {}}}},
    {61, false, {{{Local, "99291", "Can't copy to existing Part: "}, kCaller, {}}}},
    {62, false, {{{Local, "99302", "Can't create Part: "}, kCaller, {}}}},
    {63, false, {{{Local, "99304", "Can't create group in Part: "}, kCaller, {}}}},
    {65, false, {{{Local, "99314", "Can't create P/S pin in Part: "}, kCaller, {}}}},
    {66, false, {{{Local, "99323", "Can't create signal pin in Part: "}, kCaller, {}}}},
    {70, false, {{{Local, "99337", "Can't delete - Symbol/Package "}, kCaller, {}}}},
    {71, false, {{{Local, "99292", "Can't copy to existing Symbol/Package: "}, kCaller, {}}}},
    {72, false, {{{Local, "99327", "Can't create Symbol/Package: "}, kCaller, {}}}},
    {73, false, {{{Local, "99339", "Can't delete last entry/pad"}, {}, {}}}},
    {74, false, {{{Local, "991274", "Symbol/Package in use - can't delete this entry/pad"}, {}, {}}}},
    {75, false, {{{Local, "99373", "Can't renumber entries/pads"}, {}, {}}}},
    {76, false, {{{Local, "99328", "Can't create temporary Padstack"}, {}, {}}}},
    {77, false, {{{Local, "99316", "Can't create Padstack"}, {}, {}}}},
    {78, false, {{{Local, "99356", "Can't load Padstack: "}, kCaller, {}}}},
    {79, false, {{{Local, "99387", "Can't update Padstack: "}, kCaller, {}}}},
    {80, false, {{{Local, "99361", "Can't open library: "}, kCaller, {}}}},
    {81,
     false,
     {{{Local, "99340", "Can't delete Padstack: "}, kCaller, {Local, "99708", " from disk library"}}}},
    {82, false, {{{Local, "99378", "Can't save Padstack: "}, kCaller, {}}}},
    {83, false, {{{Local, "99317", "Can't create Padstack: "}, kCaller, {}}}},
    {84, false, {{{Local, "991201", "Set Point(s) to define rotation."}, {}, {}}}},
    {85, false, {{{Local, "99307", "Can't create item in Symbol/Package: "}, kCaller, {}}}},
    {86, false, {{{Local, "99790", "Item Text Edit - Syntax Error "}, kCaller, {}}}},
    {87,
     false,
     {{{Local, "11135",
        "Symbol/Package in use - number of pads can't be less than in original symbol/Package"},
       {},
       {}}}},
    {88,
     false,
     {{kCaller, {Local, "11158", " simulation parameters found incomplete and has been removed."}, {}}}},
    {100, false, {{{Local, "11202", "Symbol definition incomplete"}, {}, {}}}},
    {101, false, {{{Local, "11203", "Entry Names should be Unique"}, {}, {}}}},
    {102, false, {{{Local, "11204", "Swap Level should be present for entries"}, {}, {}}}},
    {103, false, {{{Local, "11205", "Simulation Parameters Missing"}, {}, {}}}},
    {104, false, {{{Local, "11206", "Simulation Name should be Unique"}, {}, {}}}},
    {109, false, {{{Local, "11207", "Swap level values  should be numeric expression"}, {}, {}}}},
    {110, false, {{{Local, "11208", "Entry Name  not given for Entry Number: "}, kCaller, {}}}},
    {111,
     false,
     {{{Local, "11209", "EntryNames should be Unique:Currently entered name matches with Entry No: "},
       kCaller,
       {}}}},
    {112, false, {{{Local, "11210", "SimName should be Unique:Match found  at Entry No: "}, kCaller, {}}}},
    {120, false, {{{Local, "11211", "Number of Pins should be multiple of 2 for DIP"}, kCaller, {}}}},
    {121, false, {{{Local, "11212", "Number of Pins should be multiple of 4 "}, kCaller, {}}}},
    {122, false, {{{Local, "11213", "For PGA minimum number of Pins should be 20"}, kCaller, {}}}},
    {123, false, {{{Local, "11214", "Can't create PGA with the given specifications"}, kCaller, {}}}},
    {124, false, {{{Local, "11215", "Select Pad from PadStackLibrary"}, kCaller, {}}}},
    {125, false, {{{Local, "11216", "Specify BottomRowPins for PinGridArray"}, kCaller, {}}}},
    {126, false, {{{Local, "11217", "Number of pins should be more than one "}, kCaller, {}}}},
    {127, false, {{{Local, "11218", "Number of pins should be odd for D-Connectors"}, kCaller, {}}}},
    {128,
     false,
     {{{Local, "11219", "Number of pins should be even for Dual-in-line Connectors"}, kCaller, {}}}},
    {129, false, {{{Local, "11275", "Number of pins should be more than seven for PLCC"}, kCaller, {}}}},
    {130,
     false,
     {{{Local, "11273", "Cannot create T.O Package with the given specifications"}, kCaller, {}}}},
    {150, false, {{{Local, "991280", "Package with name: "}, kCaller, {Local, "99197", " already loaded"}}}},
};

// Kept outside the table, so that a number without a row can still be answered with a localised
// text.
constexpr Piece kUnknownError{Local, "991362", "Unknown Error"};

// The table is constant data with static lifetime, so the returned pointer stays valid. Null means
// that no row has the number, for example 11, which falls between rows 10 and 12.
const MessageRow* FindRow(int number) {
    // The scan is linear and does not rely on the rows being sorted.
    const auto* row = std::find_if(std::begin(kMessages), std::end(kMessages),
                                   [number](const MessageRow& r) { return r.Number == number; });
    return row == std::end(kMessages) ? nullptr : row;
}

}  // namespace

// `local` must hold a function: each row has at least one localised piece and the unknown case
// calls it too, so an empty one throws std::bad_function_call.
EditorMessage ComposeEditorMessage(int number, std::string_view text, const LocalMessage& local) {
    const MessageRow* row = FindRow(number);
    // Returns before the row is used. Neither the number nor the caller's text appears in this
    // message, and it has the Critical icon, which among the rows only 12 has.
    if (row == nullptr) return {local(kUnknownError.Default, kUnknownError.Id), MessageIcon::Critical};
    EditorMessage message;
    message.Icon = row->Critical ? MessageIcon::Critical : MessageIcon::Exclamation;
    // Slot order is text order. With the default texts, row 52 and the text 14 grow from "Pin: "
    // to "Pin: 14" and then to "Pin: 14 already assigned".
    for (const Piece& piece : row->Pieces) {
        if (piece.Kind == Local) message.Text += local(piece.Default, piece.Id);
        // An empty text adds nothing, so row 5 would then end after its colon and blank.
        if (piece.Kind == Caller) message.Text += text;
    }
    return message;
}

// No blank goes before the parenthesis: "Library Editor" and "Pads" give "Library Editor(Pads)".
// An empty dialog title still leaves the pair, as in "Library Editor()".
std::string EditorMessageTitle(std::string_view programTitle, std::string_view dialogTitle) {
    std::string title(programTitle);
    title += '(';
    title += dialogTitle;
    title += ')';
    return title;
}

std::string YesNoText(int flag, const LocalMessage& local) {
    // Negative flags count as yes too.
    return flag != 0 ? local("Yes", "991426") : local("No ", "99938");
}

// With the default texts, number 5, name A and simName B give "ENTRY # 5 named: A simname: B".
// Number -5 starts "ENTRY #-5", the minus sign taking the place of the blank.
std::string PickedEntryLine(int number, std::string_view name, std::string_view simName,
                            const LocalMessage& local) {
    // A number that is not negative is written with a leading blank, as everywhere on screen.
    const std::string numberText = (number >= 0 ? " " : "") + std::to_string(number);
    return local("ENTRY #", "1160") + numberText + local(" named: ", "99917") + std::string(name) +
           local(" simname: ", "11125") + std::string(simName);
}

}  // namespace editor
