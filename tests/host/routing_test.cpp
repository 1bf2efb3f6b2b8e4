/*
 * Feeds a table of requests to host::RouteRequest and compares each field of the route it returns.
 * The router learns what is running and what may be started from two callbacks, here backed by
 * fixed sets, so no application has to be started.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/host/routing.h"

namespace {

using host::RouteKind;

// One request and the route expected for it. Target is the trimmed-down decision's application in
// upper case, or empty when the request is ignored; Mode and CommandLine are filled only for a
// start.
struct Case {
    const char* Aname;
    const char* Command;
    RouteKind Kind;
    const char* Target;
    std::int16_t Mode;
    const char* CommandLine;
    const char* Sender = nullptr;  // the application that raised it; none: the one named in Aname
};

// Running: the viewer, the list generator and the text viewer. Programs: the known ids.
const Case kCases[] = {
    {"KVXLIBSV", "", RouteKind::Ignore, "", 0, ""},
    {"KVXLIBSV", "SHUTDOWN", RouteKind::Release, "KVXLIBSV", 0, ""},
    {"KVXLIBED", "SHUTDOWN", RouteKind::Ignore, "", 0, ""},  // not running: nothing to release
    {"KVXSPCVR", "SHUTDOWN", RouteKind::Refuse, "KVXSPCVR", 0, "", "KVXLIBSV"},  // not its own
    {"KVXSPCVR", "SHELL,0,C:\\LIST.TXT", RouteKind::Start, "KVXSPCVR", 0, "C:\\LIST.TXT"},
    {"kvxspcvr", "SHELL,1,/tmp/a,b/list one.txt", RouteKind::Start, "KVXSPCVR", 1, "/tmp/a,b/list one.txt"},
    {"KVXLIBED", "SHELL,2", RouteKind::Start, "KVXLIBED", 2, ""},  // the editor sends no command line
    {"KVXSPCVR", "SHELL,0,", RouteKind::Start, "KVXSPCVR", 0, ""},
    {"/bin/sh", "SHELL,0,-c reboot", RouteKind::Refuse, "/BIN/SH", 0, ""},
    {"NOTEPAD", "SHELL,0,x.txt", RouteKind::Refuse, "NOTEPAD", 0, ""},
    {"KVXSPCVR", "SHELL,9,x.txt", RouteKind::Refuse, "KVXSPCVR", 0, ""},
    {"KVXSPCVR", "SHELL", RouteKind::Refuse, "KVXSPCVR", 0, ""},
    {"KVXLIBSV", "All,UP", RouteKind::Broadcast, "KVXLIBSV", 0, ""},
    {"KVXSPCVR", "KVXSPCVR,NF,/tmp/x,y.txt", RouteKind::Deliver, "KVXSPCVR", 0, ""},
    {"KVXLIBSC", "KVXLIBSC,SD", RouteKind::Refuse, "KVXLIBSC", 0, ""},  // not running
    {"KVXLIBDC", "R1206,/lib/SAMPLE.PACKAGE", RouteKind::HostRequest, "KVXLIBDC", 0, ""},
    {"ZUZUD32", "ZUZUD32,X", RouteKind::HostRequest, "ZUZUD32", 0, ""},
    {"KVXNONE", "KVXLIBSV,MN", RouteKind::Refuse, "KVXNONE", 0, ""},
    {"KVXLIBSV", "SHELLFISH", RouteKind::HostRequest, "KVXLIBSV", 0, ""},
};

// Only the first two commas of a start separate fields: "SHELL,1,/tmp/a,b/list one.txt" gives mode
// 1 and the command line "/tmp/a,b/list one.txt". The verb has to match as a whole, so SHELLFISH
// is no start but a request to the host.
TEST(Routing, EachRequestTakesItsRoute) {
    // The two sets differ on purpose: KVXLIBDC runs but is not in programs, KVXLIBED is in
    // programs but does not run. The transparent std::less<> lets contains() take a string_view.
    const std::set<std::string, std::less<>> running{"KVXLIBSV", "KVXLIBDC", "KVXSPCVR"};
    const std::set<std::string, std::less<>> programs{"KVXLIBED", "KVXLIBSV", "KVXSPCVR", "KVXCONVT"};
    for (const auto& c : kCases) {
        // A row without a Sender speaks for itself. That decides SHUTDOWN: KVXLIBSV may release
        // itself, but the same word for KVXSPCVR raised by KVXLIBSV is refused.
        const host::RouteContext context{[&](std::string_view id) { return running.contains(id); },
                                         [&](std::string_view id) { return programs.contains(id); },
                                         c.Sender != nullptr ? c.Sender : c.Aname};
        const auto route = host::RouteRequest(c.Aname, c.Command, context);
        SCOPED_TRACE(std::string(c.Aname) + " / " + c.Command);
        EXPECT_EQ(route.Kind, c.Kind);
        EXPECT_EQ(route.Target, c.Target);
        EXPECT_EQ(route.Mode, c.Mode);
        EXPECT_EQ(route.CommandLine, c.CommandLine);
        // A reason is present exactly when the request is refused.
        EXPECT_EQ(route.Reason.empty(), c.Kind != RouteKind::Refuse);
    }
}

}  // namespace
