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

namespace viewer::ui {

LSSMBCOD::LSSMBCOD(common::ui::ServerContext& context, QWidget* owner, const common::SimModelTable& models,
                   bool& allCodes)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), allCodes_(allCodes) {
    setObjectName("LSSMBCOD");
    common::ui::SetTag(this, "12127");
    setWindowTitle("Listing of Symbols set for Mixed-Mode Simulator");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Select Simulation Code(s): ", this);
    frame->setObjectName("F_CodeFrame");
    common::ui::SetTag(frame, "12179");
    auto* inner = new QVBoxLayout(frame);
    F_Match = new QCheckBox("Make list for all codes", frame);
    F_Match->setObjectName("F_Match");
    common::ui::SetTag(F_Match, "12131");
    list_ = new QListWidget(frame);
    list_->setObjectName("F_BrowseList");
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setMinimumSize(320, 240);
    inner->addWidget(F_Match);
    inner->addWidget(list_);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* accept = new QPushButton("Execute", this);
    accept->setObjectName("F_Accept");
    common::ui::SetTag(accept, "99667");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("F_Cancel");
    common::ui::SetTag(cancel, "99388");
    for (auto* button : {accept, cancel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, [this] { ClickExecute(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        chosen_.clear();
        reject();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ClickExecute(); });
    connect(F_Match, &QCheckBox::toggled, this, [this](bool on) { allCodes_ = on; });
    common::ui::LocaliseForm(this, context.Font);
    common::ui::InstallHelpKeys(this, context.Help);
    F_Match->setChecked(allCodes_);
    rows_ = SortedCodeChoices(models);
    for (const auto& row : rows_) list_->addItem(controls::ToQt(CodeRow(row.Code, row.Name)));
}

void LSSMBCOD::ClickExecute() {
    chosen_.clear();
    for (int r = 0; r < list_->count(); ++r)
        if (allCodes_ || list_->item(r)->isSelected()) chosen_.push_back(rows_[static_cast<std::size_t>(r)]);
    accept();
}

}  // namespace viewer::ui
