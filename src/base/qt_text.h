// The widgets' edge: QString in the window, Windows-1252 bytes in the model.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace base {

[[nodiscard]] QString ToQString(std::string_view cp1252);
[[nodiscard]] std::string FromQString(const QString& text);

}  // namespace base
