// The main window of a library server: the contract every main window offers its server frame.
// It takes the host's commands, sends requests back through NotifyClass, and says "SHUTDOWN"
// when it unloads.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/app_registry.h"
#include "common/command_lists.h"
#include "common/ui/server_context.h"

namespace common::ui {

/// A modal window that may refuse its own close while its work is open (a part under edit). The
/// host's "EX" still ends it: the window drops the open work, keeping what it has stored, and closes.
class HostClosable {
  public:
    virtual void CloseForHost() = 0;

  protected:
    HostClosable() = default;
    ~HostClosable() = default;
    HostClosable(const HostClosable&) = default;
    HostClosable& operator=(const HostClosable&) = default;
};

class ServerMainWindow : public QWidget, public PublishedWindow {
  public:
    using Notify = std::function<void(const std::string& aname, const std::string& command)>;

    ServerMainWindow(ServerContext& context, QWidget* parent = nullptr);
    ~ServerMainWindow() override;

    /// Loads the window: its own set-up, which may refuse and unload it. True when it stayed loaded.
    bool LoadWindow();
    [[nodiscard]] bool IsLoaded() const { return loaded_; }
    /// Unloads the window: hides it, runs its clean-up, empties its record and says "SHUTDOWN".
    void Unload();

    /// A host command. False, changing nothing, when its target matches but it has no verb.
    bool AP_ExeCmd(std::string_view command);
    void AP_SendCmd(const std::string& aname, const std::string& command);
    void AP_SendCmdAll(const std::string& command);
    void AP_Shell(const std::string& fileName, std::int16_t mode, const std::string& command);
    void ShutDown() { Unload(); }
    /// Unloads the window and frees it once no modal loop of its dialogs runs any more: the handler
    /// that opened a dialog still holds it on its stack until that loop has returned.
    void DeleteWhenUnwound();

    /// The window's one event towards its server frame.
    Notify NotifyClass;

    [[nodiscard]] std::string Caption() const override;
    [[nodiscard]] std::int32_t WindowState() const override;
    void SetWindowStateCode(std::int32_t state);

    [[nodiscard]] ServerContext& Context() { return context_; }
    /// Keeps the server's state alive for as long as the window lives: a window released from
    /// inside its own call goes later than its server.
    void ShareContext(std::shared_ptr<ServerContext> context) { keepAlive_ = std::move(context); }

  protected:
    /// The window's own set-up after the shared start; false unloads it.
    virtual bool OnLoad() = 0;
    /// The window's own clean-up, before its record is emptied.
    virtual void OnUnload() {}
    /// The window's own verbs; fields are those of the whole command. Unknown verbs do nothing;
    /// false refuses a malformed one, which fails the host's call.
    virtual bool OnVerb(const std::string& verb, const TokenList& fields) {
        (void)verb, (void)fields;
        return true;
    }
    /// How the window splits a command; the common parser honours double quotes.
    [[nodiscard]] virtual TokenList SplitCommand(std::string_view command) const {
        return UnpackList(command);
    }
    /// While true, closing the window is refused (a scan or an edit runs).
    [[nodiscard]] virtual bool CloseGuard() const { return false; }
    /// "EX" during a long operation: asks it to stop, and is true while it still runs, so that the
    /// window goes only once the operation has unwound.
    [[nodiscard]] virtual bool StopRunningOperation() { return false; }

    void closeEvent(QCloseEvent* event) override;

  private:
    /// The deliverable's windows and widgets: this window's children, and the window of a wait.
    [[nodiscard]] QList<QWidget*> OwnWindows() const;
    /// The deliverable's modal windows that are open now, the last opened last.
    [[nodiscard]] QList<QWidget*> OpenModalWindows() const;
    /// Whether a modal loop of one of the deliverable's dialogs is still running, shown or already
    /// hidden by its close.
    [[nodiscard]] bool ModalLoopRunning() const;
    /// Asks every open modal window to close, the last opened first, then the window of a wait.
    void CloseModalWindows();
    /// "EX" inside a modal loop: cancels the loops and unloads once they have unwound.
    void UnloadWhenUnwound();
    std::shared_ptr<ServerContext> keepAlive_;
    ServerContext& context_;
    bool loaded_ = false;
    bool unloading_ = false;
};

}  // namespace common::ui
