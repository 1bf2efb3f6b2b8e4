#include "viewer/ui/lsrvdirs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/text_bridge.h"

namespace viewer::ui {

LSRVDIRS::LSRVDIRS(common::ui::ServerContext& context, QWidget* owner, const std::string& folder,
                   bool changeAll)
    : QDialog(owner), context_(context) {
    setObjectName("LSRVDIRS");
    common::ui::SetTag(this, "99606");
    setWindowTitle("Zuzud32  - Subdirectories");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(" Path: ", this);
    frame->setObjectName("F_PathFrame");
    common::ui::SetTag(frame, "991019");
    auto* fields = new QVBoxLayout(frame);
    CurPath = new QLineEdit(frame);
    CurPath->setObjectName("CurPath");
    CurPath->setMinimumWidth(320);
    Drive1 = new controls::DriveList(frame);
    Drive1->setObjectName("Drive1");
    Dir1 = new controls::FolderList(frame);
    Dir1->setObjectName("Dir1");
    Dir1->setMinimumHeight(180);
    F_ChangeAll = new QCheckBox("Change for all Libraries", frame);
    F_ChangeAll->setObjectName("F_ChangeAll");
    common::ui::SetTag(F_ChangeAll, "1254");
    fields->addWidget(CurPath);
    fields->addWidget(Drive1);
    fields->addWidget(Dir1);
    fields->addWidget(F_ChangeAll);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* accept = new QPushButton("Accept", this);
    accept->setObjectName("DskAccept");
    common::ui::SetTag(accept, "99177");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("F_Cancel");
    common::ui::SetTag(cancel, "99388");
    for (auto* button : {accept, cancel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, [this] { ClickAccept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(Drive1, &controls::DriveList::Changed, this, [this] { ChangeDrive(); });
    connect(Dir1, &controls::FolderList::Changed, this,
            [this](const std::filesystem::path& path) { CurPath->setText(controls::PathToQt(path)); });
    connect(Dir1, &controls::FolderList::Clicked, this,
            [this](int row) { CurPath->setText(controls::PathToQt(Dir1->PathAt(row))); });
    common::ui::LocaliseForm(this, context.Font);
    common::ui::InstallHelpKeys(this, context.Help);
    ChangeDrive();
    ShowPaneFolder(folder);
    F_ChangeAll->setChecked(changeAll);
}

bool LSRVDIRS::ChangeAll() const {
    return F_ChangeAll->isChecked();
}

void LSRVDIRS::ShowPaneFolder(const std::string& folder) {
    CurPath->setText(controls::ToQt(folder));
    (void)Dir1->SetPath(folder);
}

void LSRVDIRS::ChangeDrive() {
    Dir1->setVisible(!Dir1->SetPath(Drive1->Drive()));
}

void LSRVDIRS::ClickAccept() {
    std::string path = controls::FromQt(CurPath->text());
    if (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    if (!context_.FileIo.CheckDir(path)) return;
    folder_ = path;
    accepted_ = true;
    accept();
}

}  // namespace viewer::ui
