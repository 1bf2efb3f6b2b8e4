// F_: the design's file map.
#include <algorithm>
#include <cstring>

#include "base/memory_file.h"
#include "kernel/files.h"
#include "platform/kernel/face/face_support.h"

namespace kernel {

using namespace face;

namespace {

// Entries hold settings, labels and bitmaps; far below what a design file may hold.
constexpr std::size_t kMaxEntryBytes = std::size_t{256} << 20;
// Room made ahead is a hint; a larger wish is left to the writes themselves.
constexpr std::int32_t kMaxReserve = 16 << 20;

// Gives the open design's file map, or null when no kernel is live or no design is open. The map
// belongs to the design, so each call here asks for it anew and none keeps it.
impl::ObjMap<impl::FileEntry>* OpenFiles() {
    Store* store = LiveStore();
    impl::Design* design = store ? store->Open() : nullptr;
    return design ? &design->Files : nullptr;
}

// Key 0 never names an entry: F_CreateFile reads it as a wish for a new key and gives it back as
// the sign of failure.
impl::FileEntry* FindFile(Key file) {
    impl::ObjMap<impl::FileEntry>* files = OpenFiles();
    if (!files || file == 0) return nullptr;
    const auto found = files->Elements.find(file);
    return found == files->Elements.end() ? nullptr : found->second.get();
}

}  // namespace

Map DB_FileMap() {
    impl::ObjMap<impl::FileEntry>* files = OpenFiles();
    return files ? LiveStore()->HandleOf(*files) : Map{};
}

Key F_CreateFile(Key id, std::string_view name) {
    impl::ObjMap<impl::FileEntry>* files = OpenFiles();
    if (!files) return 0;
    if (id == 0) id = impl::FreshKey(*files, 1);
    // A key in use is refused, so creating can never replace an entry that already holds bytes.
    if (id == 0 || files->Elements.contains(id)) return 0;
    auto entry = std::make_unique<impl::FileEntry>();
    entry->Name = name;
    files->Elements.emplace(id, std::move(entry));
    return id;
}

Object F_File(Key file) {
    impl::FileEntry* entry = FindFile(file);
    return entry ? LiveStore()->HandleOf(*entry) : Object{};
}

std::int32_t F_Seek(Key file, std::int32_t offset, std::int32_t origin) {
    impl::FileEntry* entry = FindFile(file);
    // The position is kept in the entry and not per caller, so seeks, reads and writes of one file
    // all share it.
    return entry && base::SeekInMemory(entry->Bytes.size(), entry->Position, offset, origin) ? 1 : 0;
}

std::int32_t F_SetLength(Key file, std::int32_t n) {
    impl::FileEntry* entry = FindFile(file);
    if (!entry || n < 0) return 0;
    // Only capacity is made here; the size that F_GetLength reports stays as it was. A wish of 20
    // MiB reserves 16 MiB and still answers 1.
    entry->Bytes.reserve(static_cast<std::size_t>(std::min(n, kMaxReserve)));
    return 1;
}

std::int32_t F_Write(Key file, std::span<const std::byte> bytes) {
    impl::FileEntry* entry = FindFile(file);
    // Room is found by subtracting, since adding first could overflow. With the position at 255
    // MiB, 1 MiB may still be written, and a larger write is refused whole. The clamp keeps the
    // subtraction from wrapping below zero.
    if (!entry || bytes.size() > kMaxEntryBytes - std::min(entry->Position, kMaxEntryBytes)) return 0;
    const std::size_t end = entry->Position + bytes.size();
    // The entry grows only when the write ends past it; otherwise the bytes after the write stay.
    // Ten bytes with the position at 8 and four to write grow to 12.
    if (end > entry->Bytes.size()) entry->Bytes.resize(end);
    // An empty span may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty()) std::memcpy(entry->Bytes.data() + entry->Position, bytes.data(), bytes.size());
    entry->Position = end;
    return static_cast<std::int32_t>(bytes.size());
}

std::int32_t F_GetLength(Key file) {
    impl::FileEntry* entry = FindFile(file);
    // A missing entry and an empty one both give 0, so the length can't tell whether a file
    // exists.
    return entry ? static_cast<std::int32_t>(entry->Bytes.size()) : 0;
}

std::int32_t F_Read(Key file, std::span<std::byte> buffer) {
    impl::FileEntry* entry = FindFile(file);
    if (!entry) return 0;
    return static_cast<std::int32_t>(
        base::ReadInMemory(entry->Bytes, entry->Position, buffer, kMaxEntryBytes));
}

}  // namespace kernel
