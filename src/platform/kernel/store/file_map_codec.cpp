#include "platform/kernel/store/file_map_codec.h"

#include "platform/kernel/store/object_codec.h"

namespace kernel::impl {

void WriteFileMap(OutBytes& out, const ObjMap<FileEntry>& files) {
    WriteMap(out, files, [](OutBytes& o, const FileEntry& entry) {
        o.I32(entry.Status);
        o.Text(entry.Name);
        o.U32(static_cast<std::uint32_t>(entry.Bytes.size()));
        o.Raw(entry.Bytes);
    });
}

bool ReadFileMap(InBytes& in, ObjMap<FileEntry>& files) {
    return ReadMap(in, files, [](InBytes& i) -> std::unique_ptr<FileEntry> {
        auto entry = std::make_unique<FileEntry>();
        entry->Status = i.I32();
        entry->Name = i.Text();
        const auto bytes = i.Raw(i.U32());
        if (!i.Good()) return nullptr;
        entry->Bytes.assign(bytes.begin(), bytes.end());
        return entry;
    });
}

}  // namespace kernel::impl
