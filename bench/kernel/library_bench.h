// What the library benchmarks share: a typical package made through the kernel's face, its entry
// bytes as the kernel saves them, and big libraries written straight in the file layout.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace bench {

inline constexpr std::int32_t kPackageStatus = 3;

/// A package of 40 pads on 2 padstacks and 30 items.
inline kernel::SymbolId MakePackage(kernel::SymbolId id) {
    using namespace kernel;
    const SymbolId s = S_CreateSymbol(id, "SOIC40");
    O_Mask(S_Symbol(s), kPackageStatus, -1);
    for (Key key = 1; key <= 2; ++key) {
        const Object stack = S_MakePadStack();
        S_ChangePadStackHole(stack, key * 80000, 1);
        for (std::uint8_t layer : {96, 98, 127}) {
            ItemRec rec;
            rec.Type = 3, rec.Stat = 1, rec.Layer = layer, rec.X = -30000, rec.Y = -30000;
            rec.P1 = rec.P2 = 60000;
            OA_Add(S_PadStackItemArray(stack), I_MakeItem(rec));
        }
        OM_Add(S_SymbolPadStackMap(s), stack, key);
    }
    for (int i = 0; i < 40; ++i) {
        const std::int32_t n = S_InsertEntry(s, 0, (i % 20) * 127000, (i / 20) * 760000);
        S_ChangePadPadStack(s, n, i == 0 ? 1 : 2);
        S_ChangePadRotation(s, n, (i / 20) * 180000);
    }
    for (int i = 0; i < 30; ++i) {
        ItemRec rec;
        rec.Type = 1 + i % 5, rec.Stat = 1, rec.Layer = 96, rec.Width = 2540, rec.X = i * 10000;
        rec.P1 = 50000, rec.P2 = 20000, rec.P3 = 90000;
        OA_Add(S_SymbolItemArray(s), I_MakeItem(rec));
    }
    return s;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (fd < 0 || ::pread(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) std::abort();
    ::close(fd);
    return bytes;
}

inline void Put32(std::string& s, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char(std::uint32_t(v) >> (8 * i));
}

inline std::int32_t Get32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(p[i]);
    return std::int32_t(v);
}

/// The entry data the kernel writes for the package, saved under `name`.
inline std::string PackageEntry(const std::filesystem::path& scratch, kernel::SymbolId s) {
    using namespace kernel;
    const Library lib = E_OpenLibrary(scratch, kSymbolLibTag, kLibWrite);
    const LibWriter writer = E_OpenLibToWrite(lib, "SOIC40");
    if (!writer || !S_SaveSymbol(s, writer)) std::abort();
    E_CloseLibWrite(lib);
    E_CloseLibrary(lib);
    const std::string file = ReadAll(scratch);
    const std::int32_t dir = Get32(&file[12]);
    return file.substr(std::size_t(Get32(&file[std::size_t(dir) + 16]) - 1),
                       std::size_t(Get32(&file[std::size_t(dir) + 20])));
}

inline std::string EntryName(int i) {
    return "PKG" + std::to_string(i);
}

/// A library of `count` copies of the entry, as the kernel lays one out after a compaction.
inline void WriteLibrary(const std::filesystem::path& path, const std::string& entry, int count) {
    const std::int32_t capacity = std::max(16, 2 * count);
    const std::size_t dir = 24, data = dir + std::size_t(capacity) * 24;
    std::string head(data, '\0');
    head.replace(0, 10, kernel::kSymbolLibTag);
    head[10] = 32, head[11] = 1;
    Put32(head, 12, std::int32_t(dir));
    Put32(head, 16, count);
    Put32(head, 20, capacity);
    for (int i = 0; i < count; ++i) {
        const std::size_t slot = dir + std::size_t(i) * 24;
        const std::string name = EntryName(i);
        head.replace(slot, name.size(), name);
        Put32(head, slot + 16, std::int32_t(data + std::size_t(i) * entry.size() + 1));
        Put32(head, slot + 20, std::int32_t(entry.size()));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(head.data(), std::streamsize(head.size()));
    for (int i = 0; i < count; ++i) out.write(entry.data(), std::streamsize(entry.size()));
}

/// Starts a new measure of the peak memory: the kernel forgets the peak so far.
inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The peak resident memory since the last ResetPeak.
inline long PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return -1;
}

}  // namespace bench
