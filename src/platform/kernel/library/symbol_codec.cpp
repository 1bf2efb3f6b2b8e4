// A symbol entry. Raw scans outside the kernel find the simulation code as the int32 before the first
// "AI", and the simulator flag after the NUL that follows the entry's name, so the entry starts:
//   lead name NUL F, int32 code, "AI" NUL F, name NUL F
// where the lead name is the name unless that holds "AI" itself. After it comes the body, then the
// CRC-32 of all the bytes before it.
#include <array>
#include <cassert>

#include "platform/kernel/entry_codec.h"
#include "platform/kernel/library/byte_io.h"
#include "platform/kernel/library/entry_crc.h"
#include "platform/kernel/library/library_layout.h"

namespace kernel::impl {

namespace {

constexpr std::int32_t kBodyVersion = 1;
constexpr std::uint8_t kPlainFlag = 0x01;
constexpr std::uint8_t kSimulatorFlag = 0x21;
constexpr std::int32_t kSimulatorBit = 0x20;
// The least bytes a record of each kind takes, so that a count can be checked before it sizes.
constexpr std::size_t kMinEntry = 4 * 9 + 4 * 2;
constexpr std::size_t kMinItem = 4 * 12 + 2 + 4 * 2;
constexpr std::size_t kMinPadStack = 4 * 4 + 4 * 2;

void PutItems(SizedWriter& out, const ObjArray<Item>& items) {
    out.U32(std::uint32_t(items.Elements.size()));
    for (const auto& item : items.Elements) {
        const ItemRec& r = item->Rec;
        for (const std::int32_t v : {r.Type, r.Stat & ~kWorkingMarks, r.Link, r.X, r.Y}) out.I32(v);
        out.U8(r.Layer);
        out.U8(r.Flags);
        for (const std::int32_t v : {r.Width, r.Gap, r.Angle, r.P1, r.P2, r.P3, r.P4}) out.I32(v);
        out.Text(item->Name);
        out.Text(item->Text);
    }
}

bool GetItems(ByteReader& in, ObjArray<Item>& items) {
    const std::size_t count = in.Count(kMinItem);
    items.Elements.reserve(count);  // a library load makes many symbols: no slack in their arrays
    for (std::size_t i = 0; i < count && in.Ok(); ++i) {
        auto item = std::make_unique<Item>();
        ItemRec& r = item->Rec;
        for (std::int32_t* v : {&r.Type, &r.Stat, &r.Link, &r.X, &r.Y}) *v = in.I32();
        r.Layer = in.U8();
        r.Flags = in.U8();
        for (std::int32_t* v : {&r.Width, &r.Gap, &r.Angle, &r.P1, &r.P2, &r.P3, &r.P4}) *v = in.I32();
        item->Name = in.Text();
        item->Text = in.Text();
        item->Status = r.Stat;
        items.Elements.push_back(std::move(item));
    }
    return in.Ok();
}

void PutBody(SizedWriter& out, const Symbol& symbol) {
    out.I32(kBodyVersion);
    out.I32(symbol.Status);
    out.U32(std::uint32_t(symbol.Entries.Elements.size()));
    for (const auto& e : symbol.Entries.Elements) {
        for (const std::int32_t v : {e->Status & ~kWorkingMarks, e->X, e->Y, e->PaShiftX, e->PaShiftY,
                                     e->PaAngle, e->SwapLevel, e->Rotation, e->PadStackKey})
            out.I32(v);
        out.Text(e->Name);
        out.Text(e->SimName);
    }
    PutItems(out, symbol.Items);
    out.U32(std::uint32_t(symbol.PadStacks.Elements.size()));
    for (const auto& [key, stack] : symbol.PadStacks.Elements) {
        for (const std::int32_t v :
             {key, stack->Status & ~kWorkingMarks, stack->HoleDiameter, stack->HoleCategory})
            out.I32(v);
        out.Text(stack->Name);
        PutItems(out, stack->Items);
    }
}

bool GetBody(ByteReader& in, Symbol& symbol) {
    if (in.I32() != kBodyVersion) return false;
    symbol.Status = in.I32();
    const std::size_t entries = in.Count(kMinEntry);
    symbol.Entries.Elements.reserve(entries);
    for (std::size_t i = 0; i < entries && in.Ok(); ++i) {
        auto e = std::make_unique<Entry>();
        for (std::int32_t* v : {&e->Status, &e->X, &e->Y, &e->PaShiftX, &e->PaShiftY, &e->PaAngle,
                                &e->SwapLevel, &e->Rotation, &e->PadStackKey})
            *v = in.I32();
        e->Name = in.Text();
        e->SimName = in.Text();
        symbol.Entries.Elements.push_back(std::move(e));
    }
    if (!GetItems(in, symbol.Items)) return false;
    const std::size_t stacks = in.Count(kMinPadStack);
    for (std::size_t i = 0; i < stacks && in.Ok(); ++i) {
        auto stack = std::make_unique<PadStack>();
        const Key key = in.I32();
        for (std::int32_t* v : {&stack->Status, &stack->HoleDiameter, &stack->HoleCategory}) *v = in.I32();
        stack->Name = in.Text();
        if (!GetItems(in, stack->Items) || !symbol.PadStacks.Elements.emplace(key, std::move(stack)).second)
            return false;
    }
    return in.Ok();
}

// The bytes PutItems and PutBody write, so that the writer makes its room once.
std::size_t ItemsSize(const ObjArray<Item>& items) {
    std::size_t size = 4;
    for (const auto& item : items.Elements) size += kMinItem + item->Name.size() + item->Text.size();
    return size;
}

std::size_t BodySize(const Symbol& symbol) {
    std::size_t size = 4 * 3;
    for (const auto& e : symbol.Entries.Elements) size += kMinEntry + e->Name.size() + e->SimName.size();
    size += ItemsSize(symbol.Items) + 4;
    for (const auto& [key, stack] : symbol.PadStacks.Elements)
        size += 4 * 4 + 4 + stack->Name.size() + ItemsSize(stack->Items);
    return size;
}

bool IsSimulator(const Symbol& symbol) {
    if ((symbol.Status & kSimulatorBit) != 0) return true;
    for (const auto& item : symbol.Items.Elements)
        if ((item->Rec.Stat & kSimulatorBit) != 0) return true;
    return false;
}

/// A NUL-ended text at the reader's place, of at most `max` bytes.
bool GetNulText(ByteReader& in, std::string& text, std::size_t max) {
    text.clear();
    for (std::uint8_t c = in.U8(); in.Ok() && c != 0; c = in.U8()) {
        if (text.size() == max) return false;
        text.push_back(char(c));
    }
    return in.Ok();
}

}  // namespace

std::vector<std::byte> EncodeSymbol(const Symbol& symbol, std::string_view entryName) {
    std::vector<std::byte> data;
    EncodeSymbol(symbol, entryName, data);
    return data;
}

void EncodeSymbol(const Symbol& symbol, std::string_view entryName, std::vector<std::byte>& data,
                  std::size_t at) {
    entryName = entryName.substr(0, entryName.find('\0'));
    const std::uint8_t flag = IsSimulator(symbol) ? kSimulatorFlag : kPlainFlag;
    const bool lead = entryName.find("AI") == std::string_view::npos;
    // The lead name and the name with 12 bytes of marks and code around them, the body and its CRC.
    const std::size_t size = (lead ? entryName.size() : 0) + entryName.size() + 12 + BodySize(symbol) + 4;
    const auto put = [&](std::byte* room) {
        SizedWriter out(room);
        if (lead) out.Raw(entryName);
        out.U8(0);
        out.U8(flag);
        out.I32(symbol.SimCode);
        out.Raw("AI");
        out.U8(0);
        out.U8(flag);
        out.Raw(entryName);
        out.U8(0);
        out.U8(flag);
        PutBody(out, symbol);
        assert(out.At() == room + size - 4);
        out.U32(EntryCrc(std::span<const std::byte>(room, size - 4)));
    };
    data.resize(at);
    // Room made in the vector would be zero-filled before it is written: a symbol of the usual size
    // is put together on the stack and copied once.
    constexpr std::size_t kStackRoom = 8192;
    if (size <= kStackRoom) {
        std::array<std::byte, kStackRoom> room;
        put(room.data());
        data.insert(data.end(), room.data(), room.data() + size);
    } else {
        data.resize(at + size);
        put(data.data() + at);
    }
}

std::unique_ptr<Symbol> DecodeSymbol(std::span<const std::byte> data) {
    if (data.size() < 4) return nullptr;
    const auto body = data.first(data.size() - 4);
    if (EntryCrc(body) != std::uint32_t(LoadI32(&data[data.size() - 4]))) return nullptr;
    ByteReader in(body);
    std::string lead, name;
    if (!GetNulText(in, lead, kLibNameMax)) return nullptr;
    const std::uint8_t flag = in.U8();
    auto symbol = std::make_unique<Symbol>();
    symbol->SimCode = in.I32();
    const bool marker = in.U8() == 'A' && in.U8() == 'I' && in.U8() == 0;
    if (!marker || in.U8() != flag || !GetNulText(in, name, kLibNameMax) || in.U8() != flag) return nullptr;
    if ((flag != kPlainFlag && flag != kSimulatorFlag) || name.empty() || (!lead.empty() && lead != name))
        return nullptr;
    symbol->Name = name;
    if (!GetBody(in, *symbol) || !in.AtEnd()) return nullptr;
    return symbol;
}

}  // namespace kernel::impl
