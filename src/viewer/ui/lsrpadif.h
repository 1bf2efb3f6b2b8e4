// LSRPADIF, the pad window: every pad of the package previewed in the package pane with its
// position, padstack, size, rotation and hole, and its padstack's items on a double-click.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "common/ui/info_window.h"
#include "common/ui/server_context.h"
#include "viewer/read_slots.h"

class QLabel;
class QRadioButton;

namespace controls {
class Grid;
}

namespace viewer::ui {

class LSRVLIBS;

class LSRPADIF final : public QWidget {
  public:
    /// `info` is the viewer's padstack description window, which outlives this one.
    LSRPADIF(common::ui::ServerContext& context, ViewerShared& shared, LSRVLIBS& main,
             QPointer<common::ui::LAYINFOB>& info);

    void FillPadGrid();
    void ShowPadstackInfo(int row);
    void ClickUnit(std::int32_t unit);
    /// Closes the window and its information window.
    void CloseWindow();
    /// Closes the window alone: the padstack description stays where the user has it.
    void Unload();

    [[nodiscard]] controls::Grid* Grid() const { return F_PadInfoGd; }
    [[nodiscard]] common::ui::LAYINFOB* InfoWindow() const { return info_.data(); }

  private:
    void SetupPadGrid(int pads);

    common::ui::ServerContext& context_;
    ViewerShared& shared_;
    LSRVLIBS& main_;
    std::string libPath_;
    std::string packageName_;
    QLabel* F_LSName = nullptr;
    QLabel* F_LibName = nullptr;
    controls::Grid* F_PadInfoGd = nullptr;
    QRadioButton* F_Inch = nullptr;
    QRadioButton* F_Mill = nullptr;
    QPointer<common::ui::LAYINFOB>& info_;
};

}  // namespace viewer::ui
