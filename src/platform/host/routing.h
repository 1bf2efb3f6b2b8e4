// What the host does with a NotifyServer request of an application.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace host {

enum class RouteKind {
    Ignore,       // nothing to do
    Deliver,      // pass the command to Target's NotifyMe
    Broadcast,    // pass it to every running application but Target, which sent it
    Start,        // start the program Target in window Mode with CommandLine
    Release,      // Target has closed: release it once its event has returned
    HostRequest,  // a request to the host itself, such as a search hit
    Refuse,       // not done; Reason says why
};

struct Route {
    RouteKind Kind = RouteKind::Ignore;
    std::string Target;
    std::int16_t Mode = 0;
    std::string CommandLine;
    std::string Reason;
};

struct RouteContext {
    /// Whether an application of this id is loaded now (ids as the applications send them).
    std::function<bool(std::string_view id)> IsRunning;
    /// Whether the host knows a program of this name to start.
    std::function<bool(std::string_view id)> IsKnownProgram;
    /// The application that raised the request. Only it may say that it has shut down: a
    /// "SHUTDOWN" in another one's name would release a running window under its user.
    std::string_view Sender;
};

/// Decides the route of one request. `aname` is the target id, the program to start, or the
/// sender's own id; `command` the comma list. A start's command line is the whole rest of the text
/// after the mode, commas and slashes included, and never goes to a shell.
[[nodiscard]] Route RouteRequest(std::string_view aname, std::string_view command,
                                 const RouteContext& context);

}  // namespace host
