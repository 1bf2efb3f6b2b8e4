/*
 * Shows one text file in a read-only window and lets the host drive it by commands, as it drives a
 * loaded module. `Load` makes the window and ties its signals to the server: a state change
 * republishes the window state in the store, a close ends in the "SHUTDOWN" notice. The window
 * deletes itself on closing, so the server holds it in a QPointer and tests that before use.
 */
#include "platform/host/ui/text_viewer.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <system_error>

#include "base/qt_text.h"
#include "base/regular_file.h"
#include "platform/host/app_ids.h"

namespace host {
namespace {

constexpr char kCaption[] = "Zuzud32 - Text Viewer";

// Reading text accepts CR, CR LF and LF.
QString NormaliseLineEnds(QString text) {
    // The pair goes first: "a\r\nb\rc" becomes "a\nb\rc", then "a\nb\nc". The other way round,
    // each CR LF would turn into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

TextViewerWindow::TextViewerWindow() : text_(new QPlainTextEdit(this)), file_(new QLabel(this)) {
    setObjectName(QString::fromLatin1(kTextViewerId.data(), static_cast<qsizetype>(kTextViewerId.size())));
    setWindowTitle(QString::fromLatin1(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    text_->setObjectName(QStringLiteral("F_Text"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops are eight spaces wide in the font set just above, so the font must be set first.
    text_->setTabStopDistance(8 * text_->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    setCentralWidget(text_);
    file_->setObjectName(QStringLiteral("F_File"));
    // Plain text keeps a file name that looks like markup from being rendered as such.
    file_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(file_, 1);
    resize(760, 520);
}

bool TextViewerWindow::OpenFile(const std::filesystem::path& path) {
    const QString shown = QString::fromStdString(path.string());
    std::error_code error;
    // On failure only the file line changes; the text of the file shown before stays in the
    // window.
    const auto bytes = base::ReadRegularFile(path, error);
    if (!bytes) {
        const bool notAFile = error == base::NotRegularError(true) || error == base::NotRegularError(false);
        file_->setText(notAFile ? tr("Can't show %1: it is not a regular file").arg(shown)
                                : tr("Can't read the file %1").arg(shown));
        return false;
    }
    text_->setPlainText(NormaliseLineEnds(base::ToQString(*bytes)));
    file_->setText(shown);
    return true;
}

QString TextViewerWindow::Text() const {
    return text_->toPlainText();
}

QString TextViewerWindow::FileLine() const {
    return file_->text();
}

void TextViewerWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

void TextViewerWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) emit StateChanged();
}

TextViewerServer::TextViewerServer(StringStore& store) : store_(store) {}

TextViewerServer::~TextViewerServer() {
    if (window_) {
        // The window's handlers hold a bare pointer to this server, so they are cut before the
        // window is destroyed.
        window_->disconnect();
        delete window_;
    }
}

bool TextViewerServer::NotifyMe(std::string_view /*aname*/, std::string_view command) {
    if (command.empty()) return true;
    const auto comma = command.find(',');
    const auto target = command.substr(0, comma);
    // A command for another application counts as handled; false would make the host report a
    // refusal.
    if (target != "All" && target != kTextViewerId) return true;
    if (comma == std::string_view::npos) return false;  // a target without a verb
    const auto rest = command.substr(comma + 1);
    const auto verb = rest.substr(0, rest.find(','));
    if (!window_) return true;
    // "NF," is three bytes, so a longer rest has a path. With "NF,/tmp/a,b.txt" the verb ends at
    // the first comma and the path is "/tmp/a,b.txt", its own comma kept.
    if (verb == "NF" && rest.size() > 3) {
        window_->OpenFile(std::filesystem::path(std::string(rest.substr(3))));  // the whole rest is the path
        window_->raise();
        window_->activateWindow();
    } else if (verb == "MN") {
        SetMode(1);
    } else if (verb == "DF") {
        SetMode(0);
    } else if (verb == "MX") {
        SetMode(2);
    } else if (verb == "EX") {
        window_->close();
    }
    return true;
}

void TextViewerServer::SetSeverPath(std::string_view /*path*/) {}

std::string TextViewerServer::SeverPath() {
    return {};
}

bool TextViewerServer::Load(std::int16_t mode) {
    if (!window_) {
        window_ = new TextViewerWindow();
        QObject::connect(window_, &TextViewerWindow::StateChanged, [this] { PublishState(); });
        QObject::connect(window_, &TextViewerWindow::Closed, [this] {
            // The store is written before the notice, as the handler may begin this server's
            // release. An unset handler is skipped, since calling an empty std::function throws.
            store_.Set(kTextViewerId, "");
            if (notify_) notify_(std::string(kTextViewerId), "SHUTDOWN");
        });
    }
    window_->show();
    SetMode(mode);
    PublishState();
    // Qt counts a minimised window as visible, so a start in mode 1 succeeds too.
    return window_->isVisible();
}

void TextViewerServer::SetNotifyServer(NotifyServerHandler handler) {
    notify_ = std::move(handler);
}

void TextViewerServer::SetMode(std::int16_t mode) {
    if (!window_) return;
    const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    // The mode is the index into the states; one outside 0 to 2 gives the normal window.
    window_->setWindowState(states[mode >= 0 && mode <= 2 ? mode : 0]);
    PublishState();
}

void TextViewerServer::PublishState() {
    if (!window_) return;
    const auto state = window_->windowState();
    // Minimised is tested first, as a window can carry both flags: one minimised from full size is
    // published as 1, not 2.
    const int windowState = (state & Qt::WindowMinimized) ? 1 : (state & Qt::WindowMaximized) ? 2 : 0;
    store_.Set(kTextViewerId, FormatStateRecord(kCaption, windowState, 0, 0, 0));
}

}  // namespace host
