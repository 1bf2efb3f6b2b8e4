// The design file's form of each object. Working marks are left out, as in every save. Reading checks every
// count against the bytes left and every item type, and gives null rather than a half object.
#pragma once

#include <memory>

#include "platform/kernel/model.h"
#include "platform/kernel/store/field_bytes.h"

namespace kernel::impl {

void WriteItems(OutBytes& out, const ObjArray<Item>& items);
bool ReadItems(InBytes& in, ObjArray<Item>& items);
void WriteSymbol(OutBytes& out, const Symbol& symbol);
std::unique_ptr<Symbol> ReadSymbol(InBytes& in);
void WritePadStack(OutBytes& out, const PadStack& padstack);
std::unique_ptr<PadStack> ReadPadStack(InBytes& in);
void WriteDevice(OutBytes& out, const Device& device);
std::unique_ptr<Device> ReadDevice(InBytes& in);
/// A component is a block of its own, so later versions can give it more fields.
void WriteComponent(OutBytes& out, const Component& component);
std::unique_ptr<Component> ReadComponent(InBytes& in, ObjKind kind);

/// Keyed maps: a count, then key and object. Key 0 or a repeated key is damage.
template <class T, class WriteOne>
void WriteMap(OutBytes& out, const ObjMap<T>& map, WriteOne writeOne) {
    out.U32(static_cast<std::uint32_t>(map.Elements.size()));
    for (const auto& [key, object] : map.Elements) {
        out.I32(key);
        writeOne(out, *object);
    }
}

template <class T, class ReadOne>
bool ReadMap(InBytes& in, ObjMap<T>& map, ReadOne readOne) {
    const std::uint32_t count = in.Count(8);
    for (std::uint32_t i = 0; i < count && in.Good(); ++i) {
        const Key key = in.I32();
        auto object = readOne(in);
        if (!object || key == 0 || !map.Elements.emplace(key, std::move(object)).second) return false;
    }
    return in.Good();
}

}  // namespace kernel::impl
