#include "search/search_fixture.h"

#include <fstream>

#include <gtest/gtest.h>

#include "base/text_1252.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/items.h"
#include "kernel/kernel_state.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace search::testing {
namespace {

constexpr std::int32_t kSimulatorText = 0x20;

void EnsureKernel() {
    static kernel::KernelState state;
    static const bool design = kernel::DB_CreateDataBase("SEARCH", "MAINHIER", "MAINPAGE") != 0;
    ASSERT_TRUE(design);
}

template <class Save>
void WriteEntries(const std::filesystem::path& path, const char* tag, std::size_t count, Save save) {
    EnsureKernel();
    std::filesystem::remove(path);
    const kernel::Library library = kernel::E_OpenLibrary(path, tag, kernel::kLibWrite);
    ASSERT_TRUE(library) << path;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [name, saveCall] = save(i);
        const kernel::LibWriter writer = kernel::E_OpenLibToWrite(library, name);
        ASSERT_TRUE(writer) << name;
        EXPECT_TRUE(saveCall(writer)) << name;
        kernel::E_CloseLibWrite(library);
    }
    kernel::E_CloseLibrary(library);
}

}  // namespace

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts) {
    WriteEntries(path, kernel::kPartLibTag, parts.size(), [&](std::size_t i) {
        const FixturePart& part = parts[i];
        const kernel::DeviceId id = kernel::D_CreateDevice(0, part.Name, "U", part.Text);
        EXPECT_NE(id, 0);
        for (const auto& [group, symbol] : part.Groups) {
            const std::int32_t g = kernel::D_AddGroup(id, group, symbol);
            for (int pin = 1; pin <= part.PinsPerGroup; ++pin)
                kernel::D_AddPin(kernel::D_GroupPinArray(id, g), pin, std::to_string(pin));
        }
        return std::pair{part.Name,
                         [id](kernel::LibWriter writer) { return kernel::D_SaveDevice(id, writer) != 0; }};
    });
}

void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols) {
    WriteEntries(path, kernel::kSymbolLibTag, symbols.size(), [&](std::size_t i) {
        const FixtureSymbol& symbol = symbols[i];
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, symbol.Name);
        EXPECT_NE(id, 0);
        kernel::S_ChangeSimCode(id, symbol.SimCode);
        if (!symbol.SimText.empty()) {
            const auto item =
                kernel::I_MakeText(0, 0, 0, 8000, 10000, symbol.SimText, 1 | kSimulatorText, 33, 5000);
            EXPECT_NE(kernel::OA_Add(kernel::S_SymbolItemArray(id), item), 0);
        }
        return std::pair{symbol.Name,
                         [id](kernel::LibWriter writer) { return kernel::S_SaveSymbol(id, writer) != 0; }};
    });
}

std::string PartText(const std::string& package, const std::vector<std::string>& info) {
    std::string text = package;
    for (std::size_t i = 0; i < info.size(); ++i) text += (i == 0 ? " " : "\x80") + info[i];
    return text;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() / "zuz-search" /
                  (std::string{info->test_suite_name()} + "." + info->name()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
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
    for (std::size_t i = 1; i < results.ResultList().size(); ++i)
        names.emplace_back(base::TrimBlanks(results.ResultList()[i].Name));
    return names;
}

}  // namespace search::testing
