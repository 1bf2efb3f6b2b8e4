/*
 * Works on library entries through functions of `common` or callbacks handed in, so no file is
 * opened here directly. Listing and finding go by the kind's tag, target names by its extension.
 * `CopyTo` and `DeleteFrom` put the prompts around a callback: a refused question ends the call
 * before the callback runs, and a message appears only when the callback reports failure.
 * `LibraryEntries` keeps references, so its kind and its prompts must outlive it.
 */
#include "editor/dialogs/library_entries.h"

#include "base/paths.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "kernel/env.h"

namespace editor::dialogs {

std::string LibraryPattern(const LibraryKind& kind) {
    return "*." + std::string(kind.Extension);
}

std::optional<std::vector<std::string>> ListLibraryNames(const std::filesystem::path& library,
                                                         const LibraryKind& kind) {
    return common::ListLibraryEntryNames(library, kind.Tag);
}

std::optional<std::size_t> FindInLibraries(std::span<const std::filesystem::path> files,
                                           const LibraryKind& kind, std::string_view name) {
    return common::FindLibraryHolding(files, kind.Tag, name);
}

std::optional<std::filesystem::path> TargetLibrary(const std::filesystem::path& chosen,
                                                   const LibraryKind& kind) {
    const std::string file = chosen.filename().string();
    // A path ending in "/" has an empty file name. On Linux a backslash is an ordinary character
    // that `filename()` leaves in, so a name like "..\LIB" has to be refused here.
    if (file.empty() || file.find('\\') != std::string::npos) return std::nullopt;
    return chosen.parent_path() / common::ApplyDefaultExt(file, kind.Extension);
}

bool LibraryEntries::CopyTo(const std::filesystem::path& target, std::string_view name,
                            const EntryExistsFn& exists, const SaveEntryFn& save) const {
    // A name not yet in the target is saved without a question. After a "no" the caller gets the
    // same false as after a failed save, but no message is shown.
    if (exists(target, name)) {
        const std::string question = prompts_.Local(kind_.Overwrite, "99989") + std::string(name) +
                                     prompts_.Local(" in library: ", "99766") + base::PathForMessage(target);
        if (!prompts_.AskYesNo(question)) return false;
    }
    if (save(target, name)) return true;
    prompts_.ShowEditorMessage(
        kind_.CantCopyMessage,
        std::string(name) + prompts_.Local(" to lib: ", "991321") + base::PathForMessage(target));
    return false;
}

bool LibraryEntries::DeleteFrom(const std::filesystem::path& library, std::string_view name,
                                const DeleteEntryFn& remove) const {
    const std::string question = prompts_.Local("Delete:", "99539") + std::string(name) +
                                 prompts_.Local(" from library: ", "99710") + base::PathForMessage(library) +
                                 "?";
    if (!prompts_.AskYesNo(question)) return false;
    if (remove(library, name)) return true;
    prompts_.ShowEditorMessage(kind_.CantDeleteMessage, name);
    return false;
}

// Has the signature of `EntryExistsFn`, as `DeleteSymbolEntry` has that of `DeleteEntryFn`, so
// both can be passed straight to `LibraryEntries`.
bool SymbolEntryExists(const std::filesystem::path& library, std::string_view name) {
    return common::SymEntryExists(library, name);
}

bool DeleteSymbolEntry(const std::filesystem::path& library, std::string_view name) {
    return common::DeleteSymEntry(library, name);
}

}  // namespace editor::dialogs
