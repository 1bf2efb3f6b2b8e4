// The mass update template: a text file that names a part library on a "library:" line and, on
// each line after it, a part with the new values of its full name, external index code and
// simulation reference.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_lists.h"
#include "common/separated_list.h"

namespace massupdate {

/// Splits a text at every separator, without quoting: the fields from 1 and their numbers.
using common::ParseSeparatedList;

enum class TemplateLine { Empty, Comment, Library, Part };

[[nodiscard]] TemplateLine ClassifyTemplateLine(std::string_view line);
/// The library path of a library line, without outer blanks.
[[nodiscard]] std::string LibraryLinePath(std::string_view line);

/// A part line's name and its one to three values (full name, external index code, simulation
/// reference), each without outer blanks: views into the line.
struct PartLine {
    std::string_view PartName;
    std::vector<std::string_view> Values;
};

/// Splits a part line into `part`, whose room is kept from line to line and whose views into the line
/// last as long as it; false for a line without a blank or with more than three fields.
[[nodiscard]] bool ParsePartLine(std::string_view line, PartLine& part);

/// What keeps a value out of a part's text: the byte that separates the strings would split it in
/// two, a NUL would end the text there and lose the rest, CR or LF would break the lines it is
/// listed on.
enum class ValueFault { None, Separator, Control };
[[nodiscard]] ValueFault FindValueFault(std::string_view value);
/// The first fault of any of the values.
[[nodiscard]] ValueFault FindValueFault(std::span<const std::string_view> values);
/// What is wrong with such a value, in words for a log or a status line.
[[nodiscard]] std::string ValueFaultText(ValueFault fault);

/// Writes into `text` (not the part text itself) the part text after the line's values are merged
/// into it: an empty value keeps a string, "^" empties it, any other value replaces it; strings
/// beyond the given ones stay. False, leaving `text` as it was, when a value has a fault.
[[nodiscard]] bool MergePartText(std::string_view partText, std::span<const std::string_view> values,
                                 std::string& text);
/// The part text with its external index code replaced; nothing for a code that has a fault.
[[nodiscard]] std::optional<std::string> SetExtCode(std::string_view partText, std::string_view code);

/// The name offered for a new template: the library's file name up to its first "." and ".txt".
[[nodiscard]] std::string DefaultTemplateName(std::string_view libraryFileName);

/// The comment lines that open a new template.
[[nodiscard]] std::vector<std::string> TemplateHeader();
/// "library:" directly followed by the path.
[[nodiscard]] std::string LibraryLine(std::string_view libraryPath);

}  // namespace massupdate
