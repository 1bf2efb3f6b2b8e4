/*
 * Paints the two layers of the air-gap picture through the kernel's current draw mode, colour and
 * style. The ground has to come first, since its filled rectangle would cover the rings.
 */
#include "editor/workspace/airgap_drawing.h"

#include <algorithm>

#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kDrawAll = 8;
constexpr std::int32_t kGrowByGap = 0x100;
constexpr std::int32_t kFilled = 16;
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 15;

}  // namespace

void DrawAirgapGround(kernel::SymbolId symbol, std::int32_t drawModeBase, std::int32_t margin) {
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    if (kernel::S_FrameSymbolItems(symbol, -1, items) == 0) items = {};
    if (kernel::S_FrameSymbolEntries(symbol, -1, entries) == 0) entries = {};
    const std::int32_t x1 = std::min(items.Xmin, entries.Xmin), y1 = std::min(items.Ymin, entries.Ymin);
    const std::int32_t x2 = std::max(items.Xmax, entries.Xmax), y2 = std::max(items.Ymax, entries.Ymax);
    kernel::G_SetDrawMode(drawModeBase | kDrawAll);
    kernel::G_SetColor(kBlack);
    kernel::G_SetStyle(kFilled);
    // With x from -150 to 100 and a margin of 20, the rectangle starts at -170 and is 250 + 40 =
    // 290 wide, so it ends at 120.
    kernel::G_Rectangle(x1 - margin, y1 - margin, x2 - x1 + 2 * margin, y2 - y1 + 2 * margin, 0);
}

// The whole symbol is drawn in white before any black, or the white of one shape could cover its
// neighbour.
void DrawAirgapRings(std::int32_t drawModeBase, const std::function<void()>& drawSymbol) {
    kernel::G_SetDrawMode(drawModeBase | kDrawAll | kGrowByGap);
    kernel::G_SetColor(kWhite);
    drawSymbol();
    kernel::G_SetDrawMode(drawModeBase | kDrawAll);
    kernel::G_SetColor(kBlack);
    drawSymbol();
}

}  // namespace editor
