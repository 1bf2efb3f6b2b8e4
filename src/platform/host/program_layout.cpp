/*
 * Looks at which folders exist around the executable and picks the module and the data folder from
 * that, each on its own, with the program folder as the default for both.
 */
#include "platform/host/program_layout.h"

#include <system_error>

namespace host {

ProgramLayout FindProgramLayout(const std::filesystem::path& executableFolder) {
    std::error_code ec;
    const auto installedModules = executableFolder.parent_path() / "lib" / "zuzud32";
    const auto installedData = executableFolder.parent_path() / "share" / "zuzud32";
    ProgramLayout layout{executableFolder, executableFolder};
    if (std::filesystem::is_directory(installedModules, ec)) layout.Modules = installedModules;
    // A messages folder beside the program wins over installed data, so a build keeps its own
    // messages even where share/zuzud32 exists.
    if (!std::filesystem::is_directory(executableFolder / "messages", ec) &&
        std::filesystem::is_directory(installedData, ec)) {
        layout.Data = installedData;
    }
    return layout;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link can't be read, the current directory stands in.
    return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

}  // namespace host
