/*
 * Lists the names in a library for one of the viewer's panes and finds the library that holds a
 * name. The pane number decides both the library tag to read and the default name pattern, so the
 * listing and the search look at the same kind of entry.
 */
#include "viewer/pane_listing.h"

#include <algorithm>

#include "common/library_access.h"
#include "kernel/types.h"
#include "platform/controls/name_order.h"
#include "viewer/pattern_match.h"

namespace viewer {

// Every pane but the part pane reads symbol libraries, packages and padstacks included.
std::string_view PaneTag(int pane) {
    return pane == kPartPane ? kernel::kPartLibTag : kernel::kSymbolLibTag;
}

std::string PanePattern(int pane, bool padstackMode) {
    switch (pane) {
        case kPartPane:
            return "*.PART";
        case kSymbolPane:
            return "*.SYMBOL";
        default:
            return padstackMode ? "*.PADSTACK" : "*.PACKAGE";
    }
}

std::filesystem::path PaneFolder(std::string_view folder) {
    std::string path(folder);
    // On Windows a bare "D:" means the current folder of that drive; "D:/" means its root.
    if (!path.empty() && path.back() == ':') path += '/';
    return path;
}

// Nothing is returned when the library cannot be listed, and an empty list when no name fits. The
// selected name must match exactly, skips the pattern and goes on top: B, A, C with C selected and
// no pattern gives C, then A and B as NameOrder arranges them.
std::optional<PaneNames> ListPaneNames(const std::filesystem::path& library, int pane,
                                       std::string_view pattern, std::string_view selectName) {
    auto names = common::ListLibraryEntryNames(library, PaneTag(pane));
    if (!names) return std::nullopt;
    PaneNames listed;
    std::vector<std::string> kept;
    for (auto& name : *names) {
        if (!selectName.empty() && name == selectName) {
            listed.SelectedOnTop = true;
        } else if (pattern.empty() || MatchPattern(pattern, name)) {
            kept.push_back(std::move(name));
        }
    }
    controls::NameOrder order;
    order.Assign(std::move(kept));
    if (listed.SelectedOnTop) listed.Names.emplace_back(selectName);
    listed.Names.insert(listed.Names.end(), order.Names().begin(), order.Names().end());
    return listed;
}

std::optional<std::size_t> FindLibFile(std::span<const std::filesystem::path> files, int pane,
                                       std::string_view name) {
    return common::FindLibraryHolding(files, PaneTag(pane), name);
}

}  // namespace viewer
