/*
 * Reads facts about the open design through the kernel's maps, records and system table, and hands
 * them back as ids and copied strings. Nothing is kept between calls; each one starts from the
 * kernel's present state. FindPartUse also moves that state: it makes one hierarchy after another
 * current while it searches, and sets the caller's at the end.
 */
#include "editor/workspace/design_lookups.h"

#include <array>
#include <cstring>

#include "base/text_1252.h"
#include "editor/workspace/sim_data.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kKernelBusyTable = 17;
constexpr char kPartFieldSeparator = '\x80';

std::string NameOf(kernel::Object object) {
    return std::string(kernel::E_Text(kernel::O_GetName(object)));
}

// One empty token with value 0, so that code taking the first field still finds an element.
CommaList NoFields() {
    CommaList list;
    list.CommaTokens.emplace_back();
    list.CommaValues.push_back(0.0);
    return list;
}

}  // namespace

std::optional<DesignAttachment> AttachDatabase() {
    const kernel::Object design = kernel::DB_DataBase();
    if (!design) return std::nullopt;
    DesignAttachment attached;
    attached.DbName = NameOf(design);
    attached.WorkHierarchy = kernel::DB_CurHier();
    attached.WorkHierarchyName = NameOf(kernel::OM_Object(kernel::DB_HierarchyMap(), attached.WorkHierarchy));
    return attached;
}

bool GetKernelBusy() {
    std::array<std::byte, 4> bytes{};
    if (kernel::E_MemCopy(bytes, kernel::E_SysTable(kKernelBusyTable)) == 0) return false;
    std::int32_t busy = 0;
    std::memcpy(&busy, bytes.data(), sizeof busy);
    return busy != 0;
}

CommaList SplitPartFields(kernel::DeviceId part) {
    kernel::DeviceRec rec;
    if (kernel::D_ReadDevice(part, rec) == 0) return NoFields();
    const std::string_view text = base::TrimBlanks(kernel::E_Text(rec.Text));
    // The text is trimmed first, so a leading blank cannot pass for the separator: " R1 A" leaves
    // "A" to split.
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return NoFields();
    return SplitFields(text.substr(blank + 1), kPartFieldSeparator);
}

std::optional<PartUse> FindPartUse(kernel::DeviceId part, kernel::HierarchyId workHierarchy) {
    const kernel::Map hierarchies = kernel::DB_HierarchyMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(hierarchies);
    std::optional<PartUse> use;
    for (kernel::Key id; !use && (id = kernel::OM_SearchMask(hierarchies, cursor, 0, 0)) != 0;) {
        if (id < 1 || kernel::DB_SetCurHier(id) == 0) continue;
        // The component maps are fetched after the switch, as they belong to the current
        // hierarchy. Layout is searched first, so a part used in both domains reports its layout
        // component.
        kernel::MapCursor layout = kernel::OM_GetFirst(kernel::DB_LayCompMap());
        kernel::ComponentId component = kernel::L_SearchDevice(layout, part);
        if (component == 0) {
            kernel::MapCursor schematic = kernel::OM_GetFirst(kernel::DB_SchCompMap());
            component = kernel::C_SearchDevice(schematic, part);
        }
        if (component != 0) use = PartUse{component, id, NameOf(kernel::OM_Object(hierarchies, id))};
    }
    // Needed on a hit and a miss alike, since the loop leaves another hierarchy current.
    kernel::DB_SetCurHier(workHierarchy);
    return use;
}

}  // namespace editor
