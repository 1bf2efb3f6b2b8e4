// The file-map entries of the object model. A file goes by its id in the database's file map.
#pragma once

#include <cstdint>
#include <string_view>

namespace Q32_kvxKernel {

class KernelFiles {
  public:
    /// A new empty entry under the id (0 gives a fresh one); the file, 0 when not made.
    std::int32_t CreateFile(std::int32_t id, std::string_view name);
    /// The entry's object, for the calls on any object.
    [[nodiscard]] std::int32_t File(std::int32_t file) const;
    std::int32_t Seek(std::int32_t file, std::int32_t offset, std::int32_t origin);
    /// Makes room for n bytes; the length stays what the writes make it.
    std::int32_t SetLength(std::int32_t file, std::int32_t n);
};

}  // namespace Q32_kvxKernel
