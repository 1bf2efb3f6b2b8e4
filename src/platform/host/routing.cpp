/*
 * Sorts one request into a Route by a chain of tests in which the first match wins, and leaves the
 * acting to the caller. The reserved words SHUTDOWN and SHELL are tested before All, the host's
 * own id and the running applications. Starts go on to RouteStart, which checks the window mode
 * and then the program name. What is running or known comes in through the context's callbacks.
 */
#include "platform/host/routing.h"

#include "platform/host/app_ids.h"

namespace host {
namespace {

constexpr std::string_view kShell = "SHELL";
constexpr std::string_view kShutdown = "SHUTDOWN";
constexpr std::string_view kAll = "All";

Route Refuse(std::string target, std::string reason) {
    return {RouteKind::Refuse, std::move(target), 0, {}, std::move(reason)};
}

// "SHELL,mode[,command line]"; the editor sends no command line.
Route RouteStart(std::string_view aname, std::string_view rest, const RouteContext& context) {
    const std::string program = NormaliseId(aname);
    const auto comma = rest.find(',');
    // Without a comma the whole rest is the mode. "1,a,b" gives mode 1 and the command line "a,b".
    const std::string_view mode = rest.substr(0, comma);
    if (mode.size() != 1 || mode[0] < '0' || mode[0] > '2') {
        return Refuse(program, "the window mode \"" + std::string(mode) + "\" is not 0, 1 or 2");
    }
    if (!context.IsKnownProgram(program)) {
        return Refuse(program, "\"" + std::string(aname) + "\" is not a program of the library tools");
    }
    Route route{RouteKind::Start, program, static_cast<std::int16_t>(mode[0] - '0'), {}, {}};
    if (comma != std::string_view::npos) route.CommandLine = std::string(rest.substr(comma + 1));
    return route;
}

}  // namespace

Route RouteRequest(std::string_view aname, std::string_view command, const RouteContext& context) {
    if (command.empty()) return {};
    if (command == kShutdown) {
        // Tested before the sender, so that a SHUTDOWN for an application no longer loaded is
        // ignored and not refused.
        if (!context.IsRunning(aname)) return {};
        if (aname != context.Sender) {
            return Refuse(std::string(aname),
                          std::string(context.Sender) + " may not shut " + std::string(aname) + " down");
        }
        return {RouteKind::Release, std::string(aname), 0, {}, {}};
    }
    // A bare SHELL goes on with an empty mode, which RouteStart refuses.
    if (command == kShell) return RouteStart(aname, "", context);
    // The test above has taken the bare word, so a character follows SHELL here and the index is
    // in range. "SHELLX" is no start and falls through to the target tests.
    if (command.starts_with(kShell) && command[kShell.size()] == ',') {
        return RouteStart(aname, command.substr(kShell.size() + 1), context);
    }
    const std::string_view target = command.substr(0, command.find(','));
    if (target == kAll) return {RouteKind::Broadcast, std::string(aname), 0, {}, {}};
    if (aname == kHostId) return {RouteKind::HostRequest, std::string(aname), 0, {}, {}};
    if (target == aname) {
        if (context.IsRunning(aname)) return {RouteKind::Deliver, std::string(aname), 0, {}, {}};
        return Refuse(std::string(aname), std::string(aname) + " is not running");
    }
    // A request in the sender's own name that names no application, such as a picked search hit.
    if (context.IsRunning(aname)) return {RouteKind::HostRequest, std::string(aname), 0, {}, {}};
    return Refuse(std::string(aname), "no application \"" + std::string(aname) + "\" is running");
}

}  // namespace host
