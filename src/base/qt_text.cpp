#include "base/qt_text.h"

#include "base/text_1252.h"

namespace base {

// Every character of the code page is one UTF-16 unit, so both ways go character by character,
// with no UTF-8 between: a window shows and reads texts by the thousand.
QString ToQString(std::string_view cp1252) {
    QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : cp1252)
        *out++ = QChar(static_cast<char16_t>(CodePointOf1252(static_cast<unsigned char>(c))));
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
