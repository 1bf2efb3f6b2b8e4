#include "listgen/library_fixture.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace listgen::testing {
namespace {

constexpr char kEscape = '\x7f';

void PutInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void SetInt32(std::string& out, std::size_t pos, std::int32_t value) {
    std::string bytes;
    PutInt32(bytes, value);
    out.replace(pos, 4, bytes);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text line of a part entry, escaped where a reader would skip it or take it for the marker.
std::string TextPiece(const std::string& text, const std::string& marker) {
    const std::string trimmed = Trimmed(text);
    const auto first = trimmed.empty() ? 0 : static_cast<unsigned char>(trimmed.front());
    const bool escape = trimmed.empty() || first == 0x7F || first <= 45 ||
                        (trimmed.size() <= 5 && trimmed.starts_with(marker));
    return std::string{" "} + (escape ? std::string(1, kEscape) : std::string{}) + trimmed + '\0';
}

}  // namespace

void WriteLibrary(const std::filesystem::path& path, std::string_view tag,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string file{tag};
    file += '\x20';
    file += '\x01';
    PutInt32(file, 0);
    PutInt32(file, static_cast<std::int32_t>(entries.size()));
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (const auto& [name, data] : entries) {
        places.emplace_back(static_cast<std::int32_t>(file.size()) + 1,
                            static_cast<std::int32_t>(data.size()));
        file += data;
    }
    const std::int32_t capacity = static_cast<std::int32_t>(entries.size()) * 2 + 4;
    while ((file.size() + 4) % 8 != 0) file += '\0';
    PutInt32(file, capacity);
    SetInt32(file, 12, static_cast<std::int32_t>(file.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string name = entries[i].first;
        name.resize(16, '\0');
        file += name;
        PutInt32(file, places[i].first);
        PutInt32(file, places[i].second);
    }
    file.append(static_cast<std::size_t>(capacity) * 24 - entries.size() * 24, '\0');
    std::ofstream{path, std::ios::binary} << file;
}

std::string EncodePart(const FixturePart& part) {
    std::string data = std::string{"!P1,00000000,0,U"} + '\0';
    data += TextPiece(part.Text, "AS");
    data += std::string{"AS"} + '\0';
    for (const auto& [group, symbol] : part.Groups) {
        data += "!G" + group + '\0';
        data += TextPiece(symbol, "AP");
        data += std::string{"AP"} + '\0';
        data += std::string{"#1,1"} + '\0';
    }
    return data;
}

std::string EncodeSymbol(const FixtureSymbol& symbol) {
    const bool nameHoldsMarker = symbol.Name.find("AI") != std::string::npos;
    std::string data = (nameHoldsMarker ? std::string{} : symbol.Name) + '\0' + '\x01';
    PutInt32(data, symbol.SimCode);
    data += std::string{"AI"} + '\0' + '\x01';
    data += symbol.Name + '\0' + '\x01';
    data += std::string(8, '\0');  // body: version, status, no entries
    PutInt32(data, 0);             // checksum, not read by the listings
    return data;
}

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& part : parts) entries.emplace_back(part.Name, EncodePart(part));
    WriteLibrary(path, "VavazARO00", entries);
}

void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& symbol : symbols) entries.emplace_back(symbol.Name, EncodeSymbol(symbol));
    WriteLibrary(path, "ZurozAVI00", entries);
}

std::filesystem::path FreshFolder(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() / "zuz-listgen" /
                  (std::string{info->test_suite_name()} + "." + info->name()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

}  // namespace listgen::testing
