#include "base/qt_text.h"

#include "base/text_1252.h"

namespace base {

QString ToQString(std::string_view cp1252) {
    const std::string utf8 = Utf8From1252(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp1252FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace base
