// What one library server's windows share: its state by topic, owned by the server object.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "common/app_registry.h"
#include "common/configuration.h"
#include "common/file_service.h"
#include "common/help_context.h"
#include "common/string_store.h"
#include "common/ui/help_keys.h"
#include "common/ui/prompt_boxes.h"
#include "common/ui_font.h"
#include "common/units.h"

namespace common::ui {

struct ServerContext;

/// How a server is set up: its id, its string store and its help system.
struct ServerSetup {
    std::string AppId;
    std::function<std::unique_ptr<StringStore>()> MakeStore;
    std::function<std::unique_ptr<HelpDisplay>(ServerContext&)> MakeHelp;
    /// The boxes and dialogs that ask the user; the desktop's when not given.
    std::function<std::unique_ptr<controls::Prompts>()> MakePrompts;
};

/// A server on the kernel's string store and help call.
[[nodiscard]] ServerSetup KernelServerSetup(std::string appId);

struct ServerContext {
    explicit ServerContext(ServerSetup setup);
    ServerContext(const ServerContext&) = delete;
    ServerContext& operator=(const ServerContext&) = delete;

    const std::string AppId;
    /// The main window, once it exists.
    QPointer<QWidget> ServerMainForm;
    /// The program folder the host gave, read by the main window's load.
    std::string SeverPathText;

    std::unique_ptr<StringStore> Store;
    std::unique_ptr<HelpDisplay> HelpSystem;
    std::unique_ptr<controls::Prompts> Prompts;
    PromptBoxes Boxes{*Prompts, ServerMainForm};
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
    /// The window ShowDialogWait shows, until the wait has returned: the server's close waits for it.
    QPointer<QWidget> WaitingWindow;
};

}  // namespace common::ui
