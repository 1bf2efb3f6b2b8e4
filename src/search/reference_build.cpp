/*
 * Loads the settings and reference tables that the search engine needs. The folders come first,
 * because the profile path, the subcircuit index and the model table are all derived from them;
 * each table is then built behind its own splash text.
 */
#include "search/reference_build.h"

#include "base/paths.h"
#include "common/file_service.h"
#include "common/localisation.h"
#include "search/search_messages.h"
#include "search/subcircuit_index.h"

namespace search {

void ReadSearchDirectories(common::Configuration& config, common::FileState& files, SearchFolders& folders) {
    config.LibDirPath = common::GetIniString(config, files, "Zuzud32", "LibDir", "\\Zuzud32\\LIB");
    // Each library folder slot starts out as the common library folder, before ReadLibLists runs.
    config.LibFolders.fill(config.LibDirPath);
    folders.SysDirPath = common::GetIniString(config, files, "Zuzud32", "SysDir", "\\Zuzud32\\SYS");
    folders.SubcircuitDirPath =
        common::GetIniString(config, files, "Zuzud32", "QLSsbk", "C:\\Zuzud32\\QLS_SBK");
}

std::optional<References> BuildReferenceTables(const ReferenceServices& services,
                                               common::Configuration& config, SearchFolders& folders) {
    ReadSearchDirectories(config, services.State, folders);
    common::ReadLibLists(config, services.State);
    References references;
    services.Splash(common::GetLocalMessage("Parsing Spice Circuit Element Profiles ...", 3370));
    const std::filesystem::path profiles = base::PathFromText(folders.SysDirPath) / "elements.spc";
    // If no file matches in any letter case, the plain path is passed on, so that the parser meets
    // the failure to open it.
    auto elements = ParseElementProfiles(
        services.Files, services.State, base::FindIgnoringCase(profiles).value_or(profiles),
        [&](const std::string& line) { ShowSearchMessage(services.Boxes, services.State, 120, line); });
    // Leaves before the other two tables are built; config and folders have already been updated
    // by then.
    if (!elements) return std::nullopt;
    references.Elements = std::move(*elements);
    services.Splash(common::GetLocalMessage("Building Spice Subcircuit References ...", 3372));
    references.SubcircuitIndex =
        BuildSubcircuitIndex({services.Files, services.State, base::PathFromText(folders.SubcircuitDirPath)});
    services.Splash(common::GetLocalMessage("Building Mixed Mode Simulator References ...", 3373));
    references.SimModelTable = common::BuildSimModelTable(services.Files, config.LibDir());
    return references;
}

}  // namespace search
