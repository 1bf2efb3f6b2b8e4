#include "base/qt_text.h"

#include "base/text_1252.h"

namespace base {

// Every character of the code page is one UTF-16 unit, so both ways go character by character,
// with no UTF-8 between: a window shows and reads texts by the thousand.
QString ToQString(std::string_view cp1252) {
    // Outside 0x80 to 0x9F the code page is Latin-1, which Qt widens many bytes at a time.
    QString text = QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        if (byte >= 0x80 && byte < 0xA0)
            text[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(CodePointOf1252(byte)));
    }
    return text;
}

std::string FromQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    const QChar* const end = text.constEnd();
    for (const QChar* c = text.constBegin(); c != end; ++c) {
        // A character beyond the first plane, and half of one, are not in the code page.
        if (c->isSurrogate()) {
            if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate()) ++c;
            bytes += '?';
            continue;
        }
        bytes += ByteOf1252(c->unicode());
    }
    return bytes;
}

}  // namespace base
