// The editor started as the host starts it, in a process of its own until its first paint, against
// a process that shows a bare Qt main window; the editor's process must also stay within 60 MiB.
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "harness.h"
#include "kernel/kernel.h"
#include "platform/locale/locale.h"
#include "platform/server/library_server.h"

namespace {

constexpr long kMemoryLimitKiB = 60 * 1024;

/// Leaves the event loop once everything shown so far has been painted.
int RunUntilPainted(QApplication& app) {
    QTimer::singleShot(0, &app, [&app] { app.quit(); });
    return app.exec();
}

int Editor(int argc, char** argv, const std::filesystem::path& folder) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    locale::LocaleState locale;
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    // A library folder that exists, as a configured suite has one; a missing one is reported in a box.
    const std::filesystem::path ini = folder / "zuzud32.ini";
    std::ofstream(ini) << "[Zuzud32]\r\nLibDir=" << folder.string() << "\r\n";
    kernel::E_SetString("IniFile", ini.string());
    const std::filesystem::path bin(ZUZ_PROGRAM_DIR);
    void* module = dlopen((bin / "Kvxlibed.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return 2;
    const auto factory =
        reinterpret_cast<server::LibraryServerFactory>(dlsym(module, server::kLibraryServerFactory));
    if (factory == nullptr) return 2;
    std::unique_ptr<server::LibraryServerClass> editor(factory());
    editor->SetSeverPath(bin.string());
    if (!editor->Load(0)) return 2;
    return RunUntilPainted(app);
}

int Floor(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(636, 398);
    window.show();
    return RunUntilPainted(app);
}

/// Runs this program in `mode` on `folder` and waits for it; the child's peak memory in KiB.
long Child(const char* self, const char* mode, const std::filesystem::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--editor" && argc > 2) return Editor(argc, argv, argv[2]);
    if (mode == "--floor") return Floor(argc, argv);
    const bench::ScratchFolder folder;
    long peak = 0;
    const int code = bench::Run({"editor-start", 2.5,
                                 [&] { peak = std::max(peak, Child(argv[0], "--editor", folder.Path())); },
                                 [&] { Child(argv[0], "--floor", folder.Path()); }});
    bench::Note("peak memory " + std::to_string(peak / 1024) + " MiB, limit 60 MiB");
    return code != 0 ? code : (peak > kMemoryLimitKiB ? 1 : 0);
}
