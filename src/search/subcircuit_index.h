// The index of the simulator's library subcircuits: from SUBCIR.IDX in the subcircuit folder, or,
// when that cannot be read, from the heads of the .SBC files there and in its family subfolders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "search/sim_element.h"

namespace common {
class FileService;
struct FileState;
}  // namespace common

namespace search {

struct SubcircuitSource {
    common::FileService& Files;
    common::FileState& State;
    std::filesystem::path Folder;
};

/// Subcircuits from 1; element 0 is empty. A missing folder gives an empty index after its box.
[[nodiscard]] std::vector<SimElementRec> BuildSubcircuitIndex(const SubcircuitSource& source);

/// Checks the head of the subcircuit file of the record's model and family, and fills the
/// record's variant, description and node count; false when the head is not valid.
[[nodiscard]] bool ReadSubcircuitFile(const SubcircuitSource& source, SimElementRec& record);

/// The families: the subfolders of the subcircuit folder, upper-cased, in name order.
[[nodiscard]] std::vector<std::string> SubcircuitFamilies(const std::filesystem::path& folder);

/// Runs of blanks made one, the micro sign made "U"; nothing trimmed.
[[nodiscard]] std::string NormaliseSubcktLine(std::string_view text);
/// The words between single blanks, from 1 (two blanks give an empty word between them).
[[nodiscard]] std::vector<std::string> SplitWords(std::string_view text);

}  // namespace search
