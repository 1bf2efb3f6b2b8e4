// Windows-1252 bytes to a QString for showing.
#pragma once

#include <QString>

#include <string_view>

namespace host {

[[nodiscard]] QString FromWindows1252(std::string_view bytes);

}  // namespace host
