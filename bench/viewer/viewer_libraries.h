// Library folders for the viewer's benchmarks, written through the kernel.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "harness.h"

#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace bench::viewer {

using bench::Numbered;

/// Symbols (status 1) or packages (status 2) named stem + number, each with two entries.
inline void WriteSymbols(const std::filesystem::path& path, const char* stem, int first, int count,
                         std::int32_t status) {
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kSymbolLibTag, kernel::kLibWrite);
    for (int i = first; i < first + count; ++i) {
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, Numbered(stem, i));
        kernel::O_Mask(kernel::S_Symbol(id), status, -1);
        for (int e = 0; e < 2; ++e) kernel::S_InsertEntry(id, -1, e * 254000, 0);
        (void)kernel::S_SaveSymbol(id, kernel::E_OpenLibToWrite(library, Numbered(stem, i)));
        kernel::E_CloseLibWrite(library);
        kernel::OM_Delete(kernel::DB_SymbMap(), id);
    }
    kernel::E_CloseLibrary(library);
}

/// Parts P<first>.. with one package and two groups each, named by the functions given.
template <class Package, class Symbol>
void WriteParts(const std::filesystem::path& path, int first, int count, Package package, Symbol symbol) {
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kPartLibTag, kernel::kLibWrite);
    for (int i = first; i < first + count; ++i) {
        const std::string text = package(i) + " Part " + std::to_string(i);
        const kernel::DeviceId id = kernel::D_CreateDevice(0, Numbered("P", i), "U", text);
        for (int g = 0; g < 2; ++g) {
            const std::int32_t group = kernel::D_AddGroup(id, Numbered("G", g), symbol(i, g));
            kernel::D_AddPin(kernel::D_GroupPinArray(id, group), g + 1, "1");
        }
        (void)kernel::D_SaveDevice(id, kernel::E_OpenLibToWrite(library, Numbered("P", i)));
        kernel::E_CloseLibWrite(library);
        kernel::OM_Delete(kernel::DB_DeviceMap(), id);
    }
    kernel::E_CloseLibrary(library);
}

inline std::size_t ReadBytes(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    std::string bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    return bytes.size();
}

}  // namespace bench::viewer
