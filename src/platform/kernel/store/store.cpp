#include "platform/kernel/store/store.h"

#include <algorithm>
#include <type_traits>

namespace kernel::impl {

std::unique_ptr<Design> NewDesign(std::string_view name) {
    auto design = std::make_unique<Design>();
    design->Name = name;
    design->Layers.Elements.reserve(kLayerCount);
    for (int n = 0; n < kLayerCount; ++n) {
        auto layer = std::make_unique<Layer>();
        layer->Name = DefaultLayerName(n);
        design->Layers.Elements.push_back(std::move(layer));
    }
    return design;
}

Store::Store(TextTable& texts) : texts_(texts), textSizes_(DefaultTextSizes()) {
    ResetTables(tables_, false);
}

Store::~Store() = default;

std::uint32_t Store::VisibleLayers() const {
    return static_cast<std::uint32_t>(ReadTableInt(tables_, 11, 0));
}

void Store::SetString(std::string_view key, std::string_view value) {
    if (const auto found = strings_.find(key); found != strings_.end())
        found->second.assign(value);
    else
        strings_.emplace(std::string(key), std::string(value));
}

const std::string* Store::FindString(std::string_view key) const {
    const auto found = strings_.find(key);
    return found == strings_.end() ? nullptr : &found->second;
}

void Store::Create(std::string_view name, std::string_view hierarchy, std::string_view page) {
    auto design = NewDesign(name);
    auto hier = std::make_unique<Hierarchy>();
    hier->Name = hierarchy;
    auto firstPage = std::make_unique<Page>();
    firstPage->Name = page;
    hier->Pages.Elements.emplace(1, std::move(firstPage));
    hier->CurrentPage = 1;
    design->Hierarchies.Elements.emplace(1, std::move(hier));
    design->CurrentHier = 1;
    SystemTables tables = tables_;
    ResetTables(tables, true);
    Replace(std::move(design), tables, DefaultTextSizes());
}

void Store::Replace(std::unique_ptr<Design> design, const SystemTables& tables, const TextSizeTable& sizes) {
    Discard();
    design_ = std::move(design);
    for (int n = 0; n < kTableCount; ++n)
        if (!IsKernelTable(n) && tables.Bytes[n].size() == TableSize(n)) tables_.Bytes[n] = tables.Bytes[n];
    textSizes_ = sizes;
}

void Store::Discard() {
    if (!design_) return;
    // Every handle but those of the kernel's own belongs to the design.
    handles_.Clear();
    design_.reset();
}

std::int32_t Store::Register(std::int32_t& handle, SlotKind kind, void* target, void* owner) {
    const Slot* slot = handles_.Find(handle, kind);
    if (!slot || slot->Target != target) handle = handles_.Add(kind, target, owner);
    return handle;
}

Object Store::HandleOf(Obj& object) {
    return Object{Register(object.Handle, SlotKind::Object, &object)};
}

Obj* Store::Find(Object object) const {
    return FindAs<Obj>(object.Value, SlotKind::Object);
}

template <class T>
void Store::ForgetAll(ObjArray<T>& array) {
    handles_.Remove(array.Handle);
    array.Handle = 0;
    if constexpr (std::is_same_v<T, Item> || std::is_same_v<T, Entry>) {
        // They hold nothing with a handle of its own, and most were never given one.
        for (auto& element : array.Elements)
            if (element->Handle != 0) handles_.Remove(element->Handle), element->Handle = 0;
    } else {
        for (auto& element : array.Elements) Forget(*element);
    }
}

template <class T>
void Store::ForgetAll(ObjMap<T>& map) {
    handles_.Remove(map.Handle);
    map.Handle = 0;
    for (auto& [key, element] : map.Elements) Forget(*element);
}

void Store::Forget(Obj& object) {
    handles_.Remove(object.Handle);
    object.Handle = 0;
    switch (object.Kind) {
        case ObjKind::Symbol: {
            auto& symbol = static_cast<Symbol&>(object);
            ForgetAll(symbol.Entries), ForgetAll(symbol.Items), ForgetAll(symbol.PadStacks);
            break;
        }
        case ObjKind::PadStack:
            ForgetAll(static_cast<PadStack&>(object).Items);
            break;
        case ObjKind::Device: {
            auto& device = static_cast<Device&>(object);
            handles_.Remove(device.SupplyPins.Handle);
            device.SupplyPins.Handle = 0;
            for (auto& group : device.Groups) handles_.Remove(group->Pins.Handle), group->Pins.Handle = 0;
            break;
        }
        case ObjKind::SchComponent:
        case ObjKind::LayComponent:
            ForgetAll(static_cast<Component&>(object).Texts);
            break;
        case ObjKind::Hierarchy: {
            auto& hier = static_cast<Hierarchy&>(object);
            ForgetAll(hier.Pages), ForgetAll(hier.SchComponents), ForgetAll(hier.LayComponents);
            ForgetAll(hier.LayoutTexts);
            ForgetAll(hier.Nets), ForgetAll(hier.Buses), ForgetAll(hier.Vias), ForgetAll(hier.BendPoints);
            ForgetAll(hier.Traces), ForgetAll(hier.Junctions), ForgetAll(hier.Branches);
            break;
        }
        case ObjKind::Net:
            for (auto& node : static_cast<Net&>(object).Nodes) Forget(*node);
            break;
        case ObjKind::Trace:
        case ObjKind::Branch:
            ForgetAll(static_cast<DesignPath&>(object).Texts);
            break;
        default:
            break;
    }
}

Item* Store::MakeLooseItem() {
    if (!design_) return nullptr;
    auto item = items_.Take();
    Item* raw = item.get();
    design_->Loose.emplace(raw, std::move(item));
    return raw;
}

PadStack* Store::MakeLoosePadStack() {
    if (!design_) return nullptr;
    auto padstack = padStacks_.Take();
    PadStack* raw = padstack.get();
    design_->Loose.emplace(raw, std::move(padstack));
    return raw;
}

std::unique_ptr<Obj> Store::TakeLoose(Obj& object) {
    if (!design_) return nullptr;
    const auto found = design_->Loose.find(&object);
    if (found == design_->Loose.end()) return nullptr;
    auto owned = std::move(found->second);
    design_->Loose.erase(found);
    return owned;
}

Symbol* Store::FindSymbol(SymbolId id) {
    if (!design_ || id == 0) return nullptr;
    const auto found = design_->Symbols.Elements.find(id);
    return found == design_->Symbols.Elements.end() ? nullptr : found->second.get();
}

Device* Store::FindDevice(DeviceId id) {
    if (!design_ || id == 0) return nullptr;
    const auto found = design_->Devices.Elements.find(id);
    return found == design_->Devices.Elements.end() ? nullptr : found->second.get();
}

namespace {

// Puts a whole object under an id of a design-wide map, replacing what stood there.
template <class T>
std::int32_t Put(Store& store, ObjMap<T>& map, std::int32_t& next, std::int32_t id,
                 std::unique_ptr<T> object) {
    if (!object) return 0;
    if (id == 0) id = FreshKey(map, next);
    if (id == 0) return 0;
    if (id > 0) next = std::max(next, id == INT32_MAX ? id : id + 1);
    auto& slot = map.Elements[id];
    if (slot) {
        store.Forget(*slot);
        if constexpr (std::is_same_v<T, Device> || std::is_same_v<T, Symbol>) store.Recycle(std::move(slot));
    }
    slot = std::move(object);
    return id;
}

}  // namespace

SymbolId Store::PutSymbol(SymbolId id, std::unique_ptr<Symbol> symbol) {
    return design_ ? Put(*this, design_->Symbols, design_->NextSymbol, id, std::move(symbol)) : 0;
}

std::unique_ptr<Device> Store::NewDevice() {
    return spareDevice_ ? std::move(spareDevice_) : std::make_unique<Device>();
}

std::unique_ptr<Symbol> Store::NewSymbol() {
    return spareSymbol_ ? std::move(spareSymbol_) : std::make_unique<Symbol>();
}

std::unique_ptr<DeviceGroup> Store::NewGroup() {
    if (spareGroups_.empty()) return std::make_unique<DeviceGroup>();
    auto group = std::move(spareGroups_.back());
    spareGroups_.pop_back();
    return group;
}

void Store::Recycle(std::unique_ptr<Device> device) {
    // Cleared field by field, which keeps the room of its texts and pins: a part is dropped per
    // record. What a part can hold is unbounded; only the room of a usual one is kept.
    static_assert(sizeof(Device) == 152 && sizeof(DeviceGroup) == 96, "a new field is cleared here too");
    constexpr std::size_t kMostGroups = 64;
    constexpr std::size_t kMostPins = 1024;
    const auto empty = [](DevicePinArray& pins) {
        pins.Handle = 0;
        if (pins.Pins.capacity() > kMostPins)
            std::vector<DevicePin>().swap(pins.Pins);
        else
            pins.Pins.clear();
    };
    for (auto& group : device->Groups) {
        if (spareGroups_.size() == kMostGroups) break;
        group->Name.clear();
        group->SymbolName.clear();
        empty(group->Pins);
        spareGroups_.push_back(std::move(group));
    }
    device->Groups.clear();
    if (device->Groups.capacity() > kMostGroups) device->Groups.shrink_to_fit();
    device->Handle = 0;
    device->Status = 0;
    device->Name = CompactText();
    device->Prefix.clear();
    device->Text.clear();
    empty(device->SupplyPins);
    spareDevice_ = std::move(device);
}

void Store::Recycle(std::unique_ptr<Symbol> symbol) {
    constexpr std::size_t kMostElements = 4096;
    auto entries = std::move(symbol->Entries.Elements);
    auto items = std::move(symbol->Items.Elements);
    for (auto& entry : entries) entries_.Keep(std::move(entry));
    for (auto& item : items) items_.Keep(std::move(item));
    for (auto& [key, padstack] : symbol->PadStacks.Elements) {
        for (auto& item : padstack->Items.Elements) items_.Keep(std::move(item));
        padStacks_.Keep(std::move(padstack));
    }
    entries.clear(), items.clear();
    if (entries.capacity() > kMostElements) entries = decltype(entries)();
    if (items.capacity() > kMostElements) items = decltype(items)();
    Renew(*symbol);
    symbol->Entries.Elements = std::move(entries);
    symbol->Items.Elements = std::move(items);
    spareSymbol_ = std::move(symbol);
}

DeviceId Store::PutDevice(DeviceId id, std::unique_ptr<Device> device) {
    return design_ ? Put(*this, design_->Devices, design_->NextDevice, id, std::move(device)) : 0;
}

}  // namespace kernel::impl
