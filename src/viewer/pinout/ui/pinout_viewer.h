// The viewer's View: the pinout viewer of the part in the part grid, made at the first View and
// shown again at every later one, with the objects it loads under the viewer's own work ids.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "common/design_services.h"
#include "common/ui/server_context.h"
#include "kernel/types.h"
#include "viewer/pinout/ui/lsrv.h"
#include "viewer/pinout/ui/lsvdpin.h"

class QWidget;

namespace viewer::pinout::ui {

class PinoutViewer final : public QObject {
  public:
    PinoutViewer(common::ui::ServerContext& context, const common::SimModelTable& simModels, QWidget* owner);
    /// The window goes first, then the group symbol and package it loaded.
    ~PinoutViewer() override;

    /// Reads the part held under `part`, named `name`, names its pins after the part's own
    /// package and opens the window on its first group; false, after a message where one is due,
    /// when there is nothing to show. A pin number out of range makes the part unreadable.
    [[nodiscard]] bool Prepare(kernel::DeviceId part, const std::string& name);
    /// Prepare, then the window modally.
    void Show(kernel::DeviceId part, const std::string& name);
    [[nodiscard]] LSRV* Window() const { return window_.data(); }

  private:
    common::ui::ServerContext& context_;
    const common::SimModelTable& simModels_;
    QWidget* owner_ = nullptr;
    ViewerPinoutPrompts prompts_;
    QPointer<LSRV> window_;
};

}  // namespace viewer::pinout::ui
