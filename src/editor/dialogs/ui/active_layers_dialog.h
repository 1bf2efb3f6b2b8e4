// The grid of the 32 layers in which the user switches layers active for the layout edit. Toggled
// flags count only when accepted.
#pragma once

#include <QDialog>

#include <functional>

#include "common/design_services.h"
#include "editor/workspace/editor_messages.h"
#include "kernel/types.h"

namespace controls {
class Grid;
}

namespace editor::dialogs::ui {

class ActiveLayersDialog : public QDialog {
    Q_OBJECT
  public:
    /// `usedLayers` gives the table with the flags of the layers the edited symbol uses.
    using UsedLayers = std::function<common::LayerTable(const common::LayerTable&)>;

    ActiveLayersDialog(const common::LayerTable& layers, UsedLayers usedLayers, LocalMessage local,
                       QWidget* parent = nullptr);

    /// The layers as toggled; the caller takes them, and publishes them, only after Accept.
    [[nodiscard]] const common::LayerTable& Layers() const { return layers_; }

  private:
    void ShowRows();

    common::LayerTable layers_;
    UsedLayers usedLayers_;
    LocalMessage local_;
    controls::Grid* grid_ = nullptr;
    int startRow_ = 1;
};

}  // namespace editor::dialogs::ui
