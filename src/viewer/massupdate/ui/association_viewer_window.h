// DevAssVW, the current association viewer: the record of the external information database whose
// key is one part's external index code, under a heading of the field names.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "common/ui/server_context.h"
#include "viewer/massupdate/external_index_state.h"

class QPushButton;

namespace controls {
class Grid;
}

namespace massupdate::ui {

class DevAssVW final : public QWidget {
  public:
    DevAssVW(common::ui::ServerContext& context, ExternalIndexState& state);
    ~DevAssVW() override;

    /// Shows the record of one part; the columns are built again when `rebuildColumns`.
    void ShowRecord(const std::string& partName, const std::vector<std::string>& values, bool rebuildColumns);
    void ClickCancel() { hide(); }
    [[nodiscard]] controls::Grid* Grid() const { return F_GRid; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    common::ui::ServerContext& context_;
    ExternalIndexState& state_;
    controls::Grid* F_GRid = nullptr;
    QPushButton* F_Cancel = nullptr;
};

}  // namespace massupdate::ui
