/*
 * Changes the texts of many parts through one library handle, which the constructor opens and
 * `Close` or the destructor gives back. `ChangePart` runs the caller's change inside the kernel's
 * callback and turns the kernel's result into a `PartChange`. Saves are batched, so `Saved` is
 * final only once `Close` has returned true. `ListLibraryParts` stands apart and reads the names
 * through a handle of its own.
 */
#include "viewer/massupdate/open_part_library.h"

#include <algorithm>
#include <utility>

#include "base/text_1252.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"

namespace massupdate {
namespace {

kernel::Library OpenForChange(const std::filesystem::path& path) {
    // One batch for the whole run: one sync instead of two a part, and all of it or nothing.
    kernel::Library library = kernel::E_OpenLibrary(path, kernel::kPartLibTag, kernel::kLibBatch);
    // When both attempts give a value below 1, the empty handle returned makes the object test
    // false.
    if (library.Value < 1) library = kernel::E_OpenLibrary(path, kernel::kPartLibTag, kernel::kLibRead);
    return library.Value < 1 ? kernel::Library{} : library;
}

bool NameBefore(const std::string& a, const std::string& b) {
    // Names equal but for case fall back to byte order: "BC1" comes before "bc1", since 'B' is
    // 0x42 and 'b' 0x62.
    const std::string upperA = base::UpperCase1252(a), upperB = base::UpperCase1252(b);
    return upperA != upperB ? upperA < upperB : a < b;
}

}  // namespace

OpenPartLibrary::OpenPartLibrary(const std::filesystem::path& path) : library_(OpenForChange(path)) {}

OpenPartLibrary::~OpenPartLibrary() {
    (void)Close();
}

bool OpenPartLibrary::Close() {
    // The handle is emptied first, so the destructor after an explicit `Close` finds nothing left
    // to close.
    const kernel::Library library = std::exchange(library_, {});
    durable_ = true;
    if (!library) return true;
    const std::int32_t closed = kernel::E_CloseLibrary(library);
    // Only 0 is a failure; `kLibNotDurable` clears the flag, yet `Close` still returns true.
    durable_ = closed != kernel::kLibNotDurable;
    return closed != 0;
}

PartChange OpenPartLibrary::ChangePart(kernel::DeviceId workId, std::string_view name,
                                       const TextChange& change) {
    ClearWorkPart(workId);
    const std::int32_t done =
        kernel::D_ChangeLibDevice(library_, name, [&](std::string_view& prefix, std::string_view& text) {
            // The prefix as the kernel's text pointers give it, so a part keeps the prefix it always had.
            prefix = prefix.substr(0, std::min(prefix.find('\0'), std::size_t(common::kStrBufferLength)));
            // The new text goes into a member because `text` only views it and must stay valid
            // after the callback returns.
            if (!change(text, changed_)) return false;
            text = changed_;
            return true;
        });
    switch (done) {
        case kernel::kDeviceChanged:
            return PartChange::Saved;
        case kernel::kDeviceMissing:
            return PartChange::NotFound;
        case kernel::kDeviceUnloadable:
            return PartChange::NotLoaded;
        default:
            return PartChange::NotSaved;
    }
}

void ClearWorkPart(kernel::DeviceId workId) {
    if (kernel::D_Device(workId)) kernel::OM_Delete(kernel::DB_DeviceMap(), workId);
}

std::optional<std::vector<std::string>> ListLibraryParts(const std::filesystem::path& path) {
    const common::KernelLibrary library(path, kernel::kPartLibTag, kernel::kLibRead);
    if (!library) return std::nullopt;
    std::vector<std::string> names;
    for (std::int32_t i = 0;; ++i) {
        // The end of the directory shows as a reference of 0 or less; an empty library gives an
        // empty list, not `nullopt`.
        const kernel::TextRef name = kernel::E_GetLibDirName(library.Handle(), i);
        if (name <= 0) break;
        names.emplace_back(base::TrimBlanks(common::PtrToStr(name)));
    }
    std::stable_sort(names.begin(), names.end(), NameBefore);
    return names;
}

}  // namespace massupdate
