// The package wizard, LIBWIZLT: name, pin count and type; dimensions; a padstack for every pad;
// the previewed package, which Finish hands to the editor.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "editor/wizards/package/package_layout.h"
#include "editor/wizards/package/pad_choice.h"
#include "editor/wizards/package/preview_state.h"
#include "editor/wizards/package/wizard_flow.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"
#include "kernel/types.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace controls {
class Grid;
}

namespace editor::wizards::ui {

class PackagePreview;

/// The ticks of the editor's View menu, which the wizard gives back when it closes.
struct EditorViewTicks {
    bool PadFrames = false;
    bool TrueSize = false;
    bool PadNumbers = false;
};

struct PackageWizardRequest {
    std::string NewName;          // typed in the selection dialog
    bool LibraryPadstack = true;  // its "Lib. Padstack" box
    const EditorSettings& Settings;
    EditorPrompts& Prompts;
    /// Kept between runs, so that the T.O values of the last run are proposed again.
    WizardState& State;
    /// The padstack dialog for the pads: the creation dialog when `create`, else the selection
    /// dialog. Nothing when it was cancelled or chose nothing.
    std::function<std::optional<PadstackChoice>(bool create)> ChoosePadstack;
    EditorViewTicks ViewTicks;
    OutlineStyle Style;
    kernel::TextSizeRec TextSize;
    std::filesystem::path IconDir;  // the reference drawings
};

struct PackageWizardResult {
    kernel::SymbolId CurSymbolId = 0;
    std::string CurSymbolName;
    bool Cancelled = true;
    std::int32_t ViewDrawFlags = kTrueSizeOffBit;
    bool ShowPadNumbers = false;
};

class PackageWizardWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PackageWizardWindow(const PackageWizardRequest& request, QWidget* parent = nullptr);
    ~PackageWizardWindow() override;

    [[nodiscard]] const PackageWizardResult& Result() const { return result_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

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
        kCasediam
    };

    QWidget* BuildNamePage();
    QWidget* BuildDimensionsPage();
    QWidget* BuildPadsPage();
    QWidget* BuildPreviewPage();
    QWidget* Page(QWidget* content, std::initializer_list<QPushButton*> buttons);
    void FillLists();
    void ShowTexts();

    void CheckPackageName();
    void CheckPinCount();
    void TypeChosen(int type);
    void OrientationChosen();
    void ShowPicture(int index);
    bool CheckField(Field field);
    void RewriteField(Field field);
    [[nodiscard]] QString FieldText(Field field) const;
    void SetFieldText(Field field, const QString& text);
    void SetUpDimensionsPage();

    void NextFromName();
    void NextFromDimensions();
    void FillPadsGrid(const PadstackChoice& choice);
    void ShowPadRow(int row, const PadstackChoice& choice, bool assigned);
    void ChangePadstacks(bool create);
    void RotationChosen();
    void PreviousFromPads();
    void NextFromPads();
    void BackFromPreview();
    void DeletePackage();
    void Finish();
    void Cancel();
    void HandBackView();
    void OptionClicked();
    bool PreviewKey(int key, Qt::KeyboardModifiers modifiers);

    [[nodiscard]] QString Text(const char* text, const char* id) const;
    [[nodiscard]] std::string Length(double units) const;
    [[nodiscard]] double ReadLength(const QString& text) const;
    [[nodiscard]] std::string Degrees(double value) const;

    PackageWizardRequest request_;
    WizardState& state_;
    PreviewState view_;
    PackageWizardResult result_;
    kernel::SymbolId package_ = 0;
    bool closed_ = false;

    QStackedWidget* stack_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* pins_ = nullptr;
    QComboBox* type_ = nullptr;
    QButtonGroup* padKind_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* fields_[9] = {};
    QLabel* labels_[9] = {};
    QLabel* orientLabel_ = nullptr;
    QPushButton* initShow_ = nullptr;
    QPushButton* cancel2_ = nullptr;
    QPushButton* gridSetUp_ = nullptr;
    controls::Grid* grid_ = nullptr;
    QComboBox* rotation_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* preview_ = nullptr;
    PackagePreview* picture4_ = nullptr;
    QCheckBox* trueSize_ = nullptr;
    QCheckBox* padNumbers_ = nullptr;
    QCheckBox* airGap_ = nullptr;
    QCheckBox* padFrames_ = nullptr;
};

/// Runs the wizard modally and returns what it leaves to the editor.
[[nodiscard]] PackageWizardResult RunPackageWizard(const PackageWizardRequest& request, QWidget* parent);

}  // namespace editor::wizards::ui
