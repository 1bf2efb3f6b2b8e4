// The symbols or packages of the open design as the selection dialog lists, copies and deletes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/types.h"

namespace editor::dialogs {

/// `EditDomain` 1 lists schematic symbols, 0 packages.
[[nodiscard]] SymbolKindFilter KindOfDomain(std::int32_t editDomain);

struct DesignSymbolList {
    std::vector<std::string> Names;  // in map order; the list sorts them
    std::string Pinned;              // a name put on top of the sorted ones, found in the design
};

/// The design's symbols of the domain (ids above 0); `firstName` is pinned when it is listed.
[[nodiscard]] DesignSymbolList ListDesignSymbols(std::int32_t editDomain, std::string_view firstName);

/// " 3 item(s)": the count with its leading blank.
[[nodiscard]] std::string ItemCountText(std::size_t count, EditorPrompts& prompts);

class DesignSymbols {
  public:
    DesignSymbols(std::int32_t editDomain, EditorPrompts& prompts) : domain_(editDomain), prompts_(prompts) {}

    /// The listed name's id; message 6 when it has gone from the design.
    [[nodiscard]] std::optional<kernel::SymbolId> Find(std::string_view name) const;

    /// A typed new name: its first word, at most 15 characters, unless the design has it (message 4,
    /// and the name is dropped). An empty text beeps and keeps `current`.
    [[nodiscard]] std::string CheckNewName(std::string_view typed, std::string_view current) const;

    /// Copies the entry under a name the user types; the new name, or nothing when no copy was made.
    [[nodiscard]] std::optional<std::string> Copy(std::string_view selected) const;

    /// Deletes the entry after asking, unless a component or a hierarchy uses it (message 70).
    [[nodiscard]] bool Delete(std::string_view selected) const;

    /// Deletes every listed entry that nothing uses, after asking; the number deleted.
    [[nodiscard]] int DeleteUnused() const;

  private:
    /// The reason the symbol may not go, empty when nothing uses it.
    [[nodiscard]] std::string UsedBy(kernel::SymbolId symbol) const;

    std::int32_t domain_;
    EditorPrompts& prompts_;
};

}  // namespace editor::dialogs
