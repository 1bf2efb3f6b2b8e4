// The one edge where model texts (Windows-1252 bytes) become widget texts and back.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace controls {

QString ToQt(std::string_view cp1252);
std::string FromQt(const QString& text);
/// Paths are UTF-8 and never pass through the code page.
QString PathToQt(const std::filesystem::path& path);
std::filesystem::path PathFromQt(const QString& text);

}  // namespace controls
