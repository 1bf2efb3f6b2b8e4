// The kernel's objects as the design store keeps them. The store, the library codecs and the
// geometry and renderer all work on these plain types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/records.h"
#include "platform/kernel/compact_text.h"

namespace kernel::impl {

enum class ObjKind : std::uint8_t {
    Symbol,
    Device,
    PadStack,
    Item,
    Entry,
    Layer,
    Hierarchy,
    Page,
    SchComponent,
    LayComponent,
    Database,
    Net,
    Bus,
    Node,
    Via,
    BendPoint,
    Junction,
    Trace,
    Branch,
    FileEntry,
};

/// What every object has: a kind, a status word and a name. `Handle` is its Object handle, given by
/// the store when the object is registered and withdrawn when it is destroyed.
struct Obj {
    explicit Obj(ObjKind kind) : Kind(kind) {}
    virtual ~Obj() = default;
    Obj(const Obj&) = default;
    Obj& operator=(const Obj&) = default;

    std::int32_t Handle = 0;
    std::int32_t Status = 0;
    CompactText Name;
    ObjKind Kind;  // last, so that a derived object's fields start in the padding after it
};

/// A graphic or text item. For texts `Text` holds the bytes; Rec.P3 is not used inside the store.
struct Item final : Obj {
    Item() : Obj(ObjKind::Item) {}
    ItemRec Rec;  // Rec.Stat mirrors Obj::Status; the store keeps them equal.
    CompactText Text;
};

/// An entry: a pin of a schematic symbol, or a pad of a package or padstack symbol.
struct Entry final : Obj {
    Entry() : Obj(ObjKind::Entry) {}
    std::int32_t X = 0, Y = 0;
    // Pin fields; the pin's name is Obj::Name.
    std::int32_t PaShiftX = 0, PaShiftY = 0, PaAngle = 0, SwapLevel = 0;
    // Pad fields.
    std::int32_t Rotation = 0;
    Key PadStackKey = 0;
    CompactText SimName;  // of a pin
};

// A library load makes an item or entry for every shape and pad: each takes one heap block, which
// malloc rounds up to 16 bytes after an 8-byte header, so these sizes keep them in 96 and 80 bytes.
static_assert(sizeof(Item) <= 88 && sizeof(Entry) <= 72);

/// A dense array of owned objects, counted from 1 at the face.
template <class T>
struct ObjArray {
    std::int32_t Handle = 0;
    std::vector<std::unique_ptr<T>> Elements;
};

/// A map of owned objects by key. Scans give positive keys ascending, then -1, -2 and so on.
template <class T>
struct ObjMap {
    std::int32_t Handle = 0;
    std::map<Key, std::unique_ptr<T>> Elements;
};

struct PadStack final : Obj {
    PadStack() : Obj(ObjKind::PadStack) {}
    std::int32_t HoleDiameter = 0;
    std::int32_t HoleCategory = 0;
    ObjArray<Item> Items;  // shapes by layer, Hrf items, and texts
};

/// A schematic symbol, package, padstack symbol or work symbol.
struct Symbol final : Obj {
    Symbol() : Obj(ObjKind::Symbol) { Status = 1; }
    std::int32_t SimCode = 0;
    ObjArray<Entry> Entries;
    ObjArray<Item> Items;
    ObjMap<PadStack> PadStacks;  // keyed by the pads' padstack keys
    bool IsLayout() const { return (Status & kSymLayout) != 0; }
};

struct DevicePin {
    std::int32_t Number = 0;
    std::string EntryName;
};

struct DevicePinArray {
    std::int32_t Handle = 0;
    std::vector<DevicePin> Pins;
};

struct DeviceGroup final {
    std::string Name;
    std::string SymbolName;
    DevicePinArray Pins;
};

/// A part: its package and information strings in Text, its symbols by group.
struct Device final : Obj {
    Device() : Obj(ObjKind::Device) {}
    std::string Prefix;
    std::string Text;
    DevicePinArray SupplyPins;
    std::vector<std::unique_ptr<DeviceGroup>> Groups;
};

struct Layer final : Obj {
    Layer() : Obj(ObjKind::Layer) {}
};

struct Page final : Obj {
    Page() : Obj(ObjKind::Page) {}
};

/// A placed part: schematic components sit on a page, layout components on the board.
struct Component final : Obj {
    explicit Component(ObjKind kind) : Obj(kind) {}
    DeviceId PartId = 0;
    SymbolId SymbolOrPackageId = 0;
    std::int32_t PageId = 0;  // schematic only
    std::int32_t X = 0, Y = 0, Angle = 0, Mirror = 0;
    ObjArray<Item> Texts;
    std::int32_t Attr1 = 0, Attr2 = 0;     // schematic: two values of the component's own
    std::vector<std::int32_t> SchCompIds;  // layout: the schematic components it stands for
};

/// A connection point of a net. Its number in the net counts from 1; Id is the id it was made with.
struct NetNode final : Obj {
    NetNode() : Obj(ObjKind::Node) {}
    std::int32_t Id = 0;
    std::int32_t Values[4] = {0, 0, 0, 0};
    std::int32_t X = 0, Y = 0;
};

/// A net with its nodes, or a bus with its member nets by member number (from 0).
struct Net final : Obj {
    explicit Net(ObjKind kind) : Obj(kind) {}
    std::vector<std::unique_ptr<NetNode>> Nodes;
    std::map<std::int32_t, std::int32_t> Members;
};

/// A via, a bend point or a junction: a point with two values of its own and, for a junction, a page.
struct DesignPoint final : Obj {
    explicit DesignPoint(ObjKind kind) : Obj(kind) {}
    std::int32_t X = 0, Y = 0;
    std::int32_t Value1 = 0, Value2 = 0;
    std::int32_t PageId = 0;
};

/// One record of a trace or branch: the point it runs to, a line's values or an arc's.
struct PathRecord {
    std::int32_t Kind = 0;
    std::int32_t X = 0, Y = 0;
    std::int32_t Value1 = 0, Value2 = 0;
    std::int32_t Width = 0, Gap = 0;
    bool Arc = false;
    std::int32_t VectorX = 0, VectorY = 0, ArcValue = 0;
};

/// A trace of the board or a branch of a schematic page. Record numbers may have gaps and keep them;
/// LastRecord is the number inserted last, whose point a position change sets.
struct DesignPath final : Obj {
    explicit DesignPath(ObjKind kind) : Obj(kind) {}
    std::int32_t Value1 = 0;
    std::int32_t PageId = 0;  // branches only
    std::map<std::int32_t, PathRecord> Records;
    std::int32_t LastRecord = 0;
    ObjArray<Item> Texts;  // branches only
};

/// A named byte entry of the design's file map, written and read from a position.
struct FileEntry final : Obj {
    FileEntry() : Obj(ObjKind::FileEntry) {}
    std::vector<std::byte> Bytes;
    std::size_t Position = 0;
};

struct Hierarchy final : Obj {
    Hierarchy() : Obj(ObjKind::Hierarchy) {}
    ObjMap<Page> Pages;
    std::int32_t CurrentPage = 0;
    ObjMap<Component> SchComponents;
    ObjMap<Component> LayComponents;
    ObjArray<Item> LayoutTexts;
    ObjMap<Net> Nets;
    ObjMap<Net> Buses;
    ObjMap<DesignPoint> Vias;
    ObjMap<DesignPoint> BendPoints;
    ObjMap<DesignPath> Traces;
    ObjMap<DesignPoint> Junctions;
    ObjMap<DesignPath> Branches;
};

}  // namespace kernel::impl

namespace kernel::impl {

/// The 22 system tables as bytes, little-endian, filled with their defaults by the store.
struct SystemTables {
    std::vector<std::byte> Bytes[22];
};

/// Where S_SetCompLocation or S_SetPadLocation put the next symbol or padstack: mirror x, turn, move.
struct Placement {
    std::int32_t X = 0, Y = 0, Angle = 0, Mirror = 0;
};

}  // namespace kernel::impl
