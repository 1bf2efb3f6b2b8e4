#include "listgen/library_fixture.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "common/lib_directory.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "kernel/symbols.h"

namespace listgen::testing {
namespace {

// The kernel state of the test process, with an open design to create parts and symbols in.
void EnsureKernel() {
    static kernel::KernelState state;
    static const bool design = kernel::DB_CreateDataBase("LISTGEN", "MAINHIER", "MAINPAGE") != 0;
    ASSERT_TRUE(design);
}

template <class Save>
void WriteEntries(const std::filesystem::path& path, const char* tag, std::size_t count, Save save) {
    EnsureKernel();
    std::filesystem::remove(path);
    const kernel::Library library = kernel::E_OpenLibrary(path, tag, kernel::kLibWrite);
    ASSERT_TRUE(library) << path;
    for (std::size_t i = 0; i < count; ++i) save(library, i);
    kernel::E_CloseLibrary(library);
}

void Save(kernel::Library library, const std::string& name, auto saveCall) {
    const kernel::LibWriter writer = kernel::E_OpenLibToWrite(library, name);
    ASSERT_TRUE(writer) << name;
    EXPECT_TRUE(saveCall(writer)) << name;
    kernel::E_CloseLibWrite(library);
}

std::string OnlyEntryData(const std::filesystem::path& path) {
    const auto library = common::LibraryFile::Open(path);
    EXPECT_TRUE(library);
    if (!library) return {};
    return library->ReadEntryData(1).value_or(std::string{});
}

}  // namespace

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts) {
    WriteEntries(path, kernel::kPartLibTag, parts.size(), [&](kernel::Library library, std::size_t i) {
        const auto& part = parts[i];
        const kernel::DeviceId id = kernel::D_CreateDevice(0, part.Name, "U", part.Text);
        ASSERT_NE(id, 0);
        for (const auto& [group, symbol] : part.Groups) {
            const std::int32_t g = kernel::D_AddGroup(id, group, symbol);
            kernel::D_AddPin(kernel::D_GroupPinArray(id, g), 1, "1");
        }
        Save(library, part.Name,
             [&](kernel::LibWriter writer) { return kernel::D_SaveDevice(id, writer) != 0; });
    });
}

void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols) {
    WriteEntries(path, kernel::kSymbolLibTag, symbols.size(), [&](kernel::Library library, std::size_t i) {
        const auto& symbol = symbols[i];
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, symbol.Name);
        ASSERT_NE(id, 0);
        kernel::S_ChangeSimCode(id, symbol.SimCode);
        Save(library, symbol.Name,
             [&](kernel::LibWriter writer) { return kernel::S_SaveSymbol(id, writer) != 0; });
    });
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
