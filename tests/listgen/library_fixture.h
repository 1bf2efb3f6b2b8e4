// Library files for the listing tests, laid out as the kernel saves them: header, entry data, and
// a directory with spare slots after its capacity.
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

/// A library of raw entries, in directory order.
void WriteLibrary(const std::filesystem::path& path, std::string_view tag,
                  const std::vector<std::pair<std::string, std::string>>& entries);
void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts);
void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols);

/// The entry data of a part or a symbol as the kernel encodes it.
std::string EncodePart(const FixturePart& part);
std::string EncodeSymbol(const FixtureSymbol& symbol);

/// A fresh folder under the test's temporary folder.
std::filesystem::path FreshFolder(const std::string& name);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace listgen::testing
