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

    /// Set by every key-down in the window and cleared by a mouse event in the view. Meanwhile a
    /// key that would choose another entry of a list only browses it: Enter or leaving the list
    /// takes the entry, so that stepping through the sizes does not apply each one on the way.
    void SetKeyPending(bool pending) { keyPending_ = pending; }
    [[nodiscard]] bool KeyPending() const { return keyPending_; }

  signals:
    /// The grid step changed while the grid is shown.
    void GridChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// Watches a list for the keys and focus changes that end the key guard.
    void GuardList(QComboBox* list);
    void TakeTextSize();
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
    bool keyPending_ = false;
};

}  // namespace editor
