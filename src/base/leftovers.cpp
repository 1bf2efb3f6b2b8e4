/*
 * Turns the removal's outcome into a bool, true only for Removed.
 */
#include "base/leftovers.h"

#include "base/private_file.h"

namespace base {

bool RemoveUnlockedFile(const std::filesystem::path& path) {
    return RemoveIfLeftover(path) == Leftover::Removed;
}

}  // namespace base
