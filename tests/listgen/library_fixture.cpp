#include "listgen/library_fixture.h"

#include "common/lib_directory.h"
#include "support/library_fixture.h"

namespace listgen::testing {
namespace {

constexpr support::LibraryWriting kWriting{"LISTGEN"};

std::string OnlyEntryData(const std::filesystem::path& path) {
    const auto library = common::LibraryFile::Open(path);
    EXPECT_TRUE(library);
    if (!library) return {};
    return library->ReadEntryData(1).value_or(std::string{});
}

}  // namespace

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts) {
    std::vector<support::LibraryPart> written;
    for (const auto& part : parts) written.push_back({part.Name, part.Text, part.Groups});
    support::WritePartLibrary(path, written, kWriting);
}

void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols) {
    std::vector<support::LibrarySymbol> written;
    for (const auto& symbol : symbols) written.push_back({symbol.Name, symbol.SimCode});
    support::WriteSymbolLibrary(path, written, kWriting);
}

std::string EncodePart(const FixturePart& part) {
    const auto path = std::filesystem::temp_directory_path() / "zuz-listgen-one.PART";
    WritePartLibrary(path, {part});
    return OnlyEntryData(path);
}

std::string EncodeSymbol(const FixtureSymbol& symbol) {
    const auto path = std::filesystem::temp_directory_path() / "zuz-listgen-one.SYMBOL";
    WriteSymbolLibrary(path, {symbol});
    return OnlyEntryData(path);
}

std::filesystem::path FreshFolder(const std::string& name) {
    return support::FreshFolder("zuz-listgen", name);
}

std::string ReadFile(const std::filesystem::path& path) {
    return support::ReadFile(path);
}

}  // namespace listgen::testing
