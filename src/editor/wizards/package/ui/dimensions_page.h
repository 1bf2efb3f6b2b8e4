// The wizard's second page: the dimensions the chosen type of package asks for, beside a drawing
// of that type which shows what each letter measures. A value out of range beeps and is shown
// again as it was.
#pragma once

#include <QWidget>
#include <filesystem>

#include "editor/wizards/package/wizard_flow.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"

class QComboBox;
class QLabel;

namespace editor::wizards::ui {

class WizardUnits;

class DimensionsPage : public QWidget {
    Q_OBJECT
  public:
    DimensionsPage(WizardState& state, EditorPrompts& prompts, const WizardUnits& units,
                   std::filesystem::path iconDir, QWidget* parent);
    ~DimensionsPage() override;

    /// The grid steps of the display unit as proposed pitches, the pad angles and orientations.
    void FillLists(const EditorSettings& settings);
    /// Empty outline fields; the T.O values of the last run, which are kept.
    void ShowTexts();
    /// The drawing of a newly chosen type.
    void ShowType(int type);
    void ProposePadAngle();
    /// Shows the fields of the chosen type, enabled as its orientation allows.
    void Arrange();
    /// The first field to type in, once the page is shown.
    void FocusFirst();
    /// Checks every shown field and takes the orientation.
    void CheckShownFields();
    [[nodiscard]] int Orientation() const;

  private:
    enum Field {
        kPadPitch,
        kHorizPitch,
        kAllowance,
        kBRowPins,
        kLength,
        kWidth,
        kPadangle,
        kPaddiam,
        kCasediam,
        kFieldCount
    };

    void OrientationChosen();
    void ShowPicture(int index);
    bool CheckField(Field field);
    void RewriteField(Field field);
    [[nodiscard]] QString FieldText(Field field) const;
    void SetFieldText(Field field, const std::string& text);
    [[nodiscard]] QComboBox* ComboOf(Field field) const;

    WizardState& state_;
    EditorPrompts& prompts_;
    const WizardUnits& units_;
    std::filesystem::path iconDir_;
    QWidget* fields_[kFieldCount] = {};
    QLabel* labels_[kFieldCount] = {};
    QLabel* orientLabel_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QLabel* picture_ = nullptr;
};

}  // namespace editor::wizards::ui
