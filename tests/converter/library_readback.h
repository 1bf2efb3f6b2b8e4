// Reads what an import wrote back through the kernel, as the editor and list generator do.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace converter::testing {

/// Loads the named symbol of a symbol-type library under id 50; false when it is not there.
inline bool LoadSymbol(const std::filesystem::path& path, const std::string& name) {
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kSymbolLibTag, kernel::kLibRead);
    if (!library) return false;
    const kernel::LibReader reader = kernel::E_OpenLibToRead(library, name);
    const bool loaded = reader && kernel::S_LoadSymbol(50, reader) == 50;
    kernel::E_CloseLibrary(library);
    return loaded;
}

inline std::vector<kernel::ItemRec> Items(kernel::Array array) {
    std::vector<kernel::ItemRec> items;
    for (std::int32_t i = 1; i <= kernel::OA_GetCount(array); ++i) {
        kernel::ItemRec rec;
        kernel::I_ReadItem(kernel::OA_Object(array, i), rec);
        items.push_back(rec);
    }
    return items;
}

inline std::vector<std::string> EntryNames(const std::filesystem::path& path, std::string_view tag) {
    std::vector<std::string> names;
    const kernel::Library library = kernel::E_OpenLibrary(path, tag, kernel::kLibRead);
    for (std::int32_t i = 0; library; ++i) {
        const kernel::TextRef name = kernel::E_GetLibDirName(library, i);
        if (name == 0) break;
        names.emplace_back(kernel::E_Text(name));
    }
    kernel::E_CloseLibrary(library);
    return names;
}

}  // namespace converter::testing
