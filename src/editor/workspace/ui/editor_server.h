// The editor's library server: what the host loads, commands and hears.
#pragma once

#include <QPointer>
#include <memory>

#include "editor/workspace/editor_state.h"
#include "platform/controls/prompts.h"
#include "platform/server/library_server.h"

namespace editor {

class LibMain;

// Owns the state and prompts handed to the window but only watches the window itself.
class EditorServer : public server::LibraryServerClass {
  public:
    EditorServer();
    ~EditorServer() override;

    bool NotifyMe(std::string_view aname, std::string_view command) override;
    // Must be set before the Load that creates the window, which reads it once.
    void SetSeverPath(std::string_view path) override { serverPath_ = path; }
    std::string SeverPath() override {
        serverPath_.clear();
        return {};
    }
    bool Load(std::int16_t mode) override;
    void SetNotifyServer(NotifyServerHandler handler) override { notify_ = std::move(handler); }

  private:
    void Notify(const std::string& aname, const std::string& command) const;

    std::string serverPath_;
    NotifyServerHandler notify_;
    std::unique_ptr<EditorState> state_;
    controls::DesktopPrompts prompts_;
    // Null before Load, after a failed start and once the window is deleted; NotifyMe then refuses
    // commands that are not empty.
    QPointer<LibMain> window_;
};

}  // namespace editor
