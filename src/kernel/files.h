// F_: the design's file map, named byte entries that the simulator, the router and the board
// analysis keep their settings in. An entry goes by its id in the map.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kernel/types.h"

namespace kernel {

/// The file map of the open design: one for the whole design, whichever hierarchy is current.
KVX_API Map DB_FileMap();
/// A new empty entry under the id, 0 giving a fresh one; the id, 0 when the id is taken or no design
/// is open.
KVX_API Key F_CreateFile(Key id, std::string_view name);
KVX_API Object F_File(Key file);
/// Moves the position: origin 0 from the start, 1 from the position, 2 from the end. Yes when the
/// entry exists and the position lies within it.
KVX_API std::int32_t F_Seek(Key file, std::int32_t offset, std::int32_t origin);
/// Makes room for n bytes. The entry's length stays what its writes make it.
KVX_API std::int32_t F_SetLength(Key file, std::int32_t n);
/// Writes the bytes at the position, extending the entry, and advances it; the number written.
KVX_API std::int32_t F_Write(Key file, std::span<const std::byte> bytes);
KVX_API std::int32_t F_GetLength(Key file);
/// Reads up to buffer.size() bytes from the position and advances it; the number delivered.
KVX_API std::int32_t F_Read(Key file, std::span<std::byte> buffer);

}  // namespace kernel
