#include "editor/dialogs/ui/library_browser.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"

namespace editor::dialogs::ui {

LibraryBrowser::LibraryBrowser(controls::Prompts& prompts, bool showName, QWidget* parent)
    : QWidget(parent), prompts_(prompts) {
    drive_ = new controls::DriveList(this);
    drive_->setObjectName("F_Drive");
    folders_ = new controls::FolderList(this);
    folders_->setObjectName("F_Dir");
    files_ = new controls::FileList(this);
    files_->setObjectName("F_Files");
    files_->SetPattern("*.zzz");
    name_ = new QLabel(this);
    name_->setObjectName("F_Lib");
    name_->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drive_);
    layout->addWidget(folders_, 1);
    layout->addWidget(files_, 1);
    layout->addWidget(name_);
    name_->setVisible(showName);

    connect(drive_, &controls::DriveList::Changed, this, [this](const std::filesystem::path& drive) {
        if (const auto error = folders_->SetPath(drive)) {
            controls::MessageRequest request;
            request.Text = error.message();
            request.Icon = controls::MessageIcon::Critical;
            (void)prompts_.Message(this, request);
            return;
        }
        FolderChanged();
    });
    connect(folders_, &controls::FolderList::Changed, this, [this] { FolderChanged(); });
    connect(folders_, &controls::FolderList::Failed, this,
            [this](const std::filesystem::path&, std::error_code error) {
                controls::MessageRequest request;
                request.Text = error.message();
                request.Icon = controls::MessageIcon::Critical;
                (void)prompts_.Message(this, request);
            });
    connect(files_, &controls::FileList::Clicked, this, &LibraryBrowser::ChooseRow);
}

void LibraryBrowser::SetPattern(const std::string& pattern) {
    files_->SetPattern(pattern);
}

void LibraryBrowser::SetFolder(const std::filesystem::path& folder) {
    if (folders_->SetPath(folder)) (void)folders_->SetPath("/");
    FolderChanged();
}

std::filesystem::path LibraryBrowser::Folder() const {
    return folders_->Path();
}

std::vector<std::filesystem::path> LibraryBrowser::Files() const {
    std::vector<std::filesystem::path> files;
    for (int row = 0; row < files_->count(); ++row) files.push_back(files_->FileAt(row));
    return files;
}

void LibraryBrowser::FolderChanged() {
    (void)files_->SetPath(folders_->Path());
    ChooseRow(files_->count() > 0 ? 0 : -1);
}

void LibraryBrowser::ChooseRow(int row) {
    files_->setCurrentRow(row);
    library_ = row >= 0 ? files_->FileAt(row) : std::filesystem::path();
    name_->setText(controls::PathToQt(library_.filename()));
    emit LibraryChosen(library_);
}

void LibraryBrowser::RefreshFiles() {
    const auto chosen = library_;
    files_->Refresh();
    for (int row = 0; row < files_->count(); ++row)
        if (files_->FileAt(row) == chosen) files_->setCurrentRow(row);
}

int LibraryBrowser::ChosenRow() const {
    return files_->currentRow();
}

}  // namespace editor::dialogs::ui
