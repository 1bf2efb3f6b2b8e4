/*
 * Carries out drawing calls on numbered device contexts and metafiles that share one state. Open
 * sets the view, mode and pen; a primitive then makes a DrawScope, which leads to the metafile
 * being recorded or to the open context's scene, and takes its ink from the pen. Scene drawing
 * reaches the target's painter at once, while grid dots and recorded primitives are stored until
 * PaintLayers puts them on top. Calls that name an unknown context or metafile have no effect.
 */
#include "platform/kernel/renderer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/kernel/geometry.h"
#include "platform/kernel/render/draw_scope.h"
#include "platform/kernel/render/grid_layer.h"
#include "platform/kernel/render/palette.h"
#include "platform/kernel/render/render_state.h"

namespace kernel::impl {

namespace {

std::int32_t SaturateToInt(double v) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min(),
                     hi = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined.
    return static_cast<std::int32_t>(std::clamp(std::round(v), lo, hi));
}

Vec At(std::int32_t x, std::int32_t y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

Renderer::Renderer(const SystemTables& tables) : state_(std::make_unique<State>(tables)) {}

Renderer::~Renderer() = default;

void Renderer::SetFont(const StrokeFont& font) {
    state_->Font = font;
}

DeviceContext Renderer::CreateDC(DrawTarget& target) {
    // Ids start at 1, which leaves 0 to mean no context, and are not used again after DeleteDC.
    // Only a pointer to the target is kept, so the target must live until then.
    const std::int32_t id = state_->NextDc++;
    state_->Dcs[id].Target = &target;
    return DeviceContext{id};
}

void Renderer::DeleteDC(DeviceContext dc) {
    if (!state_->Dc(dc.Value)) return;
    if (state_->OpenDc == dc.Value) Close();
    // Metafiles made for this context go with it, including one still being recorded. The iterator
    // moves on either by ++ or by what erase returns, since the erased one is no longer valid.
    for (auto it = state_->Metafiles.begin(); it != state_->Metafiles.end();) {
        if (it->second.Dc != dc.Value) {
            ++it;
            continue;
        }
        if (state_->Recording == it->first) state_->Recording = 0;
        it = state_->Metafiles.erase(it);
    }
    state_->Dcs.erase(dc.Value);
}

DrawTarget* Renderer::Target(DeviceContext dc) const {
    const auto it = state_->Dcs.find(dc.Value);
    return it == state_->Dcs.end() ? nullptr : it->second.Target;
}

void Renderer::ClearDC(DeviceContext dc, std::int32_t background) {
    DcData* data = state_->Dc(dc.Value);
    if (!data) return;
    // The overlay list is left alone, so played metafiles stay on show after a clear.
    data->Grid.clear();
    QPaintDevice* device = data->Target->SceneDevice();
    QPainter* shared = data->Target->SharedPainter();
    const QColor colour = ResolveColour(state_->Tables, background, data->Target->Background());
    if (shared) {
        shared->fillRect(QRect(0, 0, device ? device->width() : 0, device ? device->height() : 0), colour);
    } else if (device && device->width() > 0 && device->height() > 0 && !state_->Painter) {
        // Reached only while the state holds no painter, since Qt allows one active painter on a
        // device at a time.
        QPainter painter(device);
        painter.fillRect(QRect(0, 0, device->width(), device->height()), colour);
    }
    data->Target->Repaint();
}

void Renderer::Open(DeviceContext dc, const ViewPortRec& view) {
    DcData* data = state_->Dc(dc.Value);
    if (!data) return;
    state_->OpenDc = dc.Value;
    state_->View = view;
    // Later conversions between units and pixels rely on a scale of at least 1.
    state_->View.Scale = std::clamp(view.Scale, 1, 2540000);
    state_->View.Width = std::max(view.Width, 0);
    state_->View.Height = std::max(view.Height, 0);
    data->LastView = state_->View;
    state_->Mode = view.Mode;
    // Colour, style and width start afresh with each Open; the text mode carries over.
    state_->Pen = PenState{};
}

void Renderer::Close() {
    // A recording under way goes on after this, placed by the context's last view.
    state_->OpenDc = 0;
}

bool Renderer::IsOpen() const {
    return state_->OpenDc != 0;
}

void Renderer::SetDrawMode(std::int32_t bits) {
    state_->Mode = bits;
}
void Renderer::SetColor(std::int32_t index) {
    state_->Pen.Colour = index;
}
void Renderer::SetStyle(std::int32_t style) {
    state_->Pen.Style = style;
}
void Renderer::SetWidth(std::int32_t width) {
    state_->Pen.Width = width;
}

void Renderer::SetTextMode(std::int32_t angle, std::int32_t charW, std::int32_t charH) {
    state_->TextAngle = angle;
    state_->CharW = charW;
    state_->CharH = charH;
}

void Renderer::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // The scope owns the canvas and repaints the target when it ends, so it has to outlast the
    // drawing call.
    DrawScope scope(*state_);
    if (Canvas* canvas = scope.Target()) canvas->Line(At(x1, y1), At(x2, y2), scope.PenInk());
}

void Renderer::Circle(std::int32_t x, std::int32_t y, std::int32_t r) {
    DrawScope scope(*state_);
    if (Canvas* canvas = scope.Target())
        canvas->Circle(At(x, y), std::abs(static_cast<double>(r)), scope.PenInk());
}

void Renderer::Triangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                        std::int32_t y3) {
    DrawScope scope(*state_);
    const Vec corners[3] = {At(x1, y1), At(x2, y2), At(x3, y3)};
    if (Canvas* canvas = scope.Target()) canvas->Polygon(corners, 3, scope.PenInk());
}

void Renderer::Text(std::int32_t x, std::int32_t y, std::string_view text) {
    DrawScope scope(*state_);
    Canvas* canvas = scope.Target();
    if (!canvas) return;
    const Affine turn = Affine::Turn(state_->TextAngle);
    // One step along the text and one cell height, both turned by the text angle: CharW 10 at
    // angle 0 gives u (60, 0).
    const Vec u = turn.ApplyLinear({6.0 * state_->CharW, 0}), v = turn.ApplyLinear({0, 6.0 * state_->CharH});
    Ink ink = scope.PenInk();
    ink.Fill = false;
    // The text ends at its first NUL; without one, find gives npos and substr keeps it whole.
    canvas->Text(At(x, y), u, v, text.substr(0, text.find('\0')), ink);
}

void Renderer::Rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t angle) {
    DrawScope scope(*state_);
    Canvas* canvas = scope.Target();
    if (!canvas) return;
    // Turned about its own corner and then moved; the other order would swing the corner around
    // the world origin.
    const Affine at = Affine::Turn(angle).Then(Affine::Move(x, y));
    const double dw = w, dh = h;
    const Vec corners[4] = {at.Apply({0, 0}), at.Apply({dw, 0}), at.Apply({dw, dh}), at.Apply({0, dh})};
    canvas->Polygon(corners, 4, scope.PenInk());
}

void Renderer::PixelToWorld(PointRec& point) const {
    if (state_->OpenDc == 0) return;
    const ViewPortRec& v = state_->View;
    // Pixels count from the middle of the view: 200 pixels wide, scale 10 and origin 5000 put
    // pixel 150 at 5500.
    point.X = SaturateToInt(v.OriginX + (point.X - v.Width / 2.0) * v.Scale);
    point.Y = SaturateToInt(v.OriginY - (point.Y - v.Height / 2.0) * v.Scale);
}

std::int32_t Renderer::DrawGrid(const ExtentRec& box, std::int32_t step, std::int32_t on) {
    DcData* data = state_->Dc(state_->OpenDc);
    if (!data) return step;
    const std::int64_t pitch = GridPitch(step, state_->View.Scale);
    // Dots are stored in pixels of the current view and Open does not recompute them, so a changed
    // view needs another call.
    data->Grid = on != 0 ? GridDots(state_->View, box, pitch) : std::vector<QPoint>{};
    const std::int32_t colour = (state_->Mode & kModeLayout) != 0 ? 94 : 62;
    data->GridColour = ResolveColour(state_->Tables, colour, data->Target->Background());
    data->Target->Repaint();
    // The pitch in use can be coarser than the step asked for, and is returned even when the grid
    // is switched off.
    return static_cast<std::int32_t>(std::min<std::int64_t>(pitch, std::numeric_limits<std::int32_t>::max()));
}

Metafile Renderer::OpenMF(DeviceContext dc) {
    if (!state_->Dc(dc.Value)) return Metafile{};
    const std::int32_t id = state_->NextMetafile++;
    state_->Metafiles[id].Dc = dc.Value;
    // If another recording is under way this one replaces it, and the earlier metafile keeps what
    // it has so far.
    state_->Recording = id;
    state_->Pen = PenState{};
    return Metafile{id};
}

Metafile Renderer::CloseMF() {
    // This is 0 when nothing was being recorded, an id no metafile has.
    const std::int32_t id = state_->Recording;
    state_->Recording = 0;
    return Metafile{id};
}

void Renderer::PlayMF(DeviceContext dc, Metafile metafile) {
    DcData* data = state_->Dc(dc.Value);
    if (!data || !state_->Metafiles.contains(metafile.Value) || state_->Recording == metafile.Value) return;
    auto& overlay = data->Overlay;
    // Playing works as a switch: the second call for the same metafile takes it off the overlay
    // again.
    if (const auto it = std::find(overlay.begin(), overlay.end(), metafile.Value); it != overlay.end()) {
        overlay.erase(it);
    } else {
        overlay.push_back(metafile.Value);
    }
    data->Target->Repaint();
}

void Renderer::DeleteMF(Metafile metafile) {
    if (state_->Metafiles.erase(metafile.Value) == 0) return;
    if (state_->Recording == metafile.Value) state_->Recording = 0;
    for (auto& [id, data] : state_->Dcs) {
        // Only contexts that were showing the metafile are repainted.
        if (std::erase(data.Overlay, metafile.Value) > 0) data.Target->Repaint();
    }
}

void Renderer::CopyScreen(DeviceContext dc, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
    DcData* data = state_->Dc(dc.Value);
    if (!data || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QPaintDevice* device = data->Target->SceneDevice();
    // The cast below is valid only if the device really is a QImage.
    if (!device || device->devType() != QInternal::Image) return;
    const auto* image = static_cast<const QImage*>(device);
    const double ratio = image->devicePixelRatio();
    // A QRect built from two points includes both, so 1 comes off: left 10 and right 20 give width
    // 10.
    const QRect area = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                             QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
    // Image pixels are finer than the caller's by the ratio: at ratio 2, left 10 and width 10
    // become 20 and 20.
    const QRect pixels(
        QPoint(static_cast<int>(area.left() * ratio), static_cast<int>(area.top() * ratio)),
        QSize(static_cast<int>(area.width() * ratio), static_cast<int>(area.height() * ratio)));
    const QRect clipped = pixels.intersected(image->rect());
    if (clipped.isEmpty()) return;
    QGuiApplication::clipboard()->setImage(image->copy(clipped));
}

void Renderer::PaintLayers(DeviceContext dc, QPainter& painter) {
    DcData* data = state_->Dc(dc.Value);
    if (!data) return;
    painter.save();
    // This hint and the pen changes below are undone by the restore at the end.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!data->Grid.empty()) {
        painter.setPen(QPen(data->GridColour, 1));
        painter.drawPoints(data->Grid.data(), static_cast<int>(data->Grid.size()));
    }
    // Metafiles show in this one colour, whatever ink they were recorded with.
    const QColor contrast = Contrast(data->Target->Background());
    PrimPainter overlay(painter);
    for (const std::int32_t id : data->Overlay) {
        const auto it = state_->Metafiles.find(id);
        // An overlay may still list a metafile that went with its own context in DeleteDC.
        if (it == state_->Metafiles.end()) continue;
        for (const DevicePrim& prim : it->second.Prims) overlay.Paint(prim, &contrast);
    }
    painter.restore();
}

}  // namespace kernel::impl
