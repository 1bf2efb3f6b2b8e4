// LSSMBCOD, the choice of the simulation codes whose symbols are listed.
#pragma once

#include <QDialog>
#include <vector>

#include "common/ui/server_context.h"
#include "viewer/sim_codes.h"

class QCheckBox;
class QListWidget;

namespace viewer::ui {

class LSSMBCOD final : public QDialog {
  public:
    /// `allCodes` is the check box's state, kept between openings by the caller.
    LSSMBCOD(common::ui::ServerContext& context, QWidget* owner, const common::SimModelTable& models,
             bool& allCodes);

    /// The codes chosen by Execute; empty after Cancel or when nothing was chosen.
    [[nodiscard]] const std::vector<SimCodeSel>& Chosen() const { return chosen_; }
    [[nodiscard]] QListWidget* CodeList() const { return list_; }
    void ClickExecute();

  private:
    bool& allCodes_;
    std::vector<SimCodeSel> rows_;
    std::vector<SimCodeSel> chosen_;
    QCheckBox* F_Match = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace viewer::ui
