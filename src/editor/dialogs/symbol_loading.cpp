/*
 * Brings a library symbol into the design in two stages. LoadWorkSymbol reads it into the slot
 * kLoadWorkSymbol, and LoadIntoDesign copies that slot into the design, asking first when a symbol
 * of the same name is there. The slot is shared state: it must be filled before LoadIntoDesign
 * runs and stays filled afterwards until DropWorkSymbol removes it.
 */
#include "editor/dialogs/symbol_loading.h"

#include "common/design_services.h"
#include "common/library_access.h"
#include "editor/dialogs/design_symbols.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::dialogs {
namespace {

SymbolKindFilter KindOfLoad(std::int32_t loadSaveKind) {
    return loadSaveKind == kLoadPackages ? SymbolKindFilter::Package : SymbolKindFilter::Schematic;
}

/// The second question, when the design uses the symbol; true when the load may go on.
bool MayReplaceUsed(EditorPrompts& prompts, std::int32_t loadSaveKind, kernel::SymbolId id) {
    // The search takes the kind with its lowest bit flipped: 0 is passed as 1 and 1 as 0.
    const common::DesignUse use = common::FindSymbolInDesign(loadSaveKind ^ 1, id);
    const std::string anyway = prompts.Local("       Load anyway ?", "99845");
    if (use.Component == -1)
        return prompts.AskYesNo(prompts.Local("Symbol used as a handle to hier: ", "991279") +
                                use.HierarchyName + "\r\n" + anyway);
    if (use.Component > 0)
        return prompts.AskYesNo(prompts.Local("Used by: ", "991275") + use.ComponentName +
                                prompts.Local(" hier: ", "99747") + use.HierarchyName + "\r\n" +
                                prompts.Local("Reloading may cause netlist corruption.", "991101") + "\r\n" +
                                anyway);
    return true;
}

}  // namespace

bool LoadWorkSymbol(const std::filesystem::path& library, std::string_view name) {
    kernel::SymbolId id = kLoadWorkSymbol;
    // The id is passed as a variable and tested afterwards, so a load that leaves it at 0 counts
    // as failed.
    if (!common::LoadSymFromLib(id, library, name) || id == 0) return false;
    kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), "");
    return true;
}

void DropWorkSymbol() {
    kernel::SymbolHeaderRec header;
    // Reading the header first shows whether the slot is filled, so a call without a work symbol
    // deletes nothing.
    if (kernel::S_ReadSymbol(kLoadWorkSymbol, header) != 0)
        kernel::OM_Delete(kernel::DB_SymbMap(), kLoadWorkSymbol);
}

std::optional<kernel::SymbolId> LoadIntoDesign(EditorPrompts& prompts, std::int32_t loadSaveKind,
                                               std::string_view name) {
    kernel::SymbolId target = FindSymbolInDatabase(KindOfLoad(loadSaveKind), name).value_or(0);
    // An id below 1 is treated as no match, which skips the questions and makes the copy replace
    // nothing.
    if (target < 1) target = 0;
    if (target != 0) {
        const std::string question = std::string(name) + prompts.Local(" already loaded.", "99198") + "\r\n" +
                                     prompts.Local("Load anyway ?", "99845");
        if (!prompts.AskYesNo(question)) return std::nullopt;
        // Asked only after a yes to the first question. Declining either leaves the design
        // unchanged.
        if (!MayReplaceUsed(prompts, loadSaveKind, target)) return std::nullopt;
    }
    // The kernel builds the copy whole before it takes the old symbol's place and id.
    const kernel::SymbolId loaded = kernel::S_CopySymbol(kLoadWorkSymbol, target);
    if (loaded == 0) {
        prompts.ShowEditorMessage(5, name);
        return std::nullopt;
    }
    // Uses the returned id, because target is 0 when the symbol is new to the design.
    kernel::O_Rename(kernel::S_Symbol(loaded), name);
    return loaded;
}

}  // namespace editor::dialogs
