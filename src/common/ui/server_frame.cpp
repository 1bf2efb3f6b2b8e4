#include "common/ui/server_frame.h"

#include <QApplication>
#include <exception>

#include "common/message_boxes.h"

namespace common::ui {
namespace {

// The hourglass for the time of a load.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

bool IsFormShown(const ServerMainWindow* window) {
    return window && window->IsLoaded() && window->isVisible();
}

ServerFrame::ServerFrame(ServerSetup setup, WindowFactory makeWindow)
    : context_(std::make_shared<ServerContext>(std::move(setup))), makeWindow_(std::move(makeWindow)) {}

ServerFrame::~ServerFrame() {
    if (!window_) return;
    // The host has let the server go and hears no more from it.
    // A server released from inside one of its window's dialogs must not free the window under it.
    window_->DeleteWhenUnwound();
}

ServerMainWindow& ServerFrame::BoundWindow() {
    if (!window_) {
        window_ = makeWindow_(*context_);
        window_->ShareContext(context_);
        window_->NotifyClass = [this](const std::string& aname, const std::string& command) {
            if (notifyServer_) notifyServer_(aname, command);
        };
    }
    return *window_;
}

bool ServerFrame::NotifyMe(std::string_view, std::string_view command) {
    if (command.empty()) return true;
    try {
        return BoundWindow().AP_ExeCmd(command);
    } catch (const std::exception&) {
        return false;
    }
}

void ServerFrame::SetSeverPath(std::string_view path) {
    context_->SeverPathText = std::string(path);
}

std::string ServerFrame::SeverPath() {
    context_->SeverPathText.clear();
    return {};
}

bool ServerFrame::Load(std::int16_t mode) {
    const WaitCursor hourglass;
    bool shown = false;
    try {
        ServerMainWindow& window = BoundWindow();
        window.LoadWindow();
        shown = IsFormShown(&window);
        if (shown) window.SetWindowStateCode(mode);
    } catch (const std::exception& error) {
        // The host hears only that the load failed; the reason is the user's to see.
        context_->Boxes.Show(error.what(), context_->AppId, kBoxStop);
        shown = false;
    }
    return shown;
}

void ServerFrame::SetNotifyServer(NotifyServerHandler handler) {
    notifyServer_ = std::move(handler);
}

}  // namespace common::ui
