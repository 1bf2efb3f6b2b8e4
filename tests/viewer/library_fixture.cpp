#include "viewer/library_fixture.h"

#include <gtest/gtest.h>

#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace viewer::testing {
namespace {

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

}  // namespace

void EnsureKernel() {
    static kernel::KernelState state;
    static const bool design = kernel::DB_CreateDataBase("VIEWER", "MAINHIER", "MAINPAGE") != 0;
    ASSERT_TRUE(design);
}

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
        kernel::OM_Delete(kernel::DB_DeviceMap(), id);
    });
}

void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols) {
    WriteEntries(path, kernel::kSymbolLibTag, symbols.size(), [&](kernel::Library library, std::size_t i) {
        const auto& symbol = symbols[i];
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, symbol.Name);
        ASSERT_NE(id, 0);
        kernel::O_Mask(kernel::S_Symbol(id), symbol.Status, -1);
        kernel::S_ChangeSimCode(id, symbol.SimCode);
        for (const auto& [x, y] : symbol.Entries) {
            const std::int32_t n = kernel::S_InsertEntry(id, -1, x, y);
            kernel::S_ChangeEntryAttrib(id, n, std::to_string(n), -1);
        }
        Save(library, symbol.Name,
             [&](kernel::LibWriter writer) { return kernel::S_SaveSymbol(id, writer) != 0; });
        kernel::OM_Delete(kernel::DB_SymbMap(), id);
    });
}

std::filesystem::path FreshFolder(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() / "zuz-viewer" /
                  (std::string{info->test_suite_name()} + "." + info->name()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace viewer::testing
