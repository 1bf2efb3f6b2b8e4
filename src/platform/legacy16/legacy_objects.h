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
    std::string SimName;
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
    std::string Text;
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

/// One entry of a library: a symbol-type item or a part.
using LegacyLibraryItem = std::variant<LegacySymbol, LegacyDevice>;

}  // namespace kvxkern16to32
