// The host at run time: owns the kernel, the messages, the user's design and the running
// applications, and wires them to the launcher.
#pragma once

#include <memory>
#include <string>

#include "platform/host/first_run.h"
#include "platform/host/host_args.h"
#include "platform/host/program_layout.h"

namespace host {

struct HostStart {
    HostArgs Args;
    ProgramLayout Layout;
    UserFolders Folders;
};

/// Runs the host until its launcher closes; returns the process exit code. Needs a QApplication.
int RunHost(const HostStart& start);

}  // namespace host
