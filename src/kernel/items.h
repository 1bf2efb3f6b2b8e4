// I_: items.
#pragma once

#include <string_view>

#include "kernel/records.h"

namespace kernel {

/// An item stored as given, whole Stat included. Type 1 to 6, else 0. For a text, P3 gives the text.
KVX_API Object I_MakeItem(const ItemRec& rec);
KVX_API Object I_MakeText(std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t charW,
                          std::int32_t charH, std::string_view text, std::int32_t stat, std::int32_t layer,
                          std::int32_t width);
/// Makes an item as I_MakeItem makes it of `rec`, with `text` as a text item's bytes, and appends
/// it to an item array (a symbol's or a padstack's) as OA_Add would, without a handle of its own;
/// its number there, 0 when refused.
KVX_API std::int32_t I_AppendItem(Array array, const ItemRec& rec, std::string_view text);
/// Fills the record and returns the item's type, 0 on failure.
KVX_API std::int32_t I_ReadItem(Object item, ItemRec& rec);
/// Takes X, Y, Angle and P1 to P4; of a text only X, Y and Angle.
KVX_API void I_ChangeItemXY(Object item, const ItemRec& rec);
KVX_API void I_ChangeItemAttr(Object item, std::int32_t stat, std::int32_t layer, std::int32_t flags,
                              std::int32_t width);
KVX_API void I_ChangeItemLink(Object item, std::int32_t link);
KVX_API void I_ChangeItemGap(Object item, std::int32_t gap);
KVX_API void I_ChangeTextSize(Object item, std::int32_t charW, std::int32_t charH);
KVX_API void I_DrawItem(Object item);

}  // namespace kernel
