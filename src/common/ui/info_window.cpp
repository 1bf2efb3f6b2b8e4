/*
 * Shows read-only text in a fixed-pitch box above a Close button, in a window sized to that text.
 * SetText fills the box and has FitToText work out the size, which is kept in fitted_. When the
 * window is about to appear, showEvent applies that size again if layout has changed it.
 * ShowInfoText runs the whole sequence and returns once the window is closed.
 */
#include "common/ui/info_window.h"

#include <algorithm>
#include <cstdlib>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {
namespace {

using controls::NameWidget;

// The design size of 8145 by 2760 twips becomes 543 by 184 pixels.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// Members are initialised in declaration order, so frame_ must stay declared before close_, whose
// parent it is. Qt deletes the controls through their parents.
LAYINFOB::LAYINFOB(ServerContext& context, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      text_(NameWidget(new QPlainTextEdit(this), "F_TxtBuffer")),
      frame_(NameWidget(new QGroupBox(this), "F_FClose")),
      close_(NameWidget(new QPushButton("Close", frame_), "F_Return", "99422")) {
    NameWidget(this, "LAYINFOB", "99635");
    setWindowTitle("Zuzud32 Info");

    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette white = text_->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    text_->setPalette(white);
    QPalette red = frame_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    frame_->setPalette(red);
    close_->setDefault(true);

    auto* frameLayout = new QHBoxLayout(frame_);
    frameLayout->addStretch();
    frameLayout->addWidget(close_);
    frameLayout->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->addWidget(text_, 1);
    layout->addWidget(frame_);
    resize(8145 / kTwipsPerPixel, 2760 / kTwipsPerPixel);

    // Enter and Esc both close the window, like its button.
    connect(close_, &QPushButton::clicked, this, [this] {
        close_->setFocus();
        accept();
    });
    // The key filter reaches just the controls that exist at this call, so it comes after all of
    // them are built.
    InstallHelpKeys(this, context_.Help);
    LocaliseForm(this, context_.Font);
}

void LAYINFOB::SetText(std::string_view text) {
    const QString shown = base::ToQString(text);
    text_->setPlainText(shown);
    FitToText(shown);
}

// Wide enough for the longest line and tall enough for every line, within the screen's working
// area, and never smaller than the window's own design size.
void LAYINFOB::FitToText(const QString& text) {
    // Measuring relies on the text box already having its fixed-pitch font.
    const QFontMetrics metrics(text_->font());
    int longest = 0;
    const QStringList lines = text.split('\n');
    for (const QString& line : lines)
        longest = std::max(longest, metrics.horizontalAdvance(QString(line).remove('\r')));
    // Both scroll bars are always on, so their room is always counted. With 3 lines of 15 pixels,
    // a chrome of 40 and 60 below, the height is 145, which the design size then raises to 184.
    const int chrome = 2 * text_->frameWidth() + 2 * static_cast<int>(text_->document()->documentMargin()) +
                       text_->verticalScrollBar()->sizeHint().width() + 8;
    const int below = frame_->sizeHint().height() + text_->horizontalScrollBar()->sizeHint().height();
    QSize wanted(longest + chrome, static_cast<int>(lines.size()) * metrics.lineSpacing() + chrome + below);
    wanted = wanted.expandedTo(QSize(8145 / kTwipsPerPixel, 2760 / kTwipsPerPixel));
    if (const QScreen* screen = this->screen()) {
        // The screen limit is applied after the design size, so on a small screen the screen wins.
        const QRect area = screen->availableGeometry();
        // Room for the window's frame and title bar.
        wanted = wanted.boundedTo(QSize(area.width() - 16, area.height() - 48));
    }
    fitted_ = wanted;
    resize(wanted);
}

void LAYINFOB::resizeEvent(QResizeEvent* event) {
    LocaliseForm(this, context_.Font);
    // LocaliseForm works with the context's font, so the fixed-pitch one that FitToText measured
    // with is set again after it.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QDialog::resizeEvent(event);
    text_->setFocus();
}

// Laying a window out caps it at two thirds of the screen; the text's size wins, and a window
// placed in the middle of the screen stays there.
void LAYINFOB::showEvent(QShowEvent* event) {
    const QScreen* screen = this->screen();
    // fitted_ is invalid until SetText has run; a window without text keeps the size that layout
    // gave it.
    if (fitted_.isValid() && size() != fitted_ && screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // This must be read before the resize, which moves the window's centre. Two pixels of
        // tolerance absorb the rounding of halved sizes.
        const bool centred = std::abs(frameGeometry().center().x() - area.center().x()) <= 2;
        resize(fitted_.expandedTo(minimumSize()));
        const QSize outer = frameGeometry().size();
        QPoint at = centred ? area.center() - QPoint(outer.width() / 2, outer.height() / 2) : pos();
        // The inner std::max keeps the limits in order for a window larger than the area, which
        // then starts at the left or top edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - outer.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - outer.height())));
        move(at);
    }
    QDialog::showEvent(event);
}

void ShowInfoText(DialogRunner& runner, ServerContext& context, std::string_view text) {
    LAYINFOB window(context, runner.MainWindow());
    window.SetText(text);
    runner.ShowNestedDialog(window);
}

}  // namespace common::ui
