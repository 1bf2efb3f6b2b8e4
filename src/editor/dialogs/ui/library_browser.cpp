/*
 * Leads the user from a place to a folder to a library file and reports the choice. Each step sets
 * the next: a place moves the folder list, a new folder relists the files, and the first file
 * becomes the chosen library, announced by LibraryChosen. A clicked file takes the same last step,
 * through ChooseRow. A typed name runs apart from this: nameTyped_ marks it as pending until Enter
 * or leaving the box, and NameTyped then reports it without changing library_.
 */
#include "editor/dialogs/ui/library_browser.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdlib>

#include "base/regular_file.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::NameWidget;

// A table that cannot be read counts as an empty one, with no message to the user.
std::string ReadMountTable() {
    std::error_code error;
    return base::ReadRegularFile("/proc/self/mounts", error).value_or(std::string());
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    // A path must not be built from a null pointer, so an unset HOME gives an empty path.
    return home != nullptr ? std::filesystem::path(home) : std::filesystem::path();
}

}  // namespace

LibraryBrowser::LibraryBrowser(controls::Prompts& prompts, BrowserOptions options, QWidget* parent)
    : QWidget(parent), prompts_(prompts), options_(options) {
    drive_ = NameWidget(new QComboBox(this), "F_Drive");
    // A long folder path is cut in the box, not the dialog widened past the screen; the list shows it whole.
    drive_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this policy the width comes from this count of characters and the icon, not from the
    // longest entry.
    drive_->setMinimumContentsLength(24);
    folders_ = NameWidget(new controls::FolderList(this), "F_Dir");
    files_ = NameWidget(new controls::FileList(this), "F_Files");
    files_->SetPattern("*.zzz");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drive_);
    layout->addWidget(folders_, 1);
    if (options.Name == NameBox::Typed) {
        nameBox_ = NameWidget(new QLineEdit(this), "F_Lib");
        nameBox_->installEventFilter(this);
        layout->addWidget(nameBox_);
    } else if (options.Name == NameBox::Label) {
        nameLabel_ = NameWidget(new QLabel(this), "F_Lib");
        nameLabel_->setTextFormat(Qt::PlainText);
        nameLabel_->setStyleSheet("QLabel { background: #000080; color: #FFFF00; border: 1px solid black; }");
        layout->addWidget(nameLabel_);
    }
    layout->addWidget(files_, 1);

    // The activated signal comes only from the user's choice, so setCurrentIndex in
    // ShowPlaceOfFolder does not lead back into PlaceChosen.
    connect(drive_, &QComboBox::activated, this, &LibraryBrowser::PlaceChosen);
    connect(folders_, &controls::FolderList::Changed, this, [this] {
        ShowPlaceOfFolder();
        FolderChanged();
    });
    connect(folders_, &controls::FolderList::Failed, this,
            [this](const std::filesystem::path&, std::error_code error) { ShowError(error); });
    connect(files_, &controls::FileList::Clicked, this, &LibraryBrowser::ChooseRow);
}

void LibraryBrowser::ShowError(std::error_code error) {
    controls::MessageRequest request;
    request.Text = error.message();
    request.Icon = controls::MessageIcon::Critical;
    (void)prompts_.Message(this, request);
}

void LibraryBrowser::ShowPlaceOfFolder() {
    drive_->setCurrentIndex(static_cast<int>(PlaceOf(places_, folders_->Path())));
}

void LibraryBrowser::PlaceChosen(int index) {
    // The index is used on places_, so the box's -1 for no entry must not get through.
    if (index < 0 || static_cast<std::size_t>(index) >= places_.size()) return;
    // The listing goes before the folder moves, so that no entry of the old place stays chosen.
    library_.clear();
    ShowName({});
    emit LibraryChosen(library_);
    if (const auto error = folders_->SetPath(places_[static_cast<std::size_t>(index)].Path)) {
        // No library is chosen after a failure: the choice was cleared above, and FolderChanged is
        // not reached.
        ShowError(error);
        if (options_.RestorePlace) ShowPlaceOfFolder();
        return;
    }
    FolderChanged();
}

void LibraryBrowser::SetPattern(const std::string& pattern) {
    files_->SetPattern(pattern);
}

void LibraryBrowser::SetFolder(const std::filesystem::path& folder) {
    // The mount table is read again on each call, so the places follow what is mounted at that
    // time.
    places_ = LibraryPlaces(HomeFolder(), folder, ReadMountTable());
    drive_->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    // Entries are added in the order of places_, one for each, because PlaceChosen and
    // ShowPlaceOfFolder use the same index for both.
    for (const LibraryPlace& place : places_) {
        drive_->addItem(icon, controls::ToQt(place.Label));
        drive_->setItemData(drive_->count() - 1, controls::PathToQt(place.Path), Qt::ToolTipRole);
    }
    // A folder that cannot be opened is replaced by the root folder, without a message.
    if (folders_->SetPath(folder)) (void)folders_->SetPath("/");
    ShowPlaceOfFolder();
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
    // An empty folder is reported too, as row -1 with an empty path, so that listeners drop the
    // entries of the previous library.
    ChooseRow(files_->count() > 0 ? 0 : -1);
}

void LibraryBrowser::ChooseRow(int row) {
    files_->setCurrentRow(row);
    // Set before the signal, so that a slot calling Library() already gets the new choice.
    library_ = row >= 0 ? files_->FileAt(row) : std::filesystem::path();
    ShowName(library_.filename().string());
    emit LibraryChosen(library_);
}

void LibraryBrowser::ShowName(const std::string& name) {
    // A name set by the program replaces whatever was typed, so nothing is left to report.
    nameTyped_ = false;
    const QString text = controls::PathToQt(std::filesystem::path(name));
    if (nameBox_ != nullptr) nameBox_->setText(text);
    if (nameLabel_ != nullptr) nameLabel_->setText(text);
}

void LibraryBrowser::TakeTypedName() {
    if (!nameTyped_ || nameBox_ == nullptr) return;
    // Dropped before the signal: a slot may come back here, or move the focus, and the name must
    // not be reported twice.
    nameTyped_ = false;
    // A file name, so spelt as the file system spells names, not in the entries' own code page.
    emit NameTyped(controls::PathFromQt(nameBox_->text()).string());
}

bool LibraryBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameBox_) {
        if (event->type() == QEvent::KeyPress) {
            const auto key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter reports the text in the box even when no key was typed before it.
                nameTyped_ = true;
                TakeTypedName();
                // Kept from the dialog, where Enter would press the default button.
                return true;
            }
            // Any other key counts, the arrows included, so leaving the box can also report an
            // unchanged name.
            nameTyped_ = true;
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening a popup, such as the box's context menu, or switching to another window does
            // not end the typing; the name stays pending.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) TakeTypedName();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LibraryBrowser::RefreshFiles(const std::filesystem::path& choose) {
    // A copy of the choice, to find its row again in the new list.
    const auto chosen = library_;
    files_->Refresh();
    for (int row = 0; row < files_->count(); ++row) {
        // Goes through ChooseRow, so this file is reported even if it was the chosen one before;
        // its contents may have changed.
        if (!choose.empty() && files_->FileAt(row) == choose) return ChooseRow(row);
    }
    // Only marks the row of the earlier choice again. The choice is the same, so nothing is
    // reported.
    for (int row = 0; row < files_->count(); ++row)
        if (files_->FileAt(row) == chosen) files_->setCurrentRow(row);
}

int LibraryBrowser::ChosenRow() const {
    return files_->currentRow();
}

}  // namespace editor::dialogs::ui
