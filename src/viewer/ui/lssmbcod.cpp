/*
 * Shows the simulation codes as a list and hands back the ones picked. The constructor fills rows_
 * and the list in the same order, so a list row number is also the index into rows_. Execute and a
 * double click both go through ClickExecute, which copies the picks to chosen_ for the caller to
 * read once the dialog has closed.
 */
#include "viewer/ui/lssmbcod.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace viewer::ui {
namespace {

using controls::Button;
using controls::NameWidget;

}  // namespace

// The window flags give a title bar without a close button. allCodes is held by reference and must
// outlive the dialog.
LSSMBCOD::LSSMBCOD(common::ui::ServerContext& context, QWidget* owner, const common::SimModelTable& models,
                   bool& allCodes)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), allCodes_(allCodes) {
    NameWidget(this, "LSSMBCOD", "12127");
    setWindowTitle("Listing of Symbols set for Mixed-Mode Simulator");
    auto* layout = new QVBoxLayout(this);
    auto* frame = NameWidget(new QGroupBox("Select Simulation Code(s): ", this), "F_CodeFrame", "12179");
    auto* inner = new QVBoxLayout(frame);
    F_Match = NameWidget(new QCheckBox("Make list for all codes", frame), "F_Match", "12131");
    list_ = NameWidget(new QListWidget(frame), "F_BrowseList");
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setMinimumSize(320, 240);
    inner->addWidget(F_Match);
    inner->addWidget(list_);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* accept = Button(this, "F_Accept", "Execute", "99667");
    auto* cancel = Button(this, "F_Cancel", "Cancel", "99388");
    for (auto* button : {accept, cancel}) buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, [this] { ClickExecute(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        chosen_.clear();
        reject();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ClickExecute(); });
    // Writes straight to the caller's flag, so a change of the box remains even after Cancel.
    connect(F_Match, &QCheckBox::toggled, this, [this](bool on) { allCodes_ = on; });
    common::ui::LocaliseForm(this, context.Font);
    common::ui::InstallHelpKeys(this, context.Help);
    F_Match->setChecked(allCodes_);
    rows_ = SortedCodeChoices(models);
    for (const auto& row : rows_) list_->addItem(controls::ToQt(CodeRow(row.Code, row.Name)));
}

// Rebuilds the choice from nothing. With three rows and the first and third selected, chosen_ gets
// rows_[0] and rows_[2]; with allCodes_ on it gets all three.
void LSSMBCOD::ClickExecute() {
    chosen_.clear();
    for (int r = 0; r < list_->count(); ++r)
        if (allCodes_ || list_->item(r)->isSelected()) chosen_.push_back(rows_[static_cast<std::size_t>(r)]);
    accept();
}

}  // namespace viewer::ui
