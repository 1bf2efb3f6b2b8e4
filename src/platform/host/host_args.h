// The host's command line: zuzud32 [--ini FILE] [--design FILE] [APPLICATION-ID...].
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace host {

struct HostArgs {
    bool Help = false;
    std::filesystem::path IniFile;
    std::filesystem::path DesignFile;
    /// Applications to start, as known ids in upper case, in the order given.
    std::vector<std::string> Apps;
    /// One line saying what is wrong; empty when the line is good.
    std::string Error;
};

/// Parses the arguments after the program name. Qt's own display options (-platform NAME and the
/// like) are let through for QApplication.
[[nodiscard]] HostArgs ParseHostArgs(std::span<const std::string> args);
[[nodiscard]] std::string HostUsage();

}  // namespace host
