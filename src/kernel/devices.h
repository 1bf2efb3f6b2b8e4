// D_: parts. A part refers to its package and symbols by name.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "kernel/records.h"

namespace kernel {

KVX_API DeviceId D_CreateDevice(DeviceId id, std::string_view name, std::string_view prefix,
                                std::string_view text);
KVX_API Object D_Device(DeviceId id);
KVX_API std::int32_t D_ReadDevice(DeviceId id, DeviceRec& rec);
KVX_API std::int32_t D_ChangeDevice(DeviceId id, std::string_view prefix, std::string_view text);
/// Appends a group; returns its number.
KVX_API std::int32_t D_AddGroup(DeviceId id, std::string_view name, std::string_view symbolName);
KVX_API std::int32_t D_ReadGroup(DeviceId id, std::int32_t group, DeviceGroupRec& rec);
KVX_API Array D_SupplyPinArray(DeviceId id);
KVX_API Array D_GroupPinArray(DeviceId id, std::int32_t group);
/// Appends a pin; the number is data and may repeat or be below 1.
KVX_API std::int32_t D_AddPin(Array pins, std::int32_t number, std::string_view entryName);
/// A pin to append: its number and entry name.
struct DevicePinText {
    std::int32_t Number = 0;
    std::string_view EntryName;
};
/// Appends the pins in their order to the supply pins (group 0) or to a group, as D_AddPin would
/// one after another; returns how many it appended, fewer than given when the pins are full and
/// none when there is no such part or group.
KVX_API std::int32_t D_AddPins(DeviceId id, std::int32_t group, std::span<const DevicePinText> added);
/// Sets the number and entry name of the pin at position i, from 1.
KVX_API std::int32_t D_ChangePin(Array pins, std::int32_t i, std::int32_t number, std::string_view entryName);
/// Reads the pin at position i, from 1.
KVX_API std::int32_t D_ReadPin(Array pins, std::int32_t i, DevicePinRec& rec);
KVX_API std::int32_t D_SaveDevice(DeviceId id, LibWriter writer);
/// A group of a part given whole: its name, its symbol's name and its pins in their order.
struct DeviceGroupText {
    std::string_view Name;
    std::string_view SymbolName;
    std::span<const DevicePinText> Pins;
};
/// Saves a part given whole, without making a part among the design's: the entry is the one that
/// D_SaveDevice saves of a part made by D_CreateDevice with this prefix and text, its supply pins
/// appended, then each group added with its pins. Needs no design; returns as D_SaveDevice.
KVX_API std::int32_t D_SaveWholeDevice(std::string_view prefix, std::string_view text,
                                       std::span<const DevicePinText> supplyPins,
                                       std::span<const DeviceGroupText> groups, LibWriter writer);
KVX_API DeviceId D_LoadDevice(DeviceId id, LibReader reader);
/// Changes the prefix and text of a part of an open part library without making a part of it: `change`
/// gets views of them, may point either at a text of its own that lasts until the call returns, and
/// returns false to leave the part as it is. The part is saved with all else as it was, as
/// D_LoadDevice, D_ChangeDevice and D_SaveDevice would save it. Returns kDeviceChanged,
/// kDeviceMissing when the library has no part of that name, kDeviceUnloadable for a part that does
/// not load, or kDeviceUnchanged when `change` declined or the save failed.
using DeviceTextChange = std::function<bool(std::string_view& prefix, std::string_view& text)>;
inline constexpr std::int32_t kDeviceChanged = 1, kDeviceMissing = 0, kDeviceUnloadable = -1,
                              kDeviceUnchanged = -2;
KVX_API std::int32_t D_ChangeLibDevice(Library library, std::string_view name,
                                       const DeviceTextChange& change);

}  // namespace kernel
