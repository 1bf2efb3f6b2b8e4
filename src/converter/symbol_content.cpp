#include "converter/symbol_content.h"

#include "converter/dbase_info.h"

namespace converter {

using Q32_kvxKernel::KernelGraphicItemData;
using Q32_kvxKernel::KernelLayEntryData;
using Q32_kvxKernel::KernelSchEntryData;

void CopySchEntry(KernelSchEntryData& data, const kvxkern16to32::LegacyEntryRec& rec) {
    data.EntryType = rec.EntryType;
    data.Status = rec.Status;
    data.Position = {rec.X, rec.Y};
    data.Name = rec.Name;
    data.PaShift = {rec.PaShiftX, rec.PaShiftY};
    data.PaAngle = rec.PaAngle;
    data.SwapLevel = rec.SwapLevel;
    data.SimName = rec.SimName;
}

void CopyPadEntry(KernelLayEntryData& data, const kvxkern16to32::LegacyPadEntryRec& rec) {
    data.EntryType = rec.EntryType;
    data.Status = rec.Status;
    data.Position = {rec.X, rec.Y};
    data.Rotation = rec.Rotation;
    data.PadStackKey = rec.PadStackKey;
}

// The fields a line and a text share, in the same places of the item.
template <class Data>
void CopyItemHead(Data& data, const kvxkern16to32::LegacyItemRec& rec) {
    data.ItemType = rec.ItemType;
    data.Status = rec.Status;
    data.Link = rec.Link;
    data.Position = {rec.X, rec.Y};
    data.Layer = rec.Layer;
    data.Flags = rec.Flags;
    data.Width = rec.Width;
    data.Gap = rec.Gap;
    data.Angle = rec.Angle;
    data.P1 = rec.P1;
    data.P2 = rec.P2;
}

void CopyLineItem(KernelGraphicItemData& data, const kvxkern16to32::LegacyItemRec& rec) {
    CopyItemHead(data, rec);
    data.P3 = rec.P3;
    data.P4 = rec.P4;
}

void CopyTextItem(KernelTextItemData& data, const kvxkern16to32::LegacyItemRec& rec) {
    CopyItemHead(data, rec);
    data.Text = rec.Text;
}

void CopyDevice(Q32_kvxKernel::KernelDeviceData& data, const kvxkern16to32::LegacyDeviceRec& rec) {
    data.Status = rec.Status;
    data.Name = rec.Name;
    data.Prefix = rec.Prefix;
    data.PartText = rec.PartText;
    data.SupplyPinCount = rec.SupplyPinCount;
    data.GroupCount = rec.GroupCount;
}

void CopyPadstack(KernelPadstackData& data, const kvxkern16to32::LegacyPadStackRec& rec) {
    data.Status = rec.Status;
    data.HoleDiameter = rec.HoleDiameter;
    data.HoleCategory = rec.HoleCategory;
}

std::int32_t Scaled(std::int64_t value, std::int32_t factor) {
    const auto product = ScaleChecked(value, factor);
    if (!product) throw ConversionOverflow();
    return *product;
}

std::int32_t Turned(std::int32_t angle) {
    const auto turned = AngleTo32(angle);
    if (!turned) throw ConversionOverflow();
    return *turned;
}

void ScaleGraphicItem(KernelGraphicItemData& data, std::int32_t f) {
    ScalePoint(data.Position, f);
    data.Width = Scaled(data.Width, f);
    data.Gap = Scaled(data.Gap, f);
    data.Angle = Turned(data.Angle);
    switch (data.ItemType) {
        case 1:
        case 3:
            data.P1 = Scaled(data.P1, f);
            data.P2 = Scaled(data.P2, f);
            break;
        case 2:
            data.P1 = Scaled(data.P1, f);
            data.P2 = Scaled(data.P2, f);
            data.P3 = Scaled(data.P3, f);
            data.P4 = Scaled(data.P4, f);
            break;
        case 4:
            data.P1 = Scaled(data.P1, f);
            break;
        case 5:
            data.P1 = Scaled(data.P1, f);
            data.P2 = Turned(data.P2);
            data.P3 = Turned(data.P3);
            break;
        default:
            break;
    }
}

namespace {

// Makes the item, sets its link and scaled gap, and appends it to the array; true when added.
bool AppendItem(ConversionEngine& engine, std::int32_t array, std::int32_t item, std::int32_t link,
                std::int32_t gap) {
    engine.K32.Items.ChangeItemLink(item, link);
    engine.K32.Items.ChangeItemGap(item, gap);
    return engine.K32.Arrays.Add(array, item) != 0;
}

}  // namespace

bool AddText32(ConversionEngine& engine, std::int32_t array, KernelTextItemData data, std::int32_t f) {
    ScalePoint(data.Position, f);
    data.Width = Scaled(data.Width, f);
    data.Gap = Scaled(data.Gap, f);
    data.P1 = Scaled(data.P1, f);
    data.P2 = Scaled(data.P2, f);
    data.Angle = Turned(data.Angle);
    const std::int32_t item =
        engine.K32.Items.MakeText(data.Position.X, data.Position.Y, data.Angle, data.P1, data.P2, data.Text,
                                  data.Status, data.Layer, data.Flags, data.Width);
    return AppendItem(engine, array, item, data.Link, data.Gap);
}

bool AddGraphicItem32(ConversionEngine& engine, std::int32_t symbol, KernelGraphicItemData data) {
    const std::int32_t f = (data.Status & 2) == 2 ? engine.Units.LayFactor : engine.Units.SchFactor;
    ScaleGraphicItem(data, f);
    const std::int32_t item = engine.K32.Items.MakeItem(data);
    return AppendItem(engine, engine.K32.Symbols.SymbolItemArray(symbol), item, data.Link, data.Gap);
}

bool AddSchText32(ConversionEngine& engine, std::int32_t symbol, KernelTextItemData data) {
    return AddText32(engine, engine.K32.Symbols.SymbolItemArray(symbol), std::move(data),
                     engine.Units.SchFactor);
}

bool AddLayText32(ConversionEngine& engine, std::int32_t symbol, KernelTextItemData data,
                  std::int32_t padstack) {
    const std::int32_t array = padstack != 0 ? engine.K32.Symbols.PadStackItemArray(padstack)
                                             : engine.K32.Symbols.SymbolItemArray(symbol);
    return AddText32(engine, array, std::move(data), engine.Units.LayFactor);
}

bool AddSchEntry32(ConversionEngine& engine, std::int32_t symbol, std::int32_t entryNo,
                   KernelSchEntryData data) {
    const std::int32_t f = engine.Units.SchFactor;
    ScalePoint(data.Position, f);
    data.PaAngle = Turned(data.PaAngle);
    auto& symbols = engine.K32.Symbols;
    const std::int32_t n = symbols.InsertEntry(symbol, entryNo, data.Position.X, data.Position.Y);
    if (n <= 0) return false;
    const std::string name = data.Name.empty() ? std::to_string(n) : data.Name;
    symbols.ChangeEntryAttrib(symbol, n, name, data.SwapLevel);
    symbols.ChangeEntryPA(symbol, n, Scaled(data.PaShift.X, f), Scaled(data.PaShift.Y, f), data.PaAngle);
    symbols.ChangeEntrySimName(symbol, n, data.SimName);
    engine.K32.Objects.Mask(symbols.Entry(symbol, n), data.Status, data.Status);
    return true;
}

bool AddPadEntry32(ConversionEngine& engine, std::int32_t symbol, std::int32_t entryNo,
                   KernelLayEntryData data) {
    const std::int32_t f = engine.Units.LayFactor;
    ScalePoint(data.Position, f);
    data.Rotation = Turned(data.Rotation);
    auto& symbols = engine.K32.Symbols;
    const std::int32_t n = symbols.InsertEntry(symbol, entryNo, data.Position.X, data.Position.Y);
    if (n <= 0) return false;
    symbols.ChangePadRotation(symbol, n, data.Rotation);
    symbols.ChangePadPadStack(symbol, n, data.PadStackKey);
    engine.K32.Objects.Mask(symbols.Entry(symbol, n), data.Status, data.Status);
    return true;
}

void AddSchItem32(ConversionEngine& engine, std::int32_t symbol, kvxkern16to32::Handle item) {
    kvxkern16to32::LegacyItemRec rec;
    if (engine.K16.I_ReadItem(item, rec) == 6) {
        KernelTextItemData text;
        CopyTextItem(text, rec);
        (void)AddSchText32(engine, symbol, std::move(text));
        return;
    }
    KernelGraphicItemData data;
    if (rec.ItemType == 4 || rec.ItemType == 5)
        CopyArcItem(data, rec);
    else
        CopyLineItem(data, rec);
    (void)AddGraphicItem32(engine, symbol, data);
}

void AddLayItem32(ConversionEngine& engine, std::int32_t symbol, kvxkern16to32::Handle item,
                  std::int32_t padstack) {
    kvxkern16to32::LegacyItemRec rec;
    if (engine.K16.I_ReadItem(item, rec) == 6) {
        KernelTextItemData text;
        CopyTextItem(text, rec);
        (void)AddLayText32(engine, symbol, std::move(text), padstack);
        return;
    }
    KernelGraphicItemData data;
    if (rec.ItemType == 4 || rec.ItemType == 5)
        CopyArcItem(data, rec);
    else
        CopyLineItem(data, rec);
    ScaleGraphicItem(data, engine.Units.LayFactor);
    const std::int32_t made = engine.K32.Items.MakeItem(data);
    const std::int32_t array = padstack != 0 ? engine.K32.Symbols.PadStackItemArray(padstack)
                                             : engine.K32.Symbols.SymbolItemArray(symbol);
    (void)AppendItem(engine, array, made, data.Link, data.Gap);
}

void ConvertLayoutContent(ConversionEngine& engine, kvxkern16to32::Id16 id,
                          const kvxkern16to32::LegacySymbolRec& sym, std::int32_t handle) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    if ((sym.Status & 2) == 2) {
        for (kvxkern16to32::Id16 i = 1; i <= sym.EntryCount; ++i) {
            kvxkern16to32::LegacyPadEntryRec rec;
            if (k16.S_ReadEntry(id, i, rec) == 0) continue;
            Q32_kvxKernel::KernelLayEntryData data;
            CopyPadEntry(data, rec);
            (void)AddPadEntry32(engine, handle, i, data);
        }
    }
    const kvxkern16to32::Handle items = k16.S_SymbolItemArray(id);
    for (kvxkern16to32::Id16 j = 1; j <= k16.OA_GetCount(items); ++j)
        AddLayItem32(engine, handle, k16.OA_Object(items, j), 0);
    const kvxkern16to32::Handle padstacks = k16.S_SymbolPadStackMap(id);
    kvxkern16to32::LegacyCursor cursor = k16.OM_GetFirst(padstacks);
    for (kvxkern16to32::Id16 key = k16.OM_SearchMask(padstacks, cursor, 0, 0); key != 0;
         key = k16.OM_SearchMask(padstacks, cursor, 0, 0)) {
        const kvxkern16to32::Handle legacy = k16.OM_Object(padstacks, key);
        kvxkern16to32::LegacyPadStackRec rec;
        if (k16.S_ReadPadStack(legacy, rec) == 0) continue;
        const std::int32_t padstack = k32.Symbols.MakePadStack();
        k32.Maps.Add(k32.Symbols.SymbolPadStackMap(handle), padstack, key);
        KernelPadstackData data;
        CopyPadstack(data, rec);
        data.HoleDiameter = Scaled(data.HoleDiameter, engine.Units.LayFactor);
        k32.Symbols.ChangePadStackHole(padstack, data.HoleDiameter, data.HoleCategory);
        k32.Objects.Mask(padstack, data.Status, data.Status);
        const kvxkern16to32::Handle shapes = k16.S_PadStackItemArray(legacy);
        for (kvxkern16to32::Id16 j = 1; j <= k16.OA_GetCount(shapes); ++j)
            AddLayItem32(engine, handle, k16.OA_Object(shapes, j), padstack);
    }
}

void ConvertSchematicContent(ConversionEngine& engine, kvxkern16to32::Id16 id,
                             const kvxkern16to32::LegacySymbolRec& sym, std::int32_t handle, bool textsOnly) {
    auto& k16 = engine.K16;
    const kvxkern16to32::Handle items = k16.S_SymbolItemArray(id);
    if (textsOnly) {
        for (kvxkern16to32::Id16 j = 1; j <= k16.OA_GetCount(items); ++j) {
            kvxkern16to32::LegacyItemRec rec;
            if (k16.I_ReadItem(k16.OA_Object(items, j), rec) != 6) continue;
            KernelTextItemData text;
            CopyTextItem(text, rec);
            (void)AddSchText32(engine, handle, std::move(text));
        }
        return;
    }
    for (kvxkern16to32::Id16 i = 1; i <= sym.EntryCount; ++i) {
        kvxkern16to32::LegacyEntryRec rec;
        if (k16.S_ReadEntry(id, i, rec) == 0) continue;
        Q32_kvxKernel::KernelSchEntryData data;
        CopySchEntry(data, rec);
        (void)AddSchEntry32(engine, handle, i, std::move(data));
    }
    for (kvxkern16to32::Id16 j = 1; j <= k16.OA_GetCount(items); ++j)
        AddSchItem32(engine, handle, k16.OA_Object(items, j));
}

}  // namespace converter
