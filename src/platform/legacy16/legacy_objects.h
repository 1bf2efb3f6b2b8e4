// The legacy kernel's library objects and the records its read functions fill. Records are typed
// holders: a text field carries the text itself, kept by the kernel.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kvxkern16to32 {

using Id16 = std::int16_t;
/// Handles of maps, arrays and objects; 0 is none.
using Handle = std::int32_t;

/// What every legacy object has.
struct LegacyObject {
    LegacyObject() = default;
    LegacyObject(const LegacyObject&) = default;
    LegacyObject(LegacyObject&&) = default;
    LegacyObject& operator=(const LegacyObject&) = default;
    LegacyObject& operator=(LegacyObject&&) = default;
    virtual ~LegacyObject() = default;
    std::string Name;
    Id16 Status = 0;
    Handle Self = 0;
};

struct LegacySymbolRec {
    Id16 Status = 0;
    Id16 EntryCount = 0;
    std::string Name;
    Id16 SimCode = 0;
};

/// A pin of a schematic symbol.
struct LegacyEntryRec {
    std::uint8_t EntryType = 1;
    Id16 Status = 0;
    std::int32_t X = 0, Y = 0;
    std::string Name;
    std::int32_t PaShiftX = 0, PaShiftY = 0;
    Id16 PaAngle = 0;
    Id16 SwapLevel = 0;
    std::string SimName{};
};

/// A pad of a layout symbol.
struct LegacyPadEntryRec {
    std::uint8_t EntryType = 2;
    Id16 Status = 0;
    std::int32_t X = 0, Y = 0;
    Id16 Rotation = 0;
    Id16 PadStackKey = 0;
};

/// An item in all three forms: circles and arcs keep P1 to P4 within 16 bits, texts use P1, P2
/// and Text.
struct LegacyItemRec {
    std::uint8_t ItemType = 0;
    Id16 Status = 0;
    Id16 Link = 0;
    std::int32_t X = 0, Y = 0;
    std::uint8_t Layer = 0;
    std::uint8_t Flags = 0;
    Id16 Width = 0;
    Id16 Gap = 0;
    Id16 Angle = 0;
    std::int32_t P1 = 0, P2 = 0, P3 = 0, P4 = 0;
    std::string Text{};
};

struct LegacyPadStackRec {
    Id16 Status = 0;
    Id16 HoleDiameter = 0;
    Id16 HoleCategory = 0;
};

struct LegacyDeviceRec {
    Id16 Status = 0;
    std::string Name;
    std::string Prefix;
    std::string PartText;
    Id16 SupplyPinCount = 0;
    Id16 GroupCount = 0;
};

struct LegacyGroupRec {
    std::string Name;
    std::string SymbolName;
    Id16 PinCount = 0;
};

struct LegacyPinRec {
    Id16 PinNumber = 0;
    std::string PinName;
};

struct LegacyItem : LegacyObject {
    LegacyItemRec Rec;
};

/// The items of a symbol or padstack, walked from 1.
struct LegacyItemList {
    std::vector<std::unique_ptr<LegacyItem>> Items;
    Handle ArrayHandle = 0;
};

struct LegacyPadStack : LegacyObject {
    LegacyPadStackRec Rec;
    LegacyItemList Shapes;
};

struct LegacySymbol : LegacyObject {
    Id16 SimCode = 0;
    /// Entries 1 to n, each a pin or a pad.
    std::vector<std::variant<LegacyEntryRec, LegacyPadEntryRec>> Entries;
    LegacyItemList Items;
    std::map<Id16, std::unique_ptr<LegacyPadStack>> PadStacks;
    std::map<Id16, LegacyObject*> PadStackIndex;
    Handle PadStackMapHandle = 0;
};

struct LegacyPin : LegacyObject {
    LegacyPinRec Rec;
};

struct LegacyPinList {
    std::vector<std::unique_ptr<LegacyPin>> Pins;
    Handle ArrayHandle = 0;
};

struct LegacyGroup {
    LegacyGroupRec Rec;
    LegacyPinList Pins;
};

struct LegacyDevice : LegacyObject {
    std::string Prefix;
    std::string PartText;
    LegacyPinList SupplyPins;
    std::vector<LegacyGroup> Groups;
};

/// A schematic or layout component as the where-used searches see it: the part and the symbol
/// (or package) it places.
struct LegacyComponent : LegacyObject {
    Id16 PartId = 0;
    Id16 SymbolId = 0;
};

// Design records: what the N_, V_, T_, L_, J_, C_ and B_ reads fill.

/// A net or a bus. A net's count is its node count; a bus's is its highest member number.
struct LegacyNetRec {
    Id16 Status = 0;
    std::string Name;
    Id16 Count = 0;
};
using LegacyBusRec = LegacyNetRec;

/// A net node; bit 2 of the low byte of Flags marks a layout node.
struct LegacyNodeRec {
    Id16 Flags = 0;
    Id16 Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
    std::int32_t X = 0, Y = 0;
};

/// A via, and a bend point, which has the same record.
struct LegacyViaRec {
    Id16 Status = 0;
    std::int32_t X = 0, Y = 0;
    std::int32_t Value1 = 0;
    Id16 Value2 = 0;
};

struct LegacyLayCompRec {
    Id16 Status = 0;
    std::string Name;
    std::int32_t X = 0, Y = 0;
    Id16 Angle = 0;
    /// Value1 the package (a layout symbol), Value2 the part, Value3 the side.
    Id16 Value1 = 0, Value2 = 0, Value3 = 0;
    Id16 LinkCount = 0;
};

/// A trace header; trace -1 is the board outline.
struct LegacyTraceRec {
    Id16 Status = 0;
    Id16 Value1 = 0;
    Id16 RecordCount = 0;
};

/// One trace record, a line or an arc as Kind says (see IsArc).
struct LegacyTraceSegRec {
    Id16 Kind = 0;
    // Line record.
    Id16 Value1 = 0, Value2 = 0;
    Id16 Width = 0, Gap = 0;
    // Arc record.
    std::int32_t VectorX = 0, VectorY = 0;
    Id16 ArcValue = 0;
    // Both: the record's point.
    std::int32_t X = 0, Y = 0;

    [[nodiscard]] bool IsArc() const { return (Kind & 0x30) != 0; }
};

struct LegacyJunctionRec {
    Id16 Status = 0;
    Id16 Page = 0;
    std::int32_t X = 0, Y = 0;
};

struct LegacySchCompRec {
    Id16 Status = 0;
    std::string Name;
    std::int32_t X = 0, Y = 0;
    /// Value1 the symbol, Value2 the part.
    Id16 Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
    Id16 Page = 0;
    Id16 Value5 = 0;
    std::int32_t Angle = 0;
    /// Non-zero: mirrored.
    Id16 Value6 = 0;
};

/// A branch header; branch -100 - page is that page's frame.
struct LegacyBranchRec {
    Id16 Status = 0;
    Id16 Value1 = 0;
    Id16 Page = 0;
    Id16 RecordCount = 0;
};

/// One point of a branch.
struct LegacyBranchSegRec {
    Id16 Value1 = 0, Value2 = 0;
    std::int32_t X = 0, Y = 0;
};

/// The set-up of a drawing context: scale per axis, picture size in pixels, the legacy point at
/// the picture's middle, and the draw flags.
struct LegacyViewRec {
    std::int32_t NumX = 1, DenX = 1, NumY = 1, DenY = 1;
    std::int32_t Width = 0, Height = 0;
    std::int32_t CentreX = 0, CentreY = 0;
    std::int32_t Flags = 0;
};

struct LegacyFrameRect {
    std::int32_t Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
};

struct LegacyPoint {
    std::int32_t X = 0, Y = 0;
};

// Design objects. Each keeps its record; the status word lives in LegacyObject, so that masks and
// map searches see it, and reads take it from there.

struct LegacyNode : LegacyObject {
    LegacyNodeRec Rec;
};

struct LegacyNet : LegacyObject {
    Id16 Count = 0;
    std::map<Id16, std::unique_ptr<LegacyNode>> Nodes;
    std::map<Id16, LegacyObject*> NodeIndex;
    Handle NodeMapHandle = 0;
};

struct LegacyBus : LegacyObject {
    Id16 Count = 0;
    /// Member number from 0 to the net it names.
    std::map<Id16, Id16> Members;
};

/// A via or a bend point.
struct LegacyVia : LegacyObject {
    LegacyViaRec Rec;
};

struct LegacyTrace : LegacyObject {
    LegacyTraceRec Rec;
    /// Numbered 1 to Rec.RecordCount, with gaps where a record does not read.
    std::map<Id16, LegacyTraceSegRec> Records;
};

struct LegacyJunction : LegacyObject {
    LegacyJunctionRec Rec;
};

struct LegacyBranch : LegacyObject {
    LegacyBranchRec Rec;
    std::map<Id16, LegacyBranchSegRec> Records;
    LegacyItemList Texts;
};

struct LegacySchComp : LegacyComponent {
    LegacySchCompRec Rec;
    LegacyItemList Texts;
};

struct LegacyLayComp : LegacyComponent {
    LegacyLayCompRec Rec;
    /// The linked schematic components, 1 to n; 0 where a link names none.
    std::vector<Id16> SchCompIds;
    LegacyItemList Texts;
};

/// One entry of a library: a symbol-type item or a part.
using LegacyLibraryItem = std::variant<LegacySymbol, LegacyDevice>;

}  // namespace kvxkern16to32
