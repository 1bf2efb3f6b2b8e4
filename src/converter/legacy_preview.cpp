/*
 * Draws the legacy schematic page or layout through the legacy kernel, and measures the board
 * outline. Both page drawers set kernel state such as draw mode, colour and component location
 * just ahead of the passes meant to use it, so the order of calls matters. DrawLayout16 also
 * changes a layer word in the kernel's tables for a while and hands the vias to DrawVias16.
 * GetLayFormat only reads.
 */
#include "converter/legacy_preview.h"

#include <cmath>
#include <numbers>

namespace converter {
namespace {

using kvxkern16to32::Id16;

// The trace id of the board outline; the -1 passed beside it to T_FrameTraceLines is a separate
// argument.
constexpr Id16 kOutline = -1;

/// The rectangle corner 16-bit as the kernel takes it.
Id16 Short(std::int64_t v) {
    return static_cast<Id16>(v);
}

}  // namespace

void DrawSchPage16(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    const Id16 frame = engine.Info16.PageFrameId16;
    k16.G_SetStyle(2);
    k16.G_SetColor(191);
    k16.G_Rectangle(-16000, -16000, 32000, 32000, 0);
    k16.G_SetStyle(0);
    k16.G_SetDrawMode(8);
    k16.B_DrawAllRecords(frame, 1);
    k16.G_SetWidth(1);
    kvxkern16to32::LegacyBranchRec header;
    kvxkern16to32::LegacyBranchSegRec first;
    // The markers are left out when the branch cannot be read, has status bit 0x100 set, or has no
    // readable first record.
    if (k16.B_ReadBranch(frame, header) != 0 && (header.Status & 0x100) == 0 &&
        k16.B_ReadRecord(frame, 1, first) != 0) {
        k16.G_Rectangle(Short(first.X - 16), Short(first.Y - 16), 32, 32, 0);
        kvxkern16to32::LegacyFrameRect rect;
        // 16 times the root of 2, about 22.6, is half the diagonal of a 32 by 32 square: a Ymin of
        // 100 gives 77.
        if (k16.B_FrameBranchLines(frame, -1, rect) != 0)
            k16.G_Rectangle(Short(rect.Xmin),
                            Short(kvxkern16to32::RoundHalfEven(rect.Ymin - 16 * std::numbers::sqrt2)), 32, 32,
                            4500);
    }
    k16.G_SetDrawMode(0);
    k16.C_DrawAllComponents(1);
    k16.B_DrawAllBranchMask(1, 1, 1);
    k16.J_DrawAllJunctions(1);
    k16.N_DrawAllNodes(1);
    k16.S_SetCompLocation(0, 0, 0, 0);
    const std::int32_t hier = engine.Info16.CurHier16;
    // Hierarchy 2, page 3 gives symbol -1103 here and -102 on the next line. Both ids must fit in
    // 16 bits.
    k16.S_DrawSymbol(static_cast<Id16>(-((hier + 9) * 100 + engine.Info16.CurPage16)), 1, 1);
    k16.S_DrawSymbol(static_cast<Id16>(-100 - hier), 1, 1);
}

void DrawLayout16(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    k16.G_SetDrawMode(44);
    k16.G_SetColor(15);
    const auto word = static_cast<std::int16_t>(engine.Tables.LayerMaskWords[0] & 0xFFFF);
    // Bit 0 is forced on for the outline alone: a word of 6 becomes 7 here and is written back as
    // 6 before the components are drawn, whether or not the markers were.
    k16.Tables().WriteInt16(11, 0, static_cast<std::int16_t>(word | 1));
    k16.T_DrawAllRecords(kOutline, 1);
    kvxkern16to32::LegacyTraceRec header;
    kvxkern16to32::LegacyTraceSegRec first;
    if (k16.T_ReadTrace(kOutline, header) != 0 && (header.Status & 0x100) == 0 &&
        k16.T_ReadRecord(kOutline, 1, first) != 0) {
        k16.G_Rectangle(Short(first.X - 31), Short(first.Y - 31), 62, 62, 0);
        kvxkern16to32::LegacyFrameRect rect;
        if (k16.T_FrameTraceLines(kOutline, -1, rect) != 0) {
            k16.G_SetColor(93);
            k16.G_Rectangle(Short(rect.Xmin),
                            Short(kvxkern16to32::RoundHalfEven(rect.Ymin - 31 * std::numbers::sqrt2)), 62, 62,
                            4500);
        }
    }
    k16.Tables().WriteInt16(11, 0, word);
    k16.G_SetDrawMode(36);
    k16.L_DrawAllComponents(1);
    k16.T_DrawAllTraceMask(1, 1);
    DrawVias16(k16);
    k16.S_SetCompLocation(0, 0, 0, 0);
    k16.T_DrawLayoutAllTexts(1);
}

void DrawVias16(kvxkern16to32::LegacyKernel& k16) {
    const kvxkern16to32::Handle map = k16.DB_ViaMap();
    kvxkern16to32::LegacyCursor cursor = k16.OM_GetFirst(map);
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0))
        k16.V_DrawVia(id);
}

DrawFormat GetLayFormat(const kvxkern16to32::LegacyKernel& k16) {
    DrawFormat format;
    kvxkern16to32::LegacyFrameRect rect;
    // A result of 0 or below leaves the default extent in place, so the size is computed from
    // that.
    if (k16.T_FrameTraceLines(kOutline, 63, rect) > 0) format.Extent = rect;
    format.Width = format.Extent.Xmax - format.Extent.Xmin;
    format.Height = format.Extent.Ymax - format.Extent.Ymin;
    return format;
}

}  // namespace converter
