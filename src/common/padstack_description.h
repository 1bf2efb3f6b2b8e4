// The plain-text description of a padstack: name and source, size, its hole or the pads that use it,
// and its items with their geometry, grouped by layer. The item lines are shared by every listing
// of padstack items.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/units.h"
#include "kernel/records.h"

namespace common {

/// The display unit that lengths are shown in.
struct LengthUnits {
    const Units& Table;
    std::int32_t Unit = kUnitInch;

    [[nodiscard]] std::string Length(double value) const { return Table.LengthText(value, Unit); }
};

/// One item's line, ended by CR LF: kind, status, position and the values of its kind. Triangles,
/// texts and unknown kinds give no line.
[[nodiscard]] std::string ItemLine(const LengthUnits& units, const kernel::ItemRec& item);

/// The lines of the items whose status has a low byte of 0, in item order.
void AppendHrfItemLines(std::string& text, std::span<const kernel::ItemRec> items, const LengthUnits& units);

/// The lines of the other items layer by layer, 0 to 31; each layer above 0 is headed by its name
/// at its first item, even one that is not listed.
void AppendLayerItemLines(std::string& text, std::span<const kernel::ItemRec> items,
                          std::span<const std::string> layerNames, const LengthUnits& units);

struct PadstackInfoRequest {
    std::string_view SelectedName;
    std::string_view SourceName;
    kernel::ExtentRec PreviewBox{};
    /// The names of the package's pads that use the padstack; none for a library padstack.
    std::optional<std::vector<std::string>> UsedByPads;
    /// The hole, given a line of its own after the title when set.
    std::optional<kernel::PadStackRec> Hole;
    std::span<const kernel::ItemRec> Items;
    std::span<const std::string> LayerNames;  // 32, by layer number
};

[[nodiscard]] std::string DescribePadstack(const PadstackInfoRequest& request, const LengthUnits& units);

/// The items of a symbol as the kernel keeps them, in order.
[[nodiscard]] std::vector<kernel::ItemRec> ReadSymbolItems(kernel::SymbolId symbol);

/// The pads of a package whose padstack key is `key`, by their pin names.
[[nodiscard]] std::vector<std::string> PadsUsingPadstack(kernel::SymbolId package, std::int32_t key);

}  // namespace common
