/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points, and changes case or trims
 * directly on the bytes. One table serves both directions for 0x80 to 0x9F: CodePointOf1252
 * indexes it, and ByteOf1252 searches it. An entry changed there therefore changes both
 * conversions together.
 */
#include "base/text_1252.h"

#include <array>
#include <cstdint>

namespace base {
namespace {

// Bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks the shortest form by range: 0xE9 needs two bytes, 0xC3 0xA9, and 0x20AC three, 0xE2 0x82
// 0xAC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is broken.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as broken, and the loop below can index
    // without a check.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: 0xE2 0x82 0xAC goes from 0x02 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    return length;
}

}  // namespace

char ByteOf1252(char32_t cp) {
    // Code points 0x80 to 0x9F are left to the table: 0x81 is found there, but 0x80 is not and
    // gives "?".
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

char32_t CodePointOf1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

std::string Utf8From1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) AppendUtf8(out, CodePointOf1252(static_cast<unsigned char>(c)));
    return out;
}

std::string Cp1252FromUtf8(std::string_view text) {
    std::string out;
    // Enough for the whole result, as each sequence or broken byte gives one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) {
            out += '?';
            // Only one byte is skipped, so a good character after a broken lead survives: 0xC3
            // 0x41 gives "?A".
            ++i;
            continue;
        }
        out += ByteOf1252(cp);
        i += length;
    }
    return out;
}

char UpperByte1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    // Small letters lie 32 above their capitals, as 0xE9 above 0xC9. 0xF7 is the division sign,
    // not a letter, and 0xDF has no capital in the page, so both stay.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return static_cast<char>(b - 32);
    if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 0x10);
    // This capital lies in the table's range, far from the usual distance of 32.
    if (b == 0xFF) return static_cast<char>(0x9F);
    return c;
}

std::string UpperCase1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperByte1252(c);
    return out;
}

std::string LowerCase1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        // 0xD7, the multiplication sign, sits among the capitals and must stay.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
            c = static_cast<char>(b + 32);
        else if (b == 0x8A || b == 0x8C || b == 0x8E)
            c = static_cast<char>(b + 0x10);
        else if (b == 0x9F)
            c = static_cast<char>(0xFF);
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Empty or all blanks; without this return, substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace base
