// Hostile library bytes: the raw directory reader and the part record parser must take anything.
#include <cstdint>
#include <string_view>

#include "common/command_lists.h"
#include "common/lib_directory.h"
#include "common/pin_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto table = common::ParseLibDirectory(bytes, size)) {
        for (const common::LibDirEntry& entry : table->Entries) {
            if (entry.Name.size() > 16) __builtin_trap();
        }
    }
    const common::PartRecord record = common::ParsePartRecord(bytes);
    if (record.RecAPFields.empty() || record.TokenText.empty()) __builtin_trap();
    (void)common::UnpackList(bytes);
    (void)common::ParsePinGrid(bytes);
    return 0;
}
