// The start-up check that a design is open.
#pragma once

#include "common/localisation.h"
#include "common/ui/server_main_window.h"

namespace common::ui {

inline constexpr Msg kViewerTitle{"Zuzud32 - Library Viewer", 1282};
inline constexpr Msg kListGeneratorTitle{"Zuzud32 - Library List Generator", 3125};

/// True when a design is open; otherwise says "Start Main Zuzud32 Application" under the given
/// title and shuts the window down.
bool GetDatabaseInfo(ServerMainWindow& window, const Msg& title = kViewerTitle);

}  // namespace common::ui
