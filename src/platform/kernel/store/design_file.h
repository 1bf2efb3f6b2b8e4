// The design file: a tag, a version, length-prefixed sections and a CRC-32 of all before it. Sections
// of an unknown kind are passed over, so later versions can add some; a newer version is refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/kernel/store/design.h"
#include "platform/kernel/store/system_tables.h"

namespace kernel::impl {

inline constexpr std::uint32_t kDesignFileVersion = 1;

/// What a design file holds beside the design itself.
struct DesignImage {
    std::unique_ptr<Design> Body;
    SystemTables Tables;
    TextSizeTable TextSizes{};
};

/// The bytes of a design file. Symbols and parts under work ids are left out.
std::vector<std::byte> EncodeDesign(const Design& design, const SystemTables& tables,
                                    const TextSizeTable& sizes);
/// A whole design read from file bytes, or nullopt on any damage or a newer version.
std::optional<DesignImage> DecodeDesign(std::span<const std::byte> bytes);

/// Removes the temporary files of the design that saves of earlier versions left behind when they
/// were killed, unless something still holds one locked.
void RemoveOldTemporaries(const std::filesystem::path& design);
/// The bytes of a file no larger than the limit; nullopt when it cannot be read or is larger.
std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace kernel::impl
