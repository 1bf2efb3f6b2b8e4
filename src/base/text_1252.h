// Windows-1252 text, as the model keeps it, and UTF-8, as the desktop wants it.
#pragma once

#include <string>
#include <string_view>

namespace base {

/// The UTF-8 form of Windows-1252 bytes. The five bytes the code page leaves undefined map to
/// the C1 controls of the same value, so every byte survives the round trip.
[[nodiscard]] std::string Utf8From1252(std::string_view text);

/// The Windows-1252 form of UTF-8 text. A character the code page cannot hold, or a broken
/// UTF-8 sequence, becomes "?".
[[nodiscard]] std::string Cp1252FromUtf8(std::string_view text);

/// The Unicode code point of one Windows-1252 byte.
[[nodiscard]] char32_t CodePointOf1252(unsigned char byte);

/// The Windows-1252 byte of a code point; "?" when the code page has none.
[[nodiscard]] char ByteOf1252(char32_t cp);

/// Upper case of one Windows-1252 byte.
[[nodiscard]] char UpperByte1252(char c);

/// Upper case of Windows-1252 text (ASCII and the accented Latin-1 letters).
[[nodiscard]] std::string UpperCase1252(std::string_view text);

/// Lower case of Windows-1252 text.
[[nodiscard]] std::string LowerCase1252(std::string_view text);

/// The text without blanks at either end; tabs and other characters stay.
[[nodiscard]] std::string_view TrimBlanks(std::string_view text);

}  // namespace base
