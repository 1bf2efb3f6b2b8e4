// The wizard's first page: the package's name, its number of pins, its type and where its pads
// come from. A name already in the database or a pin count out of range is refused as it is left.
#pragma once

#include <QWidget>

#include "editor/wizards/package/wizard_flow.h"
#include "editor/workspace/editor_prompts.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace editor::wizards::ui {

class NamePage : public QWidget {
    Q_OBJECT
  public:
    NamePage(WizardState& state, EditorPrompts& prompts, QWidget* parent);
    ~NamePage() override;

    void FillTypes();
    /// The kept name, no pin count and the pad source the selection dialog proposed.
    void ShowTexts(bool libraryPadstack);
    void CheckPackageName();
    /// Checks the pin count when one is typed.
    void CheckTypedPins();
    [[nodiscard]] int TypeIndex() const;
    void FocusName();
    void FocusPins();

  signals:
    void TypeChosen(int type);

  private:
    void CheckPinCount();

    WizardState& state_;
    EditorPrompts& prompts_;
    QLineEdit* name_ = nullptr;
    QLineEdit* pins_ = nullptr;
    QComboBox* type_ = nullptr;
    QButtonGroup* padKind_ = nullptr;
};

}  // namespace editor::wizards::ui
