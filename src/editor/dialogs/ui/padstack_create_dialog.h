// The window that builds a new padstack from a table of layer rows: through-hole (30 rows, one size
// and Round or Square) or surface (15 rows, X and Y and Rectangle, Round or Line).
#pragma once

#include <QDialog>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "editor/dialogs/padstack_builder.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace controls {
class Grid;
class Prompts;
}  // namespace controls

namespace editor::dialogs::ui {

struct PadstackCreateRequest {
    kernel::SymbolId CurSymbolId = 0;
    bool PadstackEditing = false;
    kernel::Key LastPadstackNumber = 0;
    std::span<const std::string> LayerNames;
};

/// What the dialog leaves: the padstack made, and what the package wizard reads of the table.
struct PadstackCreateResult {
    std::int32_t DialogChoice = 0;  // -1: a padstack was built
    kernel::Key LastPadstackNumber = 0;
    bool Cancelled = false;
    bool Smd = false;
    PadstackSpec Spec;
    /// The hole category as entered, for a surface padstack too, whose own padstack has none.
    std::int32_t HoleCategory = 0;
};

class PadstackCreateDialog : public QDialog {
    Q_OBJECT
  public:
    PadstackCreateDialog(const PadstackCreateRequest& request, const EditorSettings& settings,
                         EditorPrompts& prompts, QWidget* parent = nullptr);

    [[nodiscard]] const PadstackCreateResult& Result() const { return result_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void SwitchForm(bool smd);
    void SwitchUnit(int unit);
    void FillGridWidth();
    void ShowValues();
    void GridSelected();
    void ApplySizeInput();
    void ReadBox(QLineEdit* box);
    void Build(bool empty);
    [[nodiscard]] std::string Length(std::int32_t value) const;
    [[nodiscard]] std::optional<std::int32_t> ReadLengthText(const QString& text) const;
    [[nodiscard]] int Rows() const { return smd_ ? kSmdRows : kPmdRows; }
    [[nodiscard]] int ShapeColumn() const { return smd_ ? 3 : 2; }

    PadstackCreateRequest request_;
    const EditorSettings& settings_;
    EditorPrompts& prompts_;
    PadstackCreateResult result_;
    bool smd_ = false;
    int unit_ = 0;
    std::int32_t hole_ = 88900;
    std::int32_t category_ = 0;
    std::int32_t airgap_ = 0;
    bool makeHrf_ = true;
    std::array<std::int32_t, kPmdRows> pmdSizes_{};
    std::array<std::array<std::int32_t, 2>, kSmdRows> smdSizes_{};
    std::optional<std::int32_t> inputValue_;
    int selStart_ = 1, selEnd_ = 1, selCol_ = 1;

    QRadioButton* pmd_ = nullptr;
    QRadioButton* smdOption_ = nullptr;
    QCheckBox* hrf_ = nullptr;
    std::array<QRadioButton*, 2> units_{};
    QLineEdit* gap_ = nullptr;
    QLineEdit* categoryBox_ = nullptr;
    QLineEdit* holeBox_ = nullptr;
    QLineEdit* input_ = nullptr;
    std::vector<QWidget*> pmdOnly_;
    controls::Grid* grid_ = nullptr;
};

}  // namespace editor::dialogs::ui
