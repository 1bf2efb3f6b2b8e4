/*
 * Opens kernel libraries for the length of one operation and reads, saves, deletes or finds
 * entries in them. The part and symbol routines differ by library tag and kernel calls, and share
 * the templates and helpers in the unnamed namespace. KernelLibrary owns the handle, so an early
 * return still closes the library, while a search can hand the open library on by moving it.
 * Readers and writers are obtained from an open handle and used before it is closed.
 */
#include "common/library_access.h"

#include <utility>

#include "base/paths.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/localisation.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace common {
namespace {

constexpr Msg kLocalLibrary{"Local library", 99852};

// False covers both a library that does not open and one without the entry; callers cannot tell
// them apart.
bool EntryExists(const std::filesystem::path& path, std::string_view tag, std::string_view name) {
    const KernelLibrary library(path, tag, kernel::kLibRead);
    return library && static_cast<bool>(kernel::E_OpenLibToRead(library.Handle(), name));
}

// The entry is looked up first, so a missing name gives false before the delete is tried.
bool DeleteEntry(const std::filesystem::path& path, std::string_view tag, std::string_view name) {
    const KernelLibrary library(path, tag, kernel::kLibWrite);
    if (!library || !kernel::E_OpenLibToRead(library.Handle(), name)) return false;
    return kernel::E_DeleteLibObject(library.Handle(), name) != 0;
}

// Runs `save` on a writer for the entry. The order is fixed: write, close the entry's writer, then
// close the library. `durable` is written only to make it false, so the caller must set it to true
// beforehand.
template <class Save>
bool SaveEntry(const std::filesystem::path& path, std::string_view tag, std::string_view name, Save save,
               bool* durable) {
    KernelLibrary library(path, tag, kernel::kLibWrite);
    if (!library) return false;
    const kernel::LibWriter writer = kernel::E_OpenLibToWrite(library.Handle(), name);
    if (!writer) return false;
    const bool saved = save(writer) != 0;
    kernel::E_CloseLibWrite(library.Handle());
    // Close() stands first in the condition so that it runs even when the save failed or `durable`
    // is null. Closing here instead of in the destructor is what makes its result available.
    if (library.Close() == kernel::kLibNotDurable && saved && durable) *durable = false;
    return saved;
}

/// Loads the entry `name` into the work object `id` of `map`, dropping what was there, and names
/// the loaded object after the entry.
template <class MapOf, class Find, class Load>
bool LoadEntry(std::int32_t& id, const std::filesystem::path& path, std::string_view tag,
               std::string_view name, MapOf map, Find find, Load load) {
    const KernelLibrary library(path, tag, kernel::kLibRead);
    if (!library) return false;
    const kernel::LibReader reader = kernel::E_OpenLibToRead(library.Handle(), name);
    if (!reader) return false;
    // The old object is deleted only now that the entry is known to exist, so the earlier returns
    // leave it and `id` untouched.
    if (find(id)) kernel::OM_Delete(map(), id);
    // `id` goes in as the wanted number and takes the loader's result. On failure the caller is
    // therefore left with 0, not with the number of the deleted object.
    id = load(id, reader);
    if (id == 0) return false;
    kernel::O_Rename(find(id), name);
    return true;
}

}  // namespace

// An open result below 1 is replaced by an empty handle, which gives failure a single form for the
// bool test and Close() to check.
KernelLibrary::KernelLibrary(const std::filesystem::path& path, std::string_view tag, std::int32_t mode)
    : handle_(kernel::E_OpenLibrary(path, tag, mode)) {
    if (handle_.Value < 1) handle_ = {};
}

// The source is left with an empty handle, so its destructor closes nothing and the library has
// one owner.
KernelLibrary::KernelLibrary(KernelLibrary&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

KernelLibrary::~KernelLibrary() {
    Close();
}

// The handle is emptied before the kernel closes it, so a second call, such as the destructor's
// after an explicit Close(), does nothing and returns 0.
std::int32_t KernelLibrary::Close() {
    return handle_ ? kernel::E_CloseLibrary(std::exchange(handle_, {})) : 0;
}

bool DevEntryExists(const std::filesystem::path& library, std::string_view name) {
    return EntryExists(library, kernel::kPartLibTag, name);
}

bool SymEntryExists(const std::filesystem::path& library, std::string_view name) {
    return EntryExists(library, kernel::kSymbolLibTag, name);
}

bool DeleteDevEntry(const std::filesystem::path& library, std::string_view name) {
    return DeleteEntry(library, kernel::kPartLibTag, name);
}

bool DeleteSymEntry(const std::filesystem::path& library, std::string_view name) {
    return DeleteEntry(library, kernel::kSymbolLibTag, name);
}

bool SaveDevToLib(const std::filesystem::path& library, kernel::DeviceId part, std::string_view name,
                  bool* durable) {
    return SaveEntry(
        library, kernel::kPartLibTag, name,
        [part](kernel::LibWriter writer) { return kernel::D_SaveDevice(part, writer); }, durable);
}

bool SaveSymToLib(const std::filesystem::path& library, kernel::SymbolId symbol, std::string_view name,
                  bool* durable) {
    return SaveEntry(
        library, kernel::kSymbolLibTag, name,
        [symbol](kernel::LibWriter writer) { return kernel::S_SaveSymbol(symbol, writer); }, durable);
}

bool LoadDevFromLib(kernel::DeviceId& id, const std::filesystem::path& path, std::string_view name) {
    return LoadEntry(id, path, kernel::kPartLibTag, name, kernel::DB_DeviceMap, kernel::D_Device,
                     kernel::D_LoadDevice);
}

bool LoadSymFromLib(kernel::SymbolId& id, const std::filesystem::path& path, std::string_view name) {
    return LoadEntry(id, path, kernel::kSymbolLibTag, name, kernel::DB_SymbMap, kernel::S_Symbol,
                     kernel::S_LoadSymbol);
}

// Tries the libraries in list order from element 1, passing over element 0; a list of three
// elements gives two tries, with indexes 1 and 2. A name held by several libraries is taken from
// the first.
std::optional<FoundLib> SearchLibs(const Configuration& config, FileState& files, LibList list,
                                   std::string_view name) {
    const std::string_view tag = list == LibList::Parts ? kernel::kPartLibTag : kernel::kSymbolLibTag;
    const std::vector<std::string>& names = config.List(list);
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::filesystem::path path =
            base::PathForCreate(config.LibDir() / base::PathFromText(names[i]));
        // Set before the open, so after a search without a hit it still names the last library
        // tried.
        files.CurrentFile = base::PathText(path);
        KernelLibrary library(path, tag, kernel::kLibRead);
        if (!library) continue;
        const kernel::LibReader reader = kernel::E_OpenLibToRead(library.Handle(), name);
        // Moving the library into the result keeps it open for the reader; without a hit it closes
        // at the end of this pass.
        if (reader) return FoundLib{path, static_cast<std::int32_t>(i), std::move(library), reader};
    }
    return std::nullopt;
}

// SymbolKind numbers its kinds the other way round from FindSymbol (Schematic is 0 here, 1 there),
// so the kind is mapped and must not be cast.
std::optional<FoundSymbol> FindLibSymbol(const Configuration& config, FileState& files, SymbolKind kind,
                                         std::string_view name, kernel::SymbolId workId) {
    // FindSymbol's kinds: 0 package, 1 schematic symbol.
    const std::int32_t designKind = kind == SymbolKind::Schematic ? 1 : 0;
    // A design symbol wins without touching the work id. Its list index 0 cannot be mistaken for a
    // library, since search indexes start at 1.
    if (const auto local = FindSymbol(designKind, name))
        return FoundSymbol{*local, GetLocalMessage(kLocalLibrary), 0};
    auto found =
        SearchLibs(config, files, kind == SymbolKind::Schematic ? LibList::Symbols : LibList::Packages, name);
    if (!found) return std::nullopt;
    kernel::SymbolId id = workId;
    // The old work object goes only after a library holds the name. If the load then fails, the
    // result is empty and the old object is already gone.
    if (kernel::S_Symbol(id)) kernel::OM_Delete(kernel::DB_SymbMap(), id);
    id = kernel::S_LoadSymbol(id, found->FoundLibReader);
    if (id == 0) return std::nullopt;
    return FoundSymbol{id, base::PathText(found->Path), found->ListIndex};
}

// A library that opens but has no entries gives an empty list, which differs from the empty
// optional of a failed open.
std::optional<std::vector<std::string>> ListLibraryEntryNames(const std::filesystem::path& library,
                                                              std::string_view tag) {
    const KernelLibrary open(library, tag, kernel::kLibRead);
    if (!open) return std::nullopt;
    std::vector<std::string> names;
    // Directory positions start at 0 here, and the first position without a name ends the list.
    for (std::int32_t i = 0;; ++i) {
        const auto name = kernel::E_GetLibDirName(open.Handle(), i);
        if (!name) break;
        names.push_back(PtrToStr(name));
    }
    return names;
}

// The result is a position in `files` counted from 0, unlike the list index of SearchLibs.
std::optional<std::size_t> FindLibraryHolding(std::span<const std::filesystem::path> files,
                                              std::string_view tag, std::string_view name) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const KernelLibrary open(files[i], tag, kernel::kLibRead);
        if (open && kernel::E_OpenLibToRead(open.Handle(), name)) return i;
    }
    return std::nullopt;
}

}  // namespace common
