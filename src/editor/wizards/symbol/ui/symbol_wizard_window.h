// The symbol wizard, LIBWIZST: three pages from parameters to a previewed symbol, which Finish
// hands to the editor and Cancel removes.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "editor/wizards/symbol/ui/wizard_context.h"
#include "editor/wizards/symbol/wizard_model.h"

class QStackedWidget;

namespace editor::wizard::ui {

class SymbolPage;
class EntryPage;
class PreviewPage;

struct SymbolWizardRequest {
    WizardSetup Setup;
    const EditorSettings& Settings;
    EditorPrompts& Prompts;
    controls::Prompts& ControlPrompts;
    std::function<bool(const std::string&)> SymbolExists;
    std::function<std::optional<std::int32_t>(std::int32_t entryCount, std::int32_t code)> ChooseSimCode;
};

class SymbolWizardWindow : public QDialog {
    Q_OBJECT
  public:
    explicit SymbolWizardWindow(const SymbolWizardRequest& request, QWidget* parent = nullptr);
    ~SymbolWizardWindow() override;

    [[nodiscard]] const WizardResult& Result() const { return result_; }

  signals:
    /// Finish or Cancel: what the wizard leaves to the editor.
    void Closed(const WizardResult& result);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    QWidget* Page(QWidget* content, std::initializer_list<QPushButton*> buttons);
    void ShowSymbolPage();
    void ShowEntryPage();
    void ShowPreviewPage();
    void NextFromSymbols();
    void NextFromEntries();
    void Previous();
    void Finish();
    void Cancel();
    bool ValidateEntries();
    void ReportFailure(GenerateResult result);
    bool PreviewKey(QKeyEvent* key);

    WizardModel model_;
    WizardContext context_;
    WizardResult result_;
    QStackedWidget* stack_ = nullptr;
    SymbolPage* symbolPage_ = nullptr;
    EntryPage* entryPage_ = nullptr;
    PreviewPage* previewPage_ = nullptr;
    QWidget* pages_[3] = {nullptr, nullptr, nullptr};
    bool finished_ = false;
};

/// Runs the wizard modally and returns what it leaves to the editor.
[[nodiscard]] WizardResult RunSymbolWizard(const SymbolWizardRequest& request, QWidget* parent);

}  // namespace editor::wizard::ui
