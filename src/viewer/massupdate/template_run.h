// Writing a template for one part library, and updating part libraries from a completed one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/file_service.h"
#include "kernel/types.h"

namespace massupdate {

enum class TemplateWrite { Created, LibraryUnreadable, WriteFailed };

/// Writes the header, the library line and the library's part names into a new template. A library
/// that cannot be read writes nothing; a failed write leaves no template. The failure box has been
/// shown in both cases.
[[nodiscard]] TemplateWrite CreateUpdateTemplate(common::FileService& files, common::FileState& state,
                                                 const std::filesystem::path& templatePath,
                                                 const std::filesystem::path& libraryPath,
                                                 std::string_view libraryText);

struct TemplateRun {
    std::filesystem::path TemplatePath;
    /// Where the parts are loaded while they change.
    kernel::DeviceId WorkId = 0;
    /// Takes each entry of the run's log as it is made.
    std::function<void(std::string_view)> Log;
};

/// Applies every part line of the template to its library, logging each library and every part
/// that was not changed. A part's failure never ends the run.
void UpdateFromTemplate(common::FileService& files, common::FileState& state, const TemplateRun& run);

/// The heading the log starts with.
[[nodiscard]] std::string UpdateLogHeading();

}  // namespace massupdate
