// Runs a writer in a child process on a disk that takes no file past a given size: every write that
// would reach beyond it either kills the process on the spot or fails with EFBIG, as a full disk
// does. Stepping the size over the whole of what the writer puts down makes it die, or fail, at each
// point of its writes in turn.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace support {

enum class AtTheLimit { Die, Fail };

struct LimitedRun {
    bool Died = false;  // the limit killed it
    int Exit = -1;      // the writer's own answer when it ran to its end
};

/// The step from one limit to the next: every byte over the first few hundred, where the headers
/// and the first records go, and then a byte in every few dozen, which still meets each record of a
/// small file. ZUZ_EVERY_BYTE=1 in the environment makes it every byte throughout, for a run by hand.
inline std::uint64_t NextLimit(std::uint64_t limit) {
    static const bool everyByte = [] {
        const char* value = std::getenv("ZUZ_EVERY_BYTE");
        return value && std::string_view(value) == "1";
    }();
    return limit + (everyByte || limit < 256 ? 1 : 41);
}

/// Runs `writer` in a child with files limited to `bytes`; its answer is the child's exit code.
inline LimitedRun RunWithFileLimit(std::uint64_t bytes, AtTheLimit at, const std::function<int()>& writer) {
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, at == AtTheLimit::Die ? SIG_DFL : SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(writer());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return {};
    if (WIFSIGNALED(status)) return {WTERMSIG(status) == SIGXFSZ, -1};
    return {false, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace support
