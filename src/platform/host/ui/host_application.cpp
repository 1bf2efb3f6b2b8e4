/*
 * Builds the host's long-lived objects on the stack of RunHost, wires them together and runs the
 * event loop until the shutdown reports its end. The kernel and the messages come first, then the
 * string store and the design; applications are registered only once a design is open. The
 * launcher's requests go to ServerHost or HostShutdown, and what comes of them returns as notes,
 * message boxes or lines on standard error. The design is saved after each release of an
 * application and, on the way out, by HostShutdown instead.
 */
#include "platform/host/ui/host_application.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <cstdio>
#include <vector>

#include "kernel/kernel_state.h"
#include "platform/controls/help_window.h"
#include "platform/host/app_ids.h"
#include "platform/host/design_keeper.h"
#include "platform/host/registry.h"
#include "platform/host/ui/host_shutdown.h"
#include "platform/host/ui/kernel_bindings.h"
#include "platform/host/ui/launcher_window.h"
#include "platform/host/ui/module_library.h"
#include "platform/host/ui/quit_signals.h"
#include "platform/host/ui/server_host.h"
#include "platform/host/ui/text_viewer.h"
#include "platform/locale/locale.h"

namespace host {
namespace {

namespace fs = std::filesystem;

QString Path(const fs::path& path) {
    return QString::fromStdString(path.string());
}
QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

std::vector<std::string_view> AllIds() {
    std::vector<std::string_view> ids;
    for (const auto& app : kKnownApps) ids.push_back(app.Id);
    return ids;
}

// Registers every application whose file is in the program folder, and the text viewer.
std::vector<LauncherEntry> RegisterApps(ServerHost& servers, ModuleLibrary& modules, KernelStringStore& store,
                                        const ProgramLayout& layout, const fs::path& iniFile) {
    std::vector<LauncherEntry> entries;
    for (const auto& app : kKnownApps) {
        const fs::path file = layout.Modules / app.File;
        std::error_code ec;
        // A built-in has no file to look for. The error_code form makes a path that can't be
        // examined count as absent instead of throwing.
        if (app.Kind != AppKind::BuiltIn && !fs::is_regular_file(file, ec)) continue;
        const std::string id(app.Id);
        switch (app.Kind) {
            case AppKind::Module:
                // `file` is copied because the maker may run long after this loop's variable is
                // gone. `modules` is held by reference and so has to outlive `servers`; RunHost
                // declares it earlier for that.
                servers.AddServer(
                    id, [&modules, file](std::string& error) { return modules.Create(file, error); });
                break;
            case AppKind::Program:
                // Started as a process of its own with the settings file as its command line; no shell.
                servers.AddProgram(id, [file, iniFile](std::string_view, std::string& error) {
                    // The settings path is one item of an argument list, so blanks in it don't
                    // split it. True says only that the process was started: it is detached, and
                    // goes on when the host ends.
                    if (QProcess::startDetached(Path(file), {Path(iniFile)})) return true;
                    error = "Can't start " + file.string() + ".";
                    return false;
                });
                break;
            case AppKind::BuiltIn:
                servers.AddServer(
                    id, [&store](std::string&) { return std::make_unique<TextViewerServer>(store); });
                // Inside the switch this continues the for loop, so the entry below is not added
                // though the server is registered.
                continue;  // reached through the other applications, not the launcher
        }
        entries.push_back({id, std::string(app.Title), std::string(app.Description), app.Key});
    }
    return entries;
}

// Asks what to do after a failed save, and blocks until answered. Escape and the box's close
// button count as Cancel through setEscapeButton, so quitting without saving takes a click on its
// own button.
HostShutdown::SaveChoice AskAfterFailedSave(QWidget* owner, const std::string& error) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zuzud32"), Utf8(error), QMessageBox::NoButton,
                    owner);
    box.setObjectName(QStringLiteral("F_SaveFailed"));
    // Error texts can hold paths; as plain text, a "<" in one is not taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QObject::tr("The applications are closed. Try again, or quit without saving?"));
    auto* again = box.addButton(QObject::tr("&Try Again"), QMessageBox::AcceptRole);
    again->setObjectName(QStringLiteral("F_TryAgain"));
    auto* quit = box.addButton(QObject::tr("&Quit Without Saving"), QMessageBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("F_QuitWithoutSaving"));
    auto* stay = box.addButton(QMessageBox::Cancel);
    stay->setObjectName(QStringLiteral("F_StayOpen"));
    box.setDefaultButton(again);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == again) return HostShutdown::SaveChoice::TryAgain;
    if (box.clickedButton() == quit) return HostShutdown::SaveChoice::QuitWithoutSaving;
    return HostShutdown::SaveChoice::StayOpen;
}

void TellSavedWithWarning(QWidget* owner, const QString& warning) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zuzud32"), warning, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("F_SavedNotDurable"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

// Returns 1 when no design can be opened, before any window of the launcher exists; otherwise the
// code that HostShutdown::Finished passes to exit().
int RunHost(const HostStart& start) {
    // The order of the locals matters: they are destroyed in reverse, so the shutdown goes before
    // the launcher, the servers and the modules, and the kernel goes last. The lambdas below
    // capture these locals by reference, which holds because the event loop runs inside this
    // function.
    kernel::KernelState kernelState;
    controls::HelpWindow help(start.Layout.HelpFolder());
    kernelState.SetHelpHandler(help.Handler());
    locale::LocaleState localeState;
    std::string error;
    std::vector<std::string> skipped;
    if (!localeState.Load(start.Layout.MessageFile(), error, &skipped)) {
        std::fprintf(stderr, "zuzud32: %s; the built-in texts show.\n", error.c_str());
    }
    for (const auto& line : skipped) std::fprintf(stderr, "zuzud32: %s\n", line.c_str());

    // A path from the command line wins over the user's folder. Modules find the result in the
    // string store under kIniFileKey, programs get the same path as their argument.
    const fs::path iniFile = start.Args.IniFile.empty() ? start.Folders.IniFile() : start.Args.IniFile;
    KernelStringStore store;
    store.Set(kIniFileKey, iniFile.string());
    const auto ids = AllIds();
    PublishAppList(store, ids);

    KernelDesignStore designStore;
    const fs::path designFile =
        start.Args.DesignFile.empty() ? start.Folders.DesignFile() : start.Args.DesignFile;
    DesignKeeper keeper(designStore, designFile, start.Folders.LibDir() / "SAMPLE.QPB");
    std::string notice;
    if (!keeper.Open(notice)) {
        QMessageBox::critical(nullptr, QStringLiteral("Zuzud32"), QObject::tr("Can't open a design."));
        return 1;
    }
    if (!notice.empty()) std::fprintf(stderr, "zuzud32: %s\n", notice.c_str());

    ModuleLibrary modules;
    ServerHost servers(store, start.Layout.Modules.string());
    LauncherWindow launcher(RegisterApps(servers, modules, store, start.Layout, iniFile));
    // Both values go into one arg() call, which fills %1 and %2 in a single pass. With two chained
    // calls, a path that itself holds "%2" would have the notice put into it.
    launcher.SetDesignLine(
        QObject::tr("Design: %1%2")
            .arg(Path(keeper.SavePath()), notice.empty() ? QString() : "\n" + Utf8(notice)));

    const auto save = [&](std::string& saveError, std::string& warning) {
        return keeper.Save(saveError, &warning);
    };
    // The shutdown makes its own connection to ServerReleased here, ahead of the one below, so on
    // the last release its handler runs first; its save is queued and comes after both.
    HostShutdown shutdown(
        servers, save, [&](const std::string& saveError) { return AskAfterFailedSave(&launcher, saveError); },
        [](const std::string& line) { std::fprintf(stderr, "zuzud32: %s\n", line.c_str()); });
    QObject::connect(&servers, &ServerHost::Note, &launcher, &LauncherWindow::ShowNote);
    // The launcher has no design to place a picked element in: whoever started the host gets the
    // request on standard output, one a line.
    QObject::connect(&servers, &ServerHost::HostRequested, &launcher, [](const QString& text) {
        std::fprintf(stdout, "%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    // Each application that closes leaves its work in the design; the way out saves once at its end.
    QObject::connect(&servers, &ServerHost::ServerReleased, &launcher, [&] {
        // Ending() turns false again when the user stays after a failed save, and the saves on
        // release resume with it.
        if (shutdown.Ending()) return;
        std::string saveError, warning;
        // A failure here costs only a note: the host goes on with the design in the kernel, and
        // the next release or the shutdown tries again.
        if (!keeper.Save(saveError, &warning))
            launcher.ShowNote(Utf8(saveError));
        else if (!warning.empty())
            launcher.ShowNote(Utf8(warning));
    });
    QObject::connect(&launcher, &LauncherWindow::BroadcastRequested, &servers,
                     [&](const QString& command) { servers.Broadcast(command.toStdString()); });
    QObject::connect(&launcher, &LauncherWindow::StartRequested, &servers, [&](const QString& id) {
        std::string startError;
        if (!servers.Start(id.toStdString(), 0, {}, startError)) launcher.ShowNote(Utf8(startError));
    });
    QObject::connect(&launcher, &LauncherWindow::CloseRequested, &shutdown, [&] {
        launcher.ShowNote(QObject::tr("Closing the applications..."));
        shutdown.Request(HostShutdown::Cause::Window);
    });
    QObject::connect(&shutdown, &HostShutdown::StayedOpen, &launcher, [&](const QString& saveError) {
        launcher.ShowNote(QObject::tr("Not closed: %1").arg(saveError));
    });
    // The host is about to go, and the launcher's note line with it: the warning has a box of its own.
    QObject::connect(&shutdown, &HostShutdown::SavedWithWarning, &launcher,
                     [&](const QString& warning) { TellSavedWithWarning(&launcher, warning); });
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::QuitRequested, &shutdown,
                     [&] { shutdown.Request(HostShutdown::Cause::Signal); });
    // exit(), not quit(): a window that refuses to close must not keep the host alive unseen.
    QObject::connect(&shutdown, &HostShutdown::Finished, &launcher,
                     [](int code) { QCoreApplication::exit(code); });

    QApplication::setWindowIcon(QIcon(Path(start.Layout.Icon())));
    launcher.ShowNote(QObject::tr("Ready."));
    launcher.show();
    // The applications start before the event loop runs. One that fails doesn't stop the rest; the
    // note line keeps only the latest text, while standard error gets a line for each failure.
    for (const auto& id : start.Args.Apps) {
        std::string startError;
        if (servers.Start(id, 0, {}, startError)) continue;
        launcher.ShowNote(Utf8(startError));
        std::fprintf(stderr, "zuzud32: %s\n", startError.c_str());  // named on the command line
    }
    const int code = QApplication::exec();
    // Servers released in the last events, and the windows they let go, go now.
    QCoreApplication::sendPostedEvents(nullptr, 0);
    // Handlers run by the call above may ask for further deletions. This call names their event
    // type so that they are carried out now, while the kernel, the modules and the other locals
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

}  // namespace host
