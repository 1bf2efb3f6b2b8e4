/*
 * Edits layer flags in a private copy of the table, which the grid displays. Mouse and row events
 * record where a selection starts, and releasing the button toggles from there to the selection's
 * bottom row. After each change the rows are filled again from the copy, so the grid itself holds
 * no state that counts. Closing with Cancel does not undo the copy; the caller must go by the
 * dialog's result.
 */
#include "editor/dialogs/ui/active_layers_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "common/ui/localise_form.h"
#include "editor/dialogs/text_block.h"
#include "platform/controls/grid.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::NameWidget;

}  // namespace

ActiveLayersDialog::ActiveLayersDialog(const common::LayerTable& layers, UsedLayers usedLayers,
                                       LocalMessage local, QWidget* parent)
    : QDialog(parent), layers_(layers), usedLayers_(std::move(usedLayers)), local_(std::move(local)) {
    setObjectName("LAYACTIV");
    setWindowTitle("Select Active Layers");
    common::ui::SetTag(this, "991169");
    grid_ = NameWidget(new controls::Grid(this), "F_Layer");
    auto& model = grid_->Model();
    model.SetHeading(true);
    model.SetCols(3);
    // One heading row and 32 layer rows, matching the loop in `ShowRows`.
    model.SetRows(33);
    model.setCell(0, 0, "#");
    model.setCell(0, 1, local_("Label", "991435"));
    model.setCell(0, 2, local_("Enabled", "99649"));
    model.SetColWidth(0, grid_->TwipsOf(" 000 "));  // two digits and the cell margins
    model.SetColWidth(1, grid_->TwipsOf(std::string(15, 'B')));
    model.SetColWidth(2, grid_->TwipsOf(" Enabled "));
    grid_->SetVisibleRows(17);
    grid_->SetFillColumn(1);
    grid_->setMinimumWidth(grid_->sizeHint().width());

    auto* accept = controls::Button(this, "F_Accept", "Accept", "99177");
    auto* used = controls::Button(this, "F_SetToUsed", "Set to Used", "991203");
    auto* cancel = controls::Button(this, "F_Cancel", "Cancel", "99388");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(used);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    ShowRows();

    // The release handler gets no start row of its own, so the press has to leave it in
    // `startRow_`.
    connect(grid_, &controls::Grid::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int row, int) { startRow_ = row; });
    connect(grid_, &controls::Grid::RowChanged, this, [this](int row) { startRow_ = row; });
    connect(grid_, &controls::Grid::MouseUp, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ToggleLayerRows(layers_, startRow_, grid_->Model().Selection().Bottom);
        ShowRows();
    });
    connect(used, &QPushButton::clicked, this, [this] {
        // Without a `usedLayers_` function the flags stay as they are.
        if (usedLayers_) layers_ = usedLayers_(layers_);
        ShowRows();
        grid_->Model().SetCurrent(1, 0);
        // The start row follows the current cell back to the first layer, so that no earlier
        // selection start is left over.
        startRow_ = 1;
    });
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ActiveLayersDialog::ShowRows() {
    auto& model = grid_->Model();
    // Rows 1 to 32 show layers 0 to 31, numbered from 0. The index is not checked, so the table
    // must hold at least 32 layers.
    for (int row = 1; row <= 32; ++row) {
        const auto& layer = layers_[static_cast<std::size_t>(row - 1)];
        model.setCell(row, 0, base::WholeNumberText(row - 1));
        model.setCell(row, 1, layer.Name);
        model.setCell(row, 2, YesNoText(layer.Flag, local_));
    }
    grid_->Refresh();
}

}  // namespace editor::dialogs::ui
