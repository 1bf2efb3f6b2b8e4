// The design file's form of each object. Reading checks every count against the bytes left and every
// item type, and gives null rather than a half object.
#pragma once

#include <memory>

#include "platform/kernel/model.h"
#include "platform/kernel/store/byte_io.h"

namespace kernel::impl {

void WriteItems(ByteWriter& out, const ObjArray<Item>& items);
bool ReadItems(ByteReader& in, ObjArray<Item>& items);
void WriteSymbol(ByteWriter& out, const Symbol& symbol);
std::unique_ptr<Symbol> ReadSymbol(ByteReader& in);
void WritePadStack(ByteWriter& out, const PadStack& padstack);
std::unique_ptr<PadStack> ReadPadStack(ByteReader& in);
void WriteDevice(ByteWriter& out, const Device& device);
std::unique_ptr<Device> ReadDevice(ByteReader& in);
/// A component is a block of its own, so later versions can give it more fields.
void WriteComponent(ByteWriter& out, const Component& component);
std::unique_ptr<Component> ReadComponent(ByteReader& in, ObjKind kind);

/// Keyed maps: a count, then key and object. Key 0 or a repeated key is damage.
template <class T, class WriteOne>
void WriteMap(ByteWriter& out, const ObjMap<T>& map, WriteOne writeOne) {
    out.U32(static_cast<std::uint32_t>(map.Elements.size()));
    for (const auto& [key, object] : map.Elements) {
        out.I32(key);
        writeOne(out, *object);
    }
}

template <class T, class ReadOne>
bool ReadMap(ByteReader& in, ObjMap<T>& map, ReadOne readOne) {
    const std::uint32_t count = in.Count(8);
    for (std::uint32_t i = 0; i < count && in.Good(); ++i) {
        const Key key = in.I32();
        auto object = readOne(in);
        if (!object || key == 0 || !map.Elements.emplace(key, std::move(object)).second) return false;
    }
    return in.Good();
}

}  // namespace kernel::impl
