// Command strings, state records, bar lists and part texts: the short comma and NUL lists that
// the applications exchange, and the numbers written in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

/// The number in a text whose first "," is a decimal point: its leading number, read leniently
/// (blanks skipped, "0.889mm" is 0.889); 0 for no number or one too large.
[[nodiscard]] double ValText(std::string_view text);

/// Fields of a list, counted from 1; element 0 is empty. `Value(i)` is `ValText` of field i, kept
/// in single precision as the lists have always carried it.
struct TokenList {
    std::vector<std::string> TokenText{std::string()};
    std::vector<float> TokenValue{0.0f};

    [[nodiscard]] int Count() const { return static_cast<int>(TokenText.size()) - 1; }
    /// Field i, or the empty text when there is no such field.
    [[nodiscard]] const std::string& Text(int i) const;
    [[nodiscard]] float Value(int i) const;
};

/// Splits a comma list; a field that starts with a double quote runs to the next quote.
[[nodiscard]] TokenList UnpackList(std::string_view text);
/// The same with "|" as the separator.
[[nodiscard]] TokenList UnpackBarList(std::string_view text);

/// The byte that joins a part's information strings.
inline constexpr char kInfoSeparator = '\x80';

/// A part's information strings, counted from 1: full name, external index code, simulation reference.
struct PartInfoList {
    std::vector<std::string> PartInfo{std::string()};
    std::vector<float> PartInfoValues{0.0f};

    [[nodiscard]] int Count() const { return static_cast<int>(PartInfo.size()) - 1; }
    [[nodiscard]] const std::string& Info(int i) const;
};

/// The information strings of a part text (package name, a blank, strings joined by 0x80).
[[nodiscard]] PartInfoList SplitPartInfo(std::string_view partText);
/// The information part of a part text built back from the strings: a blank and the strings
/// joined by 0x80, or the empty text when there are none.
[[nodiscard]] std::string JoinPartInfo(const PartInfoList& info);

/// The fields of a part library entry's raw data.
struct PartRecord {
    std::vector<std::string> TokenText{std::string()};
    /// First word of the field before the first "AS" marker; empty when there is none.
    std::string RecASField;
    /// From 1: the field before each later "AP" marker; element 0 is a single blank.
    std::vector<std::string> RecAPFields{std::string(" ")};
    /// Whether an "AS" marker with a field before it was found.
    bool MarkerFound = false;
    PartInfoList Info;
};

/// Splits the raw data of a part library entry at NUL bytes, keeping the fields that begin above
/// "-" (so the hidden first piece and the pin lines drop out), and finds its package, symbols and
/// information strings.
[[nodiscard]] PartRecord ParsePartRecord(std::string_view data);

}  // namespace common
