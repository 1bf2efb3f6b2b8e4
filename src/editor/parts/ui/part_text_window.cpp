/*
 * Lets the user edit a text in a modal box and closes with Accept only once the caller's reader
 * takes it. The box holds bare line feeds, while the reader and the result use CR LF, so text and
 * positions are converted between the two forms. A refused text stays in the box with the span
 * reported by the reader selected.
 */
#include "editor/parts/ui/part_text_window.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/ui/localise_form.h"
#include "platform/controls/widget_setup.h"

namespace editor::parts::ui {
namespace {

using controls::NameWidget;

}  // namespace

PartTextWindow::PartTextWindow(const QString& caption, const std::string& text, TextReader reader,
                               QWidget* parent)
    : QDialog(parent), reader_(std::move(reader)) {
    setObjectName("LIBDTEXT");
    setWindowTitle(caption);
    // Asks for a title bar without the default window buttons, which leaves the two buttons and
    // the keyboard to end the dialog.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    F_TxtBuffer = NameWidget(new QPlainTextEdit(this), "F_TxtBuffer");
    F_TxtBuffer->setLineWrapMode(QPlainTextEdit::NoWrap);
    F_TxtBuffer->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The selection of a refused span stays visible while a message box has the focus.
    QPalette palette = F_TxtBuffer->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    F_TxtBuffer->setPalette(palette);
    F_TxtBuffer->setPlainText(base::ToQString(text).replace("\r\n", "\n"));

    auto* frame = NameWidget(new QFrame(this), "F_FClose");
    F_Accept = controls::Button(frame, "F_Accept", tr("Accept"), "99177");
    F_Return = controls::Button(frame, "F_Return", tr("Cancel"), "99388");
    auto* buttons = new QHBoxLayout(frame);
    buttons->addStretch();
    buttons->addWidget(F_Accept);
    buttons->addWidget(F_Return);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(F_TxtBuffer, 1);
    layout->addWidget(frame);
    resize(3915 * 2 / 15, 2505 * 2 / 15);

    connect(F_Accept, &QPushButton::clicked, this, &PartTextWindow::Accept);
    connect(F_Return, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> PartTextWindow::Run() {
    // Keeps the text of an earlier run from being returned.
    accepted_.reset();
    F_TxtBuffer->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return accepted_;
}

// Counts the bytes before the position, leaving out each CR that an LF follows. In "AB\r\nCD"
// position 4, the C, becomes 3. A lone CR counts, and a position past the end is cut to the
// length.
int PartTextWindow::BoxPosition(const std::string& crlfText, std::size_t position) {
    const std::size_t end = std::min(position, crlfText.size());
    int box = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (!(crlfText[i] == '\r' && i + 1 < crlfText.size() && crlfText[i + 1] == '\n')) ++box;
    return box;
}

std::string PartTextWindow::WithCrLf(const QString& boxText) {
    QString text = boxText;
    // Existing pairs are reduced to LF first; otherwise they would end up as CR CR LF.
    text.replace("\r\n", "\n").replace("\n", "\r\n");
    return base::FromQString(text);
}

void PartTextWindow::Accept() {
    const std::string text = WithCrLf(F_TxtBuffer->toPlainText());
    const TextCheck check = reader_(text);
    if (check.Accepted) {
        accepted_ = text;
        accept();
        return;
    }
    const int start = BoxPosition(text, check.SelStart);
    const int end = BoxPosition(text, check.SelStart + check.SelLength);
    QTextCursor cursor = F_TxtBuffer->textCursor();
    // The first call drops the old selection and sets the anchor, the second extends from it.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    F_TxtBuffer->setTextCursor(cursor);
    F_TxtBuffer->setFocus();
}

}  // namespace editor::parts::ui
