// The host as the walk runs it, in this process: the program folder, a fresh home made as the
// first run makes it, the kernel with the user's design, and the library servers loaded from their
// modules through the host's own server list.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kernel/kernel_state.h"
#include "platform/controls/help_window.h"
#include "platform/host/design_keeper.h"
#include "platform/host/first_run.h"
#include "platform/host/program_layout.h"
#include "platform/host/ui/kernel_bindings.h"
#include "platform/host/ui/module_library.h"
#include "platform/host/ui/server_host.h"
#include "platform/locale/locale.h"

namespace walk {

class WalkHost {
  public:
    /// `home` becomes $HOME; `programFolder` holds the modules and the samples.
    WalkHost(const std::filesystem::path& programFolder, const std::filesystem::path& home);
    ~WalkHost();
    WalkHost(const WalkHost&) = delete;
    WalkHost& operator=(const WalkHost&) = delete;

    /// The ids of the library servers the walk drives.
    static const std::vector<std::string>& ServerIds();
    bool Start(const std::string& id, std::int16_t mode = 0);
    [[nodiscard]] bool IsRunning(const std::string& id) const { return servers_->IsRunning(id); }
    /// A command from the host to every running application, as the launcher sends it.
    void Broadcast(const std::string& command) { servers_->Broadcast(command); }
    /// Closes every application as the launcher's close does and lets them go.
    void CloseAll();

    [[nodiscard]] const host::ProgramLayout& Layout() const { return layout_; }
    [[nodiscard]] const host::UserFolders& Folders() const { return folders_; }
    /// Lines the host showed the user (refused requests, failed starts).
    [[nodiscard]] const std::vector<std::string>& Notes() const { return notes_; }
    [[nodiscard]] std::string Error() const { return error_; }

  private:
    host::ProgramLayout layout_;
    host::UserFolders folders_;
    std::string error_;
    std::vector<std::string> notes_;
    kernel::KernelState kernel_;
    std::unique_ptr<controls::HelpWindow> help_;
    locale::LocaleState locale_;
    host::KernelStringStore store_;
    host::KernelDesignStore designStore_;
    std::unique_ptr<host::DesignKeeper> keeper_;
    host::ModuleLibrary modules_;
    std::unique_ptr<host::ServerHost> servers_;
    QObject wiring_;
};

}  // namespace walk
