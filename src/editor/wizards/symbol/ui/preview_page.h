// Page 3: the preview with its zoom and redraw buttons, and the frames that change the generated
// symbol: spacing inserts and placeholder places (general), taps and their options (transformer).
#pragma once

#include <QGroupBox>

#include "editor/wizards/symbol/ui/wizard_context.h"

class QCheckBox;
class QListWidget;

namespace editor::wizard::ui {

class WizardPreview;

class PreviewPage : public QGroupBox {
    Q_OBJECT
  public:
    PreviewPage(WizardContext& context, QWidget* parent = nullptr);

    /// Shows the frames of the model's symbol type.
    void ShowFramesFor(std::int32_t type);
    /// Regenerates, reports a failure and shows the result; false when it failed.
    bool Apply();
    void Redraw();
    void Zoom(ZoomDirection direction, bool atMouse);
    void RefreshLists();
    [[nodiscard]] WizardPreview& Preview() { return *preview_; }

  signals:
    /// A generation failed with this result.
    void GenerationFailed(GenerateResult result);

  private:
    QWidget* BuildSpacing();
    QWidget* BuildPlaceholders();
    QWidget* BuildTaps();
    QWidget* BuildViewButtons(const char* apply, const char* redraw, const char* zoomIn, const char* zoomOut);
    void AddSpacing();
    void RemoveSpacing();
    void AddTap();
    void RemoveTap();
    void ChoosePlace(bool name, int position);
    void ChooseTapStyle(int position);

    WizardContext& context_;
    WizardPreview* preview_ = nullptr;
    QGroupBox* spacing_ = nullptr;
    QGroupBox* places_ = nullptr;
    QGroupBox* taps_ = nullptr;
    QWidget* generalButtons_ = nullptr;
    QWidget* transformerButtons_ = nullptr;
    QLineEdit* spacingText_ = nullptr;
    QListWidget* spacingList_ = nullptr;
    QLineEdit* tapText_ = nullptr;
    QListWidget* tapList_ = nullptr;
    QCheckBox* shield_ = nullptr;
    QCheckBox* align_ = nullptr;
};

}  // namespace editor::wizard::ui
