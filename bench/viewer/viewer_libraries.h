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
#include <unordered_map>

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

/// A library's directory read once from its file, as a window that lists the library holds it, and
/// its entries read from there by where they lie.
class RawLibrary {
  public:
    explicit RawLibrary(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        if (fd_ < 0) std::abort();
        char header[20];
        if (::pread(fd_, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)) std::abort();
        const std::size_t count = Get32(header + 16);
        std::string directory(count * 24, '\0');
        if (::pread(fd_, directory.data(), directory.size(), static_cast<off_t>(Get32(header + 12))) !=
            static_cast<ssize_t>(directory.size()))
            std::abort();
        for (std::size_t i = 0; i < count; ++i) {
            const char* slot = directory.data() + i * 24;
            where_.try_emplace(std::string(slot, ::strnlen(slot, 16)), Get32(slot + 16) - 1,
                               Get32(slot + 20));
        }
    }
    ~RawLibrary() { ::close(fd_); }
    RawLibrary(const RawLibrary&) = delete;
    RawLibrary& operator=(const RawLibrary&) = delete;

    /// The data of the first entry of the name.
    [[nodiscard]] std::string Read(const std::string& name) const {
        const auto& [at, length] = where_.at(name);
        std::string data(length, '\0');
        if (::pread(fd_, data.data(), length, static_cast<off_t>(at)) != static_cast<ssize_t>(length))
            std::abort();
        return data;
    }

  private:
    static std::uint32_t Get32(const char* p) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(p[i]);
        return v;
    }
    int fd_;
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> where_;
};

}  // namespace bench::viewer
