#include "platform/kernel/store/address_space.h"

namespace kernel::impl {

std::span<std::byte> WritableFrom(Store& store, Address address) {
    const std::int64_t value = address.Value;
    if (value >= kTableBase && value < kTextSizeAddress.Value) {
        const auto n = static_cast<int>((value - kTableBase) / kTableStride);
        const auto offset = static_cast<std::size_t>((value - kTableBase) % kTableStride);
        auto& bytes = store.Tables().Bytes[n];
        return offset < bytes.size() ? std::span<std::byte>(bytes).subspan(offset) : std::span<std::byte>{};
    }
    if (value >= kTextSizeAddress.Value) {
        auto bytes = std::as_writable_bytes(std::span(store.TextSizes()));
        const auto offset = static_cast<std::size_t>(value - kTextSizeAddress.Value);
        return offset < bytes.size() ? bytes.subspan(offset) : std::span<std::byte>{};
    }
    return {};  // the model image is read only
}

std::span<const std::byte> ReadableFrom(Store& store, Address address) {
    if (address.Value > 0 && address.Value < kTableBase) return store.Models().From(address.Value);
    return WritableFrom(store, address);
}

}  // namespace kernel::impl
