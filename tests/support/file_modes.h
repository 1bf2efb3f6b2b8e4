// For a test of what an unwritable folder does: root passes over file modes, so the test gives up
// that right, in a child process of its own, first.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {

/// Gives up the rights to pass over file modes, which root has: then a folder's bits hold for this
/// process as they do for any user. True when done, or when there were none to give up.
inline bool KeepToFileModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const auto bit = 1u << (right % 32);
        data[right / 32].effective &= ~bit;
        data[right / 32].permitted &= ~bit;
        data[right / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace support
