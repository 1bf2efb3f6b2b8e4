/*
 * Runs one editor window on behalf of a host: Load creates it or brings it forward, NotifyMe hands
 * it commands, and Notify carries its messages back.
 */
#include "editor/workspace/ui/editor_server.h"

#include <QApplication>

#include "editor/workspace/host_command.h"
#include "editor/workspace/ui/lib_main.h"

namespace editor {

EditorServer::EditorServer() = default;

EditorServer::~EditorServer() {
    // Deleted here in the body, while state_ and prompts_, which it was given, still exist. A
    // window already gone reads as null.
    if (window_) delete window_.data();
}

void EditorServer::Notify(const std::string& aname, const std::string& command) const {
    if (notify_) notify_(aname, command);
}

bool EditorServer::Load(std::int16_t mode) {
    // A second Load keeps the running window and its state, and ignores the mode.
    if (window_) {
        window_->show();
        window_->raise();
        return true;
    }
    state_ = std::make_unique<EditorState>();
    auto* window = new LibMain(*state_, std::filesystem::path(serverPath_), prompts_);
    window_ = window;
    QObject::connect(
        window, &LibMain::NotifyClass, window,
        [this](const std::string& aname, const std::string& command) { Notify(aname, command); });
    if (!window->Start()) {
        // A start that fails still ends as every close does: the host hears that the editor is gone.
        window->deleteLater();
        // Deletion waits for the event loop, so the pointer is cleared now; otherwise the next
        // Load would raise the dying window.
        window_.clear();
        Notify(std::string(kEditorAppId), "SHUTDOWN");
        return false;
    }
    if (mode == 1) {
        window->showMinimized();
    } else if (mode == 2) {
        window->showMaximized();
    } else {
        window->show();
    }
    return window->isVisible() || mode == 1;
}

bool EditorServer::NotifyMe(std::string_view, std::string_view command) {
    // An empty command succeeds even without a window.
    if (command.empty()) return true;
    if (!window_) return false;
    return window_->ExeCmd(std::string(command));
}

}  // namespace editor

ZUZ_LIBRARY_SERVER_FACTORY(editor::EditorServer)
