// The wizard's third page: a row for every pad with its padstack, hole, source and rotation. The
// selected rows take another padstack, a newly created one or another rotation.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "editor/wizards/package/pad_choice.h"
#include "editor/wizards/package/wizard_flow.h"
#include "editor/workspace/editor_prompts.h"

class QComboBox;
class QPushButton;

namespace controls {
class Grid;
}

namespace editor::wizards::ui {

class WizardUnits;

/// The padstack dialog: the creation dialog when `create`, else the selection dialog.
using ChoosePadstackFn = std::function<std::optional<PadstackChoice>(bool create)>;

class PadsPage : public QWidget {
    Q_OBJECT
  public:
    PadsPage(WizardState& state, EditorPrompts& prompts, const WizardUnits& units,
             const ChoosePadstackFn& choosePadstack, QWidget* parent);
    ~PadsPage() override;

    void FillRotations();
    /// A row for every pin, each with the padstack first chosen.
    void Fill(const PadstackChoice& choice);
    /// The first pad's row, current and highlighted.
    void HighlightFirst();

  signals:
    /// The padstack dialog has closed; the page is done with the focus.
    void PadstacksChanged();

  private:
    void ShowPadRow(int row, const PadstackChoice& choice, bool assigned);
    void ChangePadstacks(bool create);
    void RotationChosen();

    WizardState& state_;
    EditorPrompts& prompts_;
    const WizardUnits& units_;
    const ChoosePadstackFn& choosePadstack_;
    controls::Grid* grid_ = nullptr;
    QComboBox* rotation_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* create_ = nullptr;
};

}  // namespace editor::wizards::ui
