// The step, size and air-gap boxes of the settings panel.
#pragma once

#include <QWidget>
#include <array>

#include "editor/workspace/editor_state.h"

class QComboBox;
class QLabel;

namespace controls {
class Prompts;
class ValueField;
}  // namespace controls

namespace editor {

class SettingsPanel : public QWidget {
    Q_OBJECT
  public:
    SettingsPanel(EditorState& state, controls::Prompts& prompts, QWidget* parent = nullptr);

    /// Lists and texts for the current domain and unit.
    void Fill();

  signals:
    /// The grid step changed while the grid is shown.
    void GridChanged();

  private:
    controls::ValueField* AddField(const char* name, const QString& label, bool combo);

    EditorState& state_;
    controls::Prompts& prompts_;
    std::array<controls::ValueField*, 3> steps_{};
    controls::ValueField* lineSize_ = nullptr;
    controls::ValueField* airgap_ = nullptr;
    std::array<controls::ValueField*, 2> itemSizes_{};
    std::array<QLabel*, 2> itemLabels_{};
    QLabel* airgapLabel_ = nullptr;
    QComboBox* textSize_ = nullptr;
};

}  // namespace editor
