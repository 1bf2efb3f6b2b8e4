/*
 * Shows folders and files as list rows and turns clicks and keys into signals. rows_ and files_
 * hold the paths in the order of the items, so a row number leads straight to its path. SetPath
 * reads the disk first and replaces these members and the items only on success. In the folder
 * list, Open is the step from a user's choice through SetPath to either Changed or Failed.
 */
#include "platform/controls/folder_lists.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>

#include "platform/controls/folder_listing.h"
#include "platform/controls/text_bridge.h"

namespace fs = std::filesystem;

namespace controls {
namespace {

constexpr int kIndentPerLevel = 2;

QString FolderLabel(const fs::path& folder) {
    const fs::path name = folder.filename();
    return name.empty() ? QStringLiteral("/") : PathToQt(name);
}

}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), QStringLiteral("/"));
    // activated also fires when the shown entry is picked again, which currentIndexChanged would
    // not.
    connect(this, &QComboBox::activated, this, [this] { emit Changed(Drive()); });
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit Clicked(row(item)); });
    // The platform's style decides whether a single or a double click activates an item.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Open(row(item)); });
}

std::error_code FolderList::SetPath(const fs::path& folder) {
    FolderListing listing = ListFolder(folder);
    if (!listing.Ok()) return listing.Error;
    // Parents is never empty after a successful read, and its last entry is the folder in absolute
    // form.
    path_ = listing.Parents.back();
    rows_ = listing.Parents;
    rows_.insert(rows_.end(), listing.Children.begin(), listing.Children.end());
    // Refilling would otherwise send row changes that the user did not cause.
    const QSignalBlocker block(this);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const int depth = static_cast<int>(listing.Parents.size());
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const bool parent = i < depth;
        // For "/home/x" the depth is 3: "/" has level 0, "home" 1, "x" 2, and the sub-folders all
        // have level 3, six spaces.
        const int level = parent ? i : depth;
        auto* item =
            new QListWidgetItem(parent ? open : closed, QString(level * kIndentPerLevel, QLatin1Char(' ')) +
                                                            FolderLabel(rows_[static_cast<std::size_t>(i)]));
        addItem(item);
    }
    // The last parent is the open folder itself.
    setCurrentRow(depth - 1);
    return {};
}

void FolderList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    if (QListWidgetItem* current = currentItem()) scrollToItem(current);
}

fs::path FolderList::PathAt(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    return rows_[static_cast<std::size_t>(row)];
}

void FolderList::Refresh() {
    // If the folder can't be read any more, the error is dropped and the old rows stay.
    if (!path_.empty()) (void)SetPath(path_);
}

void FolderList::Open(int row) {
    const fs::path target = PathAt(row);
    // Without a current row the number is -1 and the path empty, so nothing is opened.
    if (target.empty()) return;
    if (const std::error_code error = SetPath(target)) {
        emit Failed(target, error);
        return;
    }
    emit Changed(path_);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    // Enter is handled before the base class sees it, so that itemActivated does not open a second
    // folder.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Open(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit Clicked(row(item)); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit DoubleClicked(row(item)); });
}

void FileList::SetPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    Refresh();
}

std::error_code FileList::SetPath(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files = ListFiles(folder, pattern_, error);
    if (error) return error;
    // The path is kept as given, not made absolute as in FolderList.
    path_ = folder;
    files_ = std::move(files);
    const QSignalBlocker block(this);
    clear();
    for (const fs::path& file : files_) addItem(PathToQt(file.filename()));
    return {};
}

fs::path FileList::FileAt(int row) const {
    if (row < 0 || row >= static_cast<int>(files_.size())) return {};
    return files_[static_cast<std::size_t>(row)];
}

void FileList::Refresh() {
    if (path_.empty()) return;
    // The path is remembered rather than the row number, since files that came or went shift the
    // rows.
    const fs::path current = FileAt(currentRow());
    // An unreadable folder empties the list, but path_ stays, so a later Refresh tries it again.
    if (SetPath(path_)) {
        const QSignalBlocker block(this);
        clear();
        files_.clear();
        return;
    }
    for (int r = 0; r < static_cast<int>(files_.size()); ++r) {
        if (files_[static_cast<std::size_t>(r)] == current) {
            const QSignalBlocker block(this);
            setCurrentRow(r);
        }
    }
}

}  // namespace controls
