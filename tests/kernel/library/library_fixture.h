// What the library tests share: a scratch folder, conversions of bytes, and a reader of the directory that
// works from the raw file the way programs outside the kernel do.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/types.h"

namespace library_test {

inline std::vector<std::byte> Bytes(std::string_view text) {
    std::vector<std::byte> bytes(text.size());
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    return bytes;
}

inline std::string Text(const std::vector<std::byte>& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::int32_t Int32At(std::string_view file, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(file[at + std::size_t(i)]);
    return std::int32_t(v);
}

struct RawEntry {
    std::string Name;
    std::string Data;
    bool operator==(const RawEntry&) const = default;
};

/// The entries as a raw reader sees them: header, then count slots at the directory offset, each
/// slot's data from its 1-based offset. Fails the test on anything out of range.
inline std::vector<RawEntry> RawEntries(const std::filesystem::path& path) {
    const std::string file = ReadFile(path);
    std::vector<RawEntry> entries;
    if (file.size() < 20) return entries;
    const std::int64_t dir = Int32At(file, 12), count = Int32At(file, 16);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::size_t slot = std::size_t(dir + 24 * i);
        if (slot + 24 > file.size()) return {};
        const std::size_t offset = std::size_t(Int32At(file, slot + 16));
        const std::size_t length = std::size_t(Int32At(file, slot + 20));
        if (offset < 1 || offset - 1 + length > file.size()) return {};
        entries.push_back({std::string(file.c_str() + slot, strnlen(file.c_str() + slot, 16)),
                           file.substr(offset - 1, length)});
    }
    return entries;
}

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zuz-lib-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace library_test
