// The bytes of one library entry: symbols, packages and padstacks in symbol libraries, parts in part
// libraries. Each carries a CRC-32 of its other bytes; damage gives null, never a half object.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/kernel/model.h"

namespace kernel::impl {

/// The entry data of a symbol saved under `entryName`. Working marks (0x1D00) are left out.
std::vector<std::byte> EncodeSymbol(const Symbol& symbol, std::string_view entryName);
/// A symbol read from entry data, named after the entry; null when the data is damaged.
std::unique_ptr<Symbol> DecodeSymbol(std::span<const std::byte> data);

std::vector<std::byte> EncodeDevice(const Device& device, std::string_view entryName);
std::unique_ptr<Device> DecodeDevice(std::span<const std::byte> data);

}  // namespace kernel::impl
