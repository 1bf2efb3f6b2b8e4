// The database file reader of the legacy kernel.
#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {

Id16 LegacyKernel::DB_LoadDataBase(const std::string&) {
    return 0;
}

Id16 LegacyKernel::DB_ReadDataBase(std::string_view, std::size_t*) {
    return 0;
}

}  // namespace kvxkern16to32
