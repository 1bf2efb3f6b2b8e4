// The reference tables of the search engine, rebuilt at start-up and on "UP": the folders and
// search sequences, the element profiles, the subcircuit index and the mixed-mode model table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/configuration.h"
#include "common/design_services.h"
#include "search/element_profiles.h"
#include "search/sim_element.h"

namespace common {
class FileService;
struct FileState;
class MessageBoxes;
}  // namespace common

namespace search {

struct SearchFolders {
    std::string SysDirPath;
    std::string SubcircuitDirPath;
};

struct References {
    ElementTables Elements;
    /// From 1.
    std::vector<SimElementRec> SubcircuitIndex{SimElementRec{}};
    common::SimModelTable SimModelTable{common::SimModelRec{}};
};

/// LibDir, SysDir and QLSsbk of the section [Zuzud32], with their defaults.
void ReadSearchDirectories(common::Configuration& config, common::FileState& files, SearchFolders& folders);

struct ReferenceServices {
    common::FileService& Files;
    common::FileState& State;
    common::MessageBoxes& Boxes;
    /// Each step's text for the splash window.
    std::function<void(const std::string&)> Splash;
};

/// Reads the folders and sequences and builds every table. Nothing when the element profiles
/// cannot be read: the search engine cannot start without them.
[[nodiscard]] std::optional<References> BuildReferenceTables(const ReferenceServices& services,
                                                             common::Configuration& config,
                                                             SearchFolders& folders);

}  // namespace search
