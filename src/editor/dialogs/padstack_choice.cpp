/*
 * Builds the lists and texts for choosing a padstack by walking kernel object maps. The list
 * functions and FirstPadstackHole start a cursor with OM_GetFirst and advance it with
 * OM_SearchMask, where key 0 means nothing more was found. KeyOfPadstackText turns an entry of
 * ListPackagePadstacks back into its key, so the two must keep the same text format.
 */
#include "editor/dialogs/padstack_choice.h"

#include "base/number_format.h"
#include "common/command_lists.h"
#include "common/kernel_text.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::dialogs {
namespace {

constexpr std::string_view kBackupName = "@COPY@";

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> ListPackages() {
    std::vector<std::string> names;
    const auto map = kernel::DB_SymbMap();
    auto cursor = kernel::OM_GetFirst(map);
    // Work ids come after the positive keys and design content below -100 after them: a work id
    // does not end the scan.
    while (const kernel::Key key = kernel::OM_SearchMask(map, cursor, 2, 2)) {
        if (key <= 0) continue;
        std::string name = common::PtrToStr(kernel::O_GetName(kernel::OM_Object(map, key)));
        // Blanks are trimmed only for the comparison with the backup name; the list keeps the name
        // as stored.
        if (Trimmed(name) != kBackupName) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> ListPackagePadstacks(kernel::SymbolId package) {
    std::vector<std::string> texts;
    const auto map = kernel::S_SymbolPadStackMap(package);
    auto cursor = kernel::OM_GetFirst(map);
    while (const kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0))
        if (key > 0) texts.push_back("#" + base::WholeNumberText(key));
    return texts;
}

kernel::Key KeyOfPadstackText(std::string_view text) {
    // "# 10" is cut to " 10" and gives 10; a lone "#" is too short and gives 0.
    if (text.size() < 2) return 0;
    const double value = common::ValText(text.substr(1));
    // The range is tested before the cast, since casting a double that the integer type cannot
    // hold is undefined. 0.5 and NaN give 0 as well.
    return value >= 1 && value <= 2147483647.0 ? static_cast<kernel::Key>(value) : 0;
}

std::optional<kernel::PadStackRec> FirstPadstackHole(kernel::SymbolId symbol) {
    const auto map = kernel::S_SymbolPadStackMap(symbol);
    auto cursor = kernel::OM_GetFirst(map);
    const kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0);
    kernel::PadStackRec rec;
    // An empty map gives key 0, and the short circuit then skips the read.
    if (key == 0 || kernel::S_ReadPadStack(kernel::OM_Object(map, key), rec) == 0) return std::nullopt;
    return rec;
}

std::string HoleInBothUnits(std::int32_t diameter, const EditorSettings& settings) {
    // Dividing as doubles keeps the fraction of a diameter smaller than CoordScale.
    const double units = diameter / static_cast<double>(settings.CoordScale);
    const double inches = units * static_cast<double>(settings.UnitScale[kUnitInch]);
    const double mm = units * static_cast<double>(settings.UnitScale[kUnitMm]);
    return base::FormatNumber(inches, "#0.000") + "\"/" + base::FormatNumber(mm, "#0.000") + "mm";
}

}  // namespace editor::dialogs
