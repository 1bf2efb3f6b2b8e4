/*
 * Asks the user through Qt's modal dialogs and turns each outcome into the plain values of the
 * Prompts interface. A request is copied into a dialog on the heap, exec runs it in a nested event
 * loop, and the result is read before the dialog is deleted. The owner may be destroyed inside
 * that loop and take its child dialog along, so a QPointer watches the dialog, and a null pointer
 * afterwards counts as no choice. The string helpers at the end use no dialog: they prepare
 * filters, labels and file names.
 */
#include "platform/controls/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "platform/controls/text_bridge.h"

namespace controls {
namespace {

struct ButtonRow {
    MessageButtons Buttons;
    std::vector<std::pair<QMessageBox::StandardButton, Answer>> Order;
};

// Order is the order in which Message adds the buttons, and DefaultButton counts in it, wherever
// the platform's style then places them. The first row also serves a value that matches no row.
const std::array<ButtonRow, 6> kButtonRows = {{
    {MessageButtons::Ok, {{QMessageBox::Ok, Answer::Ok}}},
    {MessageButtons::OkCancel, {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}}},
    {MessageButtons::YesNo, {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}},
    {MessageButtons::YesNoCancel,
     {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}}},
    {MessageButtons::RetryCancel,
     {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}}},
    {MessageButtons::AbortRetryIgnore,
     {{QMessageBox::Abort, Answer::Abort},
      {QMessageBox::Retry, Answer::Retry},
      {QMessageBox::Ignore, Answer::Ignore}}},
}};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The answer a box gives when it is closed without a choice.
Answer EscapeAnswer(const ButtonRow& row) {
    // Cancel is looked for before No: YesNoCancel gives Cancel, YesNo gives No.
    for (const Answer wanted : {Answer::Cancel, Answer::No}) {
        for (const auto& entry : row.Order) {
            if (entry.second == wanted) return wanted;
        }
    }
    // A lone Ok button gives Ok. AbortRetryIgnore has neither Cancel nor No, so its caller can get
    // Cancel although the box offered no such button.
    return row.Order.size() == 1 ? row.Order.front().second : Answer::Cancel;
}

}  // namespace

// Any answer but Yes counts as a refusal, so closing the box gives false.
bool Prompts::Question(QWidget* owner, std::string text, std::string title) {
    return Message(owner, {std::move(text), std::move(title), MessageButtons::YesNo, MessageIcon::Question,
                           0}) == Answer::Yes;
}

void DesktopPrompts::Beep() {
    QApplication::beep();
}

Answer DesktopPrompts::Message(QWidget* owner, const MessageRequest& request) {
    const ButtonRow* row = &kButtonRows[0];
    for (const ButtonRow& candidate : kButtonRows) {
        if (candidate.Buttons == request.Buttons) row = &candidate;
    }
    QPointer<QMessageBox> box = new QMessageBox(owner);
    // The box must outlive its closing, because the clicked button is read from it after exec.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setIcon(ToQtIcon(request.Icon));
    box->setWindowTitle(request.Title.empty() ? QApplication::applicationDisplayName() : ToQt(request.Title));
    // Plain text keeps Qt from taking a text with tags in it for rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(ToQt(request.Text));
    for (std::size_t i = 0; i < row->Order.size(); ++i) {
        QPushButton* button = box->addButton(row->Order[i].first);
        // An index beyond the row matches no button, and no default is set here.
        if (static_cast<int>(i) == request.DefaultButton) box->setDefaultButton(button);
    }
    box->exec();
    // The box went away with its owner while it was open; there is no clicked button left to ask
    // for.
    if (!box) return EscapeAnswer(*row);
    const auto clicked = box->standardButton(box->clickedButton());
    delete box;
    for (const auto& [button, answer] : row->Order) {
        if (button == clicked) return answer;
    }
    return EscapeAnswer(*row);
}

// An accepted empty line comes back as an empty string; nullopt is kept for cancelling and for a
// dialog that died with its owner.
std::optional<std::string> DesktopPrompts::Input(QWidget* owner, const InputRequest& request) {
    QPointer<QInputDialog> dialog = new QInputDialog(owner);
    dialog->setObjectName(QStringLiteral("InputBox"));
    dialog->setWindowTitle(ToQt(request.Title));
    dialog->setLabelText(ToQt(request.Prompt));
    dialog->setTextValue(ToQt(request.Default));
    const int result = dialog->exec();
    if (!dialog) return std::nullopt;
    std::optional<std::string> text;
    if (result == QDialog::Accepted) text = FromQt(dialog->textValue());
    delete dialog;
    return text;
}

int DesktopPrompts::Popup(QWidget* owner, const std::vector<std::string>& items, QPoint globalPos) {
    // On the heap and watched: the owner may be closed while the menu is open.
    QPointer<QMenu> menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    // Separators get an entry too, so that positions here equal positions in items: with "Cut", ""
    // and "Paste", choosing Paste gives 2.
    std::vector<QAction*> actions;
    for (const std::string& item : items)
        actions.push_back(item.empty() ? menu->addSeparator() : menu->addAction(ToQt(item)));
    // Closing the menu without a choice gives null, which equals none of the actions, and index
    // stays -1.
    const QAction* chosen = menu->exec(globalPos);
    if (!menu) return -1;
    int index = -1;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == chosen && !items[i].empty()) index = static_cast<int>(i);
    }
    delete menu;
    return index;
}

std::optional<std::filesystem::path> DesktopPrompts::File(QWidget* owner, const FileRequest& request) {
    QPointer<QFileDialog> dialog = new QFileDialog(owner, ToQt(request.Title), PathToQt(request.Folder));
    dialog->setObjectName(QStringLiteral("FileDialog"));
    QStringList filters;
    for (const std::string& filter : FileDialogFilters(request.Filter)) filters << ToQt(filter);
    if (!filters.isEmpty()) dialog->setNameFilters(filters);
    dialog->setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening accepts one existing file.
    dialog->setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    if (!request.DefaultSuffix.empty()) dialog->setDefaultSuffix(ToQt(request.DefaultSuffix));
    if (!request.FileName.empty()) dialog->selectFile(PathToQt(request.FileName));
    const int result = dialog->exec();
    if (!dialog) return std::nullopt;
    std::optional<std::filesystem::path> chosen;
    // Both file modes select a single file, so the first entry is the whole choice.
    if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = PathFromQt(dialog->selectedFiles().front());
    delete dialog;
    return chosen;
}

std::string EscapeMnemonics(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // "R&D" becomes "R&&D", which Qt shows with one "&".
        if (c == '&') escaped.push_back('&');
        escaped.push_back(c);
    }
    return escaped;
}

std::vector<std::string> FileDialogFilters(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::string> filters;
    // A last label without a pattern has no partner and is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns) {
            if (c == ';') c = ' ';
        }
        // A label that already shows its patterns stays as it is: "Libraries (*.lib)" is not given
        // a second "(*.lib)".
        const bool labelled = parts[i].find(patterns) != std::string::npos;
        filters.push_back(labelled ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    return filters;
}

std::filesystem::path WithDefaultSuffix(const std::filesystem::path& path, const std::string& suffix) {
    // With the suffix "lib", "plan" becomes "plan.lib", while "plan.v2" already counts as having
    // an extension and stays. A path that ends in a separator has no file name to extend.
    if (suffix.empty() || path.filename().has_extension() || path.filename().empty()) return path;
    std::filesystem::path result = path;
    result += "." + suffix;
    return result;
}

}  // namespace controls
