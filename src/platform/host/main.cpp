// zuzud32: the host of the library tools.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/controls/screen_fit.h"
#include "platform/controls/suite_style.h"
#include "platform/host/app_ids.h"
#include "platform/host/first_run.h"
#include "platform/host/host_args.h"
#include "platform/host/program_layout.h"
#include "platform/host/ui/host_application.h"

namespace {

// Hands the code back so that main can report and return in one statement: 2 for a bad command
// line, 1 for anything else that stops the start.
int Fail(const std::string& line, int code) {
    std::fprintf(stderr, "zuzud32: %s\n", line.c_str());
    return code;
}

// Tells only whether a display is named, not whether it answers. QT_QPA_PLATFORM counts because it
// can choose a Qt platform that needs no display.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    host::HostStart start;
    start.Args = host::ParseHostArgs(words);
    // Comes before the help test, so a line with both --help and a bad word ends with the error.
    if (!start.Args.Error.empty()) return Fail(start.Args.Error, 2);
    if (start.Args.Help) {
        std::fputs(host::HostUsage().c_str(), stdout);
        return 0;
    }

    start.Layout = host::FindProgramLayout(host::ExecutableFolder());
    for (const auto& id : start.Args.Apps) {
        const auto app = host::FindKnownApp(id);
        // A built-in application has no file to look for. The others are checked before the user's
        // folders are made, so a missing one ends the start with nothing created.
        if (app && app->Kind != host::AppKind::BuiltIn &&
            !std::filesystem::exists(start.Layout.Modules / app->File)) {
            return Fail(id + ": " + (start.Layout.Modules / app->File).string() + " is missing", 1);
        }
    }
    std::error_code ec;
    if (!start.Args.IniFile.empty() && !std::filesystem::is_regular_file(start.Args.IniFile, ec)) {
        return Fail("--ini: " + start.Args.IniFile.string() + " is not a file", 1);
    }
    // QApplication ends the process itself when it can't reach a display, so the plain message has
    // to come before it is made.
    if (!HasDisplay()) return Fail("no display: set DISPLAY (or start Xvfb) to run the library tools", 1);

    std::string error;
    start.Folders = host::FindUserFolders([](const char* name) { return std::getenv(name); }, error);
    // FindUserFolders gives both folders or neither, so testing one is enough.
    if (start.Folders.Data.empty()) return Fail(error, 1);
    const auto setup = host::PrepareUserFiles(start.Folders, start.Layout.Samples());
    if (!setup.Ok) return Fail(setup.Error, 1);
    // A warning doesn't stop the start: the samples are in place, but might not outlast a system
    // crash.
    if (!setup.Warning.empty()) std::fprintf(stderr, "zuzud32: %s\n", setup.Warning.c_str());

    // Made only after the checks, so that help and errors work without a display. It keeps
    // references to argc and argv, which live as long as main does.
    QApplication app(argc, argv);
    controls::UseSuiteStyle();
    controls::FitWindowsToScreen(app);
    QApplication::setApplicationName(QStringLiteral("zuzud32"));
    // By default Qt leaves its event loop when the last window closes; this keeps the host running
    // without one.
    QApplication::setQuitOnLastWindowClosed(false);
    return host::RunHost(start);
}
