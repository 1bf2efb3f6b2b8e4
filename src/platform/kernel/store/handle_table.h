// Handles of objects, maps and arrays: O(1) lookup, and a handle whose target is gone is refused
// rather than followed. A slot carries a generation so that a reused slot does not revive old handles.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace kernel::impl {

enum class SlotKind : std::uint8_t {
    Free,
    Object,
    SymbolMap,
    DeviceMap,
    PadStackMap,
    HierarchyMap,
    PageMap,
    ComponentMap,
    ItemArray,
    EntryArray,
    LayerArray,
    PinArray,
    FileMap,
};

struct Slot {
    void* Target = nullptr;
    void* Owner = nullptr;  // the symbol of an entry array, for picking
    SlotKind Kind = SlotKind::Free;
    std::uint8_t Generation = 1;
};

class HandleTable {
  public:
    /// A new handle above 0, or 0 when the table is full.
    std::int32_t Add(SlotKind kind, void* target, void* owner = nullptr);
    /// Withdraws a handle; unknown or stale values are ignored.
    void Remove(std::int32_t handle);
    /// The live slot of a handle of that kind, or null.
    const Slot* Find(std::int32_t handle, SlotKind kind) const;
    /// Any live slot of a handle, or null.
    const Slot* Find(std::int32_t handle) const;
    /// Withdraws every handle at once.
    void Clear();

  private:
    static constexpr int kIndexBits = 23;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    std::vector<Slot> slots_{Slot{}};  // slot 0 is never handed out
    std::deque<std::uint32_t> free_;   // reused oldest first, so generations wrap late
};

}  // namespace kernel::impl
