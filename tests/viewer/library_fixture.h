// Library files for the viewer's tests, written through our kernel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace viewer::testing {

struct FixturePart {
    std::string Name;
    /// Package name, then optionally a blank and the information strings.
    std::string Text;
    /// Group name and symbol, per group.
    std::vector<std::pair<std::string, std::string>> Groups;
};

struct FixtureSymbol {
    std::string Name;
    std::int32_t SimCode = 0;
    /// 1 schematic symbol, 2 package.
    std::int32_t Status = 1;
    /// Entries at these points.
    std::vector<std::pair<std::int32_t, std::int32_t>> Entries = {};
};

/// A kernel with an open design, for the whole test process.
void EnsureKernel();
void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts);
void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols);

/// A fresh folder under the test's temporary folder.
std::filesystem::path FreshFolder(const std::string& name);

}  // namespace viewer::testing
