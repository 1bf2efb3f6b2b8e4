// Where a generator writes its symbol: the design database, or a recorder in tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/records.h"
#include "kernel/types.h"

namespace editor::wizard {

/// One new entry: appended at (0, 0) with these attributes, placed afterwards.
struct NewEntry {
    std::string Name;
    std::string SimName;
    std::int32_t Mask = 1;
    std::int32_t SwapLevel = 0;
};

class SymbolSink {
  public:
    virtual ~SymbolSink() = default;
    /// An empty symbol of that name; 0 when none was made.
    [[nodiscard]] virtual kernel::SymbolId Create(std::string_view name) = 0;
    /// The new entry's number, 0 when it could not be added.
    [[nodiscard]] virtual std::int32_t AddEntry(const NewEntry& entry) = 0;
    virtual void PlaceEntry(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t shiftX,
                            std::int32_t shiftY, std::int32_t angle) = 0;
    /// A text item takes `text`. False when the item could not be added.
    [[nodiscard]] virtual bool AddItem(const kernel::ItemRec& item, std::string_view text) = 0;
    /// The extent of all items widened by that of all entries; all zeros when there is none.
    [[nodiscard]] virtual kernel::ExtentRec Frame() = 0;
    [[nodiscard]] virtual kernel::TextExtentRec TextSize(std::int32_t charW, std::int32_t charH,
                                                         std::int32_t count) = 0;
    [[nodiscard]] virtual std::int32_t AngleAdj(std::int32_t angle) = 0;
};

/// Why a generation stopped; the window shows message 72 with the symbol's name for both.
enum class GenerateResult { Done, CreateFailed, EntryFailed, ItemFailed, BeyondWorld };

}  // namespace editor::wizard
