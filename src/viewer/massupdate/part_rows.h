// The parts of one part library with their information strings, as the external index window
// lists them: read straight from the library file, ordered by name without regard to case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace massupdate {

struct PartRowRec {
    std::string Name;
    std::string FullName;
    std::string ExtCode;
    std::string SimRef;
    /// -1 marks a row whose code is to be saved.
    std::int32_t Changed = 0;
    bool operator==(const PartRowRec&) const = default;
};

/// Rows from 1; element 0 is there and unused.
using PartRowList = std::vector<PartRowRec>;

/// The rows of a part library; nothing when the file cannot be opened or its directory read. A
/// library without entries gives element 0 alone.
[[nodiscard]] std::optional<PartRowList> BuildPartList(const std::filesystem::path& path);

}  // namespace massupdate
