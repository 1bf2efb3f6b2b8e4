// One view of a pinout window: its picture and drawing context, the part of the drawing it shows,
// and where the mouse last was over it.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>

#include "common/design_services.h"
#include "common/pinout_assignment.h"
#include "kernel/records.h"
#include "kernel/types.h"

class QWidget;

namespace controls {
class DrawingSurface;
}

namespace common::ui {

class PinoutSide : public QObject {
    Q_OBJECT
  public:
    /// Makes the picture `name`, a child of `window`, with the colour map's entry
    /// `background` behind the drawing, which is made in `drawMode`.
    /// `fitMargin` is added to the scale a fit works out, in database units per pixel.
    PinoutSide(QWidget* window, QString name, const common::ViewTables& viewTables, int background,
               std::int32_t drawMode, std::int32_t fitMargin);
    /// Lets go of the drawing context while the picture it draws on is still there.
    ~PinoutSide() override;
    PinoutSide(const PinoutSide&) = delete;
    PinoutSide& operator=(const PinoutSide&) = delete;

    [[nodiscard]] controls::DrawingSurface* Picture() const { return surface_; }
    [[nodiscard]] const common::PinoutView& View() const { return view_; }
    /// The pick tolerance of `pixels`, in database units at the view's scale.
    [[nodiscard]] std::int32_t Aperture(std::int32_t pixels) const;

    /// Frames and draws on every layer, whatever layers another window made visible.
    void SetAllLayers(bool all) { allLayers_ = all; }

    /// Shows the whole of `symbol`, its items and entries; an empty frame for none.
    void Fit(kernel::SymbolId symbol);
    /// Zooms about the point where the mouse last was.
    void Zoom(bool zoomIn);
    void CentreOn(kernel::PointRec point);
    /// A pixel of the picture in database units, clamped to the coordinate range.
    [[nodiscard]] kernel::PointRec ToDatabase(QPointF pixel);
    /// Clears the picture and, for a symbol, draws it with its marked objects and then what
    /// `drawOver` adds in the still open context.
    void Draw(kernel::SymbolId symbol, const std::function<void()>& drawOver);

  signals:
    /// The mouse moved over the picture; where is kept for zooming.
    void Hovered();
    /// A mouse button came up over the picture at `point`, in database units.
    void Released(Qt::MouseButton button, kernel::PointRec point);
    /// The picture was made anew at another size and waits to be drawn.
    void Resized();

  private:
    void OpenContext();

    controls::DrawingSurface* surface_ = nullptr;
    kernel::DeviceContext dc_{};
    std::int32_t drawMode_ = 0;
    std::int32_t fitMargin_ = 0;
    int background_ = 0;
    bool allLayers_ = false;
    common::PinoutView view_{};
    kernel::PointRec mousePos_{};
};

}  // namespace common::ui
