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
#include "platform/controls/uniform_rows.h"
#include "platform/controls/widget_setup.h"
#include "viewer/ui/name_label.h"

namespace viewer::ui {
namespace {

using controls::Button;
using controls::NameWidget;

}  // namespace

LSRALIAS::LSRALIAS(common::ui::ServerContext& context, QWidget* owner, const AliasHit& part,
                   const std::vector<AliasHit>& aliases)
    : QDialog(owner) {
    NameWidget(this, "LSRALIAS", "1269");
    setWindowTitle("Parts with equivalent Pinout and Gating");
    auto* layout = new QVBoxLayout(this);
    auto* partFrame = NameWidget(new QGroupBox("Part: ", this), "F_Part");
    auto* names = new QGridLayout(partFrame);
    names->addWidget(new QLabel("Name : ", partFrame), 0, 0);
    names->addWidget(NameLabel(partFrame, "F_DevName(1)", controls::ToQt(part.Name)), 0, 1);
    names->addWidget(new QLabel("Library :", partFrame), 1, 0);
    names->addWidget(NameLabel(partFrame, "F_DevName(3)", controls::ToQt(part.Library)), 1, 1);
    names->setColumnStretch(1, 1);
    layout->addWidget(partFrame);
    auto* aliasFrame = NameWidget(new QGroupBox("Possible Aliases: ", this), "F_Aliases");
    auto* aliasLayout = new QVBoxLayout(aliasFrame);
    list_ = NameWidget(new QListWidget(aliasFrame), "F_AliasPossible");
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setMinimumSize(360, 200);
    controls::UseUniformRows(*list_);  // one line a part, however many the libraries hold
    QStringList rows;
    for (const auto& alias : aliases) {
        std::string row = alias.Name;
        row.resize(std::max<std::size_t>(row.size() + 1, 17), ' ');  // the tab stop of the list
        rows.push_back(controls::ToQt(row + alias.Library));
    }
    controls::AddUniformRows(*list_, rows);
    auto* count = NameWidget(new QLabel(aliasFrame), "F_Count(0)");
    count->setText(controls::ToQt(base::WholeNumberText(static_cast<long long>(aliases.size())) +
                                  common::GetLocalMessage("  Item(s)", 99791)));
    aliasLayout->addWidget(list_);
    aliasLayout->addWidget(count);
    layout->addWidget(aliasFrame);
    auto* close = Button(this, "F_Cancel", "Close", "99422");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignRight);
    common::ui::LocaliseForm(this, context.Font);
    common::ui::InstallHelpKeys(this, context.Help);
}

}  // namespace viewer::ui
