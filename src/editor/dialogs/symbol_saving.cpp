/*
 * Turns a typed library name into a file name and writes chosen design entries into that library.
 * The save first opens the library for reading to look for names already there, asks once, then
 * opens it again for writing and writes entry by entry. Empty names are skipped in both passes.
 */
#include "editor/dialogs/symbol_saving.h"

#include "base/paths.h"
#include "common/file_service.h"
#include "common/library_access.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/env.h"
#include "kernel/symbols.h"

namespace editor::dialogs {
namespace {

SymbolKindFilter KindOfSave(std::int32_t loadSaveKind) {
    return loadSaveKind == kLoadPackages ? SymbolKindFilter::Package : SymbolKindFilter::Schematic;
}

bool AnyStored(const std::filesystem::path& target, std::span<const std::string> names) {
    // This read handle is local to the check, so it goes out of scope before the save opens the
    // same file for writing. A library that cannot be opened counts as holding none of the names.
    const common::KernelLibrary library(target, kernel::kSymbolLibTag, kernel::kLibRead);
    if (!library) return false;
    for (const auto& name : names)
        if (!name.empty() && kernel::E_OpenLibToRead(library.Handle(), name)) return true;
    return false;
}

}  // namespace

std::optional<std::string> LibraryFileName(std::string_view typed, std::string_view extension) {
    std::string name = common::FirstWord(typed);
    if (name.find_first_of("\\/") != std::string::npos) return std::nullopt;
    // With ".PART", "amps.old" becomes "amps.PART", while ".old" leaves no name and gives nothing.
    if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    if (name.empty()) return std::nullopt;
    return name + std::string(extension);
}

std::string CheckLibName(EditorPrompts& prompts, std::string_view typed, std::string_view current,
                         std::string_view extension) {
    if (auto name = LibraryFileName(typed, extension)) return std::move(*name);
    prompts.Beep();
    return std::string(current);
}

int SaveDesignSymbols(EditorPrompts& prompts, std::int32_t loadSaveKind, const std::filesystem::path& target,
                      std::span<const std::string> names) {
    if (AnyStored(target, names)) {
        const std::string question =
            prompts.Local("Symbol(s) with same names are already stored in lib: ", "991281") +
            base::PathForMessage(target) + ".\r\n" + prompts.Local("Overwrite anyway ?", "99987");
        if (!prompts.AskYesNo(question)) return 0;
    }
    const common::KernelLibrary library(target, kernel::kSymbolLibTag, kernel::kLibWrite);
    if (!library) {
        prompts.ShowEditorMessage(80, base::PathForMessage(target));
        return 0;
    }
    int saved = 0;
    for (const auto& name : names) {
        if (name.empty()) continue;
        const auto id = FindSymbolInDatabase(KindOfSave(loadSaveKind), name);
        // An entry missing from the design gets an empty writer, which keeps `*id` below from
        // being read without a value and leads to message 10.
        const auto writer = id ? kernel::E_OpenLibToWrite(library.Handle(), name) : kernel::LibWriter{};
        const bool written = writer && kernel::S_SaveSymbol(*id, writer) != 0;
        // An opened writer is closed after a failed save too, before the message appears.
        if (writer) kernel::E_CloseLibWrite(library.Handle());
        if (!written) {
            prompts.ShowEditorMessage(
                10, name + prompts.Local(" in lib: ", "99765") + base::PathForMessage(target));
            break;
        }
        ++saved;
    }
    return saved;
}

}  // namespace editor::dialogs
