/*
 * Passes the host's string and design calls on to the kernel's free functions and turns their
 * numeric results into bools and text. The classes hold no state, so every instance works on the
 * same kernel.
 */
#include "platform/host/ui/kernel_bindings.h"

#include <cerrno>
#include <cstring>

#include "kernel/kernel.h"

namespace host {

std::string KernelStringStore::Get(std::string_view key) const {
    return std::string(kernel::E_Text(kernel::E_GetString(key)));
}

void KernelStringStore::Set(std::string_view key, std::string_view value) {
    kernel::E_SetString(key, value);
}

bool KernelDesignStore::Load(const std::filesystem::path& path) {
    return kernel::DB_LoadDataBase(path) != 0;
}

bool KernelDesignStore::Save(const std::filesystem::path& path, std::string& reason, bool& durable) {
    // Cleared so that a value found after the save was not left by an earlier call. If it is still
    // 0 after a failure, `reason` stays as the caller passed it.
    errno = 0;
    const std::int32_t saved = kernel::DB_SaveDataBase(path);
    durable = saved != kernel::kLibNotDurable;
    if (saved != 0) return true;
    if (errno != 0) reason = std::strerror(errno);
    return false;
}

bool KernelDesignStore::CreateUntitled() {
    return kernel::DB_CreateDataBase("UNTITLED", "MAIN", "1") != 0;
}

}  // namespace host
