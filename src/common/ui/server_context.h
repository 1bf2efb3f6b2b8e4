// What one library server's windows share: its state by topic, owned by the server object.
#pragma once

#include <memory>
#include <string>

#include "common/app_registry.h"
#include "common/configuration.h"
#include "common/file_service.h"
#include "common/help_context.h"
#include "common/string_store.h"
#include "common/ui/help_keys.h"
#include "common/ui/qt_message_boxes.h"
#include "common/ui_font.h"
#include "common/units.h"

namespace common::ui {

/// How a server is set up: its id, and optionally the store and the help system to use in place
/// of the kernel's.
struct ServerSetup {
    std::string AppId;
    std::unique_ptr<StringStore> Store;
    std::unique_ptr<HelpDisplay> Help;
};

struct ServerContext {
    explicit ServerContext(ServerSetup setup);
    ServerContext(const ServerContext&) = delete;
    ServerContext& operator=(const ServerContext&) = delete;

    const std::string AppId;
    /// The program folder the host gave, read by the main window's load.
    std::string SeverPathText;

    std::unique_ptr<StringStore> Store;
    std::unique_ptr<HelpDisplay> HelpSystem;
    QtMessageBoxes Boxes;
    FileState Files;
    FileService FileIo{Files, Boxes};
    AppRegistry Registry;
    HelpContextState Help;
    Configuration Config;
    Units UnitSettings;
    UiFont Font;
    /// Set by every dialog runner before the dialog loads; its first activation clears it.
    bool FirstActivate = false;
    /// The flag ShowDialogWait waits on.
    std::int32_t WaitFlag = 0;
};

}  // namespace common::ui
