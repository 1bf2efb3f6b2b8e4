/*
 * Shows a stored image and turns mouse and wheel events into signals. A resize or screen change
 * makes a new blank image at device resolution, so Resized is emitted afterwards for listeners to
 * draw again. Painting copies the exposed part of the image and then runs the overlay on top.
 */
#include "platform/controls/drawing_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/controls/surface_cursors.h"

namespace controls {
namespace {

// Qt counts wheel angles in eighths of a degree, so a common 15 degree notch is 120.
constexpr int kWheelStep = 120;

// Keys the view acts on itself: no menu shortcut may take them while it has the focus.
bool IsViewKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Escape || (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F11);
}

}  // namespace

// Red is the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor ColourFromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt no longer erases the background, so paintEvent must cover the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(SurfaceCursor(cursorKind_, devicePixelRatioF()));
    MakeScene();
}

QSize DrawingSurface::sizeHint() const {
    const int em = fontMetrics().height();
    return {20 * em, 15 * em};
}

void DrawingSurface::SetBackground(std::uint32_t bgr) {
    background_ = bgr & 0x00FFFFFF;
    ClearScene();
}

void DrawingSurface::ClearScene() {
    image_.fill(ColourFromBgr(background_));
    update();
}

void DrawingSurface::MakeScene() {
    const double ratio = devicePixelRatioF();
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    const QSize logical = size().expandedTo(QSize(1, 1));
    image_ = QImage((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(ColourFromBgr(background_));
    // The mapping works in logical pixels, not in the image's device pixels.
    mapping_.SetPixelSize(width(), height());
}

kernel::ViewPortRec DrawingSurface::ViewPort(std::int32_t mode) const {
    const auto toInt = [](double value) {
        constexpr double kLimit = 2147483647.0;
        // Clamped before the cast, since converting a double outside the integer's range is
        // undefined.
        return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), -kLimit, kLimit));
    };
    kernel::ViewPortRec view;
    // Never below 1: 0.3 units per pixel rounds to 0 and is raised to 1.
    view.Scale = std::max(toInt(mapping_.UnitsPerPixel()), 1);
    view.Width = width();
    view.Height = height();
    view.OriginX = toInt(mapping_.Centre().X);
    view.OriginY = toInt(mapping_.Centre().Y);
    view.Mode = mode;
    return view;
}

QImage DrawingSurface::Grab(const QRect& area) const {
    const double ratio = image_.devicePixelRatio();
    // The area is in logical pixels: at ratio 2, a 50 by 40 area at 10,10 becomes 100 by 80 at
    // 20,20.
    const QRect device(QPointF(area.topLeft()).toPoint() * ratio, area.size() * ratio);
    // Cut to the image, because QImage::copy would fill any part outside it with blank pixels.
    QImage copy = image_.copy(device.intersected(image_.rect()));
    copy.setDevicePixelRatio(ratio);
    return copy;
}

void DrawingSurface::SetCursorKind(kernel::CursorKind kind) {
    // Remembered so that event() can build the cursor again for another screen's pixel ratio.
    cursorKind_ = kind;
    setCursor(SurfaceCursor(kind, devicePixelRatioF()));
}

bool DrawingSurface::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsViewKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // triggering a shortcut.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ScreenChangeInternal) {
        // The pixel ratio may differ on the new screen, so image and cursor are rebuilt; the event
        // still goes on to QWidget.
        MakeScene();
        setCursor(SurfaceCursor(cursorKind_, devicePixelRatioF()));
        emit Resized();
    }
    return QWidget::event(event);
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The target is in logical pixels and the source in device pixels, hence the ratio on the
    // source only.
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
    // Painted on the widget and not into image_, so Grab does not include it.
    if (overlay_) overlay_(painter);
}

void DrawingSurface::resizeEvent(QResizeEvent*) {
    MakeScene();
    emit Resized();
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    emit MouseDown(event->button(), event->modifiers(), event->position());
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMoved(event->buttons(), event->modifiers(), event->position());
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->modifiers(), event->position());
}

void DrawingSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    emit DoubleClicked(event->button(), event->position());
}

void DrawingSurface::wheelEvent(QWheelEvent* event) {
    // Fine-grained wheels add up to whole steps.
    wheelRest_ += event->angleDelta().y();
    // Three turns of 50 give 0, 0 and then 1 step with 30 left over. Division truncates towards
    // zero, so -150 gives -1 and leaves -30.
    const int steps = wheelRest_ / kWheelStep;
    wheelRest_ -= steps * kWheelStep;
    if (steps != 0) emit Wheeled(steps, event->position());
    event->accept();
}

}  // namespace controls
