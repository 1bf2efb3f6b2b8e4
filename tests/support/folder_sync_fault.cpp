#include "support/folder_sync_fault.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {
std::atomic<bool> failing{false};
}  // namespace

namespace support {

void FailFolderSyncs(bool fail) {
    failing = fail;
}

}  // namespace support

// Takes the place of the system library's fsync for the whole test program.
extern "C" __attribute__((visibility("default"))) int fsync(int fd) {
    struct stat info {};
    if (failing && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
