/*
 * Finds a menu item's help position in two constant tables. MenuHelpFor first compares the whole
 * name with the plain rows; only when that fails does it split a bracketed index off the end and
 * look up what stands before it. The result is a copy of the row, and no state is kept between
 * calls.
 */
#include "editor/workspace/menu_help.h"

#include <charconv>

namespace editor {
namespace {

struct HelpRow {
    std::string_view Name;
    MenuHelp Help;
};

constexpr HelpRow kPlainItems[] = {
    {"M_LoadSmbS", {{1, 3, 0, 0}}},       {"M_SaveSmbS", {{1, 4, 0, 0}}},
    {"M_LoadSmbL", {{1, 5, 0, 0}}},       {"M_SaveSmbL", {{1, 6, 0, 0}}},
    {"M_LoadDevice", {{1, 7, 0, 0}}},     {"M_SaveDevice", {{1, 8, 0, 0}}},
    {"M_Scopy", {{1, 9, 0, 0}}},          {"M_LayComp", {{4, 2, 0, 0}}},
    {"M_LaySold", {{4, 4, 0, 0}}},        {"M_Restore", {{5, 5, 0, 0}}},
    {"M_EndEdit", {{5, 6, 0, 0}}},        {"M_Tbar", {{6, 1, 0, 0}}},
    {"M_Sbars", {{6, 2, 0, 0}}},          {"M_Tpan", {{6, 3, 0, 0}}},
    {"M_PlayerTop", {{6, 4, 0, 0}}},      {"M_LayerSq", {{6, 5, 0, 0}}},
    {"M_Measure", {{6, 6, 0, 0}}},        {"M_SimCode", {{7, 0, 0, 0}}},
    {"M_PAtext", {{8, 1, 1, 0}, true}},   {"M_Enumber", {{8, 1, 2, 0}, true, true}},
    {"M_MonoSch", {{8, 1, 2, 0}}},        {"M_ActiveLayers", {{8, 2, 1, 0}}},
    {"M_TrueSize", {{8, 2, 2, 0}, true}}, {"M_PadFrame", {{8, 2, 3, 0}, true}},
    {"M_AgapView", {{8, 2, 4, 0}, true}}, {"M_HrfView", {{8, 2, 5, 0}, true}},
    {"M_Pnumber", {{8, 2, 6, 0}}},        {"M_MonoLay", {{8, 2, 6, 0}}},
    {"M_Inches", {{9, 1, 0, 0}}},         {"M_Mm", {{9, 2, 0, 0}}},
};

struct IndexedRow {
    std::string_view Name;
    MenuHelp Help;
    /// The index is added to the submenu number.
    bool IndexInSubmenu = false;
};

constexpr IndexedRow kIndexedItems[] = {
    {"M_Ccolor", {{2, 2, 1, 0}}},    {"M_Scolor", {{2, 3, 1, 0}}},  {"M_DrawStyle", {{3, 1, 0, 0}}},
    {"M_SelLayC", {{4, 3, 1, 0}}},   {"M_SelLayS", {{4, 5, 1, 0}}}, {"M_XYmeasure", {{6, 7, 0, 0}}, true},
    {"M_FSI", {{5, 0, 0, 0}}, true},
};

/// Splits "NAME(INDEX)"; nothing for a name without a well-formed index.
std::optional<std::pair<std::string_view, int>> SplitIndexed(std::string_view name) {
    const auto open = name.find('(');
    // The shortest tail that passes is "(0)", three characters from the bracket on, so at least
    // one character is left between `first` and `last`.
    if (open == std::string_view::npos || name.size() < open + 3 || name.back() != ')') return std::nullopt;
    int index = 0;
    const char* first = name.data() + open + 1;
    const char* last = name.data() + name.size() - 1;
    const auto [end, error] = std::from_chars(first, last, index);
    // from_chars stops without an error at the first character it can't use, so the end check is
    // what rejects "M_FSI(3x)".
    if (error != std::errc{} || end != last) return std::nullopt;
    return std::pair{name.substr(0, open), index};
}

}  // namespace

std::optional<MenuHelp> MenuHelpFor(std::string_view itemName) {
    for (const HelpRow& row : kPlainItems) {
        if (row.Name == itemName) return row.Help;
    }
    const auto indexed = SplitIndexed(itemName);
    // An indexed item named without its index, such as plain "M_FSI", ends here with no help
    // position.
    if (!indexed) return std::nullopt;
    for (const IndexedRow& row : kIndexedItems) {
        if (row.Name != indexed->first) continue;
        MenuHelp help = row.Help;
        // "M_FSI(3)" turns {5, 0, 0, 0} into {5, 3, 0, 0}, and "M_XYmeasure(1)" gives {6, 8, 0,
        // 0}. The other rows ignore the index, so "M_SelLayC(3)" stays {4, 3, 1, 0}.
        if (row.IndexInSubmenu) help.Position[1] += indexed->second;
        return help;
    }
    return std::nullopt;
}

}  // namespace editor
