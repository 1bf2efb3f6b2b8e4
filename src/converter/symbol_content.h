// Legacy symbol content into the 32-bit database: the record copiers, which widen a legacy record
// field by field, and the adders, which scale a copied record into 32-bit units and attach the new
// entry or item to a symbol or padstack.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/engine.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/legacy16/legacy_objects.h"
#include "platform/q32/kernel_records.h"

namespace converter {

/// A length or angle that leaves 32 bits once converted; it ends the conversion step.
class ConversionOverflow : public std::runtime_error {
  public:
    ConversionOverflow() : std::runtime_error("overflow") {}
};

/// A text item as the adders take it.
struct KernelTextItemData {
    std::int32_t ItemType = 6;
    std::int32_t Status = 0;
    std::int32_t Link = 0;
    Q32_kvxKernel::KernelPoint Position;
    std::int32_t Layer = 0;
    std::int32_t Flags = 0;
    std::int32_t Width = 0;
    std::int32_t Gap = 0;
    std::int32_t Angle = 0;
    std::int32_t P1 = 0, P2 = 0;
    std::string Text;
};

struct KernelPadstackData {
    std::int32_t Status = 0;
    std::int32_t HoleDiameter = 0;
    std::int32_t HoleCategory = 0;
};

void CopySchEntry(Q32_kvxKernel::KernelSchEntryData& data, const kvxkern16to32::LegacyEntryRec& rec);
void CopyPadEntry(Q32_kvxKernel::KernelLayEntryData& data, const kvxkern16to32::LegacyPadEntryRec& rec);
void CopyLineItem(Q32_kvxKernel::KernelGraphicItemData& data, const kvxkern16to32::LegacyItemRec& rec);
/// The arc form: the record holds P1 to P4 already widened from 16 bits, so as the line form.
inline void CopyArcItem(Q32_kvxKernel::KernelGraphicItemData& data, const kvxkern16to32::LegacyItemRec& rec) {
    CopyLineItem(data, rec);
}
void CopyDevice(Q32_kvxKernel::KernelDeviceData& data, const kvxkern16to32::LegacyDeviceRec& rec);
void CopyTextItem(KernelTextItemData& data, const kvxkern16to32::LegacyItemRec& rec);
void CopyPadstack(KernelPadstackData& data, const kvxkern16to32::LegacyPadStackRec& rec);

/// A legacy value times a factor; throws ConversionOverflow past 32 bits.
[[nodiscard]] std::int32_t Scaled(std::int64_t value, std::int32_t factor);
/// Scales both coordinates of a point in place, x first.
inline void ScalePoint(Q32_kvxKernel::KernelPoint& point, std::int32_t factor) {
    point.X = Scaled(point.X, factor);
    point.Y = Scaled(point.Y, factor);
}
/// A legacy angle in thousandths; throws ConversionOverflow past 32 bits.
[[nodiscard]] std::int32_t Turned(std::int32_t angle);
/// Scales and turns a graphic item in place by its type, with factor f.
void ScaleGraphicItem(Q32_kvxKernel::KernelGraphicItemData& data, std::int32_t f);

/// Each gives true when the entry or item was added (the flags of the legacy procedures, inverted).
bool AddGraphicItem32(ConversionEngine& engine, std::int32_t symbol,
                      Q32_kvxKernel::KernelGraphicItemData data);
/// Scales a text by f, makes it and appends it to the item array; true when added.
bool AddText32(ConversionEngine& engine, std::int32_t array, KernelTextItemData data, std::int32_t f);
bool AddSchText32(ConversionEngine& engine, std::int32_t symbol, KernelTextItemData data);
bool AddLayText32(ConversionEngine& engine, std::int32_t symbol, KernelTextItemData data,
                  std::int32_t padstack);
bool AddSchEntry32(ConversionEngine& engine, std::int32_t symbol, std::int32_t entryNo,
                   Q32_kvxKernel::KernelSchEntryData data);
bool AddPadEntry32(ConversionEngine& engine, std::int32_t symbol, std::int32_t entryNo,
                   Q32_kvxKernel::KernelLayEntryData data);
/// A legacy item as I_ReadItem gives it: its type, 0 when it could not be read, and its record.
struct LegacyItemRead {
    kvxkern16to32::Id16 Type = 0;
    kvxkern16to32::LegacyItemRec Rec;
};
[[nodiscard]] LegacyItemRead ReadLegacyItem(const kvxkern16to32::LegacyKernel& k16,
                                            kvxkern16to32::Handle item);

/// One legacy item, by its handle in the legacy kernel or as read, into a schematic symbol.
void AddSchItem32(ConversionEngine& engine, std::int32_t symbol, kvxkern16to32::Handle item);
void AddSchItem32(ConversionEngine& engine, std::int32_t symbol, const LegacyItemRead& item);
/// One legacy item into a layout symbol, or into the padstack when it is not 0.
void AddLayItem32(ConversionEngine& engine, std::int32_t symbol, kvxkern16to32::Handle item,
                  std::int32_t padstack);
void AddLayItem32(ConversionEngine& engine, std::int32_t symbol, const LegacyItemRead& item,
                  std::int32_t padstack);

/// What the content conversions read of a legacy symbol, copied out of the legacy kernel, so that
/// a 32-bit symbol can be built of it while that kernel goes on with other work.
struct LegacySymbolCopy {
    struct PadStack {
        kvxkern16to32::Id16 Key = 0;
        kvxkern16to32::LegacyPadStackRec Rec;
        std::vector<LegacyItemRead> Shapes;
    };
    /// Entry n at n - 1, nothing where it could not be read.
    std::vector<std::optional<kvxkern16to32::LegacyEntryRec>> Pins;
    std::vector<std::optional<kvxkern16to32::LegacyPadEntryRec>> Pads;
    std::vector<LegacyItemRead> Items;
    /// Those whose record could be read, in the map's order.
    std::vector<PadStack> PadStacks;
};
/// Reads what ConvertLayoutContent (layout) or ConvertSchematicContent takes of legacy symbol id.
void ReadLegacySymbol(const kvxkern16to32::LegacyKernel& k16, kvxkern16to32::Id16 id,
                      const kvxkern16to32::LegacySymbolRec& sym, bool layout, bool textsOnly,
                      LegacySymbolCopy& copy);

/// The pads, items and padstacks of legacy layout symbol id into 32-bit symbol handle; pads only
/// when the legacy status marks a layout symbol.
void ConvertLayoutContent(ConversionEngine& engine, kvxkern16to32::Id16 id,
                          const kvxkern16to32::LegacySymbolRec& sym, std::int32_t handle);
void ConvertLayoutContent(ConversionEngine& engine, const LegacySymbolCopy& copy, std::int32_t handle);
/// The pins and items of legacy schematic symbol id, or only its texts.
void ConvertSchematicContent(ConversionEngine& engine, kvxkern16to32::Id16 id,
                             const kvxkern16to32::LegacySymbolRec& sym, std::int32_t handle, bool textsOnly);
void ConvertSchematicContent(ConversionEngine& engine, const LegacySymbolCopy& copy, std::int32_t handle,
                             bool textsOnly);

}  // namespace converter
