// Libraries for the listing benchmarks, written through the kernel, and the plain file work that
// their floors do.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "kernel/symbols.h"
#include "listgen/listing_file.h"
#include "listgen/listing_run.h"

namespace bench::listgen {

using bench::Numbered;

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

/// Reads the library files whole, with no look at what they hold.
inline std::size_t ReadFiles(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    std::size_t bytes = 0;
    std::vector<char> buffer(1 << 20);
    for (const auto& file : files) {
        const int fd = ::open((folder / file).c_str(), O_RDONLY);
        if (fd < 0) std::abort();
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
            bytes += static_cast<std::size_t>(got);
        ::close(fd);
    }
    return bytes;
}

/// Writes `bytes` bytes to a new file in blocks.
inline void WriteBytes(const std::filesystem::path& path, std::size_t bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    const std::vector<char> block(1 << 16, 'x');
    for (std::size_t done = 0; done < bytes;) {
        const ssize_t put = ::write(fd, block.data(), std::min(block.size(), bytes - done));
        if (put <= 0) std::abort();
        done += static_cast<std::size_t>(put);
    }
    ::close(fd);
}

}  // namespace bench::listgen
