// Where the host finds its modules and its data: all in the program folder of a build, or the
// installed tree (bin/, lib/zuzud32/, share/zuzud32/).
#pragma once

#include <filesystem>

namespace host {

struct ProgramLayout {
    /// The program folder: the kernel, the server modules and the conversion program.
    std::filesystem::path Modules;
    /// The samples (LIB/), the message files (messages/) and the help pages (help/).
    std::filesystem::path Data;
    [[nodiscard]] std::filesystem::path Samples() const { return Data / "LIB"; }
    [[nodiscard]] std::filesystem::path MessageFile() const { return Data / "messages" / "zuzud32.msg"; }
    [[nodiscard]] std::filesystem::path HelpFolder() const { return Data / "help"; }
    [[nodiscard]] std::filesystem::path Icon() const { return Data / "zuzud32.svg"; }
};

[[nodiscard]] ProgramLayout FindProgramLayout(const std::filesystem::path& executableFolder);
/// The folder of the running executable.
[[nodiscard]] std::filesystem::path ExecutableFolder();

}  // namespace host
