// SRCHOPTN, the options dialog: Match Case, the model and element filters and the family.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "common/help_context.h"
#include "common/message_boxes.h"
#include "search/search_options.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace controls {
class Prompts;
}

namespace search::ui {

class SRCHOPTN final : public QDialog {
  public:
    /// Works on a copy of the options; `families` are the subfolders of the subcircuit folder.
    SRCHOPTN(const SearchOptions& options, std::vector<std::string> families, controls::Prompts& prompts,
             QWidget* parent = nullptr);

    /// The options with the change bits collected, after Accept.
    [[nodiscard]] const SearchOptions& Result() const { return copy_; }
    [[nodiscard]] bool Accepted() const { return accepted_; }

    void ClickAccept();
    void ClickCancel();
    void ConfirmFamily();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillOptionsDialog();
    void Toggle(QCheckBox* box, std::int32_t& field, std::int32_t bit, bool asMatchCase);

    SearchOptions copy_;
    std::vector<std::string> families_;
    controls::Prompts& prompts_;
    bool FamilyTyped = false;
    bool accepted_ = false;

    QCheckBox* F_MatchCase = nullptr;
    QCheckBox* F_MX_Analog = nullptr;
    QCheckBox* F_MX_Digital = nullptr;
    QGroupBox* F_QuelsimLib = nullptr;
    QCheckBox* F_SP_Standard = nullptr;
    QCheckBox* F_SP_CodeModel = nullptr;
    QComboBox* F_Family = nullptr;
    QPushButton* F_Accept = nullptr;
    QPushButton* F_Cancel = nullptr;
};

}  // namespace search::ui
