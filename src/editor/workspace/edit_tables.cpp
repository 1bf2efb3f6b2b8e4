/*
 * Fills the settings from the kernel's numbered tables, then picks out the values in force for one
 * editing domain. LoadEditTables has to run before the functions that take domain values, since
 * those read the settings arrays and not the kernel. A step array has four blocks of seven, by
 * domain and unit, and the first element of a block selects one of the six behind it.
 */
#include "editor/workspace/edit_tables.h"

#include <cstring>
#include <span>

#include "editor/workspace/edit_session.h"
#include "editor/workspace/number_text.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

// The bytes pass through a buffer, so a copy that reports 0 leaves `target` as it was. `first +
// count` must not exceed N; 14 + 14 just fits the 28 steps.
template <typename T, std::size_t N>
void CopyTable(std::array<T, N>& target, std::int32_t table, std::size_t first = 0, std::size_t count = N) {
    std::vector<std::byte> bytes(count * sizeof(T));
    if (kernel::E_MemCopy(bytes, kernel::E_SysTable(table)) == 0) return;
    std::memcpy(target.data() + first, bytes.data(), bytes.size());
}

void HalveLabelSize(kernel::TextSizeRec& size) {
    // Dividing by 2.0 keeps the half of an odd size for the rounding; where rounding gives no
    // value, the size becomes 0.
    size.CharWidth = RoundToInt32(size.CharWidth / 2.0).value_or(0);
    size.CharHeight = RoundToInt32(size.CharHeight / 2.0).value_or(0);
    size.LineWidth = 1;
}

constexpr std::size_t kLayoutInch = 0, kLayoutMm = 7, kSchematicInch = 14, kSchematicMm = 21;

}  // namespace

void LoadEditTables(EditorSettings& settings, std::int32_t drawModeBase) {
    std::vector<std::byte> sizes(sizeof(kernel::TextSizeRec) * settings.EditTextSizes.size());
    if (kernel::E_MemCopy(sizes, kernel::DB_TextSizeTable()) != 0) {
        std::memcpy(settings.EditTextSizes.data(), sizes.data(), sizes.size());
    }
    HalveLabelSize(settings.EditTextSizes[0]);
    HalveLabelSize(settings.EditTextSizes[16]);
    // Tables 5 and 6 fill the layout blocks, elements 0 to 13; tables 3 and 4 fill the schematic
    // blocks, 14 to 27.
    CopyTable(settings.GridSteps, 5, 0, 14);
    CopyTable(settings.SnapSteps, 6, 0, 14);
    CopyTable(settings.GridSteps, 3, 14, 14);
    CopyTable(settings.SnapSteps, 4, 14, 14);
    CopyTable(settings.AngleSteps, 7);
    CopyTable(settings.PickSteps, 8);
    CopyTable(settings.ItemDefaults, 10);
    CopyTable(settings.LayoutLineSizes, 9);
    CopyTable(settings.SchLineSizes, 15);
    CopyTable(settings.ZoomSteps20, 20);
    CopyTable(settings.ZoomSteps21, 21);
    const auto& zoom = drawModeBase != 0 ? settings.ZoomSteps21 : settings.ZoomSteps20;
    const std::int32_t index = zoom[0];
    // Element 0 is an index into its own table: zoom[0] = 4 selects zoom[4]. An index outside 1 to
    // 31, or a selected entry of 0, ends in 12700.
    const std::int32_t value = index >= 1 && index < 32 ? zoom[static_cast<std::size_t>(index)] : 0;
    settings.DefaultZoom = value != 0 ? value : 12700;
}

std::int32_t CurrentStep(const std::array<std::int32_t, 28>& steps, std::size_t block) {
    const std::int32_t index = steps[block];
    // With block 7, steps[7] = 3 gives steps[10], and steps[7] = 0 gives steps[8].
    return steps[block + static_cast<std::size_t>(index >= 1 && index <= 6 ? index : 1)];
}

void TakeDomainSteps(EditorSettings& settings, ViewState& view, std::int32_t editDomain) {
    const bool schematic = editDomain == kDomainSchematic;
    // A unit index other than kUnitMm counts as inch.
    const bool inch = settings.UnitIndex != kUnitMm;
    const std::size_t block =
        schematic ? (inch ? kSchematicInch : kSchematicMm) : (inch ? kLayoutInch : kLayoutMm);
    view.GridStep = CurrentStep(settings.GridSteps, block);
    view.SnapStep = CurrentStep(settings.SnapSteps, block);
    settings.LineSize = schematic ? settings.SchLineSizes[0] : settings.LayoutLineSizes[0];
}

void TakeDomainDefaults(EditorSettings& settings, ViewState& view, std::int32_t editDomain) {
    TakeDomainSteps(settings, view, editDomain);
    const std::int32_t angle = settings.AngleSteps[0];
    view.AngleStep = settings.AngleSteps[static_cast<std::size_t>(angle >= 1 && angle <= 6 ? angle : 1)];
    settings.Airgap = settings.ItemDefaults[0];
    settings.ItemSizeD = settings.LayoutLineSizes[1];
    settings.ItemSizeS = settings.LayoutLineSizes[2];
}

}  // namespace editor
