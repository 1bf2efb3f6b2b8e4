// The generators' sink on the open design, and what the wizard does to the symbol it generated.
#pragma once

#include <cstdint>

#include "editor/wizards/symbol/symbol_sink.h"

namespace editor::wizard {

class DesignSymbolSink : public SymbolSink {
  public:
    [[nodiscard]] kernel::SymbolId Create(std::string_view name) override;
    [[nodiscard]] std::int32_t AddEntry(const NewEntry& entry) override;
    void PlaceEntry(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t shiftX, std::int32_t shiftY,
                    std::int32_t angle) override;
    [[nodiscard]] bool AddItem(const kernel::ItemRec& item, std::string_view text) override;
    [[nodiscard]] kernel::ExtentRec Frame() override;
    [[nodiscard]] kernel::TextExtentRec TextSize(std::int32_t charW, std::int32_t charH,
                                                 std::int32_t count) override;
    [[nodiscard]] std::int32_t AngleAdj(std::int32_t angle) override;

  private:
    kernel::SymbolId symbol_ = 0;
};

/// The extent of a symbol's items widened by its entries; all zeros for an empty symbol.
[[nodiscard]] kernel::ExtentRec SymbolFrame(kernel::SymbolId symbol);

/// Moves every item and entry so that entry 1 lies at the origin. Writing an item back clears its
/// preview mark.
void AnchorAtEntryOne(kernel::SymbolId symbol);

/// Sets (or clears) the preview mark on every item and entry.
void MarkSymbol(kernel::SymbolId symbol, bool marked);

/// Whether the design holds a schematic symbol of that name.
[[nodiscard]] bool DesignHasSymbol(std::string_view name);

/// Removes the symbol from the design; nothing for id 0.
void DeleteSymbol(kernel::SymbolId symbol);

}  // namespace editor::wizard
