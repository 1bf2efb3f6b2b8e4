// DB_: the open design.
#pragma once

#include <filesystem>
#include <string_view>

#include "kernel/records.h"

namespace kernel {

/// The open design, or 0 when none is open.
KVX_API Object DB_DataBase();
/// Replaces the open design by an empty one whose hierarchy and page get id 1 and are current.
KVX_API std::int32_t DB_CreateDataBase(std::string_view name, std::string_view hierarchy,
                                       std::string_view page);
/// Loads a design file; the whole design is built before it replaces the open one.
KVX_API std::int32_t DB_LoadDataBase(const std::filesystem::path& path);
/// Saves the open design atomically: 0 when the old file stays, 1 when saved, kLibNotDurable when
/// saved but its folder could not be synced.
KVX_API std::int32_t DB_SaveDataBase(const std::filesystem::path& path);
KVX_API std::int32_t DB_DiscardDataBase();

KVX_API Map DB_SymbMap();
KVX_API Map DB_DeviceMap();
KVX_API Map DB_PadStackMap();
KVX_API Map DB_HierarchyMap();
KVX_API HierarchyId DB_CurHier();
KVX_API std::int32_t DB_SetCurHier(HierarchyId id);
/// The pages of the current hierarchy, and which of them is current.
KVX_API Map DB_PageMap();
KVX_API std::int32_t DB_CurPage();
/// Yes when the page exists in the current hierarchy and is now current; id 0 is refused.
KVX_API std::int32_t DB_SetCurPage(std::int32_t id);
KVX_API Map DB_SchCompMap();
KVX_API Map DB_LayCompMap();
KVX_API Array DB_LayoutTextArray();
/// 32 named layer objects; layer n is element n + 1.
KVX_API Array DB_LayerArray();
/// 32 TextSizeRec.
KVX_API Address DB_TextSizeTable();
/// Yes when (x, y) lies in the rectangle grown by the tolerance, edges included.
KVX_API std::int32_t DB_CoverRectangle(std::int32_t x, std::int32_t y, std::int32_t tolerance,
                                       std::int32_t cornerX, std::int32_t cornerY, std::int32_t dx,
                                       std::int32_t dy);

}  // namespace kernel
