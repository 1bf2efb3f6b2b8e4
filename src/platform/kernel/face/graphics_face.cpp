// The G_ face: each call reaches the renderer of the live kernel state; with none, it does nothing.
#include <QDialog>
#include <QPaintDevice>

#include <span>
#include <system_error>

#include "base/regular_file.h"

#include "kernel/env.h"
#include "kernel/graphics.h"
#include "platform/kernel/geometry.h"
#include "platform/kernel/kernel_impl.h"
#include "platform/kernel/render/stroke_font.h"
#include "platform/kernel/render/ui/print_scale_dialog.h"

namespace kernel {

// Passes drawing calls on to the renderer, which is looked up through the current kernel on each
// call, so nothing here holds state. A context is made for a target and named again to clear,
// open, copy or delete it. The pen settings and shapes take no context: they rely on what the
// renderer keeps from G_OpenDC until G_CloseDC. The text size and angle helpers are plain
// calculations that work without a kernel. The print scale dialog and the font loader do work of
// their own first and touch the caller's record or the renderer's font only on success.
DeviceContext G_CreateDC(DrawTarget& target) {
    if (auto* k = CurrentKernel()) return k->Render().CreateDC(target);
    return DeviceContext{};
}

void G_DeleteDC(DeviceContext dc) {
    if (auto* k = CurrentKernel()) k->Render().DeleteDC(dc);
}

void G_ClearDC(DeviceContext dc, std::int32_t background) {
    if (auto* k = CurrentKernel()) k->Render().ClearDC(dc, background);
}

void G_OpenDC(DeviceContext dc, const ViewPortRec& view) {
    if (auto* k = CurrentKernel()) k->Render().Open(dc, view);
}

// Also puts back to default the placements that S_SetCompLocation and S_SetPadLocation store, so a
// caller that draws placed symbols must set them again for its next frame.
void G_CloseDC() {
    if (auto* k = CurrentKernel()) {
        k->Render().Close();
        // A preview's placement must never reach the frames of another window.
        k->CompLocation = {};
        k->PadLocation = {};
    }
}

void G_SetDrawMode(std::int32_t bits) {
    if (auto* k = CurrentKernel()) k->Render().SetDrawMode(bits);
}

void G_SetColor(std::int32_t index) {
    if (auto* k = CurrentKernel()) k->Render().SetColor(index);
}

void G_SetStyle(std::int32_t style) {
    if (auto* k = CurrentKernel()) k->Render().SetStyle(style);
}

void G_SetWidth(std::int32_t width) {
    if (auto* k = CurrentKernel()) k->Render().SetWidth(width);
}

void G_SetTextMode(std::int32_t angle, std::int32_t charW, std::int32_t charH) {
    if (auto* k = CurrentKernel()) k->Render().SetTextMode(angle, charW, charH);
}

void G_Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (auto* k = CurrentKernel()) k->Render().Line(x1, y1, x2, y2);
}

void G_Circle(std::int32_t x, std::int32_t y, std::int32_t r) {
    if (auto* k = CurrentKernel()) k->Render().Circle(x, y, r);
}

void G_Triangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                std::int32_t y3) {
    if (auto* k = CurrentKernel()) k->Render().Triangle(x1, y1, x2, y2, x3, y3);
}

void G_Text(std::int32_t x, std::int32_t y, std::string_view text) {
    if (auto* k = CurrentKernel()) k->Render().Text(x, y, text);
}

void G_Rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t angle) {
    if (auto* k = CurrentKernel()) k->Render().Rectangle(x, y, w, h, angle);
}

// Needs no kernel: the size follows from the character cell and the number of characters, not from
// the text itself, so rec is filled even when nothing can be drawn.
void G_GetTextSize(std::int32_t charW, std::int32_t charH, std::int32_t count, TextExtentRec& rec) {
    rec = impl::TextSize(charW, charH, count);
}

// Converts in place; without a kernel the point keeps its pixel values, and the caller gets no
// sign of it.
void G_DPtoLP(PointRec& point) {
    if (auto* k = CurrentKernel()) k->Render().PixelToWorld(point);
}

std::int32_t G_AngleAdj(std::int32_t angle) {
    return impl::AngleAdj(angle);
}

// Both angles are read and rewritten in place, so pass copies if the originals are still needed.
void G_ArcNormalize(std::int32_t& start, std::int32_t& sweep) {
    impl::ArcNormalize(start, sweep);
}

std::int32_t G_DrawGrid(const ExtentRec& box, std::int32_t step, std::int32_t on) {
    if (auto* k = CurrentKernel()) return k->Render().DrawGrid(box, step, on);
    return 0;
}

Metafile G_OpenMF(DeviceContext dc) {
    if (auto* k = CurrentKernel()) return k->Render().OpenMF(dc);
    return Metafile{};
}

// Takes no context, so the renderer itself must know which recording to end. An empty handle comes
// back when there is no kernel.
Metafile G_CloseMF() {
    if (auto* k = CurrentKernel()) return k->Render().CloseMF();
    return Metafile{};
}

void G_PlayEnhMetaFile(DeviceContext dc, Metafile metafile) {
    if (auto* k = CurrentKernel()) k->Render().PlayMF(dc, metafile);
}

void G_DeleteEnhMetaFile(Metafile metafile) {
    if (auto* k = CurrentKernel()) k->Render().DeleteMF(metafile);
}

void G_CopyScreen(DeviceContext dc, std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) {
    if (auto* k = CurrentKernel()) k->Render().CopyScreen(dc, left, top, right, bottom);
}

// A kind other than these two gives the empty handle, not a default cursor.
CursorHandle G_SelectCur(std::int32_t kind) {
    // The drawing surface gives each kind its shape; the handle names the kind.
    return kind == kCursorIdle || kind == kCursorOperation ? CursorHandle{kind} : CursorHandle{};
}

// A cursor handle is only a number for its kind and holds no resource, so there is nothing to
// release. The empty result lets a caller clear its own handle by assigning it.
CursorHandle G_DelCur(CursorHandle) {
    return CursorHandle{};
}

// No thick pens are counted here, and G_FreeThickPen likewise ignores its arguments and answers 0,
// so calls to either change nothing.
std::int32_t G_GetThickPens() {
    return 0;
}

std::int32_t G_FreeThickPen(std::int32_t, std::int32_t) {
    return 0;
}

void G_PaintLayers(DeviceContext dc, QPainter& painter) {
    if (auto* k = CurrentKernel()) k->Render().PaintLayers(dc, painter);
}

// Answers 1 with rec replaced only when the user accepts. With no kernel, no target behind the
// context, no paint device or a cancelled dialog it answers 0 and rec keeps its values.
std::int32_t E_PrintScaleSetupDialog(DeviceContext dc, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                     std::int32_t y2, std::int32_t unitsPerInch, PrintScaleRec& rec,
                                     QWidget* owner) {
    auto* k = CurrentKernel();
    DrawTarget* target = k ? k->Render().Target(dc) : nullptr;
    QPaintDevice* device = target ? target->SceneDevice() : nullptr;
    if (!device) return 0;
    // The device's size and resolution are copied as numbers before the dialog opens, so the
    // request doesn't hold on to the device. A units value of 0 or less falls back to
    // kUnitsPerInch, which keeps a scale from being worked out with it.
    const impl::PrintScaleRequest request{{x1, y1, x2, y2},
                                          {device->width(), device->height(), device->logicalDpiX()},
                                          unitsPerInch > 0 ? unitsPerInch : kUnitsPerInch};
    impl::PrintScaleDialog dialog(request, rec, owner);
    // This blocks in an event loop of its own until the dialog is closed, so other events of the
    // program can run before it returns.
    if (dialog.exec() != QDialog::Accepted) return 0;
    rec = dialog.Result();
    return 1;
}

// Answers 1 only when the new font is in use. Each failure returns before SetFont, so the font
// used until then stays.
std::int32_t G_VectorFontLoad(std::string_view path) {
    auto* k = CurrentKernel();
    if (!k) return 0;
    // Far above any font file; a larger one is not read into memory.
    constexpr std::size_t kMaxFile = std::size_t{1} << 22;
    // Filled by the read but not looked at: a missing result is enough to refuse the file,
    // whatever the cause. The limit above comes to 4 MiB.
    std::error_code error;
    const auto text = base::ReadRegularFile(std::filesystem::path{std::string(path)}, error, kMaxFile);
    if (!text || text->empty()) return 0;
    // The parser gets the file's raw bytes, not text, and gives no font when it can't use them.
    const auto font = impl::StrokeFont::FromVectorFile(std::as_bytes(std::span(*text)));
    if (!font) return 0;
    k->Render().SetFont(*font);
    return 1;
}

}  // namespace kernel
