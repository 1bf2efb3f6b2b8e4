// The padstacks the selection dialog offers: a library's entries or a package's padstacks, and the
// work symbol that holds the chosen one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"
#include "kernel/types.h"

namespace editor::dialogs {

/// The design's packages by name, work symbols passed over wherever they stand in the map, and the
/// editor's backup left out.
[[nodiscard]] std::vector<std::string> ListPackages();

/// A package's padstacks as "#" and the key with its leading blank: "# 10".
[[nodiscard]] std::vector<std::string> ListPackagePadstacks(kernel::SymbolId package);

/// The key of a "# 10" text; 0 when it names none.
[[nodiscard]] kernel::Key KeyOfPadstackText(std::string_view text);

/// The hole of the first padstack of a symbol.
[[nodiscard]] std::optional<kernel::PadStackRec> FirstPadstackHole(kernel::SymbolId symbol);

/// The hole diameter in both units: "0.035\"/0.889mm".
[[nodiscard]] std::string HoleInBothUnits(std::int32_t diameter, const EditorSettings& settings);

}  // namespace editor::dialogs
