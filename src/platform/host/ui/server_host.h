// The running applications: starts them, routes their requests and releases them when they close.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/registry.h"
#include "platform/host/routing.h"
#include "platform/server/library_server.h"

namespace host {

class ServerHost : public QObject {
    Q_OBJECT

  public:
    using ServerFactory = std::function<std::unique_ptr<server::LibraryServerClass>(std::string& error)>;
    /// Starts a program of its own process with its command line; false and `error` when it can't.
    using ProgramStarter = std::function<bool(std::string_view commandLine, std::string& error)>;

    ServerHost(StringStore& store, std::string programFolder);
    ~ServerHost() override;

    void AddServer(std::string id, ServerFactory make);
    void AddProgram(std::string id, ProgramStarter start);

    /// Starts the application in window mode 0, 1 or 2; a running one is shown again. A command line
    /// goes to the text viewer as the file to open.
    bool Start(std::string_view id, std::int16_t mode, std::string_view commandLine, std::string& error);
    [[nodiscard]] bool IsRunning(std::string_view id) const;
    [[nodiscard]] std::vector<std::string> Running() const;
    /// Passes a command to every running application but `except`.
    void Broadcast(std::string_view command, std::string_view except = {});
    /// A request of the running application `sender`, as its NotifyServer raises it.
    void Request(std::string_view sender, const std::string& aname, const std::string& command);

  signals:
    /// A line for the user: a refused request, a failed start, a request for the host itself.
    void Note(const QString& text);
    /// A request for the host itself, such as a search hit: the sender's id, ": " and the command.
    void HostRequested(const QString& text);
    void ServerStarted(const QString& id);
    /// The application has shut down; its server goes once the event that said so has returned.
    void ServerReleased(const QString& id);

  private:
    void Release(const std::string& id);
    void Deliver(const std::string& id, std::string_view command);

    StringStore& store_;
    std::string programFolder_;
    std::map<std::string, ServerFactory, std::less<>> factories_;
    std::map<std::string, ProgramStarter, std::less<>> programs_;
    std::map<std::string, std::unique_ptr<server::LibraryServerClass>, std::less<>> running_;
};

}  // namespace host
