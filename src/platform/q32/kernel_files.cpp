/*
 * Passes the file calls on to the kernel and hands its results back as plain 32-bit numbers,
 * keeping no state here; where the kernel answers with a wrapped handle, its Value is taken out.
 */
#include "platform/q32/kernel_files.h"

#include "kernel/files.h"
#include "platform/q32/kernel_root.h"

namespace Q32_kvxKernel {

std::int32_t KernelDatabase::FileMap() const {
    return kernel::DB_FileMap().Value;
}

std::int32_t KernelFiles::CreateFile(std::int32_t id, std::string_view name) {
    return kernel::F_CreateFile(id, name);
}
std::int32_t KernelFiles::File(std::int32_t file) const {
    return kernel::F_File(file).Value;
}
std::int32_t KernelFiles::Seek(std::int32_t file, std::int32_t offset, std::int32_t origin) {
    return kernel::F_Seek(file, offset, origin);
}
std::int32_t KernelFiles::SetLength(std::int32_t file, std::int32_t n) {
    return kernel::F_SetLength(file, n);
}

}  // namespace Q32_kvxKernel
