// 32-bit libraries: whether an entry exists, saving symbols and parts, where one is used, and
// names in the 32-bit maps. Each answers true for success.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_boxes.h"
#include "platform/q32/kernel_root.h"

namespace converter {

using Q32_kvxKernel::KernelRoot;

[[nodiscard]] bool FindLibSymbol32(KernelRoot& k32, const std::filesystem::path& path, std::string_view name);
[[nodiscard]] bool FindLibDevice32(KernelRoot& k32, const std::filesystem::path& path, std::string_view name);

/// A 32-bit library kept open for writing while a run saves element after element into it, the
/// saves gathered into one batch that `Close` puts in place: the same entries as one save after
/// another, all of them or, when that fails, none.
class LibraryWriter32 {
  public:
    LibraryWriter32(KernelRoot& k32, std::filesystem::path path, std::string_view tag);
    ~LibraryWriter32();
    LibraryWriter32(const LibraryWriter32&) = delete;
    LibraryWriter32& operator=(const LibraryWriter32&) = delete;
    /// Writes the symbol or part under the name, replacing an entry of that name without asking.
    [[nodiscard]] bool SaveSymbol(std::string_view name, std::int32_t symbol);
    [[nodiscard]] bool SaveDevice(std::string_view name, std::int32_t part);
    /// The same for a part given whole, which the design never holds.
    [[nodiscard]] bool SaveDevice(std::string_view name, std::string_view prefix, std::string_view partText,
                                  std::span<const kernel::DevicePinText> supplyPins,
                                  std::span<const kernel::DeviceGroupText> groups);
    /// Whether the library holds an entry of that name, the batch's own saves counted.
    [[nodiscard]] bool Has(std::string_view name);
    /// Puts the saves in place; false when that failed or a save did, and then none of them was made.
    [[nodiscard]] bool Close();
    /// Closes as `Close` does and tells the user how it ended: a box when the folder could not be
    /// synced, and, with `tellLost`, the box of `lostError` naming the saves that were not kept.
    bool CloseTelling(common::MessageBoxes& boxes, std::int32_t lostError, bool tellLost);
    /// False after a close that put the saves in place but could not sync the library's folder.
    [[nodiscard]] bool Durable() const { return durable_; }
    /// The names saved since the last close, in the order of their saves.
    [[nodiscard]] const std::vector<std::string>& SavedNames() const { return saved_; }

  private:
    template <class Save>
    bool SaveEntry(std::string_view name, Save save);
    KernelRoot& k32_;
    std::filesystem::path path_;
    std::string tag_;
    std::int32_t library_ = 0;
    bool durable_ = true;
    std::vector<std::string> saved_;
};

/// The first use found over the hierarchies. Component -1: a schematic symbol that shares its name
/// with a hierarchy counts as used by it.
struct UseFound {
    std::int32_t Component = 0;
    std::string ComponentName;
    std::int32_t Hierarchy = 0;
    std::string HierarchyName;
};
/// kind 1 schematic, 0 layout.
[[nodiscard]] UseFound FindSymbolUse32(KernelRoot& k32, std::int32_t kind, std::int32_t symbol);
[[nodiscard]] UseFound FindDeviceUse32(KernelRoot& k32, std::int32_t part);

/// The id of the entry of that name; nothing when none.
[[nodiscard]] std::optional<std::int32_t> FindMapName32(KernelRoot& k32, std::int32_t map,
                                                        std::string_view name);

}  // namespace converter
