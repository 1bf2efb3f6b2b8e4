// The edit view: the object under edit drawn through the kernel into a drawing surface.
#pragma once

#include <QWidget>
#include <functional>

#include "editor/workspace/display_options.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/editor_state.h"
#include "editor/workspace/layers.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/view_state.h"
#include "kernel/types.h"

class QScrollBar;

namespace controls {
class DrawingSurface;
}

namespace editor {

class EditView : public QWidget {
    Q_OBJECT
  public:
    EditView(const EditSession& session, const EditorSettings& settings, ViewState& view,
             const DisplayOptions& options, const PickedObject& picked, QWidget* parent = nullptr);
    ~EditView() override;

    /// Draws the whole picture at once: background, object, labels, grid.
    void RefreshView();
    /// Draws the picked object's highlight afresh over the picture, taking the last one off first.
    void ShowPickedObject();
    /// Highlights the picked entry whose attributes the editing engine shows, and names it on the
    /// message line.
    void ShowPickedEntry();
    /// A cross at a point across the whole world (`full`) or a small one scaled to the zoom, into
    /// the drawing context the caller opened with its own mode and colour; the readout follows it.
    void DrawCrossMarker(bool full, bool small, std::int32_t x, std::int32_t y);
    /// The operation under way; while it shows an entry's attributes every picture highlights it.
    void SetOperation(const OperationState* operation) { operation_ = operation; }
    /// Takes the highlight off the picture and forgets it.
    void DropSelection();
    /// Records what `draw` draws as the feedback above the picture, in place of the last one;
    /// the next refresh drops it.
    void ShowOverlay(const std::function<void()>& draw);
    /// Fits the whole object into the view.
    void FitObject();
    void SetBusy(bool busy) { busy_ = busy; }
    [[nodiscard]] controls::DrawingSurface& Surface() { return *surface_; }
    /// Moves the scroll bars to the view position without acting on the move.
    void SyncScrollBars();
    void SetScrollBarsShown(bool shown);
    /// The database point under a view pixel.
    [[nodiscard]] std::pair<double, double> ToWorld(QPointF pixel) const;

  signals:
    void PositionChanged(double x, double y);
    /// The grid was drawn at `pitch`; `adjusted` when the selected step cannot be shown at this zoom.
    void GridDrawn(bool adjusted, std::int32_t pitch);
    /// The picked entry was highlighted for its attributes.
    void PickedEntryShown(std::int32_t number, const std::string& name, const std::string& simName);

  private:
    void DrawObject();
    void DrawByLayers();
    void DrawWithFrame();
    void DrawReliefItems();
    void DrawSymbolPass();
    void DrawLabels();
    void DrawPadstackOrigin();
    /// One reference marker (index 0 to 3 of the slots, 4 the padstack's origin) in `mode`.
    void DrawMarker(int index, std::int32_t mode);
    [[nodiscard]] kernel::ViewPortRec ViewPort() const;
    void DrawPickedObject();
    void DrawSquareAround(std::int32_t x, std::int32_t y);
    /// Records what `draw` draws as the highlight and shows it, taking the last one off first.
    template <typename Draw>
    void RecordHighlight(std::int32_t mode, const Draw& draw);
    void ForgetSelection();
    void ForgetOverlay();

    const EditSession& session_;
    const EditorSettings& settings_;
    ViewState& view_;
    const DisplayOptions& options_;
    const PickedObject& picked_;
    const OperationState* operation_ = nullptr;
    controls::DrawingSurface* surface_;
    QScrollBar* hScroll_;
    QScrollBar* vScroll_;
    bool scrollSyncOn_ = true;
    kernel::DeviceContext dc_;
    /// The recorded highlight; playing it once more takes it off.
    kernel::Metafile selection_;
    kernel::Metafile overlay_;
    bool busy_ = false;
    bool gridAdjusted_ = false;
};

}  // namespace editor
