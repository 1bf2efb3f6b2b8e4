#include "platform/kernel/store/handle_table.h"

namespace kernel::impl {

std::int32_t HandleTable::Add(SlotKind kind, void* target, void* owner) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.front();
        free_.pop_front();
    } else {
        if (slots_.size() > kIndexMask) return 0;
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.Target = target;
    slot.Owner = owner;
    slot.Kind = kind;
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(slot.Generation) << kIndexBits) | index);
}

const Slot* HandleTable::Find(std::int32_t handle) const {
    if (handle <= 0) return nullptr;
    const auto value = static_cast<std::uint32_t>(handle);
    const std::uint32_t index = value & kIndexMask;
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (slot.Kind == SlotKind::Free || slot.Generation != (value >> kIndexBits)) return nullptr;
    return &slot;
}

const Slot* HandleTable::Find(std::int32_t handle, SlotKind kind) const {
    const Slot* slot = Find(handle);
    return slot && slot->Kind == kind ? slot : nullptr;
}

void HandleTable::Remove(std::int32_t handle) {
    if (!Find(handle)) return;
    const std::uint32_t index = static_cast<std::uint32_t>(handle) & kIndexMask;
    Slot& slot = slots_[index];
    slot = Slot{nullptr, nullptr, SlotKind::Free, static_cast<std::uint8_t>(slot.Generation % 255 + 1)};
    free_.push_back(index);
}

void HandleTable::Clear() {
    for (std::uint32_t index = 1; index < slots_.size(); ++index)
        if (slots_[index].Kind != SlotKind::Free)
            Remove(static_cast<std::int32_t>(
                (static_cast<std::uint32_t>(slots_[index].Generation) << kIndexBits) | index));
}

}  // namespace kernel::impl
