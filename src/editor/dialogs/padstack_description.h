// The plain-text description of a padstack: name and source, size, the pads that use it, and its
// items with their geometry, grouped by layer.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"

namespace editor::dialogs {

struct PadstackInfoRequest {
    std::string_view SelectedName;
    std::string_view SourceName;
    kernel::ExtentRec PreviewBox{};
    /// The names of the package's pads that use the padstack; none for a library padstack.
    std::optional<std::vector<std::string>> UsedByPads;
    std::span<const kernel::ItemRec> Items;
    std::span<const std::string> LayerNames;  // 32, by layer number
};

[[nodiscard]] std::string DescribePadstack(const PadstackInfoRequest& request,
                                           const EditorSettings& settings);

/// The items of a symbol as the kernel keeps them, in order.
[[nodiscard]] std::vector<kernel::ItemRec> ReadSymbolItems(kernel::SymbolId symbol);

/// The names of the design's 32 layers.
[[nodiscard]] std::array<std::string, 32> ReadLayerNames();

/// The pads of a package whose padstack key is `key`, by their pin names.
[[nodiscard]] std::vector<std::string> PadsUsingPadstack(kernel::SymbolId package, std::int32_t key);

}  // namespace editor::dialogs
