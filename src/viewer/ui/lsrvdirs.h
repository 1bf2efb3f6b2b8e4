// LSRVDIRS, the folder dialog of a library pane: a path field, the drive and folder lists, and the
// choice to change the folder of every pane at once.
#pragma once

#include <QDialog>
#include <string>

#include "common/ui/server_context.h"

class QCheckBox;
class QLineEdit;

namespace controls {
class DriveList;
class FolderList;
}  // namespace controls

namespace viewer::ui {

class LSRVDIRS final : public QDialog {
  public:
    LSRVDIRS(common::ui::ServerContext& context, QWidget* owner, const std::string& folder, bool changeAll);

    [[nodiscard]] bool Accepted() const { return accepted_; }
    /// The folder accepted, without a trailing separator.
    [[nodiscard]] const std::string& Folder() const { return folder_; }
    [[nodiscard]] bool ChangeAll() const;

    void ClickAccept();

  private:
    void ChangeDrive();
    void ShowPaneFolder(const std::string& folder);

    common::ui::ServerContext& context_;
    bool accepted_ = false;
    std::string folder_;
    QLineEdit* CurPath = nullptr;
    controls::DriveList* Drive1 = nullptr;
    controls::FolderList* Dir1 = nullptr;
    QCheckBox* F_ChangeAll = nullptr;
};

}  // namespace viewer::ui
