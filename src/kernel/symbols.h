// S_: symbols, entries and padstacks. A symbol with status bit 2 is a package or padstack symbol,
// whose entries are pads.
#pragma once

#include <string_view>

#include "kernel/records.h"

namespace kernel {

/// An empty symbol of status 1. Id 0 gives a fresh id; any other id is given exactly, replacing.
KVX_API SymbolId S_CreateSymbol(SymbolId id, std::string_view name);
KVX_API Object S_Symbol(SymbolId id);
KVX_API std::int32_t S_ReadSymbol(SymbolId id, SymbolHeaderRec& rec);
/// A deep copy under the wanted id.
KVX_API SymbolId S_CopySymbol(SymbolId source, SymbolId id);
KVX_API std::int32_t S_SaveSymbol(SymbolId id, LibWriter writer);
KVX_API SymbolId S_LoadSymbol(SymbolId id, LibReader reader);
KVX_API void S_ChangeSimCode(SymbolId id, std::int32_t code);

KVX_API Array S_SymbolItemArray(SymbolId id);
KVX_API Array S_SymbolEntryArray(SymbolId id);
KVX_API Map S_SymbolPadStackMap(SymbolId id);
KVX_API Object S_SymbolItem(SymbolId id, std::int32_t n);
KVX_API Object S_Entry(SymbolId id, std::int32_t n);

/// Inserts an entry at `wanted` when that is 1 to count, else appends; returns its number.
KVX_API std::int32_t S_InsertEntry(SymbolId id, std::int32_t wanted, std::int32_t x, std::int32_t y);
KVX_API std::int32_t S_ReadEntry(SymbolId id, std::int32_t n, EntryRec& rec);
KVX_API void S_ChangeEntryAttrib(SymbolId id, std::int32_t n, std::string_view name, std::int32_t swapLevel);
KVX_API void S_ChangeEntryPA(SymbolId id, std::int32_t n, std::int32_t dx, std::int32_t dy,
                             std::int32_t angle);
KVX_API void S_ChangeEntrySimName(SymbolId id, std::int32_t n, std::string_view name);
KVX_API void S_ChangePadRotation(SymbolId id, std::int32_t n, std::int32_t angle);
KVX_API void S_ChangePadPadStack(SymbolId id, std::int32_t n, Key key);
/// Inserts an entry as S_InsertEntry does, gives it on a layout symbol the rotation and padstack
/// key S_ChangePadRotation and S_ChangePadPadStack would, and sets the bits of `status` in its
/// status as O_Mask(entry, status, status) would; returns its number.
KVX_API std::int32_t S_InsertPad(SymbolId id, std::int32_t wanted, std::int32_t x, std::int32_t y,
                                 std::int32_t rotation, Key key, std::int32_t status);
/// The fields of a pin that S_InsertPin gives it.
struct PinFields {
    std::string_view Name;
    std::int32_t SwapLevel = 0;
    std::int32_t PaShiftX = 0, PaShiftY = 0, PaAngle = 0;
    std::string_view SimName;
    std::int32_t Status = 0;
};
/// Inserts an entry as S_InsertEntry does, gives it on a schematic symbol the fields that
/// S_ChangeEntryAttrib, S_ChangeEntryPA and S_ChangeEntrySimName would, and sets the bits of
/// `fields.Status` in its status as O_Mask(entry, status, status) would; returns its number.
KVX_API std::int32_t S_InsertPin(SymbolId id, std::int32_t wanted, std::int32_t x, std::int32_t y,
                                 const PinFields& fields);
/// Makes an item as I_MakeItem makes it of `rec`, with `text` as a text item's bytes, and appends
/// it to the symbol's items as OA_Add would; its number, 0 when refused.
KVX_API std::int32_t S_AppendItem(SymbolId id, const ItemRec& rec, std::string_view text);

/// A new padstack of status 0, kept by the kernel until it is added to a map.
KVX_API Object S_MakePadStack();
KVX_API std::int32_t S_ReadPadStack(Object padstack, PadStackRec& rec);
KVX_API void S_ChangePadStackHole(Object padstack, std::int32_t diameter, std::int32_t category);
KVX_API Array S_PadStackItemArray(Object padstack);

/// Places symbols and items for drawing and framing: mirror x, turn, move.
KVX_API void S_SetCompLocation(std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t mirror);
/// Places S_FramePadStack only.
KVX_API void S_SetPadLocation(std::int32_t x, std::int32_t y, std::int32_t angle);
KVX_API std::int32_t S_FrameSymbolItems(SymbolId id, std::int32_t mask, ExtentRec& rec);
KVX_API std::int32_t S_FramePadStack(Object padstack, std::int32_t mask, ExtentRec& rec);
/// The exact box of the entry positions.
KVX_API std::int32_t S_FrameSymbolEntries(SymbolId id, std::int32_t mask, ExtentRec& rec);
KVX_API void S_DrawSymbol(SymbolId id, std::int32_t itemMask, std::int32_t entryMask);
KVX_API void S_DrawItem(SymbolId id, std::int32_t n);
KVX_API void S_DrawEntry(SymbolId id, std::int32_t n);

}  // namespace kernel
