// Library folders for the listing benchmarks, written through the kernel on a memory file system
// where there is one, so that each durable save costs no disk flush.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/lib_directory.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "kernel/symbols.h"
#include "listgen/listing_file.h"
#include "listgen/listing_run.h"

namespace bench::listgen {

inline std::filesystem::path BenchFolder(const std::string& name) {
    const std::filesystem::path shm{"/dev/shm"};
    auto folder = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                  ("zuz-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string Numbered(const char* stem, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%d", stem, n);
    return name;
}

/// `count` symbols or packages named stem0, stem1 ... in one library.
inline void WriteSymbols(const std::filesystem::path& path, const char* stem, int first, int count) {
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kSymbolLibTag, kernel::kLibWrite);
    for (int i = first; i < first + count; ++i) {
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, Numbered(stem, i));
        kernel::S_ChangeSimCode(id, i % 7 == 0 ? 0 : i);
        (void)kernel::S_SaveSymbol(id, kernel::E_OpenLibToWrite(library, Numbered(stem, i)));
        kernel::E_CloseLibWrite(library);
    }
    kernel::E_CloseLibrary(library);
}

/// Parts with a package and two groups each, their names and uses spread over the ranges given.
inline void WriteParts(const std::filesystem::path& path, int first, int count, int symbols, int packages) {
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kPartLibTag, kernel::kLibWrite);
    for (int i = first; i < first + count; ++i) {
        const int mix = (i * 7919) % 100003;
        char text[64];
        std::snprintf(text, sizeof text, "PKG%d Part %d\x80X%d", mix % packages, i, i);
        const kernel::DeviceId id = kernel::D_CreateDevice(0, Numbered("P", mix), "U", text);
        for (int g = 0; g < 2; ++g) {
            const std::int32_t group =
                kernel::D_AddGroup(id, Numbered("G", g), Numbered("SYM", (mix + g * 31) % symbols));
            kernel::D_AddPin(kernel::D_GroupPinArray(id, group), 1, "1");
        }
        (void)kernel::D_SaveDevice(id, kernel::E_OpenLibToWrite(library, Numbered("P", mix)));
        kernel::E_CloseLibWrite(library);
    }
    kernel::E_CloseLibrary(library);
}

/// Reads every entry of the libraries, as any listing of them must.
inline std::size_t ReadAllEntries(const std::filesystem::path& folder,
                                  const std::vector<std::string>& files) {
    std::size_t bytes = 0;
    for (const auto& file : files) {
        const auto library = common::LibraryFile::Open(folder / file);
        for (int i = 1; library && i <= library->Count(); ++i) bytes += library->ReadEntryData(i)->size();
    }
    return bytes;
}

/// Writes `bytes` bytes in lines of listing length, as the listing file does.
inline void WriteBytes(const std::filesystem::path& path, std::size_t bytes) {
    ::listgen::ListingFile file{path};
    (void)file.Open();
    const std::string line(60, 'x');
    for (std::size_t done = 0; done < bytes; done += line.size()) (void)file.WriteLine(line);
    (void)file.Close();
}

}  // namespace bench::listgen
