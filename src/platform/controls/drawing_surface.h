// The picture of a preview or the edit view: an image the kernel draws into, and an overlay above it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "kernel/graphics.h"
#include "platform/controls/view_mapping.h"

namespace controls {

class DrawingSurface : public QWidget, public kernel::DrawTarget {
    Q_OBJECT
  public:
    /// Paints the layers above the scene: the owner passes G_PaintLayers of its context.
    using OverlayPainter = std::function<void(QPainter& painter)>;

    explicit DrawingSurface(QWidget* parent = nullptr);

    QPaintDevice* SceneDevice() override { return &image_; }
    std::uint32_t Background() const override { return background_; }
    void Repaint() override { update(); }

    void SetBackground(std::uint32_t bgr);
    void SetOverlayPainter(OverlayPainter painter) { overlay_ = std::move(painter); }
    /// Empties the scene to the background colour.
    void ClearScene();
    const QImage& Scene() const { return image_; }
    /// A copy of an area of the scene in logical pixels, for the clipboard.
    QImage Grab(const QRect& area) const;

    ViewMapping& Mapping() { return mapping_; }
    const ViewMapping& Mapping() const { return mapping_; }
    WorldPoint ToWorld(QPointF pixel) const { return mapping_.PixelToWorld({pixel.x(), pixel.y()}); }
    /// The view block for G_OpenDC: the mapping's centre and whole units per pixel, the logical size.
    kernel::ViewPortRec ViewPort(std::int32_t mode) const;
    void SetCursorKind(kernel::CursorKind kind);
    kernel::CursorKind CursorKind() const { return cursorKind_; }

    QSize sizeHint() const override;

  signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void MouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void DoubleClicked(Qt::MouseButton button, QPointF pixel);
    /// Steps of the wheel, positive away from the user.
    void Wheeled(int steps, QPointF pixel);
    /// The scene was made anew at the new size and must be drawn again.
    void Resized();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void MakeScene();
    QImage image_;
    std::uint32_t background_ = 0x00FFFFFF;
    OverlayPainter overlay_;
    ViewMapping mapping_;
    kernel::CursorKind cursorKind_ = kernel::kCursorIdle;
    int wheelRest_ = 0;
};

/// 0x00BBGGRR as a colour.
QColor ColourFromBgr(std::uint32_t bgr);

}  // namespace controls
