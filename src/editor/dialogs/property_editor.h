// Changes of the picked object's properties, written to the design at once and undone step by step
// back to the state in which the editing began.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/dialogs/property_sheet.h"
#include "kernel/types.h"

namespace editor::dialogs {

/// The picked item, entry or pad of a symbol as it is stored now; empty when it cannot be read.
[[nodiscard]] std::optional<PropertyTarget> ReadTarget(kernel::SymbolId symbol, std::int32_t kind,
                                                       std::int32_t index);

class PropertyEditor {
  public:
    PropertyEditor(kernel::SymbolId symbol, std::int32_t editDomain) : symbol_(symbol), domain_(editDomain) {}

    /// Starts on a newly picked object, with the undo stack holding its present state alone.
    [[nodiscard]] bool Open(std::int32_t kind, std::int32_t index);

    [[nodiscard]] const PropertyTarget& Target() const { return target_; }
    [[nodiscard]] bool CanUndo() const { return undo_.size() > 1; }
    [[nodiscard]] std::size_t UndoDepth() const { return undo_.size(); }

    /// Sets one row's value and writes it; a refused or failed write leaves the object as it was.
    RowChange Change(std::string_view label, std::string_view value, const PropertyContext& context,
                     RowChoice choice = {});

    /// Restores the state before the last change.
    bool Undo();
    /// Restores the state at opening with one write.
    bool Cancel();

  private:
    bool Write(PropertyTarget& target, bool newText);
    bool Restore(std::size_t k);

    kernel::SymbolId symbol_;
    std::int32_t domain_;
    PropertyTarget target_;
    std::vector<PropertyTarget> undo_;
};

}  // namespace editor::dialogs
