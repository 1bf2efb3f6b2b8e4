// What the legacy kernel's handles reach. Handles are handed out in rising order and never reused,
// so the table is one dense run of slots from the first handle it holds: a lookup is an index, and
// slots lie in the order their objects were made.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/legacy16/legacy_objects.h"

namespace kvxkern16to32 {

using LegacyObjectMap = std::map<Id16, LegacyObject*>;
using LegacyObjectArray = std::vector<LegacyObject*>;

struct LegacyHandleSlot {
    LegacyObject* Object = nullptr;
    const LegacyObjectMap* Map = nullptr;
    std::unique_ptr<LegacyObjectArray> Array;
};

class LegacyHandles {
  public:
    /// The slot of a handle, or null outside the run.
    [[nodiscard]] LegacyHandleSlot* Find(Handle handle) {
        if (handle < base_ || static_cast<std::size_t>(handle - base_) >= slots_.size()) return nullptr;
        return &slots_[static_cast<std::size_t>(handle - base_)];
    }
    [[nodiscard]] const LegacyHandleSlot* Find(Handle handle) const {
        return const_cast<LegacyHandles*>(this)->Find(handle);
    }
    /// The slot of a handle, made when the run does not reach it yet.
    LegacyHandleSlot& At(Handle handle) {
        if (slots_.empty()) base_ = handle;
        if (handle < base_) {
            std::vector<LegacyHandleSlot> wider(static_cast<std::size_t>(base_ - handle));
            wider.reserve(wider.size() + slots_.size());
            for (auto& slot : slots_) wider.push_back(std::move(slot));
            slots_ = std::move(wider);
            base_ = handle;
        }
        const auto index = static_cast<std::size_t>(handle - base_);
        if (index >= slots_.size()) slots_.resize(index + 1);
        return slots_[index];
    }
    /// The array of a handle, made empty when it has none.
    LegacyObjectArray& ArrayAt(Handle handle) {
        auto& array = At(handle).Array;
        if (!array) array = std::make_unique<LegacyObjectArray>();
        return *array;
    }
    void Clear() {
        slots_.clear();
        base_ = 0;
    }

  private:
    Handle base_ = 0;
    std::vector<LegacyHandleSlot> slots_;
};

}  // namespace kvxkern16to32
