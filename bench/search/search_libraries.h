// Part libraries for the search benchmarks, written through the kernel, and a scan port that lets
// nothing in.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/configuration.h"
#include "harness.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "search/library_scan.h"

namespace bench::search {

/// 50 libraries of 1,000 parts; one part in a hundred is a 74 logic part, few enough for the result
/// list to hold them all, so that the name search walks every library; parts of the same package
/// and gating come in families of eight across the libraries.
inline common::Configuration WritePartLibraries(const std::filesystem::path& folder) {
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
            std::snprintf(name, sizeof name, n % 100 == 0 ? "74X%d" : "P%d", n);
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

/// Every byte of the libraries, read as the scans read them: the floor of any search over them.
inline std::size_t ReadLibraryBytes(const common::Configuration& config) {
    std::size_t bytes = 0;
    std::vector<char> buffer(1 << 16);
    for (std::size_t i = 1; i < config.DevLibList.size(); ++i) {
        std::ifstream in(config.LibDir() / config.DevLibList[i], std::ios::binary);
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            bytes += static_cast<std::size_t>(in.gcount());
    }
    return bytes;
}

class QuietPort final : public ::search::ScanPort {
  public:
    bool Yield() override { return false; }
    void MissingLibrary(const std::string&) override {}
    void Progress(const std::string&) override {}
};

}  // namespace bench::search
