// The design file's section of the file map: each entry's id, status, name and bytes.
#pragma once

#include "platform/kernel/model.h"
#include "platform/kernel/store/field_bytes.h"

namespace kernel::impl {

void WriteFileMap(OutBytes& out, const ObjMap<FileEntry>& files);
/// False on any damage; the map then holds what was read before it.
bool ReadFileMap(InBytes& in, ObjMap<FileEntry>& files);

}  // namespace kernel::impl
