/*
 * Draws one text from a wide set of awkward field contents. Half the draws build a text on the
 * spot, from a run of one character, control codes or a number; the other half take an entry of
 * the fixed table.
 */
#include "walk/hostile_text.h"

#include <array>

namespace walk {
namespace {

// Fixed texts; the generated ones (long runs, random numbers) follow in HostileText.
const std::array<const char*, 34> kTexts = {
    "",
    " ",
    "..",
    "/",
    "../..",
    "./x",
    "a/b",
    "\\",
    "C:\\LIB\\X.LIB",
    "%s%n%s%n",
    "%x%x%x%p",
    "{0}{1}",
    "4294967296",
    "2147483648",
    "-2147483649",
    "99999999999999999999",
    "-1",
    "-0",
    "0",
    "1e309",
    "-1e309",
    "nan",
    "inf",
    "0x7FFFFFFF",
    "1,2,3",
    "\"quoted\"",
    "a\"b,c",
    "A*?",
    "SYM1",
    "R-0805",
    "x\ty",
    "\xC3\xA9t\xC3\xA9 \xC3\x9F",                          // Latin-1 letters
    "\xE4\xB8\xAD\xE6\x96\x87 \xD0\x96 \xF0\x9F\x98\x80",  // beyond Latin-1 and the BMP
    "\xE2\x80\xAE\xE2\x80\x8B",                            // bidirectional override, zero width
};

QString Repeated(QChar c, int count) {
    return QString(count, c);
}

}  // namespace

QString HostileText(std::mt19937_64& random) {
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    switch (pick(8)) {
        case 0:
            // Character and length are drawn apart; the lengths lie around 16, 256 and 4096, where
            // fixed-size buffers tend to end.
            return Repeated(QChar(u"AZ9.\u00E9"[pick(5)]), std::array{16, 17, 255, 256, 4097}[pick(5)]);
        case 1: {
            QString controls;
            // Codes 0 to 31 include the null character, which QString keeps like any other because
            // it stores its length.
            for (int i = 0; i < 6; ++i) controls += QChar(static_cast<char16_t>(pick(32)));
            return controls + QChar(0x7F);
        }
        case 2:
            // The cast to a signed type turns the upper half of the 64-bit range into negative
            // numbers.
            return QString::number(static_cast<qint64>(random()));
        case 3:
            return QString::number(static_cast<int>(random() % 2001) - 1000);
        default:
            return QString::fromUtf8(kTexts[pick(kTexts.size())]);
    }
}

}  // namespace walk
