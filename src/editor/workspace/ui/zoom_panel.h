// The panel above the view: the zoom with its mode and magnifiers, the grid tick and the settings
// fields. It writes the view state; the window redraws and shows the state again when told.
#pragma once

#include <QWidget>
#include <cstdint>

#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_state.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

namespace controls {
class Prompts;
}

namespace editor {

class SettingsPanel;

class ZoomPanel : public QWidget {
    Q_OBJECT
  public:
    ZoomPanel(EditorState& state, controls::Prompts& desktopPrompts, EditorPrompts& prompts, QWidget* parent);

    /// Shows the state: the grid tick, the settings fields, the zooms of the domain and the zoom.
    void Fill();
    /// Shows the zoom in the zoom field and sets the pick distance that goes with it.
    void ShowZoomValue();
    /// The zoom modes of an edit kind: keep, centre, and the kind's whole object.
    void FillZoomModes(std::int32_t kind);

  signals:
    /// The grid changed: the view is drawn again.
    void GridChanged();
    /// The zoom changed: the window shows the state again.
    void ZoomChanged();
    /// The zoom mode asks for the whole object in the view.
    void FitWanted();

  private:
    /// Applies the zoom typed or chosen, placing the view by the zoom mode.
    void ApplyZoomText();
    void Connect(QPushButton* redraw, QToolButton* magnifyIn, QToolButton* magnifyOut);

    EditorState& state_;
    EditorPrompts& prompts_;
    QComboBox* zoomCombo_ = nullptr;
    QComboBox* zoomMode_ = nullptr;
    QCheckBox* gridCheck_ = nullptr;
    SettingsPanel* settingsFields_ = nullptr;
};

}  // namespace editor
