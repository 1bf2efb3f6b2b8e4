// Part and symbol libraries written through our kernel, and the small file chores of the tests that
// read them. Header only, so that a test binary needs nothing more than the kernel it already links.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/items.h"
#include "kernel/kernel_state.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace support {

struct LibraryPart {
    std::string Name;
    /// Package name, then optionally a blank and the information strings joined by byte 128.
    std::string Text;
    /// Group name and symbol, per group; each group gets the pins 1 to PinsPerGroup.
    std::vector<std::pair<std::string, std::string>> Groups;
    int PinsPerGroup = 1;
};

struct LibrarySymbol {
    std::string Name;
    std::int32_t SimCode = 0;
    /// 1 schematic symbol, 2 package; the kernel's own when none.
    std::optional<std::int32_t> Status = {};
    /// Entries at these points, each named by its number.
    std::vector<std::pair<std::int32_t, std::int32_t>> Entries = {};
    /// The simulator text item ("code,model,variant"); none when empty.
    std::string SimText = {};
};

/// How a test binary writes its libraries.
struct LibraryWriting {
    /// The design the kernel of the test process opens.
    const char* Design;
    /// Frees each part or symbol from the kernel once it is saved.
    bool DeleteAfterSave = false;
};

/// The kernel state of the test process, with an open design to create parts and symbols in.
inline void EnsureKernel(const char* design) {
    static kernel::KernelState state;
    static const bool opened = kernel::DB_CreateDataBase(design, "MAINHIER", "MAINPAGE") != 0;
    ASSERT_TRUE(opened);
}

namespace detail {

constexpr std::int32_t kSimulatorText = 0x20;

template <class Item, class Write>
void WriteEntries(const std::filesystem::path& path, const char* tag, const std::vector<Item>& items,
                  const LibraryWriting& how, Write write) {
    EnsureKernel(how.Design);
    std::filesystem::remove(path);
    const kernel::Library library = kernel::E_OpenLibrary(path, tag, kernel::kLibWrite);
    ASSERT_TRUE(library) << path;
    for (const Item& item : items) write(library, item);
    kernel::E_CloseLibrary(library);
}

template <class SaveCall>
void Save(kernel::Library library, const std::string& name, SaveCall saveCall) {
    const kernel::LibWriter writer = kernel::E_OpenLibToWrite(library, name);
    ASSERT_TRUE(writer) << name;
    EXPECT_TRUE(saveCall(writer)) << name;
    kernel::E_CloseLibWrite(library);
}

inline void WritePart(kernel::Library library, const LibraryPart& part, const LibraryWriting& how) {
    const kernel::DeviceId id = kernel::D_CreateDevice(0, part.Name, "U", part.Text);
    ASSERT_NE(id, 0) << part.Name;
    for (const auto& [group, symbol] : part.Groups) {
        const std::int32_t g = kernel::D_AddGroup(id, group, symbol);
        for (int pin = 1; pin <= part.PinsPerGroup; ++pin)
            kernel::D_AddPin(kernel::D_GroupPinArray(id, g), pin, std::to_string(pin));
    }
    Save(library, part.Name,
         [id](kernel::LibWriter writer) { return kernel::D_SaveDevice(id, writer) != 0; });
    if (how.DeleteAfterSave) kernel::OM_Delete(kernel::DB_DeviceMap(), id);
}

inline void WriteSymbol(kernel::Library library, const LibrarySymbol& symbol, const LibraryWriting& how) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, symbol.Name);
    ASSERT_NE(id, 0) << symbol.Name;
    if (symbol.Status) kernel::O_Mask(kernel::S_Symbol(id), *symbol.Status, -1);
    kernel::S_ChangeSimCode(id, symbol.SimCode);
    for (const auto& [x, y] : symbol.Entries) {
        const std::int32_t n = kernel::S_InsertEntry(id, -1, x, y);
        kernel::S_ChangeEntryAttrib(id, n, std::to_string(n), -1);
    }
    if (!symbol.SimText.empty()) {
        const auto item =
            kernel::I_MakeText(0, 0, 0, 8000, 10000, symbol.SimText, 1 | kSimulatorText, 33, 5000);
        EXPECT_NE(kernel::OA_Add(kernel::S_SymbolItemArray(id), item), 0) << symbol.Name;
    }
    Save(library, symbol.Name,
         [id](kernel::LibWriter writer) { return kernel::S_SaveSymbol(id, writer) != 0; });
    if (how.DeleteAfterSave) kernel::OM_Delete(kernel::DB_SymbMap(), id);
}

}  // namespace detail

/// A new part library at `path` holding `parts`, in their order.
inline void WritePartLibrary(const std::filesystem::path& path, const std::vector<LibraryPart>& parts,
                             const LibraryWriting& how) {
    detail::WriteEntries(
        path, kernel::kPartLibTag, parts, how,
        [&](kernel::Library library, const LibraryPart& part) { detail::WritePart(library, part, how); });
}

/// A new symbol or package library at `path` holding `symbols`, in their order.
inline void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<LibrarySymbol>& symbols,
                               const LibraryWriting& how) {
    detail::WriteEntries(path, kernel::kSymbolLibTag, symbols, how,
                         [&](kernel::Library library, const LibrarySymbol& symbol) {
                             detail::WriteSymbol(library, symbol, how);
                         });
}

/// A fresh, empty folder `name` of the running test, below the temporary folder of `area`.
inline std::filesystem::path FreshFolder(const std::string& area, const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() / area /
                  (std::string{info->test_suite_name()} + "." + info->name()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

}  // namespace support
