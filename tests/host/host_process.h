// The real host as a process of its own: started from a program folder with an empty home and the
// applications named, and ended by a signal once it has come up.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/app_ids.h"

namespace test {

struct HostRun {
    /// The exit status, or -1 when the host was killed by a signal or had to be killed.
    int Code = -1;
    std::string Errors;
};

/// Every application of the host's list that this program folder holds and the host runs itself.
inline std::vector<std::string> ServersIn(const std::filesystem::path& modules) {
    std::vector<std::string> ids;
    for (const auto& app : host::kKnownApps) {
        if (app.Kind == host::AppKind::Program) continue;
        if (app.Kind == host::AppKind::Module && !std::filesystem::exists(modules / app.File)) continue;
        ids.emplace_back(app.Id);
    }
    return ids;
}

namespace detail {

// The host catches SIGTERM once its signal handler is in place; what it was told to start is started
// before it serves the signal.
inline bool CatchesTerm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

}  // namespace detail

/// Runs `program` with `args` in `home`, sends SIGTERM once it is up (after `whileUp`), and waits.
inline HostRun RunHostAndTerminate(const std::filesystem::path& program, const std::filesystem::path& home,
                                   const std::vector<std::string>& args,
                                   const std::function<void()>& whileUp = {}) {
    const auto errors = home / "stderr.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    HostRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!detail::CatchesTerm(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (whileUp) whileUp();
    ::kill(pid, SIGTERM);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the host did not end";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) run.Code = WEXITSTATUS(status);
    std::ifstream in(errors);
    run.Errors.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

}  // namespace test
