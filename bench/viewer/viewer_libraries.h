// Library folders for the viewer's benchmarks, written through the kernel.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

/// The data of entry `name` read straight from a library file: its header, its directory and then
/// the entry's bytes; nothing when the library holds no such entry.
inline std::optional<std::string> ReadEntryRaw(const std::filesystem::path& path, std::string_view name) {
    const auto get32 = [](const char* p) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(p[i]);
        return v;
    };
    const auto read = [](int fd, std::string& into, std::size_t length, std::size_t at) {
        into.resize(length);
        if (::pread(fd, into.data(), length, static_cast<off_t>(at)) != static_cast<ssize_t>(length))
            std::abort();
    };
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    std::string header, directory;
    read(fd, header, 20, 0);
    const std::size_t count = get32(header.data() + 16);
    read(fd, directory, count * 24, get32(header.data() + 12));
    std::optional<std::string> data;
    for (std::size_t i = 0; i < count && !data; ++i) {
        const char* slot = directory.data() + i * 24;
        if (std::string_view(slot, ::strnlen(slot, 16)) != name) continue;
        read(fd, data.emplace(), get32(slot + 20), get32(slot + 16) - 1);
    }
    ::close(fd);
    return data;
}

}  // namespace bench::viewer
