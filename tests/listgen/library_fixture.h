// Library files for the listing tests, written through our kernel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace listgen::testing {

struct FixturePart {
    std::string Name;
    /// Package name, then optionally a blank and the information strings joined by byte 128.
    std::string Text;
    /// Group name and symbol, per group.
    std::vector<std::pair<std::string, std::string>> Groups;
};

struct FixtureSymbol {
    std::string Name;
    std::int32_t SimCode = 0;
};

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts);
void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols);

/// The entry data of a part or a symbol as the kernel saves it.
std::string EncodePart(const FixturePart& part);
std::string EncodeSymbol(const FixtureSymbol& symbol);

/// A fresh folder under the test's temporary folder.
std::filesystem::path FreshFolder(const std::string& name);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace listgen::testing
