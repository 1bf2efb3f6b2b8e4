/*
 * Builds the report of which components use which parts, one hierarchy after another.
 * PartUsageReport makes a hierarchy current, marks the parts to be shown and walks the marked
 * ones, and ComponentsOf searches the components of each. The current hierarchy and the marks are
 * kernel state, so both are set before the search, and the caller's hierarchy is made current
 * again at the end.
 */
#include "editor/parts/part_usage.h"

#include "common/kernel_text.h"
#include "kernel/kernel.h"

namespace editor::parts {

namespace {

constexpr std::size_t kReportLimit = 64000;
constexpr int kComponentsPerLine = 9;
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kRule = "-----------";

std::string ComponentsOf(bool layout, kernel::DeviceId part, const LocalText& local) {
    std::string text;
    kernel::MapCursor cursor =
        kernel::OM_GetFirst(layout ? kernel::DB_LayCompMap() : kernel::DB_SchCompMap());
    int count = 0;
    for (;;) {
        const kernel::ComponentId id =
            layout ? kernel::L_SearchDevice(cursor, part) : kernel::C_SearchDevice(cursor, part);
        if (id == 0) break;
        // Zero ends the search, while a negative id is passed over and the search goes on from the
        // cursor.
        if (id < 1) continue;
        // Counts 0, 9, 18 and so on start an indented line; the others follow a comma, so no line
        // ends with one.
        text += count % kComponentsPerLine == 0 ? std::string(kCrLf) + "  " : std::string(",");
        text +=
            common::PtrToStr(kernel::O_GetName(layout ? kernel::L_Component(id) : kernel::C_Component(id)));
        ++count;
    }
    return count == 0 ? local(" not used", "") : text;
}

}  // namespace

std::string PartUsageReport(bool layout, kernel::DeviceId part, bool partOpen,
                            kernel::HierarchyId workHierarchy, const LocalText& local) {
    std::string report;
    const kernel::Map hierarchies = kernel::DB_HierarchyMap();
    const kernel::Map parts = kernel::DB_DeviceMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(hierarchies);
    for (;;) {
        // Checked between hierarchies only, so a hierarchy once begun is reported in full and the
        // text can grow past the limit.
        if (report.size() > kReportLimit) {
            report += std::string(kCrLf) + std::string(kRule) + std::string(kCrLf) +
                      local("Warning! - not all references displayed", "11149");
            break;
        }
        const kernel::Key h = kernel::OM_SearchMask(hierarchies, cursor, 0, 0);
        if (h == 0) break;
        // A hierarchy that cannot be made current is left out, without a heading.
        if (h < 1 || !kernel::DB_SetCurHier(h)) continue;
        const std::string name = common::PtrToStr(kernel::O_GetName(kernel::OM_Object(hierarchies, h)));
        // The marks outlast a pass of the loop, so they are cleared before the wanted parts are
        // marked. With no part open all are marked, whatever `part` holds; an open part with an id
        // below 1 leaves none marked, and just the heading appears.
        kernel::OM_MaskAll(parts, 0, kernel::kMarkShown);
        if (!partOpen)
            kernel::OM_MaskAll(parts, kernel::kMarkShown, kernel::kMarkShown);
        else if (part > 0 && kernel::OM_Object(parts, part))
            kernel::O_Mask(kernel::OM_Object(parts, part), kernel::kMarkShown, kernel::kMarkShown);
        report += (layout ? local("Usage by Layout Components (hier: ", "11144")
                          : local("Usage by Schematic Components (hier: ", "11145")) +
                  name + "):" + std::string(kCrLf);
        kernel::MapCursor partCursor = kernel::OM_GetFirst(parts);
        while (const kernel::Key p =
                   kernel::OM_SearchMask(parts, partCursor, kernel::kMarkShown, kernel::kMarkShown)) {
            if (p < 1) continue;
            report += std::string(kCrLf) + " *" +
                      common::PtrToStr(kernel::O_GetName(kernel::OM_Object(parts, p))) + ":" +
                      ComponentsOf(layout, p, local) + std::string(kCrLf);
        }
        report += std::string(kCrLf) + std::string(kRule) + std::string(kCrLf);
    }
    // With 0 the hierarchy made current last stays current.
    if (workHierarchy != 0) kernel::DB_SetCurHier(workHierarchy);
    return report;
}

}  // namespace editor::parts
