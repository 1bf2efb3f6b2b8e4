// The records that cross the kernel's face. Their byte layout is the interface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/types.h"

namespace kernel {

struct SymbolHeaderRec {
    std::int32_t Reserved0 = 0;
    std::int32_t EntryCount = 0;
    std::int32_t Reserved8 = 0;
    std::int32_t SimCode = 0;
};

/// One entry. A pin uses every field; a pad keeps its rotation in NamePtr and its padstack key in
/// PaShiftX.
struct EntryRec {
    std::int32_t Reserved0 = 0;
    std::int32_t Mask = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t NamePtr = 0;
    std::int32_t PaShiftX = 0;
    std::int32_t PaShiftY = 0;
    std::int32_t PaAngle = 0;
    std::int32_t SwapLevel = 0;
    std::int32_t SimNamePtr = 0;
};

enum ItemType : std::int32_t {
    kItemLine = 1,
    kItemTriangle = 2,
    kItemRectangle = 3,
    kItemCircle = 4,
    kItemArc = 5,
    kItemText = 6,
};

/// One graphic or text item. Line: start, P1/P2 the vector to the end. Triangle: vertex A, P1/P2 and
/// P3/P4 the vectors to B and C. Rectangle: corner, P1/P2 the signed size, turned by Angle about the
/// corner. Circle: centre, P1 radius. Arc: centre, P1 radius, P2 start, P3 sweep. Text: position,
/// P1 character width, P2 character height, P3 its text.
struct ItemRec {
    std::int32_t Type = 0;
    std::int32_t Stat = 0;
    std::int32_t Link = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::uint8_t Layer = 0;
    std::uint8_t Flags = 0;
    std::uint8_t Reserved22[2] = {0, 0};
    std::int32_t Width = 0;
    std::int32_t Gap = 0;
    std::int32_t Angle = 0;
    std::int32_t P1 = 0;
    std::int32_t P2 = 0;
    std::int32_t P3 = 0;
    std::int32_t P4 = 0;
};

struct PadStackRec {
    std::int32_t Reserved0 = 0;
    std::int32_t HoleDiameter = 0;
    std::int32_t HoleCategory = 0;
};

struct ViewPortRec {
    std::int32_t Scale = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    std::int32_t Mode = 0;
};

struct PointRec {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct TextExtentRec {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct ExtentRec {
    std::int32_t Xmin = 0;
    std::int32_t Ymin = 0;
    std::int32_t Xmax = 0;
    std::int32_t Ymax = 0;
};

struct TextSizeRec {
    std::int32_t CharWidth = 0;
    std::int32_t CharHeight = 0;
    std::int32_t LineWidth = 0;
};

struct DeviceRec {
    std::int32_t Reserved0 = 0;
    std::int32_t Reserved4 = 0;
    std::int32_t Prefix = 0;
    std::int32_t Text = 0;
    std::int32_t SupplyPinCount = 0;
    std::int32_t GroupCount = 0;
};

struct DeviceGroupRec {
    std::int32_t Name = 0;
    std::int32_t Symbol = 0;
    std::int32_t PinCount = 0;
};

struct DevicePinRec {
    std::int32_t Number = 0;
    std::int32_t Entry = 0;
};

struct LayCompRec {
    std::int32_t Reserved[5] = {0, 0, 0, 0, 0};
    std::int32_t PackageId = 0;
    std::int32_t Reserved24[3] = {0, 0, 0};
};

struct PrintScaleRec {
    std::int32_t Init0 = 0;
    std::int32_t Init1 = 0;
    ViewPortRec View;
    std::int32_t PagesAcross = 0;
    std::int32_t PagesDown = 0;
    std::int32_t StepX = 0;
    std::int32_t StepY = 0;
};

static_assert(sizeof(SymbolHeaderRec) == 16);
static_assert(sizeof(EntryRec) == 40);
static_assert(sizeof(ItemRec) == 52 && offsetof(ItemRec, Layer) == 20 && offsetof(ItemRec, Width) == 24);
static_assert(offsetof(ItemRec, P4) == 48);
static_assert(sizeof(PadStackRec) == 12);
static_assert(sizeof(ViewPortRec) == 24);
static_assert(sizeof(PointRec) == 8 && sizeof(TextExtentRec) == 8);
static_assert(sizeof(ExtentRec) == 16);
static_assert(sizeof(TextSizeRec) == 12);
static_assert(sizeof(DeviceRec) == 24);
static_assert(sizeof(DeviceGroupRec) == 12);
static_assert(sizeof(DevicePinRec) == 8);
static_assert(sizeof(LayCompRec) == 36 && offsetof(LayCompRec, PackageId) == 20);
static_assert(sizeof(PrintScaleRec) == 48 && offsetof(PrintScaleRec, PagesAcross) == 32);

/// Status bits of objects, entries and items.
enum StatusBit : std::int32_t {
    kSymSchematic = 1,
    kSymLayout = 2,
    kSymNotNormalised = 4,
    kSymSimulator = 0x20,
    kEntryRegular = 1,
    kEntryPinoutVisible = 2,
    kItemRegular = 1,
    kItemNameText = 2,
    kItemDescriptionText = 4,
    kItemUserRefText = 8,
    kItemNotPickable = 0x20,
    kItemSchematicText = 0x80,
    kMarkScratch = 0x100,
    kMarkScratch2 = 0x800,
    kMarkShown = 0x400,
    kMarkRenumbered = 0x1000,
    kWorkingMarks = 0x1D00,
};

/// Draw mode bits.
enum DrawMode : std::int32_t {
    kModeErase = 2,
    kModeLayout = 4,
    kModeOneColour = 8,
    kModeTrueSizeOff = 0x20,
    kModePrinting = 0x40,
    kModePadFrames = 0x80,
    kModeGrowByGap = 0x100,
};

/// Line styles; an item's Flags byte is its style.
enum LineStyle : std::int32_t {
    kStyleSolid = 0,
    kStyleDash = 1,
    kStyleDot = 2,
    kStyleDashDot = 3,
    kStyleDashDotDot = 4,
    kStyleFilled = 16,
};

}  // namespace kernel
