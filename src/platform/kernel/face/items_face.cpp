// I_: items. An item is made loose and kept by the design until an array takes it.
#include "kernel/items.h"
#include "platform/kernel/face/face_support.h"

namespace kernel {

using namespace face;

namespace {

// Makes items, copies them in and out as plain records and changes chosen fields of one found by
// its handle. A loose item is known to its caller only by that handle until OA_Add moves it into
// an array, while I_AppendItem builds one directly in its place. The status is held both in the
// object and in its record: changes write both, and reads trust the object. A text's bytes live in
// the item, so P3 of a text record is a reference only on the way in or out.
impl::Item* FindItem(Object item) {
    return FindObject<impl::Item>(item, impl::ObjKind::Item);
}

Object MakeLoose(const ItemRec& rec, std::string_view text) {
    Store* store = LiveStore();
    impl::Item* item = store ? store->MakeLooseItem() : nullptr;
    if (!item) return Object{};
    item->Rec = rec;
    item->Status = rec.Stat;
    if (rec.Type == kItemText) {
        item->Text.assign(text);
        item->Rec.P3 = 0;  // the text lives in Text; a read gives a fresh pointer
    }
    return store->HandleOf(*item);
}

}  // namespace

Object I_MakeItem(const ItemRec& rec) {
    // This range test relies on the item types being numbered without gaps from kItemLine to
    // kItemText.
    if (rec.Type < kItemLine || rec.Type > kItemText) return Object{};
    // A text's P3 must be resolved here, because MakeLoose stores 0 in its place. For other types
    // P3 is an ordinary value and is copied with the record.
    return MakeLoose(rec, rec.Type == kItemText ? TextOf(rec.P3) : std::string_view{});
}

Object I_MakeText(std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t charW, std::int32_t charH,
                  std::string_view text, std::int32_t stat, std::int32_t layer, std::int32_t width) {
    ItemRec rec;
    rec.Type = kItemText;
    rec.Stat = stat;
    rec.X = x;
    rec.Y = y;
    rec.Angle = angle;
    rec.P1 = charW;
    rec.P2 = charH;
    // Only the low eight bits are kept, so callers must pass a layer from 0 to 255.
    rec.Layer = static_cast<std::uint8_t>(layer);
    rec.Width = width;
    return MakeLoose(rec, text);
}

std::int32_t I_AppendItem(Array array, const ItemRec& rec, std::string_view text) {
    impl::ObjArray<impl::Item>* items = FindItemArray(array);
    return items ? AppendItem(*items, rec, text) : 0;
}

std::int32_t I_ReadItem(Object item, ItemRec& rec) {
    const impl::Item* found = FindItem(item);
    if (!found) return 0;
    rec = found->Rec;
    rec.Stat = found->Status;
    // The stored P3 of a text is 0, so the text is interned on each read to give the caller a
    // reference that TextOf can resolve.
    if (rec.Type == kItemText) rec.P3 = Intern(found->Text);
    // The type doubles as the sign of success; 0 means the handle named no item.
    return rec.Type;
}

void I_ChangeItemXY(Object item, const ItemRec& rec) {
    impl::Item* found = FindItem(item);
    if (!found) return;
    ItemRec& own = found->Rec;
    own.X = rec.X;
    own.Y = rec.Y;
    own.Angle = rec.Angle;
    // In a text P1 and P2 are the character size and P3 must stay 0, so only place and angle may
    // change here. I_ChangeTextSize sets the size.
    if (own.Type == kItemText) return;
    own.P1 = rec.P1, own.P2 = rec.P2, own.P3 = rec.P3, own.P4 = rec.P4;
}

void I_ChangeItemAttr(Object item, std::int32_t stat, std::int32_t layer, std::int32_t flags,
                      std::int32_t width) {
    impl::Item* found = FindItem(item);
    if (!found) return;
    SetStatus(*found, stat);
    found->Rec.Layer = static_cast<std::uint8_t>(layer);
    found->Rec.Flags = static_cast<std::uint8_t>(flags);
    found->Rec.Width = width;
}

void I_ChangeItemLink(Object item, std::int32_t link) {
    if (impl::Item* found = FindItem(item)) found->Rec.Link = link;
}

void I_ChangeItemGap(Object item, std::int32_t gap) {
    if (impl::Item* found = FindItem(item)) found->Rec.Gap = gap;
}

void I_ChangeTextSize(Object item, std::int32_t charW, std::int32_t charH) {
    impl::Item* found = FindItem(item);
    // In the other types P1 and P2 are part of the shape, so a size meant for a text must not
    // reach them.
    if (found && found->Rec.Type == kItemText) found->Rec.P1 = charW, found->Rec.P2 = charH;
}

}  // namespace kernel
