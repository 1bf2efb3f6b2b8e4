/*
 * Lets the user pick a folder by drive, by folder list or by typing, and accepts it only when it
 * passes CheckDir. The CurPath field is the single source of the answer: both list signals merely
 * write into it, and ClickAccept reads nothing else. The drive list acts on the folder list, and
 * the folder list on the field.
 */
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
#include "platform/controls/widget_setup.h"

namespace viewer::ui {
namespace {

using controls::Button;
using controls::NameWidget;

}  // namespace

LSRVDIRS::LSRVDIRS(common::ui::ServerContext& context, QWidget* owner, const std::string& folder,
                   bool changeAll)
    : QDialog(owner), context_(context) {
    NameWidget(this, "LSRVDIRS", "99606");
    setWindowTitle("Zuzud32  - Subdirectories");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = NameWidget(new QGroupBox(" Path: ", this), "F_PathFrame", "991019");
    auto* fields = new QVBoxLayout(frame);
    CurPath = NameWidget(new QLineEdit(frame), "CurPath");
    CurPath->setMinimumWidth(320);
    Drive1 = NameWidget(new controls::DriveList(frame), "Drive1");
    Dir1 = NameWidget(new controls::FolderList(frame), "Dir1");
    Dir1->setMinimumHeight(180);
    F_ChangeAll = NameWidget(new QCheckBox("Change for all Libraries", frame), "F_ChangeAll", "1254");
    fields->addWidget(CurPath);
    fields->addWidget(Drive1);
    fields->addWidget(Dir1);
    fields->addWidget(F_ChangeAll);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* accept = Button(this, "DskAccept", "Accept", "99177");
    auto* cancel = Button(this, "F_Cancel", "Cancel", "99388");
    for (auto* button : {accept, cancel}) buttons->addWidget(button);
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
    // The drive comes first because it points the folder list at the drive's own folder; in the
    // reverse order that would replace the pane's folder just shown.
    ChangeDrive();
    ShowPaneFolder(folder);
    F_ChangeAll->setChecked(changeAll);
}

// Reads the box as it stands, whether the dialog was accepted or cancelled.
bool LSRVDIRS::ChangeAll() const {
    return F_ChangeAll->isChecked();
}

// The field is written directly, so it receives the folder without depending on the result of
// SetPath, which is dropped.
void LSRVDIRS::ShowPaneFolder(const std::string& folder) {
    CurPath->setText(controls::PathToQt(folder));
    (void)Dir1->SetPath(folder);
}

void LSRVDIRS::ChangeDrive() {
    // The list is visible only while SetPath returns a false value for the drive.
    Dir1->setVisible(!Dir1->SetPath(Drive1->Drive()));
}

void LSRVDIRS::ClickAccept() {
    std::string path = controls::PathFromQt(CurPath->text()).string();
    // Drops one trailing separator, so "/data/lib/" becomes "/data/lib"; the size test keeps a
    // lone "/" intact.
    if (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    // On failure the dialog stays open with the text as typed, and no result is stored.
    if (!context_.FileIo.CheckDir(path)) return;
    // Stored before accept(), so the result is complete by the time the dialog finishes.
    folder_ = path;
    accepted_ = true;
    accept();
}

}  // namespace viewer::ui
