// Services on the design the kernel holds: the tables the views copy, the simulation models, and
// searches for parts and symbols by name and by use.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/records.h"

namespace common {

class FileService;

struct LayerEntry {
    std::string Name;
    std::int32_t Flag = 0;
    std::int32_t Code = 0;
};
using LayerTable = std::array<LayerEntry, 32>;

struct ColourRec {
    std::int32_t Code = 0;
    std::int32_t Colour = 0;
};

/// The kernel's colour index of an entry of the colour map.
[[nodiscard]] constexpr std::int32_t ColourMapIndex(std::int32_t entry) {
    return 32 + entry;
}

/// The tables that symbol views draw with.
struct ViewTables {
    std::array<ColourRec, 64> ViewColourMap{};
    /// 0 to 31 from the kernel; 32 stays zero.
    std::array<kernel::TextSizeRec, 33> ViewTextSizes{};
};

struct SimModelRec {
    std::int32_t Code = 0;
    std::string Name;
    std::int32_t ItemCount = 0;
    std::string Items;
};
/// Models from 1, in ascending code; element 0 is an empty placeholder.
using SimModelTable = std::vector<SimModelRec>;

/// True when a design is open.
[[nodiscard]] bool DatabaseIsOpen();
[[nodiscard]] LayerTable BuildLayerTable();
void LoadSysTables(ViewTables& tables);

/// Shows every layer while it lives and then puts back the visible-layer masks, which the editor
/// narrows to what it last showed: for views that publish no layers of their own. With `all`
/// false it leaves the masks alone.
class AllLayersShown {
  public:
    explicit AllLayersShown(bool all = true);
    ~AllLayersShown();
    AllLayersShown(const AllLayersShown&) = delete;
    AllLayersShown& operator=(const AllLayersShown&) = delete;

  private:
    std::array<std::uint16_t, 2> saved_{};
    bool read_ = false;
};

/// The model code in an export name: the number from its eighth character, negative after "M".
[[nodiscard]] std::int32_t ModelCodeOfExport(std::string_view exportName);
/// Rebuilds the model table from the "*.DLL" model tables of the folder, in name order.
[[nodiscard]] SimModelTable BuildSimModelTable(FileService& files, const std::filesystem::path& folder);
/// Sorts models 1 and up by code, keeping the order of equal codes.
void SortSimModels(SimModelTable& table);
/// " 12 R" for a symbol of code 12 whose model is R; empty when none matches.
[[nodiscard]] std::string GetSimCodeText(const SimModelTable& table, kernel::SymbolId symbol);

[[nodiscard]] std::optional<kernel::DeviceId> FindDeviceId(std::string_view name);
/// A design symbol by name, skipping work ids: kind 0 package, 1 schematic symbol, else either.
[[nodiscard]] std::optional<kernel::SymbolId> FindSymbol(std::int32_t kind, std::string_view name);

struct DesignUse {
    kernel::ComponentId Component = 0;
    std::string ComponentName;
    kernel::HierarchyId Hierarchy = 0;
    std::string HierarchyName;
};

/// The first component of any hierarchy that uses the part, layout before schematic.
[[nodiscard]] DesignUse FindDeviceInDesign(kernel::DeviceId part);
/// The first component that uses the symbol (kind 1) or package (kind 0); a schematic symbol that
/// only names a hierarchy gives component -1 and that hierarchy.
[[nodiscard]] DesignUse FindSymbolInDesign(std::int32_t kind, kernel::SymbolId symbol);

/// Creates a part under `newId` as a copy of `source` named `name`. False, with no half-built part
/// left, on any failure; `newId` then keeps the id the new part had.
[[nodiscard]] bool RebuildDevice(kernel::DeviceId source, kernel::DeviceId& newId, std::string_view name);

}  // namespace common
