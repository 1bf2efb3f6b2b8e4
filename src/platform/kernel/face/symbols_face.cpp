// S_: symbols and their entries.
#include "kernel/symbols.h"

#include <utility>

#include "platform/kernel/face/face_support.h"
#include "platform/kernel/store/object_clone.h"

namespace kernel {

using namespace face;

// Finds a symbol in the live store by its id, then reads or changes it, its items or its entries
// in place, or hands out handles to them. A failed lookup gives 0, an empty handle or no change.
// An entry is a pad when the symbol's IsLayout() holds and a pin otherwise, and that choice
// decides which fields are filled and how a read record is to be understood. Pads and pins are
// both inserted through one helper that places a bare entry, after which the caller fills in the
// fields of its kind. Padstacks are reached by handle instead of by symbol id.
SymbolId S_CreateSymbol(SymbolId id, std::string_view name) {
    Store* store = LiveStore();
    if (!store) return 0;
    auto symbol = store->NewSymbol();
    symbol->Name = name;
    // The store takes ownership here, and the result is the id PutSymbol answers with, so callers
    // should go on with that one and not with the argument.
    return store->PutSymbol(id, std::move(symbol));
}

Object S_Symbol(SymbolId id) {
    impl::Symbol* symbol = FindSymbol(id);
    // LiveStore() is used unchecked, which relies on a symbol being found only while a store is
    // live.
    return symbol ? LiveStore()->HandleOf(*symbol) : Object{};
}

std::int32_t S_ReadSymbol(SymbolId id, SymbolHeaderRec& rec) {
    const impl::Symbol* symbol = FindSymbol(id);
    if (!symbol) return 0;
    // Cleared only after the lookup succeeds: on a 0 result the caller's record keeps its old
    // contents.
    rec = SymbolHeaderRec{};
    rec.EntryCount = static_cast<std::int32_t>(symbol->Entries.Elements.size());
    rec.SimCode = symbol->SimCode;
    return 1;
}

SymbolId S_CopySymbol(SymbolId source, SymbolId id) {
    const impl::Symbol* symbol = FindSymbol(source);
    // The clone is complete before PutSymbol runs, so the source is no longer read once the store
    // starts to change, even when both ids are the same.
    return symbol ? LiveStore()->PutSymbol(id, impl::CloneSymbol(*symbol)) : 0;
}

void S_ChangeSimCode(SymbolId id, std::int32_t code) {
    if (impl::Symbol* symbol = FindSymbol(id)) symbol->SimCode = code;
}

Array S_SymbolItemArray(SymbolId id) {
    impl::Symbol* symbol = FindSymbol(id);
    return symbol ? LiveStore()->HandleOf(symbol->Items) : Array{};
}

Array S_SymbolEntryArray(SymbolId id) {
    impl::Symbol* symbol = FindSymbol(id);
    return symbol ? LiveStore()->HandleOf(symbol->Entries, symbol) : Array{};
}

Map S_SymbolPadStackMap(SymbolId id) {
    impl::Symbol* symbol = FindSymbol(id);
    return symbol ? LiveStore()->HandleOf(symbol->PadStacks) : Map{};
}

Object S_SymbolItem(SymbolId id, std::int32_t n) {
    impl::Symbol* symbol = FindSymbol(id);
    // The test must come first, since naming symbol->Items already needs a symbol.
    impl::Item* item = symbol ? Element(symbol->Items, n) : nullptr;
    return item ? LiveStore()->HandleOf(*item) : Object{};
}

Object S_Entry(SymbolId id, std::int32_t n) {
    impl::Symbol* symbol = FindSymbol(id);
    impl::Entry* entry = symbol ? Element(symbol->Entries, n) : nullptr;
    return entry ? LiveStore()->HandleOf(*entry) : Object{};
}

namespace {

// The new entry and its number, or null when the symbol is missing or full.
std::pair<impl::Entry*, std::int32_t> InsertInto(impl::Symbol* symbol, std::int32_t wanted, std::int32_t x,
                                                 std::int32_t y) {
    if (!symbol) return {nullptr, 0};
    auto& entries = symbol->Entries.Elements;
    // Numbers are 32-bit and start at 1, so a full array is refused before count + 1 could
    // overflow.
    if (entries.size() >= INT32_MAX) return {nullptr, 0};
    auto entry = LiveStore()->NewEntry();
    entry->Status = kEntryRegular;
    entry->X = x;
    entry->Y = y;
    // Taken before the move below empties `entry`; the array owns the entry from then on.
    impl::Entry* made = entry.get();
    const auto count = static_cast<std::int32_t>(entries.size());
    // A number outside 1..count appends. With three entries, wanted 2 inserts at index 1 and the
    // old 2 and 3 become 3 and 4, while wanted 0, 4 or 9 all give 4. Entry numbers noted earlier
    // may therefore be stale after an insert.
    const std::int32_t at = wanted >= 1 && wanted <= count ? wanted : count + 1;
    entries.insert(entries.begin() + (at - 1), std::move(entry));
    return {made, at};
}

}  // namespace

std::int32_t S_InsertEntry(SymbolId id, std::int32_t wanted, std::int32_t x, std::int32_t y) {
    return InsertInto(FindSymbol(id), wanted, x, y).second;
}

std::int32_t S_InsertPad(SymbolId id, std::int32_t wanted, std::int32_t x, std::int32_t y,
                         std::int32_t rotation, Key key, std::int32_t status) {
    // A pad read from a file is made with all it holds in one call, without a handle of its own.
    impl::Symbol* symbol = FindSymbol(id);
    const auto [pad, at] = InsertInto(symbol, wanted, x, y);
    if (!pad) return 0;
    // In a symbol that is not a layout the entry is still inserted and its number returned, but
    // rotation and key are dropped. A non-null pad implies a non-null symbol.
    if (symbol->IsLayout()) {
        pad->Rotation = rotation;
        pad->PadStackKey = key;
    }
    // Adds the caller's bits to the regular status InsertInto has set, so passing 0 keeps the
    // entry regular.
    SetStatus(*pad, pad->Status | status);
    return at;
}

std::int32_t S_InsertPin(SymbolId id, std::int32_t wanted, std::int32_t x, std::int32_t y,
                         const PinFields& fields) {
    // A pin read from a library is made with all it holds in one call, without a handle of its own.
    impl::Symbol* symbol = FindSymbol(id);
    const auto [pin, at] = InsertInto(symbol, wanted, x, y);
    if (!pin) return 0;
    // The reverse of S_InsertPad: in a layout symbol only the position and status are kept.
    if (!symbol->IsLayout()) {
        pin->Name.assign(fields.Name);
        pin->SwapLevel = fields.SwapLevel;
        pin->PaShiftX = fields.PaShiftX;
        pin->PaShiftY = fields.PaShiftY;
        pin->PaAngle = fields.PaAngle;
        pin->SimName.assign(fields.SimName);
    }
    SetStatus(*pin, pin->Status | fields.Status);
    return at;
}

std::int32_t S_AppendItem(SymbolId id, const ItemRec& rec, std::string_view text) {
    impl::Symbol* symbol = FindSymbol(id);
    return symbol ? AppendItem(symbol->Items, rec, text) : 0;
}

std::int32_t S_ReadEntry(SymbolId id, std::int32_t n, EntryRec& rec) {
    impl::Symbol* symbol = FindSymbol(id);
    const impl::Entry* entry = symbol ? Element(symbol->Entries, n) : nullptr;
    if (!entry) return 0;
    rec = EntryRec{};
    rec.Mask = entry->Status;
    rec.X = entry->X;
    rec.Y = entry->Y;
    if (symbol->IsLayout()) {
        // For a pad, NamePtr carries the rotation and PaShiftX the padstack key, so a caller must
        // know the symbol's kind before using either. The remaining fields keep their defaults.
        rec.NamePtr = entry->Rotation;
        rec.PaShiftX = entry->PadStackKey;
        return 1;
    }
    rec.NamePtr = Intern(entry->Name);
    rec.PaShiftX = entry->PaShiftX;
    rec.PaShiftY = entry->PaShiftY;
    rec.PaAngle = entry->PaAngle;
    rec.SwapLevel = entry->SwapLevel;
    rec.SimNamePtr = Intern(entry->SimName);
    return 1;
}

void S_ChangeEntryAttrib(SymbolId id, std::int32_t n, std::string_view name, std::int32_t swapLevel) {
    // The comma keeps both assignments under the one condition, so name and swap level change
    // together or not at all.
    if (impl::Entry* pin = FindPin(id, n)) pin->Name.assign(name), pin->SwapLevel = swapLevel;
}

void S_ChangeEntryPA(SymbolId id, std::int32_t n, std::int32_t dx, std::int32_t dy, std::int32_t angle) {
    if (impl::Entry* pin = FindPin(id, n)) pin->PaShiftX = dx, pin->PaShiftY = dy, pin->PaAngle = angle;
}

void S_ChangeEntrySimName(SymbolId id, std::int32_t n, std::string_view name) {
    if (impl::Entry* pin = FindPin(id, n)) pin->SimName.assign(name);
}

void S_ChangePadRotation(SymbolId id, std::int32_t n, std::int32_t angle) {
    if (impl::Entry* pad = FindPad(id, n)) pad->Rotation = angle;
}

void S_ChangePadPadStack(SymbolId id, std::int32_t n, Key key) {
    if (impl::Entry* pad = FindPad(id, n)) pad->PadStackKey = key;
}

Object S_MakePadStack() {
    Store* store = LiveStore();
    impl::PadStack* padstack = store ? store->MakeLoosePadStack() : nullptr;
    // A non-null padstack implies a non-null store, so one test covers both.
    return padstack ? store->HandleOf(*padstack) : Object{};
}

std::int32_t S_ReadPadStack(Object padstack, PadStackRec& rec) {
    const auto* found = FindObject<impl::PadStack>(padstack, impl::ObjKind::PadStack);
    if (!found) return 0;
    rec = PadStackRec{};
    rec.HoleDiameter = found->HoleDiameter;
    rec.HoleCategory = found->HoleCategory;
    return 1;
}

void S_ChangePadStackHole(Object padstack, std::int32_t diameter, std::int32_t category) {
    if (auto* found = FindObject<impl::PadStack>(padstack, impl::ObjKind::PadStack))
        found->HoleDiameter = diameter, found->HoleCategory = category;
}

Array S_PadStackItemArray(Object padstack) {
    auto* found = FindObject<impl::PadStack>(padstack, impl::ObjKind::PadStack);
    return found ? LiveStore()->HandleOf(found->Items) : Array{};
}

}  // namespace kernel
