// OM_, OA_, IA_, O_: maps, arrays and objects.
#pragma once

#include <string_view>

#include "kernel/records.h"

namespace kernel {

/// A start position of a scan: positive keys ascending, then -1, -2 and so on.
KVX_API MapCursor OM_GetFirst(Map map);
/// The next key whose (status & mask) == value; (0, 0) matches all. 0 at the end.
KVX_API Key OM_SearchMask(Map map, MapCursor& cursor, std::int32_t value, std::int32_t mask);
KVX_API Key OM_SearchName(Map map, MapCursor& cursor, std::string_view name);
KVX_API Key OM_SearchNameMask(Map map, MapCursor& cursor, std::string_view name, std::int32_t value,
                              std::int32_t mask);
KVX_API Object OM_Object(Map map, Key key);
/// Takes ownership. A taken key is refused; key 0 gives the highest key plus 1, at least 1.
KVX_API Key OM_Add(Map map, Object object, Key key);
KVX_API std::int32_t OM_Delete(Map map, Key key);
KVX_API void OM_MaskAll(Map map, std::int32_t value, std::int32_t mask);

KVX_API std::int32_t OA_GetCount(Array array);
KVX_API Object OA_Object(Array array, std::int32_t n);
KVX_API std::int32_t OA_Add(Array array, Object item);
KVX_API std::int32_t OA_Delete(Array array, std::int32_t n);
KVX_API std::int32_t OA_SearchMask(Array array, std::int32_t start, std::int32_t mask);
/// The first element at or after start that is hit at (x, y) within the aperture.
KVX_API std::int32_t OA_Cover(Array array, std::int32_t start, std::int32_t x, std::int32_t y,
                              std::int32_t aperture);
KVX_API void OA_MaskAll(Array array, std::int32_t value, std::int32_t mask);

KVX_API std::int32_t IA_FindFreeLink(Array array);
KVX_API std::int32_t IA_SearchMaskLink(Array array, std::int32_t start, std::int32_t mask, std::int32_t link);

KVX_API TextRef O_GetName(Object object);
/// The object's name as O_GetName gives it, without keeping it in the string store; good until the
/// object is renamed or removed. Empty for no object.
KVX_API std::string_view O_NameOf(Object object);
KVX_API void O_Rename(Object object, std::string_view name);
KVX_API std::int32_t O_GetStatus(Object object);
/// status = (status & ~mask) | value, on all 32 bits; returns the new status.
KVX_API std::int32_t O_Mask(Object object, std::int32_t value, std::int32_t mask);
/// Moves an entry, node, via, bend point or junction to an absolute position; of a trace or branch,
/// moves the point of the record inserted last.
KVX_API void O_ChangePosition(Object object, std::int32_t x, std::int32_t y);

}  // namespace kernel
