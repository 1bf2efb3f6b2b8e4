// The package wizard, LIBWIZLT: name, pin count and type; dimensions; a padstack for every pad;
// the previewed package, which Finish hands to the editor.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "editor/wizards/package/package_builder.h"
#include "editor/wizards/package/package_layout.h"
#include "editor/wizards/package/pad_choice.h"
#include "editor/wizards/package/preview_state.h"
#include "editor/wizards/package/ui/wizard_units.h"
#include "editor/wizards/package/wizard_flow.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/layers.h"
#include "kernel/records.h"
#include "kernel/types.h"

class QPushButton;
class QStackedWidget;

namespace editor::wizards::ui {

class NamePage;
class DimensionsPage;
class PadsPage;
class PreviewPage;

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
    /// What a generation changes of the editor's settings.
    EditorLinks Editor;
    /// The editor's active layers, which a generated package is shown on.
    LayerFlags ActiveLayers = AllLayers();
    /// The layers as the padstack selection dialog saved them when it last opened (none before
    /// that), which the kernel draws from the wizard's start until a package is generated.
    LayerFlags SavedLayers{};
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
    QWidget* Page(QWidget* content, std::initializer_list<QPushButton*> buttons);
    void TypeChosen(int type);
    void NextFromName();
    void ShowDimensionsPage();
    void NextFromDimensions();
    void PreviousFromPads();
    void NextFromPads();
    void BackFromPreview();
    void DeletePackage();
    void Finish();
    void Cancel();
    void HandBackView();

    PackageWizardRequest request_;
    WizardState& state_;
    WizardUnits units_;
    PackageWizardResult result_;
    kernel::SymbolId package_ = 0;
    bool closed_ = false;

    QStackedWidget* stack_ = nullptr;
    NamePage* names_ = nullptr;
    DimensionsPage* dimensions_ = nullptr;
    PadsPage* pads_ = nullptr;
    PreviewPage* preview_ = nullptr;
    QPushButton* initShow_ = nullptr;
    QPushButton* cancel2_ = nullptr;
    QPushButton* gridSetUp_ = nullptr;
    QPushButton* toPreview_ = nullptr;
};

/// Runs the wizard modally and returns what it leaves to the editor.
[[nodiscard]] PackageWizardResult RunPackageWizard(const PackageWizardRequest& request, QWidget* parent);

}  // namespace editor::wizards::ui
