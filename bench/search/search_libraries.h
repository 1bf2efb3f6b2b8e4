// Part libraries for the search benchmarks, written through the kernel, and a scan port that lets
// nothing in.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/configuration.h"
#include "harness.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "search/library_scan.h"

namespace bench::search {

/// 50 libraries of 1,000 parts; one part in `every` (a hundred unless said) is a 74 logic part, few
/// enough for the result list to hold them all, so that the name search walks every library; parts
/// of the same package and gating come in families of eight across the libraries.
inline common::Configuration WritePartLibraries(const std::filesystem::path& folder, int every = 100) {
    common::Configuration config;
    config.LibDirPath = folder.string();
    for (int lib = 0; lib < 50; ++lib) {
        char file[32];
        std::snprintf(file, sizeof file, "PARTS%d.PART", lib);
        config.DevLibList.emplace_back(file);
        const kernel::Library library =
            kernel::E_OpenLibrary(folder / file, kernel::kPartLibTag, kernel::kLibWrite);
        for (int i = 0; i < 1000; ++i) {
            const int n = lib * 1000 + i;
            char name[32], text[96], symbol[16];
            std::snprintf(name, sizeof name, n % every == 0 ? "74X%d" : "P%d", n);
            std::snprintf(text, sizeof text, "PKG%d Part number %d\x80IDX-%d\x80REF%d", n % 800, n, n, n);
            std::snprintf(symbol, sizeof symbol, "SYM%d", n % 300);
            const kernel::DeviceId id = kernel::D_CreateDevice(0, name, "U", text);
            for (int g = 0; g < 2; ++g) {
                const std::int32_t group = kernel::D_AddGroup(id, g == 0 ? "A" : "B", symbol);
                for (int pin = 1; pin <= 4; ++pin)
                    kernel::D_AddPin(kernel::D_GroupPinArray(id, group), g * 4 + pin, std::to_string(pin));
            }
            (void)kernel::D_SaveDevice(id, kernel::E_OpenLibToWrite(library, name));
            kernel::E_CloseLibWrite(library);
            kernel::OM_Delete(kernel::DB_DeviceMap(), id);
        }
        kernel::E_CloseLibrary(library);
    }
    return config;
}

inline std::uint32_t Get32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(p[i]);
    return v;
}

/// Reads `length` bytes at `at`, whole.
inline void ReadAt(int fd, std::string& into, std::size_t length, std::size_t at) {
    into.resize(length);
    if (::pread(fd, into.data(), length, static_cast<off_t>(at)) != static_cast<ssize_t>(length))
        std::abort();
}

/// A library read straight from its bytes: its name slots and the data each points to.
class RawLibrary {
  public:
    explicit RawLibrary(std::string_view bytes) : bytes_(bytes) {}
    [[nodiscard]] std::size_t Count() const { return Get32(bytes_.data() + 16); }
    [[nodiscard]] std::string_view Name(std::size_t i) const {
        const char* slot = Slot(i);
        return {slot, ::strnlen(slot, 16)};
    }
    [[nodiscard]] std::string_view Data(std::size_t i) const {
        const char* slot = Slot(i);
        return bytes_.substr(Get32(slot + 16) - 1, Get32(slot + 20));
    }

  private:
    [[nodiscard]] const char* Slot(std::size_t i) const {
        return bytes_.data() + Get32(bytes_.data() + 12) + i * 24;
    }
    std::string_view bytes_;
};

/// The floor of a name search over the libraries: each library's header and directory read, its
/// names compared with the prefix, and the data of each name that matches read, as the search
/// reads a hit's remarks. Gives the number of hits.
inline std::size_t ReadNamesAndHits(const common::Configuration& config, std::string_view prefix) {
    std::size_t hits = 0;
    std::string header, directory, data;
    for (std::size_t i = 1; i < config.DevLibList.size(); ++i) {
        const int fd = ::open((config.LibDir() / config.DevLibList[i]).c_str(), O_RDONLY);
        if (fd < 0) std::abort();
        ReadAt(fd, header, 20, 0);
        const std::size_t count = Get32(header.data() + 16);
        ReadAt(fd, directory, count * 24, Get32(header.data() + 12));
        for (std::size_t e = 0; e < count; ++e) {
            const char* slot = directory.data() + e * 24;
            if (std::string_view(slot, ::strnlen(slot, 16)).substr(0, prefix.size()) != prefix) continue;
            ReadAt(fd, data, Get32(slot + 20), Get32(slot + 16) - 1);
            ++hits;
        }
        ::close(fd);
    }
    return hits;
}

/// Reads each library whole in one read, into one buffer that each lends to the next, and hands
/// it to `visit`.
template <class Visit>
void ReadLibraries(const common::Configuration& config, Visit visit) {
    std::string bytes;
    for (std::size_t i = 1; i < config.DevLibList.size(); ++i) {
        const int fd = ::open((config.LibDir() / config.DevLibList[i]).c_str(), O_RDONLY);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) std::abort();
        ReadAt(fd, bytes, static_cast<std::size_t>(st.st_size), 0);
        ::close(fd);
        visit(RawLibrary(bytes));
    }
}

class QuietPort final : public ::search::ScanPort {
  public:
    bool Yield() override { return false; }
    void MissingLibrary(const std::string&) override {}
    void UnreadableLibrary(const std::string&) override {}
    void Progress(const std::string&) override {}
};

}  // namespace bench::search
