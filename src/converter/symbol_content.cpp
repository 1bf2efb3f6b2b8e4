/*
 * Moves the content of legacy symbols into 32-bit symbols in three stages: legacy records are read
 * into a plain copy, copied field by field into 32-bit records still in legacy units, then scaled
 * and attached. The conversions that take a symbol id do the reading and pass the copy to their
 * overloads, which no longer touch the legacy kernel. Layout content uses the layout factor, while
 * schematic graphics choose theirs by a status bit. A value that does not fit after conversion
 * throws and ends the work, and what was added before it stays in the symbol.
 */
#include "converter/symbol_content.h"

#include "converter/dbase_info.h"

namespace converter {

using Q32_kvxKernel::KernelGraphicItemData;
using Q32_kvxKernel::KernelLayEntryData;
using Q32_kvxKernel::KernelSchEntryData;

// Copies only: position, shift and angle stay in legacy units until AddSchEntry32 converts them.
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
    // The key, not a handle: it matches the one under which ConvertLayoutContent enters the
    // padstack in the symbol's map.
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

// P3 and P4 exist only in graphic items, which is why the shared head stops at P2.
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
    // Both counts are those of the legacy part, not of what gets added to the new one.
    data.SupplyPinCount = rec.SupplyPinCount;
    data.GroupCount = rec.GroupCount;
}

void CopyPadstack(KernelPadstackData& data, const kvxkern16to32::LegacyPadStackRec& rec) {
    data.Status = rec.Status;
    // Still a legacy length; ConvertLayoutContent scales it before setting the hole.
    data.HoleDiameter = rec.HoleDiameter;
    data.HoleCategory = rec.HoleCategory;
}

// Every length passes through here, so an overflow throws instead of wrapping round. For example,
// 100000 times 30000 is 3000000000, above the limit of 2147483647.
std::int32_t Scaled(std::int64_t value, std::int32_t factor) {
    const auto product = ScaleChecked(value, factor);
    if (!product) throw ConversionOverflow();
    return *product;
}

// The counterpart of Scaled for angles. Angles take no unit factor, so mixing up the two would
// distort an item.
std::int32_t Turned(std::int32_t angle) {
    const auto turned = AngleTo32(angle);
    if (!turned) throw ConversionOverflow();
    return *turned;
}

// Works in place, so it must run exactly once on a record: a second call would scale it again. A
// throw leaves the record partly converted, which does no harm to callers that pass their own
// copy.
void ScaleGraphicItem(KernelGraphicItemData& data, std::int32_t f) {
    ScalePoint(data.Position, f);
    data.Width = Scaled(data.Width, f);
    data.Gap = Scaled(data.Gap, f);
    data.Angle = Turned(data.Angle);
    // The type decides which parameters are lengths and which are angles. Type 5 has a length in
    // P1 but angles in P2 and P3, so those are turned and not scaled. Parameters not named for a
    // type keep their legacy value, as do all four for an unlisted type.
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
    // Link and gap are set on the finished item before it joins the array. The gap must already be
    // scaled by the caller.
    engine.K32.Items.ChangeItemLink(item, link);
    engine.K32.Items.ChangeItemGap(item, gap);
    return engine.K32.Arrays.Add(array, item) != 0;
}

// The record of a text item scaled by f, as MakeText, ChangeItemLink and ChangeItemGap make it.
kernel::ItemRec ScaledTextRec(const KernelTextItemData& data, std::int32_t f) {
    kernel::ItemRec rec;
    // The type is fixed here and the ItemType of the data is not consulted. The text itself is not
    // part of the record, so callers pass it beside it.
    rec.Type = kernel::kItemText;
    rec.Stat = data.Status;
    rec.Link = data.Link;
    rec.X = Scaled(data.Position.X, f);
    rec.Y = Scaled(data.Position.Y, f);
    // Layer and flags keep only their low 8 bits: 300 would become 44.
    rec.Layer = static_cast<std::uint8_t>(data.Layer);
    rec.Flags = static_cast<std::uint8_t>(data.Flags);
    rec.Width = Scaled(data.Width, f);
    rec.Gap = Scaled(data.Gap, f);
    rec.P1 = Scaled(data.P1, f);
    rec.P2 = Scaled(data.P2, f);
    rec.Angle = Turned(data.Angle);
    return rec;
}

}  // namespace

bool AddText32(ConversionEngine& engine, std::int32_t array, KernelTextItemData data, std::int32_t f) {
    // All scaling is done before the item is made, so an overflow leaves no loose item behind.
    // MakeText takes neither link nor gap; AppendItem supplies them.
    const kernel::ItemRec rec = ScaledTextRec(data, f);
    const std::int32_t item = engine.K32.Items.MakeText(rec.X, rec.Y, rec.Angle, rec.P1, rec.P2, data.Text,
                                                        rec.Stat, rec.Layer, rec.Flags, rec.Width);
    return AppendItem(engine, array, item, rec.Link, rec.Gap);
}

bool AddGraphicItem32(ConversionEngine& engine, std::int32_t symbol, KernelGraphicItemData data) {
    // Bit 2 of the item's status picks the factor: status 3 takes the layout factor, status 1 the
    // schematic one. Texts do not follow this rule; AddSchText32 uses the schematic factor
    // whatever the status.
    const std::int32_t f = (data.Status & 2) == 2 ? engine.Units.LayFactor : engine.Units.SchFactor;
    ScaleGraphicItem(data, f);
    return engine.K32.Symbols.AppendItem(symbol, data.ToItemRec(), {}) != 0;
}

bool AddSchText32(ConversionEngine& engine, std::int32_t symbol, KernelTextItemData data) {
    return engine.K32.Symbols.AppendItem(symbol, ScaledTextRec(data, engine.Units.SchFactor), data.Text) != 0;
}

bool AddLayText32(ConversionEngine& engine, std::int32_t symbol, KernelTextItemData data,
                  std::int32_t padstack) {
    // Padstack 0 means the symbol itself. Otherwise the text goes into the padstack's own item
    // array and the symbol handle is not used.
    if (padstack == 0)
        return engine.K32.Symbols.AppendItem(symbol, ScaledTextRec(data, engine.Units.LayFactor),
                                             data.Text) != 0;
    return AddText32(engine, engine.K32.Symbols.PadStackItemArray(padstack), std::move(data),
                     engine.Units.LayFactor);
}

bool AddSchEntry32(ConversionEngine& engine, std::int32_t symbol, std::int32_t entryNo,
                   KernelSchEntryData data) {
    const std::int32_t f = engine.Units.SchFactor;
    ScalePoint(data.Position, f);
    // Shift and angle are converted while the fields are gathered, before the insertion, so an
    // overflow here adds no pin.
    const kernel::PinFields fields{data.Name,
                                   data.SwapLevel,
                                   Scaled(data.PaShift.X, f),
                                   Scaled(data.PaShift.Y, f),
                                   Turned(data.PaAngle),
                                   data.SimName,
                                   data.Status};
    auto& symbols = engine.K32.Symbols;
    // The number returned, not the one asked for, identifies the pin from here on; zero or less
    // means it was not inserted.
    const std::int32_t n = symbols.InsertPin(symbol, entryNo, data.Position.X, data.Position.Y, fields);
    if (n <= 0) return false;
    // A pin without a name is named by its number.
    if (data.Name.empty()) symbols.ChangeEntryAttrib(symbol, n, std::to_string(n), data.SwapLevel);
    return true;
}

bool AddPadEntry32(ConversionEngine& engine, std::int32_t symbol, std::int32_t entryNo,
                   KernelLayEntryData data) {
    const std::int32_t f = engine.Units.LayFactor;
    ScalePoint(data.Position, f);
    // Turned before the entry is inserted, so that an overflow cannot leave a pad without its
    // rotation, padstack and status.
    data.Rotation = Turned(data.Rotation);
    auto& symbols = engine.K32.Symbols;
    const std::int32_t n = symbols.InsertEntry(symbol, entryNo, data.Position.X, data.Position.Y);
    if (n <= 0) return false;
    symbols.ChangePadRotation(symbol, n, data.Rotation);
    // Stores just the key. In ConvertLayoutContent the pads come before the padstacks, so the map
    // does not yet hold that key at this point.
    symbols.ChangePadPadStack(symbol, n, data.PadStackKey);
    engine.K32.Objects.Mask(symbols.Entry(symbol, n), data.Status, data.Status);
    return true;
}

LegacyItemRead ReadLegacyItem(const kvxkern16to32::LegacyKernel& k16, kvxkern16to32::Handle item) {
    LegacyItemRead read;
    read.Type = k16.I_ReadItem(item, read.Rec);
    return read;
}

void AddSchItem32(ConversionEngine& engine, std::int32_t symbol, kvxkern16to32::Handle item) {
    AddSchItem32(engine, symbol, ReadLegacyItem(engine.K16, item));
}

void AddSchItem32(ConversionEngine& engine, std::int32_t symbol, const LegacyItemRead& item) {
    const kvxkern16to32::LegacyItemRec& rec = item.Rec;
    // A text is told by the type the read returned, while the arc forms below go by the type
    // inside the record. An item the symbol refuses is left out and the conversion goes on.
    if (item.Type == 6) {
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
    AddLayItem32(engine, symbol, ReadLegacyItem(engine.K16, item), padstack);
}

void AddLayItem32(ConversionEngine& engine, std::int32_t symbol, const LegacyItemRead& item,
                  std::int32_t padstack) {
    const kvxkern16to32::LegacyItemRec& rec = item.Rec;
    if (item.Type == 6) {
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
    // Scaled here, ahead of the branch, so that symbol and padstack items are treated alike.
    // Unlike AddGraphicItem32, this uses the layout factor whatever the item's status says.
    ScaleGraphicItem(data, engine.Units.LayFactor);
    if (padstack == 0) {
        (void)engine.K32.Symbols.AppendItem(symbol, data.ToItemRec(), {});
        return;
    }
    // The link and gap passed on come from the record already converted above, so the gap is not
    // scaled a second time.
    const std::int32_t made = engine.K32.Items.MakeItem(data);
    (void)AppendItem(engine, engine.K32.Symbols.PadStackItemArray(padstack), made, data.Link, data.Gap);
}

namespace {

void ReadItems(const kvxkern16to32::LegacyKernel& k16, kvxkern16to32::Handle items,
               std::vector<LegacyItemRead>& into) {
    // Clearing first lets a caller use one copy for several symbols without keeping items of the
    // last one.
    into.clear();
    for (kvxkern16to32::Id16 j = 1; j <= k16.OA_GetCount(items); ++j)
        into.push_back(ReadLegacyItem(k16, k16.OA_Object(items, j)));
}

// An entry that does not read still takes a place, because position plus one is the entry's
// number. If the second of three fails, the third stays at index 2 and is later added as number 3.
template <class Rec>
void ReadEntries(const kvxkern16to32::LegacyKernel& k16, kvxkern16to32::Id16 id, kvxkern16to32::Id16 count,
                 std::vector<std::optional<Rec>>& into) {
    into.clear();
    for (kvxkern16to32::Id16 i = 1; i <= count; ++i) {
        Rec rec;
        if (k16.S_ReadEntry(id, i, rec) == 0)
            into.emplace_back();
        else
            into.emplace_back(std::move(rec));
    }
}

}  // namespace

void ReadLegacySymbol(const kvxkern16to32::LegacyKernel& k16, kvxkern16to32::Id16 id,
                      const kvxkern16to32::LegacySymbolRec& sym, bool layout, bool textsOnly,
                      LegacySymbolCopy& copy) {
    // Pins, pads and padstacks are emptied here because each is filled only on some paths; the
    // items are emptied by ReadItems, which always runs.
    copy.Pins.clear();
    copy.Pads.clear();
    copy.PadStacks.clear();
    ReadItems(k16, k16.S_SymbolItemArray(id), copy.Items);
    if (!layout) {
        // With textsOnly the pins are not read at all, but every item is; ConvertSchematicContent
        // picks the texts out.
        if (!textsOnly) ReadEntries(k16, id, sym.EntryCount, copy.Pins);
        return;
    }
    if ((sym.Status & 2) == 2) ReadEntries(k16, id, sym.EntryCount, copy.Pads);
    const kvxkern16to32::Handle padstacks = k16.S_SymbolPadStackMap(id);
    kvxkern16to32::LegacyCursor cursor = k16.OM_GetFirst(padstacks);
    // Each search moves the cursor on, and key 0 ends the walk. The search stands in the loop
    // header so that skipping an unreadable padstack still advances to the next one.
    for (kvxkern16to32::Id16 key = k16.OM_SearchMask(padstacks, cursor, 0, 0); key != 0;
         key = k16.OM_SearchMask(padstacks, cursor, 0, 0)) {
        const kvxkern16to32::Handle legacy = k16.OM_Object(padstacks, key);
        LegacySymbolCopy::PadStack padstack;
        if (k16.S_ReadPadStack(legacy, padstack.Rec) == 0) continue;
        // The key is kept because the pads name their padstack by it.
        padstack.Key = key;
        ReadItems(k16, k16.S_PadStackItemArray(legacy), padstack.Shapes);
        copy.PadStacks.push_back(std::move(padstack));
    }
}

void ConvertLayoutContent(ConversionEngine& engine, kvxkern16to32::Id16 id,
                          const kvxkern16to32::LegacySymbolRec& sym, std::int32_t handle) {
    LegacySymbolCopy copy;
    // Everything is read before the first change to the 32-bit symbol.
    ReadLegacySymbol(engine.K16, id, sym, true, false, copy);
    ConvertLayoutContent(engine, copy, handle);
}

void ConvertLayoutContent(ConversionEngine& engine, const LegacySymbolCopy& copy, std::int32_t handle) {
    auto& k32 = engine.K32;
    for (std::size_t i = 0; i < copy.Pads.size(); ++i) {
        // An empty place is an entry that did not read. It is passed over, and the pads after it
        // keep their legacy numbers through i + 1.
        if (!copy.Pads[i]) continue;
        Q32_kvxKernel::KernelLayEntryData data;
        CopyPadEntry(data, *copy.Pads[i]);
        (void)AddPadEntry32(engine, handle, static_cast<std::int32_t>(i + 1), data);
    }
    // Padstack 0 sends these items to the symbol itself; the shapes further down go to their
    // padstack.
    for (const LegacyItemRead& item : copy.Items) AddLayItem32(engine, handle, item, 0);
    for (const LegacySymbolCopy::PadStack& legacy : copy.PadStacks) {
        const std::int32_t padstack = k32.Symbols.MakePadStack();
        // Entered under the legacy key, not a new one, so that the keys already stored in the pads
        // lead to this padstack.
        k32.Maps.Add(k32.Symbols.SymbolPadStackMap(handle), padstack, legacy.Key);
        KernelPadstackData data;
        CopyPadstack(data, legacy.Rec);
        // CopyPadstack left the diameter in legacy units, so it is scaled here, once, before the
        // hole is set.
        data.HoleDiameter = Scaled(data.HoleDiameter, engine.Units.LayFactor);
        k32.Symbols.ChangePadStackHole(padstack, data.HoleDiameter, data.HoleCategory);
        k32.Objects.Mask(padstack, data.Status, data.Status);
        for (const LegacyItemRead& shape : legacy.Shapes) AddLayItem32(engine, handle, shape, padstack);
    }
}

void ConvertSchematicContent(ConversionEngine& engine, kvxkern16to32::Id16 id,
                             const kvxkern16to32::LegacySymbolRec& sym, std::int32_t handle, bool textsOnly) {
    LegacySymbolCopy copy;
    // Reading and converting must get the same textsOnly: a copy read with it set has no pins, so
    // a full conversion of that copy would add none.
    ReadLegacySymbol(engine.K16, id, sym, false, textsOnly, copy);
    ConvertSchematicContent(engine, copy, handle, textsOnly);
}

void ConvertSchematicContent(ConversionEngine& engine, const LegacySymbolCopy& copy, std::int32_t handle,
                             bool textsOnly) {
    // For texts alone, pins and graphic items are left out, as are items whose read gave a type
    // other than 6.
    if (textsOnly) {
        for (const LegacyItemRead& item : copy.Items) {
            if (item.Type != 6) continue;
            KernelTextItemData text;
            CopyTextItem(text, item.Rec);
            (void)AddSchText32(engine, handle, std::move(text));
        }
        return;
    }
    // Pins go in before the items, each under its legacy number, with gaps where an entry did not
    // read.
    for (std::size_t i = 0; i < copy.Pins.size(); ++i) {
        if (!copy.Pins[i]) continue;
        Q32_kvxKernel::KernelSchEntryData data;
        CopySchEntry(data, *copy.Pins[i]);
        (void)AddSchEntry32(engine, handle, static_cast<std::int32_t>(i + 1), std::move(data));
    }
    for (const LegacyItemRead& item : copy.Items) AddSchItem32(engine, handle, item);
}

}  // namespace converter
