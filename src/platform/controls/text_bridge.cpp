/*
 * Converts texts through the code page helpers of base, and paths through UTF-8, so that a file
 * name with characters outside the code page survives the trip both ways.
 */
#include "platform/controls/text_bridge.h"

#include "base/qt_text.h"

namespace controls {

QString ToQt(std::string_view cp1252) {
    return base::ToQString(cp1252);
}

std::string FromQt(const QString& text) {
    return base::FromQString(text);
}

QString PathToQt(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path PathFromQt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The char8_t string makes the path read the bytes as UTF-8; plain char would be taken in the
    // platform's narrow encoding.
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                               static_cast<std::size_t>(utf8.size())));
}

}  // namespace controls
