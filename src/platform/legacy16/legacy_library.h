// The readable text form of legacy libraries. A file starts with its form line and kind tag,
//   ZUZ16LIB "ZurozAVI00"
// then holds entries, each from ENTRY "name" to END:
//   SYMBOL status simCode
//   PIN entryType status x y "name" paShiftX paShiftY paAngle swapLevel "simName"
//   PAD entryType status x y rotation padStackKey
//   ITEM type status link x y layer flags width gap angle p1 p2 p3 p4
//   TEXT status link x y layer flags width gap angle charW charH "text"
//   PADSTACK key status holeDiameter holeCategory   (the items up to ENDPADSTACK are its shapes)
// or, in a part library ("VavazARO00"),
//   DEVICE status "name" "prefix" "partText"
//   SUPPLY pinNumber "pinName"
//   GROUP "name" "symbolName" pinCount               (the GPIN lines after it are its pins)
//   GPIN pinNumber "pinName"
// Texts are quoted, with \" and \\ inside. Every number is checked against the width of its field.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/legacy16/legacy_objects.h"

namespace kvxkern16to32 {

/// The kind tags of the two library families.
inline constexpr std::string_view kSymbolLibraryTag = "ZurozAVI00";
inline constexpr std::string_view kPartLibraryTag = "VavazARO00";

/// An entry as read, with its symbol or its part as the library's tag says: a load takes a copy
/// of it, so that loading item after item reads no line twice.
struct LegacyLibraryEntry {
    std::string Name;
    std::shared_ptr<const LegacySymbol> Symbol;
    std::shared_ptr<const LegacyDevice> Device;
};

/// The entries of a library in directory order, or nothing when the text is not a library of that
/// tag in this form, or any entry of it does not read.
std::optional<std::vector<LegacyLibraryEntry>> ParseLegacyLibrary(std::string_view text,
                                                                  std::string_view tag);

/// An entry's symbol or part, nothing when a line does not read or a value is out of range.
std::unique_ptr<LegacySymbol> ParseLegacySymbol(const std::vector<std::string>& lines);
std::unique_ptr<LegacyDevice> ParseLegacyDevice(const std::vector<std::string>& lines);

/// A copy of a symbol or part as read, holding no handles yet.
std::unique_ptr<LegacySymbol> CopyLegacySymbol(const LegacySymbol& symbol);
std::unique_ptr<LegacyDevice> CopyLegacyDevice(const LegacyDevice& device);

/// The fields of one line: numbers and texts in order; nothing for an unclosed quote.
struct LegacyField {
    bool IsText = false;
    std::string Value;
};
std::optional<std::vector<LegacyField>> SplitLegacyLine(std::string_view line);
/// The same into `fields`, whose room serves again; false for an unclosed quote.
bool SplitLegacyLine(std::string_view line, std::vector<LegacyField>& fields);

/// A text as the form writes it, quoted.
std::string QuoteLegacyText(std::string_view text);

}  // namespace kvxkern16to32
