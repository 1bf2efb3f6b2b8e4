// The renderer's state: its device contexts, the open one, the pen and the metafiles.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/kernel/render/device_prim.h"
#include "platform/kernel/render/stroke_font.h"
#include "platform/kernel/renderer.h"

namespace kernel::impl {

/// The contrast colour index the pen starts with.
inline constexpr std::int32_t kPenContrast = 191;

struct DcData {
    DrawTarget* Target = nullptr;
    std::optional<ViewPortRec> LastView;  // the last view opened on it, for metafiles recorded later
    std::vector<QPoint> Grid;
    QColor GridColour;
    std::vector<std::int32_t> Overlay;  // metafiles shown, in the order played
};

struct MetafileData {
    std::int32_t Dc = 0;
    std::vector<DevicePrim> Prims;
};

struct PenState {
    std::int32_t Colour = kPenContrast;
    std::int32_t Style = 0;
    std::int32_t Width = 1;
};

struct RenderState {
    explicit RenderState(const SystemTables& tables) : Tables(tables) {}

    const SystemTables& Tables;
    StrokeFont Font;
    std::map<std::int32_t, DcData> Dcs;
    std::int32_t NextDc = 1;
    std::map<std::int32_t, MetafileData> Metafiles;
    std::int32_t NextMetafile = 1;

    std::int32_t OpenDc = 0;
    ViewPortRec View;
    std::int32_t Recording = 0;
    std::int32_t Mode = 0;
    PenState Pen;
    std::int32_t TextAngle = 0, CharW = 0, CharH = 0;

    // One painter for a run of calls: a symbol is painted with one begin and end.
    std::unique_ptr<QPainter> OwnPainter;
    QPainter* Painter = nullptr;
    int PaintDepth = 0;

    DcData* Dc(std::int32_t dc) {
        const auto it = Dcs.find(dc);
        return it == Dcs.end() ? nullptr : &it->second;
    }
};

struct Renderer::State : RenderState {
    using RenderState::RenderState;
};

}  // namespace kernel::impl
