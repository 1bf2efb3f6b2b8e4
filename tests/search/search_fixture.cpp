/*
 * Writes the libraries, text files and configurations that the search tests start from. Both
 * library writers copy the short descriptions into the structures of support, which does the
 * actual writing, under the one shared kWriting. ConfigFor merely lists library names, so a test
 * can also name a library that does not exist.
 */
#include "search/search_fixture.h"

#include <fstream>

#include "base/text_1252.h"
#include "support/library_fixture.h"

namespace search::testing {
namespace {

constexpr support::LibraryWriting kWriting{"SEARCH"};

}  // namespace

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts) {
    std::vector<support::LibraryPart> written;
    for (const auto& part : parts) written.push_back({part.Name, part.Text, part.Groups, part.PinsPerGroup});
    support::WritePartLibrary(path, written, kWriting);
}

void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols) {
    std::vector<support::LibrarySymbol> written;
    for (const auto& symbol : symbols)
        written.push_back({.Name = symbol.Name, .SimCode = symbol.SimCode, .SimText = symbol.SimText});
    support::WriteSymbolLibrary(path, written, kWriting);
}

std::string PartText(const std::string& package, const std::vector<std::string>& info) {
    std::string text = package;
    // For DIP14 with the strings a and b this gives DIP14, a blank, a, byte 128, b; without
    // strings the package stands alone, with no blank after it.
    for (std::size_t i = 0; i < info.size(); ++i) text += (i == 0 ? " " : "\x80") + info[i];
    return text;
}

std::filesystem::path FreshFolder(const std::string& name) {
    return support::FreshFolder("zuz-search", name);
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends as given, which matters to the tests that mix CRLF and LF.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

common::Configuration ConfigFor(const std::filesystem::path& folder, const std::vector<std::string>& parts,
                                const std::vector<std::string>& symbols,
                                const std::vector<std::string>& packages) {
    common::Configuration config;
    config.LibDirPath = folder.string();
    for (const auto& name : parts) config.DevLibList.push_back(name);
    for (const auto& name : symbols) config.SchLibList.push_back(name);
    for (const auto& name : packages) config.LayLibList.push_back(name);
    return config;
}

std::vector<std::string> HitNames(const ResultCollector& results) {
    std::vector<std::string> names;
    // Entry 0 of the result list is not a hit.
    for (std::size_t i = 1; i < results.ResultList().size(); ++i)
        names.emplace_back(base::TrimBlanks(results.ResultList()[i].Name));
    return names;
}

}  // namespace search::testing
