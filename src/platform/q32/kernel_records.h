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

}  // namespace Q32_kvxKernel
