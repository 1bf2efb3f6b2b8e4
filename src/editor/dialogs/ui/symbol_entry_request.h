// What the load and save dialogs of symbols and packages are asked to work on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "common/design_services.h"
#include "kernel/types.h"

namespace editor::dialogs::ui {

struct SymbolEntryRequest {
    std::int32_t LoadSaveKind = 0;  // 0 symbols, 1 packages
    std::filesystem::path LibDirPath;
    std::int32_t BackgroundIndex = 63;
    std::uint32_t Background = 0xFFFFFF;
    /// Gives a symbol's title its simulation code; none when unset.
    const common::SimModelTable* SimModels = nullptr;
    /// Switches on every layer a package uses (its used layers marked active and published), so
    /// that its preview shows them all.
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
};

}  // namespace editor::dialogs::ui
