/*
 * Turns a failure code into a localised message and shows it in a system-modal box. ConvErrorText
 * looks the code up in a fixed table and adds the caller's detail where the row allows it; the
 * Show functions build on that text or on a message of their own. The remaining functions prepare
 * names and counts for use as such a detail, and they neither show anything nor keep state.
 */
#include "converter/conv_errors.h"

#include <algorithm>
#include <array>

#include "base/safe_write.h"
#include "common/localisation.h"

namespace converter {
namespace {

// One failure: the code callers pass, its message, and whether the caller's detail is joined on.
// The detail follows without a separator, so a text that takes a name ends in its own blank or
// colon.
struct ConvErrorRow {
    std::int32_t Code;
    common::Msg Text;
    bool AppendsDetail;
};

// The rows run from code 10 to 57, which makes 48. The size has to be kept in step when a row is
// added: with too large a size, the spare rows would have code 0 and be found in place of
// kDefaultRow when code 0 is looked up.
constexpr std::array<ConvErrorRow, 48> ConvErrorTable{{
    {10, {"Device Conversion Failed", 45100}, true},
    {11, {"Symbol Conversion Failed", 45101}, true},
    {12, {"ViaPadstack  Conversion Failed", 45102}, true},
    {13, {"Hierarchy Conversion Failed", 45103}, true},
    {14, {"FileMap Conversion Failed", 45104}, true},
    {15, {"Cannot convert Hierarchy", 45105}, true},
    {16, {"Cannot Set Hierarchy", 45106}, true},
    {17, {"Conversion of Nets failed", 45107}, true},
    {18, {"Conversion of Buses failed", 45108}, true},
    {19, {"Conversion of Vias failed", 45109}, true},
    {20, {"Conversion of Bending Points failed", 45110}, true},
    {21, {"Conversion of Layout Components failed", 45111}, true},
    {22, {"Conversion of Traces failed", 45112}, true},
    {23, {"Conversion of Layout Texts failed", 45113}, true},
    {24, {"Conversion of Schematic Pages failed", 45114}, true},
    {25, {"Cannot set schematicpage", 45115}, true},
    {26, {"Conversion of Junctions failed", 45116}, true},
    {27, {"Conversion of Schematic Components failed", 45117}, true},
    {28, {"Conversion of Branches failed", 45118}, true},
    {29, {"Database Not Saved", 45119}, true},
    {30, {"Can't Read Router Strategy", 45120}, false},
    {31, {"Unknown version of Router Strategy file", 45121}, false},
    {32, {"Invalid format of Router Strategy file", 45122}, false},
    {33, {"Can't create P/S pin in Device: ", 45123}, true},
    {34, {"Can't create Device: ", 45124}, true},
    {35, {"Can't save Device: ", 45125}, true},
    {36, {"Can't create signal pin in Device: ", 45126}, true},
    {37, {"Can't create group in Device: ", 45127}, true},
    {38, {"Can't create Symbol: ", 45128}, true},
    {39, {"Can't create item in symbol: ", 45129}, true},
    {40, {"Can't save Symbol: ", 45130}, true},
    {41, {"Can't create Padstack: ", 45131}, true},
    {42, {"Can't load local vector font, default assumed.", 45132}, true},
    {43, {"Database Creation failed.", 45133}, true},
    {44, {"Can't load the library :", 45134}, true},
    {45, {"Can't create database :", 45135}, true},
    {46, {"Can't access the database", 45136}, true},
    {47, {"Could not create ArcTrace", 45137}, true},
    {48, {"Could not create Trace", 45138}, true},
    {49, {"Cannot create Symbol : ", 45139}, true},
    {50, {"Loading of library item failed ", 45140}, true},  // the item's name follows
    {51, {"Loading of Mixed Mode Parameters failed", 45141}, true},
    {52, {"Select library item for conversion", 45142}, true},
    {53, {"Unable to Access Drive ", 45144}, true},
    {54, {"Cannot create Branch", 45145}, true},
    {55, {"Can't read file :", 45158}, true},
    {56, {"Unable to establish DDE link .", 45166}, true},
    {57, {"This Application is supposed to be invoked from Zuzud32", 45167}, true},
}};

// Code 0 is what the database steps pass for a ConversionOverflow; it has no row in the table and
// so ends here, as does any other unlisted code.
constexpr ConvErrorRow kDefaultRow{0, {"Unexpected Error ", 45165}, true};

// The first match wins, so a second row with the same code would never be reached. The reference
// stays valid, since both the table and the default row are constants with static lifetime.
const ConvErrorRow& RowOf(std::int32_t code) {
    for (const auto& row : ConvErrorTable)
        if (row.Code == code) return row;
    return kDefaultRow;
}

}  // namespace

// Code 34 with detail "U1" gives "Can't create Device: U1" when the text is not translated; code
// 30 drops the detail.
std::string ConvErrorText(std::int32_t code, std::string_view detail) {
    const ConvErrorRow& row = RowOf(code);
    std::string text = common::GetLocalMessage(row.Text);
    if (row.AppendsDetail) text += detail;
    return text;
}

void ShowConvError(common::MessageBoxes& boxes, std::int32_t code, std::string_view detail) {
    boxes.Show(ConvErrorText(code, detail), kConvTitle,
               common::kBoxOk | common::kBoxExclamation | common::kBoxSystemModal);
}

void ShowNotDurable(common::MessageBoxes& boxes, std::string_view path) {
    constexpr common::Msg kNotDurable{base::kNotDurableText, 0};
    boxes.Show(common::GetLocalMessage(kNotDurable) + std::string(path), kConvTitle,
               common::kBoxOk | common::kBoxExclamation | common::kBoxSystemModal);
}

// Without this, a receiver that takes the text as a C string would end it at the NUL and lose the
// rest of the message.
std::string NameForMessage(std::string_view name) {
    std::string text;
    for (const char c : name) {
        if (c == '\0')
            text += "<NUL>";
        else
            text += c;
    }
    return text;
}

void ShowNameWithNul(common::MessageBoxes& boxes, std::int32_t code, std::string_view name,
                     std::string_view library) {
    constexpr common::Msg kNulInName{". Its name holds a NUL character, which no library name may hold.", 0};
    // Code 40 with a name of A, NUL, B and library L begins "Can't save Symbol: A<NUL>B in lib:
    // L". The code must belong to a row that appends its detail, or the name and library would not
    // appear.
    boxes.Show(ConvErrorText(code, NameForMessage(name) + " in lib: " + std::string(library)) +
                   common::GetLocalMessage(kNulInName),
               kConvTitle, common::kBoxOk | common::kBoxExclamation | common::kBoxSystemModal);
}

std::string LostNames(const std::vector<std::string>& names) {
    constexpr std::size_t kShown = 3;
    std::string text;
    const std::size_t shown = std::min(names.size(), kShown);
    for (std::size_t i = 0; i < shown; ++i) {
        // The last joint is " and " only when no count follows: three names give "A, B and C",
        // five give "A, B, C and 2 more". No names give an empty text.
        if (i > 0) text += i + 1 == shown && names.size() <= kShown ? " and " : ", ";
        text += NameForMessage(names[i]);
    }
    if (names.size() > kShown) text += " and " + std::to_string(names.size() - kShown) + " more";
    return text;
}

// 5 becomes " 5" and -5 stays "-5", so a text placed before a count that is not negative needs no
// blank of its own.
std::string NumberText(std::int64_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace converter
