// The library server a module exports: it binds one main window, passes the host's commands to
// it and relays the window's requests back to the host. All behaviour lives in the window.
#pragma once

#include <QPointer>
#include <functional>

#include "common/ui/server_context.h"
#include "common/ui/server_main_window.h"
#include "platform/server/library_server.h"

namespace common::ui {

class ServerFrame : public server::LibraryServerClass {
  public:
    using WindowFactory = std::function<ServerMainWindow*(ServerContext&)>;

    ServerFrame(ServerSetup setup, WindowFactory makeWindow);
    ~ServerFrame() override;
    ServerFrame(const ServerFrame&) = delete;
    ServerFrame& operator=(const ServerFrame&) = delete;

    bool NotifyMe(std::string_view aname, std::string_view command) override;
    void SetSeverPath(std::string_view path) override;
    std::string SeverPath() override;
    bool Load(std::int16_t mode) override;
    void SetNotifyServer(NotifyServerHandler handler) override;

    [[nodiscard]] ServerContext& Context() { return *context_; }
    [[nodiscard]] ServerMainWindow* MainWindow() const { return window_.data(); }

  private:
    ServerMainWindow& BoundWindow();
    std::shared_ptr<ServerContext> context_;
    WindowFactory makeWindow_;
    QPointer<ServerMainWindow> window_;
    NotifyServerHandler notifyServer_;
};

/// True when the window is loaded and visible.
[[nodiscard]] bool IsFormShown(const ServerMainWindow* window);

}  // namespace common::ui
