// Windows-1252, the encoding of every text in the model. Widgets meet it only through text_bridge.h.
#pragma once

#include <string>
#include <string_view>

namespace controls {

/// The Unicode code point of one Windows-1252 byte. The five unassigned bytes map to themselves.
char32_t Cp1252ToUnicode(unsigned char byte);
/// The Windows-1252 byte of a code point, or '?' when it has none.
unsigned char UnicodeToCp1252(char32_t codePoint);
/// Upper case of a Windows-1252 byte, for ordering and matching that ignore case.
unsigned char Cp1252Upper(unsigned char byte);
/// Compares two texts ignoring case; ties are broken by the bytes so that the order is total.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace controls
