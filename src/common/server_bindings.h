// The four library servers: each binds one main window under its application id.
#pragma once

#include <array>
#include <string_view>

namespace common {

struct ServerBinding {
    std::string_view Deliverable;
    std::string_view ClassName;
    std::string_view MainWindow;
    std::string_view AppId;
    std::string_view HelpString;
};

// The list generator's help string has two blanks, as it always had.
inline constexpr std::array<ServerBinding, 4> kServerBindings = {{
    {"Kvxlibed", "clsKvxlibed", "LIBMAIN", "KVXLIBED", "Zuzud32 Library Editor"},
    {"Kvxlibsv", "clsKvxlibsv", "LSRVLIBS", "KVXLIBSV", "Zuzud32 Library Viewer"},
    {"Kvxlibsc", "clsKvxlibsc", "SRCHMAIN", "KVXLIBSC", "Zuzud32 Library Search Engine"},
    {"Kvxlibdc", "clsKvxlibdc", "LDCMAIN", "KVXLIBDC", "Zuzud32  Library List Generator"},
}};

}  // namespace common
