// DEVASSOGRID, the record browser: the records of the external information database in pages of
// 2000, all of them or those whose associate field contains one part's name. An accepted record
// gives its key to the part row chosen last in the external index window.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/server_context.h"
#include "viewer/massupdate/eid_browser.h"
#include "viewer/massupdate/external_index_state.h"

class QFrame;
class QLabel;
class QPushButton;

namespace controls {
class Grid;
}

namespace massupdate::ui {

class DEVASSOGRID final : public QWidget {
  public:
    /// `accept` writes a key into the external index window's row; `closed` hears the unload.
    DEVASSOGRID(common::ui::ServerContext& context, ExternalIndexState& state,
                std::function<void(std::int32_t row, const std::string& key)> accept,
                std::function<void()> closed);
    ~DEVASSOGRID() override;

    /// The external index window's signal: "ASSOCIATE" one part, or "BROWSE" every record.
    void Signal(const std::string& word);
    void LoadEidRecords();
    void ClickFirst();
    void ClickNext();
    void ClickAccept();
    void ClickCancel();
    void GridClick(int row);
    void GridDblClick(int row);

    [[nodiscard]] controls::Grid* Grid() const { return F_Grid; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildWidgets();
    void SetStatus(const std::string& text);
    /// Shows the next page of the scan; `first` tells the load and the first page apart.
    void ShowPage(bool first);
    /// Gives the current row's key to the chosen part row.
    void AcceptRow();
    [[nodiscard]] bool SameEid() const;

    common::ui::ServerContext& context_;
    ExternalIndexState& state_;
    std::function<void(std::int32_t, const std::string&)> accept_;
    std::function<void()> closed_;
    std::optional<EidPageScan> BrowseRecordset;
    std::int64_t EidRecordCount = 0;
    std::string LoadedEidPath;
    bool RowSelected = false;

    controls::Grid* F_Grid = nullptr;
    QPushButton* F_Cancel = nullptr;
    QPushButton* F_First = nullptr;
    QPushButton* F_Next = nullptr;
    QPushButton* F_Accept = nullptr;
    QFrame* F_StatusPic = nullptr;
    QLabel* F_MsgLine = nullptr;
};

}  // namespace massupdate::ui
