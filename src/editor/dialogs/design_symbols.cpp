/*
 * Lists, names, copies and deletes entries of the design's one symbol map, seen through an edit
 * domain. The domain picks both the status filter for scans and the symbol kind for name lookups,
 * so the two have to agree. The methods keep no list or id between calls: each name is looked up
 * again, because the design may have changed since it was listed.
 */
#include "editor/dialogs/design_symbols.h"

#include "base/number_format.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "editor/workspace/edit_session.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::dialogs {
namespace {

constexpr std::size_t kNameLength = 15;

struct StatusFilter {
    std::int32_t Value;
    std::int32_t Mask;
};

// Layout tests only the bit of value 2; any other domain tests the two lowest bits together and
// asks for 1.
StatusFilter FilterOf(std::int32_t editDomain) {
    return editDomain == kDomainLayout ? StatusFilter{2, 2} : StatusFilter{1, 3};
}

std::string Trimmed(std::string_view text) {
    // Only blanks are trimmed, not tabs. A text of blanks alone returns early, so the second
    // search below is sure to find a character.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

/// The design's ids of the domain, design content only: work symbols belong to the editor.
std::vector<kernel::SymbolId> DesignIds(std::int32_t editDomain) {
    std::vector<kernel::SymbolId> ids;
    const auto map = kernel::DB_SymbMap();
    auto cursor = kernel::OM_GetFirst(map);
    const auto filter = FilterOf(editDomain);
    // A key of 0 ends the search; a negative one is skipped and the search goes on. The ids are
    // gathered before they are used, so callers may delete from the map while they walk them.
    while (const kernel::Key key = kernel::OM_SearchMask(map, cursor, filter.Value, filter.Mask))
        if (key > 0) ids.push_back(key);
    return ids;
}

}  // namespace

SymbolKindFilter KindOfDomain(std::int32_t editDomain) {
    return editDomain == kDomainLayout ? SymbolKindFilter::Package : SymbolKindFilter::Schematic;
}

DesignSymbolList ListDesignSymbols(std::int32_t editDomain, std::string_view firstName) {
    DesignSymbolList list;
    const auto map = kernel::DB_SymbMap();
    for (const auto id : DesignIds(editDomain)) {
        std::string name = common::PtrToStr(kernel::O_GetName(kernel::OM_Object(map, id)));
        // A pinned name is left out of Names, so it is not shown twice. With an empty firstName
        // nothing is pinned.
        if (!firstName.empty() && name == firstName)
            list.Pinned = std::move(name);
        else
            list.Names.push_back(std::move(name));
    }
    return list;
}

std::string ItemCountText(std::size_t count, EditorPrompts& prompts) {
    return base::WholeNumberText(static_cast<long long>(count)) + prompts.Local(" item(s)", "99791");
}

std::optional<kernel::SymbolId> DesignSymbols::Find(std::string_view name) const {
    const auto id = FindSymbolInDatabase(KindOfDomain(domain_), name);
    if (!id) prompts_.ShowEditorMessage(6, name);
    return id;
}

std::string DesignSymbols::CheckNewName(std::string_view typed, std::string_view current) const {
    const std::string candidate = common::FirstWord(Trimmed(typed));
    if (candidate.empty()) {
        prompts_.Beep();
        return std::string(current);
    }
    if (FindSymbolInDatabase(KindOfDomain(domain_), candidate)) {
        prompts_.ShowEditorMessage(4, candidate);
        return {};
    }
    return Trimmed(candidate.substr(0, kNameLength));
}

std::optional<std::string> DesignSymbols::Copy(std::string_view selected) const {
    const auto source = FindSymbolInDatabase(KindOfDomain(domain_), selected);
    if (!source) return std::nullopt;
    const auto answer = prompts_.InputBox(prompts_.Local("Copy symbol ", "1135") + std::string(selected), "");
    if (!answer) return std::nullopt;  // cancelled
    // A name that is too long is refused here, not cut as in CheckNewName: 16 characters give a
    // beep and no copy.
    if (answer->empty() || answer->size() > kNameLength) {
        prompts_.Beep();
        return std::nullopt;
    }
    if (FindSymbolInDatabase(KindOfDomain(domain_), *answer)) {
        prompts_.ShowEditorMessage(71, *answer);
        return std::nullopt;
    }
    // All checks of the name come before this call, so a refused name leaves no copy behind. The
    // copy gets its name only afterwards, through its new id.
    const kernel::SymbolId copy = kernel::S_CopySymbol(*source, 0);
    if (copy == 0) {
        prompts_.ShowEditorMessage(72, *answer);
        return std::nullopt;
    }
    kernel::O_Rename(kernel::S_Symbol(copy), *answer);
    return answer;
}

std::string DesignSymbols::UsedBy(kernel::SymbolId symbol) const {
    // Component tells the cases apart: -1 is a handle to a hierarchy, above 0 a component, and 0
    // means that nothing uses the symbol.
    const common::DesignUse use = common::FindSymbolInDesign(domain_, symbol);
    if (use.Component == -1) return prompts_.Local("used as handle to hier: ", "11146") + use.HierarchyName;
    if (use.Component > 0)
        return prompts_.Local("used by ", "11147") + use.ComponentName + prompts_.Local("(hier: ", "99101") +
               use.HierarchyName + ")";
    return {};
}

bool DesignSymbols::Delete(std::string_view selected) const {
    const auto id = FindSymbolInDatabase(KindOfDomain(domain_), selected);
    if (!id) return false;
    // Use is tested before the question, so the user is not asked to confirm a deletion that would
    // be refused.
    if (const std::string used = UsedBy(*id); !used.empty()) {
        prompts_.ShowEditorMessage(70, used);
        return false;
    }
    if (!prompts_.AskYesNo(prompts_.Local("Delete ", "99521") + std::string(selected))) return false;
    return kernel::OM_Delete(kernel::DB_SymbMap(), *id) != 0;
}

int DesignSymbols::DeleteUnused() const {
    const bool symbols = domain_ != kDomainLayout;
    const std::string question = symbols ? prompts_.Local("Delete all unused Symbols", "1142")
                                         : prompts_.Local("Delete all unused Packages", "11365");
    if (!prompts_.AskYesNo(question)) return 0;
    int deleted = 0;
    for (const auto id : DesignIds(domain_)) {
        if (common::FindSymbolInDesign(domain_, id).Component != 0) continue;
        // The first failed delete ends the run, and earlier deletions stand: if the third of five
        // unused entries fails, the result is 2.
        if (kernel::OM_Delete(kernel::DB_SymbMap(), id) == 0) break;
        ++deleted;
    }
    return deleted;
}

}  // namespace editor::dialogs
