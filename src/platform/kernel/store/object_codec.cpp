#include "platform/kernel/store/object_codec.h"

namespace kernel::impl {

namespace {

// Tools leave working marks set on entries, items, padstacks and parts; no save keeps them. Every
// other status, a symbol's own among them, is stored whole.
std::int32_t Saved(const Obj& object) {
    switch (object.Kind) {
        case ObjKind::Entry:
        case ObjKind::Item:
        case ObjKind::PadStack:
        case ObjKind::Device:
            return object.Status & ~kWorkingMarks;
        default:
            return object.Status;
    }
}

void WriteHead(OutBytes& out, const Obj& object) {
    out.I32(Saved(object));
    out.Text(object.Name);
}

void ReadHead(InBytes& in, Obj& object) {
    object.Status = in.I32();
    object.Name = in.Text();
}

void WriteItem(OutBytes& out, const Item& item) {
    const ItemRec& rec = item.Rec;
    out.I32(rec.Type);
    out.I32(Saved(item));
    for (const std::int32_t value : {rec.Link, rec.X, rec.Y}) out.I32(value);
    out.U8(rec.Layer);
    out.U8(rec.Flags);
    for (const std::int32_t value : {rec.Width, rec.Gap, rec.Angle, rec.P1, rec.P2, rec.P3, rec.P4})
        out.I32(value);
    out.Text(item.Text);
}

std::unique_ptr<Item> ReadItem(InBytes& in) {
    auto item = std::make_unique<Item>();
    ItemRec& rec = item->Rec;
    rec.Type = in.I32();
    item->Status = rec.Stat = in.I32();
    for (std::int32_t* field : {&rec.Link, &rec.X, &rec.Y}) *field = in.I32();
    rec.Layer = in.U8();
    rec.Flags = in.U8();
    for (std::int32_t* field : {&rec.Width, &rec.Gap, &rec.Angle, &rec.P1, &rec.P2, &rec.P3, &rec.P4})
        *field = in.I32();
    item->Text = in.Text();
    if (!in.Good() || rec.Type < kItemLine || rec.Type > kItemText) return nullptr;
    return item;
}

void WriteEntry(OutBytes& out, const Entry& entry) {
    WriteHead(out, entry);
    for (const std::int32_t value :
         {entry.X, entry.Y, entry.PaShiftX, entry.PaShiftY, entry.PaAngle, entry.SwapLevel})
        out.I32(value);
    out.Text(entry.SimName);
    out.I32(entry.Rotation);
    out.I32(entry.PadStackKey);
}

std::unique_ptr<Entry> ReadEntry(InBytes& in) {
    auto entry = std::make_unique<Entry>();
    ReadHead(in, *entry);
    for (std::int32_t* field :
         {&entry->X, &entry->Y, &entry->PaShiftX, &entry->PaShiftY, &entry->PaAngle, &entry->SwapLevel})
        *field = in.I32();
    entry->SimName = in.Text();
    entry->Rotation = in.I32();
    entry->PadStackKey = in.I32();
    return in.Good() ? std::move(entry) : nullptr;
}

void WritePins(OutBytes& out, const DevicePinArray& pins) {
    out.U32(static_cast<std::uint32_t>(pins.Pins.size()));
    for (const DevicePin& pin : pins.Pins) {
        out.I32(pin.Number);
        out.Text(pin.EntryName);
    }
}

bool ReadPins(InBytes& in, DevicePinArray& pins) {
    const std::uint32_t count = in.Count(8);
    pins.Pins.reserve(count);
    for (std::uint32_t i = 0; i < count && in.Good(); ++i) {
        DevicePin& pin = pins.Pins.emplace_back();
        pin.Number = in.I32();
        pin.EntryName = in.Text();
    }
    return in.Good();
}

}  // namespace

void WriteItems(OutBytes& out, const ObjArray<Item>& items) {
    out.U32(static_cast<std::uint32_t>(items.Elements.size()));
    for (const auto& item : items.Elements) WriteItem(out, *item);
}

bool ReadItems(InBytes& in, ObjArray<Item>& items) {
    const std::uint32_t count = in.Count(54);
    items.Elements.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto item = ReadItem(in);
        if (!item) return false;
        items.Elements.push_back(std::move(item));
    }
    return in.Good();
}

void WritePadStack(OutBytes& out, const PadStack& padstack) {
    WriteHead(out, padstack);
    out.I32(padstack.HoleDiameter);
    out.I32(padstack.HoleCategory);
    WriteItems(out, padstack.Items);
}

std::unique_ptr<PadStack> ReadPadStack(InBytes& in) {
    auto padstack = std::make_unique<PadStack>();
    ReadHead(in, *padstack);
    padstack->HoleDiameter = in.I32();
    padstack->HoleCategory = in.I32();
    if (!ReadItems(in, padstack->Items)) return nullptr;
    return padstack;
}

void WriteSymbol(OutBytes& out, const Symbol& symbol) {
    WriteHead(out, symbol);
    out.I32(symbol.SimCode);
    out.U32(static_cast<std::uint32_t>(symbol.Entries.Elements.size()));
    for (const auto& entry : symbol.Entries.Elements) WriteEntry(out, *entry);
    WriteItems(out, symbol.Items);
    WriteMap(out, symbol.PadStacks, [](OutBytes& o, const PadStack& p) { WritePadStack(o, p); });
}

std::unique_ptr<Symbol> ReadSymbol(InBytes& in) {
    auto symbol = std::make_unique<Symbol>();
    ReadHead(in, *symbol);
    symbol->SimCode = in.I32();
    const std::uint32_t count = in.Count(48);
    symbol->Entries.Elements.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto entry = ReadEntry(in);
        if (!entry) return nullptr;
        symbol->Entries.Elements.push_back(std::move(entry));
    }
    if (!ReadItems(in, symbol->Items)) return nullptr;
    if (!ReadMap(in, symbol->PadStacks, [](InBytes& i) { return ReadPadStack(i); })) return nullptr;
    return symbol;
}

void WriteDevice(OutBytes& out, const Device& device) {
    WriteHead(out, device);
    out.Text(device.Prefix);
    out.Text(device.Text);
    WritePins(out, device.SupplyPins);
    out.U32(static_cast<std::uint32_t>(device.Groups.size()));
    for (const auto& group : device.Groups) {
        out.Text(group->Name);
        out.Text(group->SymbolName);
        WritePins(out, group->Pins);
    }
}

std::unique_ptr<Device> ReadDevice(InBytes& in) {
    auto device = std::make_unique<Device>();
    ReadHead(in, *device);
    device->Prefix = in.Text();
    device->Text = in.Text();
    if (!ReadPins(in, device->SupplyPins)) return nullptr;
    const std::uint32_t count = in.Count(12);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto group = std::make_unique<DeviceGroup>();
        group->Name = in.Text();
        group->SymbolName = in.Text();
        if (!ReadPins(in, group->Pins)) return nullptr;
        device->Groups.push_back(std::move(group));
    }
    return in.Good() ? std::move(device) : nullptr;
}

void WriteComponent(OutBytes& out, const Component& component) {
    const std::size_t block = out.Begin();
    WriteHead(out, component);
    for (const std::int32_t value : {component.PartId, component.SymbolOrPackageId, component.PageId,
                                     component.X, component.Y, component.Angle, component.Mirror})
        out.I32(value);
    WriteItems(out, component.Texts);
    out.I32(component.Attr1);
    out.I32(component.Attr2);
    out.U32(static_cast<std::uint32_t>(component.SchCompIds.size()));
    for (const std::int32_t id : component.SchCompIds) out.I32(id);
    out.End(block);
}

std::unique_ptr<Component> ReadComponent(InBytes& outer, ObjKind kind) {
    InBytes in = outer.Block();
    auto component = std::make_unique<Component>(kind);
    ReadHead(in, *component);
    for (std::int32_t* field : {&component->PartId, &component->SymbolOrPackageId, &component->PageId,
                                &component->X, &component->Y, &component->Angle, &component->Mirror})
        *field = in.I32();
    if (!ReadItems(in, component->Texts) || !outer.Good()) return nullptr;
    // Files of the first form end the block here.
    if (in.AtEnd()) return component;
    component->Attr1 = in.I32();
    component->Attr2 = in.I32();
    const std::uint32_t links = in.Count(4);
    for (std::uint32_t i = 0; i < links && in.Good(); ++i) component->SchCompIds.push_back(in.I32());
    // Fields a later version adds after these are passed over with the rest of the block.
    return in.Good() ? std::move(component) : nullptr;
}

}  // namespace kernel::impl
