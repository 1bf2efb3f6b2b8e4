/*
 * Copies a graphic item's fields into the kernel's record.
 */
#include "platform/q32/kernel_records.h"

namespace Q32_kvxKernel {

kernel::ItemRec KernelGraphicItemData::ToItemRec() const {
    kernel::ItemRec rec;
    rec.Type = ItemType;
    rec.Stat = Status;
    rec.Link = Link;
    rec.X = Position.X;
    rec.Y = Position.Y;
    // The cast keeps the low eight bits, so 257 would arrive as layer 1.
    rec.Layer = static_cast<std::uint8_t>(Layer);
    rec.Flags = static_cast<std::uint8_t>(Flags);
    rec.Width = Width;
    rec.Gap = Gap;
    rec.Angle = Angle;
    rec.P1 = P1;
    rec.P2 = P2;
    rec.P3 = P3;
    rec.P4 = P4;
    return rec;
}

}  // namespace Q32_kvxKernel
