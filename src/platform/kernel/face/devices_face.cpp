// D_: parts, their groups and pin arrays.
#include "kernel/devices.h"

#include <algorithm>

#include "platform/kernel/face/face_support.h"

namespace kernel {

using namespace face;

namespace {

// Parts are built a group and a pin at a time, most with a few of each: room for that many at the
// first spares the growth from one to two to four.
constexpr std::size_t kFirstRoom = 4;

impl::DevicePinArray* FindPins(Array pins) {
    Store* store = LiveStore();
    return store ? store->FindAs<impl::DevicePinArray>(pins.Value, impl::SlotKind::PinArray) : nullptr;
}

impl::DeviceGroup* FindGroup(DeviceId id, std::int32_t group) {
    impl::Device* device = FindDevice(id);
    if (!device || group < 1 || static_cast<std::size_t>(group) > device->Groups.size()) return nullptr;
    return device->Groups[static_cast<std::size_t>(group) - 1].get();
}

// The supply pins (group 0) or the pins of a group.
impl::DevicePinArray* FindPins(DeviceId id, std::int32_t group) {
    if (group != 0) {
        impl::DeviceGroup* found = FindGroup(id, group);
        return found ? &found->Pins : nullptr;
    }
    impl::Device* device = FindDevice(id);
    return device ? &device->SupplyPins : nullptr;
}

}  // namespace

DeviceId D_CreateDevice(DeviceId id, std::string_view name, std::string_view prefix, std::string_view text) {
    Store* store = LiveStore();
    if (!store) return 0;
    auto device = store->NewDevice();
    device->Name = name;
    device->Prefix = prefix;
    device->Text = text;
    return store->PutDevice(id, std::move(device));
}

Object D_Device(DeviceId id) {
    impl::Device* device = FindDevice(id);
    return device ? LiveStore()->HandleOf(*device) : Object{};
}

std::int32_t D_ReadDevice(DeviceId id, DeviceRec& rec) {
    const impl::Device* device = FindDevice(id);
    if (!device) return 0;
    rec = DeviceRec{};
    rec.Prefix = Intern(device->Prefix);
    rec.Text = Intern(device->Text);
    rec.SupplyPinCount = static_cast<std::int32_t>(device->SupplyPins.Pins.size());
    rec.GroupCount = static_cast<std::int32_t>(device->Groups.size());
    return 1;
}

std::int32_t D_ChangeDevice(DeviceId id, std::string_view prefix, std::string_view text) {
    impl::Device* device = FindDevice(id);
    if (!device) return 0;
    device->Prefix.assign(prefix);
    device->Text.assign(text);
    return 1;
}

std::int32_t D_AddGroup(DeviceId id, std::string_view name, std::string_view symbolName) {
    impl::Device* device = FindDevice(id);
    if (!device || device->Groups.size() >= INT32_MAX) return 0;
    auto group = LiveStore()->NewGroup();
    group->Name = name;
    group->SymbolName = symbolName;
    if (device->Groups.empty()) device->Groups.reserve(kFirstRoom);
    device->Groups.push_back(std::move(group));
    return static_cast<std::int32_t>(device->Groups.size());
}

std::int32_t D_ReadGroup(DeviceId id, std::int32_t group, DeviceGroupRec& rec) {
    const impl::DeviceGroup* found = FindGroup(id, group);
    if (!found) return 0;
    rec.Name = Intern(found->Name);
    rec.Symbol = Intern(found->SymbolName);
    rec.PinCount = static_cast<std::int32_t>(found->Pins.Pins.size());
    return 1;
}

Array D_SupplyPinArray(DeviceId id) {
    impl::Device* device = FindDevice(id);
    return device ? LiveStore()->HandleOf(device->SupplyPins) : Array{};
}

Array D_GroupPinArray(DeviceId id, std::int32_t group) {
    impl::DeviceGroup* found = FindGroup(id, group);
    return found ? LiveStore()->HandleOf(found->Pins) : Array{};
}

std::int32_t D_AddPin(Array pins, std::int32_t number, std::string_view entryName) {
    impl::DevicePinArray* found = FindPins(pins);
    if (!found || found->Pins.size() >= INT32_MAX) return 0;
    if (found->Pins.empty()) found->Pins.reserve(kFirstRoom);
    found->Pins.push_back(impl::DevicePin{number, std::string(entryName)});
    return 1;
}

std::int32_t D_AddPins(DeviceId id, std::int32_t group, std::span<const DevicePinText> added) {
    // A part's pins come a record at a time: their array is found, without a handle, and made room
    // for once for them all.
    impl::DevicePinArray* found = FindPins(id, group);
    if (!found) return 0;
    auto& list = found->Pins;
    const std::size_t count =
        std::min(added.size(), INT32_MAX - std::min<std::size_t>(list.size(), INT32_MAX));
    const std::size_t wanted = list.size() + count;
    // Grown by doubling, so that record after record into one array stays linear.
    if (wanted > list.capacity()) list.reserve(std::max({wanted, 2 * list.capacity(), kFirstRoom}));
    // Made empty in one step and then filled: each name goes straight into its place.
    const std::size_t from = list.size();
    list.resize(wanted);
    for (std::size_t i = 0; i < count; ++i) {
        impl::DevicePin& pin = list[from + i];
        pin.Number = added[i].Number;
        pin.EntryName.assign(added[i].EntryName);
    }
    return static_cast<std::int32_t>(count);
}

std::int32_t D_ReadPin(Array pins, std::int32_t i, DevicePinRec& rec) {
    const impl::DevicePinArray* found = FindPins(pins);
    if (!found || i < 1 || static_cast<std::size_t>(i) > found->Pins.size()) return 0;
    const impl::DevicePin& pin = found->Pins[static_cast<std::size_t>(i) - 1];
    rec.Number = pin.Number;
    rec.Entry = Intern(pin.EntryName);
    return 1;
}

std::int32_t D_ChangePin(Array pins, std::int32_t i, std::int32_t number, std::string_view entryName) {
    impl::DevicePinArray* found = FindPins(pins);
    if (!found || i < 1 || static_cast<std::size_t>(i) > found->Pins.size()) return 0;
    found->Pins[static_cast<std::size_t>(i) - 1] = impl::DevicePin{number, std::string(entryName)};
    return 1;
}

}  // namespace kernel
