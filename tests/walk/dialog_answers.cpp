/*
 * Settles file, print and page set-up windows without a user: Answer tries the window against each
 * of those types in turn and acts on the first that fits. Its choices come from the caller's
 * random generator, so the draws made here shift whatever the caller draws next. Files saved into
 * the scratch folder can be picked again by a later open.
 */
#include "walk/dialog_answers.h"

#include <QAbstractPrintDialog>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QRegularExpression>

#include <system_error>
#include <vector>

namespace walk {
namespace {

namespace fs = std::filesystem;

QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// The extension of the dialog's chosen filter: "Libraries (*.lib)" gives "lib", "*" none.
std::string FilterSuffix(const QFileDialog& dialog) {
    const QString suffix = dialog.defaultSuffix();
    if (!suffix.isEmpty()) return suffix.toStdString();
    // The first pattern wins: "Images (*.png *.jpg)" gives png, and a filter without such a
    // pattern gives txt.
    const auto match = QRegularExpression(R"(\*\.(\w+))").match(dialog.selectedNameFilter());
    return match.hasMatch() ? match.captured(1).toStdString() : std::string("txt");
}

std::string AnswerFile(QFileDialog& dialog, const fs::path& file) {
    dialog.selectFile(Text(file));
    // QFileDialog::accept is protected, so it is reached by name through the meta-object; the
    // direct connection makes it run before the line is returned.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
    return "file dialog: " + file.string();
}

}  // namespace

DialogAnswers::DialogAnswers(fs::path scratch, fs::path libraries)
    : scratch_(std::move(scratch)), libraries_(std::move(libraries)) {
    std::error_code ec;
    fs::create_directories(scratch_, ec);
}

fs::path DialogAnswers::FileToOpen(std::mt19937_64& random) const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::path& folder : {libraries_, scratch_}) {
        // With an error code, a folder that cannot be listed yields no entries instead of
        // throwing, and the other folder still counts.
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.is_regular_file(ec)) files.push_back(entry.path());
        }
    }
    if (files.empty()) return scratch_ / "missing.txt";
    return files[random() % files.size()];
}

std::string DialogAnswers::Answer(QWidget* window, std::mt19937_64& random) {
    if (auto* files = qobject_cast<QFileDialog*>(window)) {
        if (random() % 4 == 0) {
            files->reject();
            return "file dialog: cancel";
        }
        if (files->acceptMode() == QFileDialog::AcceptOpen) return AnswerFile(*files, FileToOpen(random));
        // Mostly a new name; now and then one already there, to meet the overwrite question.
        const std::string name = "walk" + std::to_string(random() % 2 == 0 ? ++saved_ : 1);
        // With saved_ at 0, no default suffix and the filter "Libraries (*.lib)", an even draw
        // gives walk1.lib and the next even one walk2.lib; an odd draw asks for walk1.lib again.
        return AnswerFile(*files, scratch_ / (name + "." + FilterSuffix(*files)));
    }
    if (auto* print = qobject_cast<QAbstractPrintDialog*>(window)) {
        if (random() % 2 == 0) {
            print->accept();
            return "print dialog: accept";
        }
        print->reject();
        return "print dialog: cancel";
    }
    if (auto* page = qobject_cast<QPageSetupDialog*>(window)) {
        page->reject();
        return "page set-up: cancel";
    }
    return {};
}

}  // namespace walk
