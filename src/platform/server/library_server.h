// The face of a library server module, the one thing the host knows of it. A module exports one
// factory, kLibraryServerFactory, which makes a LibraryServerClass.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace server {

/// One library server: the host sets its program folder, loads it, passes it commands and hears its
/// requests. Texts are Windows-1252 bytes.
class LibraryServerClass {
  public:
    /// A request of the server's main window: a command for `aname`, or a program to start.
    using NotifyServerHandler = std::function<void(const std::string& aname, const std::string& command)>;

    virtual ~LibraryServerClass() = default;

    /// Passes a command to the main window. False when the window refuses it (a matching target
    /// without a verb); an empty command does nothing.
    virtual bool NotifyMe(std::string_view aname, std::string_view command) = 0;
    /// Stores the program folder for the main window's load.
    virtual void SetSeverPath(std::string_view path) = 0;
    /// Always the empty text, and empties the stored folder.
    virtual std::string SeverPath() = 0;
    /// Loads and shows the main window in mode 0 normal, 1 minimised, 2 maximised. False when the
    /// window did not stay loaded and visible.
    virtual bool Load(std::int16_t mode) = 0;
    /// The host's handler of NotifyServer; called synchronously from inside the window's call.
    virtual void SetNotifyServer(NotifyServerHandler handler) = 0;
};

/// The name of the exported factory: `extern "C" LibraryServerClass* ZuzCreateLibraryServer()`.
/// The host deletes what it returns.
inline constexpr char kLibraryServerFactory[] = "ZuzCreateLibraryServer";
using LibraryServerFactory = LibraryServerClass* (*)();

}  // namespace server

#define ZUZ_LIBRARY_SERVER_FACTORY(ClassName)                                                                \
    extern "C" __attribute__((visibility("default"))) server::LibraryServerClass* ZuzCreateLibraryServer() { \
        return new ClassName();                                                                              \
    }
