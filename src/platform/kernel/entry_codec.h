// The bytes of one library entry: symbols, packages and padstacks in symbol libraries, parts in part
// libraries. Each carries a CRC-32 of its other bytes; damage gives null, never a half object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kernel/devices.h"
#include "platform/kernel/model.h"

namespace kernel::impl {

/// The entry data of a symbol saved under `entryName`. Working marks (0x1D00) are left out.
std::vector<std::byte> EncodeSymbol(const Symbol& symbol, std::string_view entryName);
/// The same into `out` after its first `at` bytes, which stay, its room used again.
void EncodeSymbol(const Symbol& symbol, std::string_view entryName, std::vector<std::byte>& out,
                  std::size_t at = 0);
/// A symbol read from entry data, named after the entry; null when the data is damaged.
std::unique_ptr<Symbol> DecodeSymbol(std::span<const std::byte> data);

std::vector<std::byte> EncodeDevice(const Device& device, std::string_view entryName);
/// The same into `out` after its first `at` bytes, which stay, its room used again.
void EncodeDevice(const Device& device, std::string_view entryName, std::vector<std::byte>& out,
                  std::size_t at = 0);
/// A part given whole as views, encoded as the Device that holds the same.
struct DeviceView {
    std::int32_t Status = 0;
    std::string_view Prefix;
    std::string_view Text;
    std::span<const DevicePinText> SupplyPins;
    std::span<const DeviceGroupText> Groups;
};
void EncodeDevice(const DeviceView& device, std::vector<std::byte>& out, std::size_t at = 0);
std::unique_ptr<Device> DecodeDevice(std::span<const std::byte> data);

/// What opens a part entry: its status, prefix and text, as views into the entry, and where the
/// bytes after the text's marker begin.
struct DeviceTexts {
    std::int32_t Status = 0;
    std::string_view Prefix;
    std::string_view Text;
    std::size_t RestAt = 0;
};
/// The opening of a part entry that DecodeDevice would take; nullopt for one it would refuse.
std::optional<DeviceTexts> ReadDeviceTexts(std::span<const std::byte> data);
/// Writes into `out` the entry again with another prefix and text and every byte after the text's
/// marker as it was: pins and groups untouched, as aliases compare them. `texts` is what
/// ReadDeviceTexts gave for `data`.
void RewriteDeviceTexts(std::span<const std::byte> data, const DeviceTexts& texts, std::string_view prefix,
                        std::string_view text, std::vector<std::byte>& out);

}  // namespace kernel::impl
