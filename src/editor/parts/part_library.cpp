/*
 * Moves parts between library files and the design through the kernel's library access.
 * LoadPreviewPart puts an entry into the work part kWorkPartId, and LoadPartIntoDesign and
 * CopyPartToLibrary take that work part as their source, so a preview has to succeed before either
 * is called. Listing, finding and bulk saving open the library for one call and leave the work
 * part alone. Questions and failure messages go out through EditorPrompts.
 */
#include "editor/parts/part_library.h"

#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "editor/parts/part_store.h"
#include "kernel/kernel.h"

namespace editor::parts {

namespace {

constexpr std::int32_t kRead = 0;
constexpr std::int32_t kWrite = -1;

// A library that could not be opened counts as not holding the entry, so callers need no test of
// their own.
bool LibraryHolds(const common::KernelLibrary& library, std::string_view name) {
    return library && kernel::E_OpenLibToRead(library.Handle(), name);
}

std::string PathText(const std::filesystem::path& path) {
    return path.string();
}

}  // namespace

std::vector<std::string> ListLibraryParts(const std::filesystem::path& library) {
    std::vector<std::string> names;
    const common::KernelLibrary lib(library, kPartLibraryTag, kRead);
    if (!lib) return names;
    // No count is asked for: the index rises from 0 until the kernel returns a name reference of
    // zero or less.
    for (std::int32_t i = 0;; ++i) {
        const kernel::TextRef name = kernel::E_GetLibDirName(lib.Handle(), i);
        if (name <= 0) break;
        names.push_back(common::PtrToStr(name));
    }
    return names;
}

std::optional<std::size_t> FindPartInLibraries(const std::vector<std::filesystem::path>& libraries,
                                               std::string_view name) {
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        const common::KernelLibrary lib(libraries[i], kPartLibraryTag, kRead);
        if (LibraryHolds(lib, name)) return i;
    }
    return std::nullopt;
}

bool LoadPreviewPart(const std::filesystem::path& library, std::string_view name) {
    DeletePartIfPresent(kWorkPartId);
    kernel::DeviceId id = kWorkPartId;
    // The load can change the id it is given; a part that ends up under another id is no preview.
    if (!common::LoadDevFromLib(id, library, name) || id != kWorkPartId) return false;
    kernel::O_Rename(kernel::D_Device(kWorkPartId), "");
    return true;
}

bool LoadPartIntoDesign(EditorPrompts& prompts, std::string_view name) {
    const auto existing = common::FindDeviceId(name);
    // The editor's work ids are negative (-1 to -3), so only a positive id is a part to ask about.
    if (existing && *existing > 0) {
        if (!prompts.AskYesNo(prompts.Local("Dev: ", "99546") + std::string(name) +
                              prompts.Local(" already loaded.", "99198") + "\r\n" +
                              prompts.Local("Load anyway ?", "99845")))
            return false;
        const common::DesignUse use = common::FindDeviceInDesign(*existing);
        if (use.Component != 0 &&
            !prompts.AskYesNo(prompts.Local("Part in use by component(s) in hier: ", "99550") +
                              use.HierarchyName + "\r\n" +
                              prompts.Local("Reloading this Part may cause netlist corruption.", "991100") +
                              "\r\n" + prompts.Local("       Load anyway ?", "99845")))
            return false;
    }
    // No part of that name becomes 0, which asks StorePart for a new part. An existing id is
    // passed on so that components keep their reference.
    const StoreResult stored = StorePart(kWorkPartId, name, existing.value_or(0));
    if (stored.Id == 0) {
        prompts.ShowEditorMessage(15, name);
        if (stored.PartLost) prompts.ShowEditorMessage(13, name);
        return false;
    }
    return true;
}

bool CopyPartToLibrary(EditorPrompts& prompts, const std::filesystem::path& target, std::string_view name) {
    if (common::DevEntryExists(target, name) &&
        !prompts.AskYesNo(prompts.Local("Overwrite Part: ", "99988") + std::string(name) +
                          prompts.Local(" in library: ", "99766") + PathText(target)))
        return false;
    kernel::O_Rename(kernel::D_Device(kWorkPartId), name);
    const bool saved = common::SaveDevToLib(target, kWorkPartId, name);
    // The name is on the work part only during the save, and comes off before the result is looked
    // at.
    kernel::O_Rename(kernel::D_Device(kWorkPartId), "");
    if (!saved)
        prompts.ShowEditorMessage(
            19, std::string(name) + prompts.Local(" to lib: ", "991321") + PathText(target));
    return saved;
}

std::optional<std::string> TargetLibraryName(std::string_view typed) {
    std::string name = common::FirstWord(typed);
    if (name.empty() || name.find_first_of("\\/") != std::string::npos) return std::nullopt;
    // Cut at the first dot: "ttl.old.lib" becomes "ttl" and then "ttl.PART", while ".lib" leaves
    // nothing and is refused.
    name = name.substr(0, name.find('.'));
    if (name.empty()) return std::nullopt;
    return name + std::string(kPartLibraryExtension);
}

bool SavePartsToLibrary(EditorPrompts& prompts, const std::filesystem::path& library,
                        const std::vector<std::string>& names) {
    bool stored = false;
    {
        // This block ends the read access before the library is opened for writing below. One hit
        // among the names is enough for the single question.
        const common::KernelLibrary lib(library, kPartLibraryTag, kRead);
        for (const std::string& name : names)
            if (!name.empty() && LibraryHolds(lib, name)) stored = true;
    }
    if (stored &&
        !prompts.AskYesNo(prompts.Local("Part(s) with same names are already stored in lib: ", "1148") +
                          PathText(library) + ".\r\n" + prompts.Local("Overwrite anyway ?", "99987")))
        return false;
    const common::KernelLibrary lib(library, kPartLibraryTag, kWrite);
    if (!lib) {
        prompts.ShowEditorMessage(80, PathText(library));
        return false;
    }
    for (const std::string& name : names) {
        if (name.empty()) continue;
        const auto id = common::FindDeviceId(name);
        // Stays false when the design has no such part, the entry cannot be opened or the kernel
        // saves nothing; entries written earlier are not taken back.
        bool saved = false;
        if (id) {
            const kernel::LibWriter writer = kernel::E_OpenLibToWrite(lib.Handle(), name);
            if (writer) {
                saved = kernel::D_SaveDevice(*id, writer) != 0;
                kernel::E_CloseLibWrite(lib.Handle());
            }
        }
        if (!saved) {
            prompts.ShowEditorMessage(20, name + prompts.Local(" in lib: ", "99765") + PathText(library));
            return false;
        }
    }
    return true;
}

}  // namespace editor::parts
