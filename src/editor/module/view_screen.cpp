/*
 * Carries out the engine's requests on the main window: overlays, view moves, zooming, the message
 * line, cursor and menus. Position and zoom live in the shared editor state, so a view change
 * writes the state first, then brings the scroll bars into line and redraws. Overlay shapes are
 * drawn by a callback that the edit view runs. Sums that could leave the 32-bit range are done in
 * 64 bits and saturated.
 */
#include "editor/module/view_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/ui/lib_main.h"
#include "editor/workspace/ui/tool_ribbons.h"
#include "editor/workspace/view_geometry.h"
#include "kernel/graphics.h"
#include "kernel/symbols.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/text_bridge.h"

namespace editor::module {
namespace {

// Holds a value at the nearest 32-bit limit instead of letting it wrap: 3000000000 becomes
// 2147483647, not a negative coordinate.
std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void ViewScreen::RefreshView() {
    window_.RefreshView();
}

void ViewScreen::ShowOverlay(const engine::Overlay& overlay) {
    // The lambda holds the caller's overlay by reference, so it may run only while this call
    // lasts.
    window_.View().ShowOverlay([this, &overlay] { DrawShapes(overlay); });
}

void ViewScreen::DrawShapes(const engine::Overlay& overlay) const {
    const kernel::SymbolId symbol = state_.Session.CurSymbolId;
    kernel::G_SetDrawMode(overlay.DrawMode);
    kernel::G_SetColor(state_.View.DrawColor);
    // Zeroed so that the items are drawn at the symbol's own coordinates and not at a location
    // left by an earlier drawing.
    kernel::S_SetCompLocation(0, 0, 0, 0);
    for (const std::int32_t item : overlay.Items) kernel::S_DrawItem(symbol, item);
    for (const std::int32_t entry : overlay.Entries) kernel::S_DrawEntry(symbol, entry);
    // Drawing items and entries may leave another style and width set, so both are put back before
    // the plain shapes.
    kernel::G_SetStyle(0);
    kernel::G_SetWidth(1);
    for (const auto& line : overlay.Lines) kernel::G_Line(line.From.X, line.From.Y, line.To.X, line.To.Y);
    for (const auto& square : overlay.Squares) {
        // A 64-bit half makes the sums below 64-bit too. Centre (100, 50) with half 10 gives a
        // rectangle from (90, 40), 20 wide and 20 high.
        const std::int64_t half = square.Half;
        kernel::G_Rectangle(Saturate(square.Centre.X - half), Saturate(square.Centre.Y - half),
                            Saturate(2 * half), Saturate(2 * half), 0);
    }
    for (const auto& box : overlay.Boxes) kernel::G_Rectangle(box.X, box.Y, box.Width, box.Height, box.Angle);
    if (!overlay.Cross) return;
    // The edit domain sizes the cross, as it sizes every cross of the view.
    window_.View().DrawCrossMarker(fullCross_ != nullptr && *fullCross_,
                                   state_.Session.EditDomain == kDomainSchematic, overlay.Cross->X,
                                   overlay.Cross->Y);
}

void ViewScreen::SetMsgLine(std::string_view text) {
    window_.SetMsgLine(controls::ToQt(text));
}

void ViewScreen::ShowPosition(std::int32_t x, std::int32_t y) {
    window_.ShowPosition(x, y);
}

void ViewScreen::SetOpCursor(bool operation) {
    // Flag and cursor shape change together, so that readers of OpCursorHeld agree with what the
    // screen shows.
    state_.Operation.OpCursorHeld = operation ? 1 : 0;
    window_.View().Surface().SetCursorKind(operation ? kernel::kCursorOperation : kernel::kCursorIdle);
}

void ViewScreen::SetFunctionPanelEnabled(bool enabled) {
    window_.Ribbons().SetFunctionsEnabled(enabled);
}

void ViewScreen::SetMenusEnabled(bool enabled) {
    for (const char* name : {"M_Edit", "M_File"}) {
        // The menu's items go with it, so that none of their shortcuts works meanwhile.
        if (QMenu* menu = window_.MenuNamed(name)) {
            menu->menuAction()->setEnabled(enabled);
            menu->setEnabled(enabled);
        }
    }
}

engine::PointD ViewScreen::ToWorld(double px, double py) const {
    const auto [x, y] = window_.View().ToWorld(QPointF(px, py));
    return {x, y};
}

std::int32_t ViewScreen::ZoomFactor() const {
    return state_.View.ZoomFactor;
}

void ViewScreen::PlaceView(std::int32_t x, std::int32_t y) {
    state_.View.ViewX = x;
    // The view stores Y with the opposite sign: database y 200 becomes -200. Negating in 64 bits
    // covers the lowest 32-bit value, which has no positive counterpart.
    state_.View.ViewY = Saturate(-std::int64_t{y});
    window_.View().SyncScrollBars();
    window_.RefreshView();
}

void ViewScreen::CentreOn(std::int32_t x, std::int32_t y) {
    PlaceView(x, y);
}

void ViewScreen::Magnify(int mode, std::int32_t x, std::int32_t y) {
    // The zoom is set before PlaceView, whose scroll bars and redraw depend on it.
    state_.View.ZoomFactor = MagnifiedZoom(state_.View.ZoomFactor, mode);
    window_.ShowZoomValue();
    PlaceView(x, y);
    // Focus goes back to the drawing surface, so that the next keys reach the view.
    window_.View().Surface().setFocus();
}

void ViewScreen::ZoomToBox(engine::Point corner, engine::Point extent) {
    // The box runs from the corner by the extent; its centre is the view's new centre.
    ZoomBox box;
    // X1 and Y1 are the far corner: corner 100 with extent 50 gives X1 150 and Width 50.
    box.X1 = Saturate(std::int64_t{corner.X} + extent.X);
    box.Y1 = Saturate(std::int64_t{corner.Y} + extent.Y);
    box.Width = extent.X;
    box.Height = extent.Y;
    EditView& view = window_.View();
    const auto placed = PlaceOnBox(box, {view.Surface().width(), view.Surface().height()});
    // With no placement for the box, zoom and position stay as they were.
    if (!placed) return;
    state_.View.ZoomFactor = std::clamp(placed->ZoomFactor, kMinZoom, kMaxZoom);
    state_.View.ViewX = placed->ViewX;
    state_.View.ViewY = placed->ViewY;
    window_.ShowZoomValue();
    view.SyncScrollBars();
    window_.RefreshView();
}

void ViewScreen::CopyBoxToClipboard(engine::Point pixel1, engine::Point pixel2) {
    // Normalizing allows a drag in any direction. Both corner pixels belong to the area, so (10,
    // 10) to (19, 19) copies 10 by 10 pixels.
    const QRect area = QRect(QPoint(pixel1.X, pixel1.Y), QPoint(pixel2.X, pixel2.Y)).normalized();
    const QImage copy = window_.View().Surface().Grab(area);
    // A failed grab leaves the clipboard's content alone.
    if (!copy.isNull()) QApplication::clipboard()->setImage(copy);
}

}  // namespace editor::module
