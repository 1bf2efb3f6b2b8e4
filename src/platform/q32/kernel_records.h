// The record classes of the object model: plain holders that a caller fills field by field and
// hands to a family call. Lengths are database units; angles thousandths of a degree.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/records.h"

namespace Q32_kvxKernel {

struct KernelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
using KernelVector = KernelPoint;

/// A graphic or text item as KernelItems.MakeItem takes it.
struct KernelGraphicItemData {
    std::int32_t ItemType = 0;
    std::int32_t Status = 0;
    std::int32_t Link = 0;
    KernelPoint Position;
    std::int32_t Layer = 0;
    std::int32_t Flags = 0;
    std::int32_t Width = 0;
    std::int32_t Gap = 0;
    std::int32_t Angle = 0;
    std::int32_t P1 = 0, P2 = 0, P3 = 0, P4 = 0;

    /// The kernel's record; layer and flags are bytes there.
    [[nodiscard]] kernel::ItemRec ToItemRec() const;
};

/// A pin of a schematic symbol.
struct KernelSchEntryData {
    std::int32_t EntryType = 1;
    std::int32_t Status = 0;
    KernelPoint Position;
    std::string Name;
    KernelVector PaShift;
    std::int32_t PaAngle = 0;
    std::int32_t SwapLevel = 0;
    std::string SimName;
};

/// A pad of a package.
struct KernelLayEntryData {
    std::int32_t EntryType = 2;
    std::int32_t Status = 0;
    KernelPoint Position;
    std::int32_t Rotation = 0;
    std::int32_t PadStackKey = 0;
};

/// What KernelSymbols.ReadSymbol fills.
struct KernelSymbolData {
    std::int32_t Status = 0;
    std::int32_t EntryCount = 0;
    std::string Name;
    std::int32_t SimCode = 0;
};

/// What KernelParts.ReadDevice fills.
struct KernelDeviceData {
    std::int32_t Status = 0;
    std::string Name;
    std::string Prefix;
    std::string PartText;
    std::int32_t SupplyPinCount = 0;
    std::int32_t GroupCount = 0;
};

// The design objects' holders: a converter fills one from a legacy record, field by field, scales
// it in place and passes its fields on.

/// A net or a bus.
struct KernelNetData {
    std::int32_t Status = 0;
    std::string Name;
    std::int32_t Count = 0;
};

struct KernelNodeData {
    std::int32_t Flags = 0;
    std::int32_t Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
    KernelPoint Position;
};

/// A via or a bend point.
struct KernelViaData {
    std::int32_t Status = 0;
    KernelPoint Position;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
};

struct KernelLayCompData {
    std::int32_t Status = 0;
    std::string Name;
    KernelPoint Position;
    std::int32_t Angle = 0;
    std::int32_t Value1 = 0, Value2 = 0, Value3 = 0;
    std::int32_t LinkCount = 0;
};

struct KernelTraceData {
    std::int32_t Status = 0;
    std::int32_t Value1 = 0;
    std::int32_t RecordCount = 0;
};

/// A line record of a trace.
struct KernelTraceSegData {
    std::int32_t Kind = 0;
    std::int32_t Value1 = 0, Value2 = 0;
    std::int32_t Width = 0;
    std::int32_t Gap = 0;
    KernelPoint Position;
};

/// An arc record of a trace.
struct KernelArcSegData {
    std::int32_t Kind = 0;
    KernelVector Vector;
    std::int32_t ArcValue = 0;
    KernelPoint Position;
};

struct KernelJunctionData {
    std::int32_t Status = 0;
    std::int32_t Page = 0;
    KernelPoint Position;
};

struct KernelSchCompData {
    std::int32_t Status = 0;
    std::string Name;
    KernelPoint Position;
    std::int32_t Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
    std::int32_t Page = 0;
    std::int32_t Value5 = 0;
    std::int32_t Angle = 0;
    std::int32_t Value6 = 0;
};

struct KernelBranchData {
    std::int32_t Status = 0;
    std::int32_t Value1 = 0;
    std::int32_t Page = 0;
    std::int32_t RecordCount = 0;
};

struct KernelBranchSegData {
    std::int32_t Value1 = 0, Value2 = 0;
    KernelPoint Position;
};

}  // namespace Q32_kvxKernel
