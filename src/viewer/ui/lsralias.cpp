#include "viewer/ui/lsralias.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "common/localisation.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/text_bridge.h"

namespace viewer::ui {
namespace {

QLabel* Value(QWidget* parent, const QString& name, const std::string& text) {
    auto* label = new QLabel(controls::ToQt(text), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet("QLabel { color: yellow; background: #000080; padding: 1px 3px; }");
    return label;
}

}  // namespace

LSRALIAS::LSRALIAS(common::ui::ServerContext& context, QWidget* owner, const AliasHit& part,
                   const std::vector<AliasHit>& aliases)
    : QDialog(owner) {
    setObjectName("LSRALIAS");
    common::ui::SetTag(this, "1269");
    setWindowTitle("Parts with equivalent Pinout and Gating");
    auto* layout = new QVBoxLayout(this);
    auto* partFrame = new QGroupBox("Part: ", this);
    partFrame->setObjectName("F_Part");
    auto* names = new QGridLayout(partFrame);
    names->addWidget(new QLabel("Name : ", partFrame), 0, 0);
    names->addWidget(Value(partFrame, "F_DevName(1)", part.Name), 0, 1);
    names->addWidget(new QLabel("Library :", partFrame), 1, 0);
    names->addWidget(Value(partFrame, "F_DevName(3)", part.Library), 1, 1);
    names->setColumnStretch(1, 1);
    layout->addWidget(partFrame);
    auto* aliasFrame = new QGroupBox("Possible Aliases: ", this);
    aliasFrame->setObjectName("F_Aliases");
    auto* aliasLayout = new QVBoxLayout(aliasFrame);
    list_ = new QListWidget(aliasFrame);
    list_->setObjectName("F_AliasPossible");
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setMinimumSize(360, 200);
    for (const auto& alias : aliases) {
        std::string row = alias.Name;
        row.resize(std::max<std::size_t>(row.size() + 1, 17), ' ');  // the tab stop of the list
        list_->addItem(controls::ToQt(row + alias.Library));
    }
    auto* count = new QLabel(aliasFrame);
    count->setObjectName("F_Count(0)");
    count->setText(controls::ToQt(base::WholeNumberText(static_cast<long long>(aliases.size())) +
                                  common::GetLocalMessage("  Item(s)", 99791)));
    aliasLayout->addWidget(list_);
    aliasLayout->addWidget(count);
    layout->addWidget(aliasFrame);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("F_Cancel");
    common::ui::SetTag(close, "99422");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignRight);
    common::ui::LocaliseForm(this, context.Font);
    common::ui::InstallHelpKeys(this, context.Help);
}

}  // namespace viewer::ui
