/*
 * Both encoders ignore their arguments and return an empty byte vector; both decoders return a
 * null pointer whatever bytes they get.
 */
#include "platform/kernel/entry_codec.h"

namespace kernel::impl {

std::vector<std::byte> EncodeSymbol(const Symbol&, std::string_view) {
    return {};
}
std::unique_ptr<Symbol> DecodeSymbol(std::span<const std::byte>) {
    return nullptr;
}
std::vector<std::byte> EncodeDevice(const Device&, std::string_view) {
    return {};
}
std::unique_ptr<Device> DecodeDevice(std::span<const std::byte>) {
    return nullptr;
}

}  // namespace kernel::impl
