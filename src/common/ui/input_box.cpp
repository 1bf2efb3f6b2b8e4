/*
 * Asks the user for one line of text, with a prompt above the answer field and the buttons beside
 * them. ShowInputBox sets the prompt and default answer, runs the box and then reads its result.
 * Accept stores the trimmed answer and Cancel clears it, so the caller gets an empty string both
 * for a cancelled box and for a blank answer.
 */
#include "common/ui/input_box.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {
namespace {

using controls::Button;
using controls::NameWidget;

// Design sizes are in twips: the prompt's least size of 6465 by 855 becomes 431 by 57 pixels.
constexpr int kTwipsPerPixel = 15;
/// A longer prompt scrolls.
constexpr int kMostPromptLines = 12;

}  // namespace

KvxInpBG::KvxInpBG(ServerContext& context, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      inpPrompt_(NameWidget(new QPlainTextEdit(this), "InpPrompt")),
      inpText_(NameWidget(new QLineEdit(this), "InpText")),
      inpOK_(NameWidget(new QPushButton("Accept", this), "InpOK", "99177")),
      inpCancel_(Button(this, "InpCancel", "Cancel", "99388 ")) {
    setObjectName("KvxInpBG");

    inpPrompt_->setReadOnly(true);
    inpPrompt_->setFrameShape(QFrame::NoFrame);
    inpPrompt_->setFocusPolicy(Qt::NoFocus);
    inpPrompt_->setBackgroundRole(QPalette::Button);
    inpPrompt_->viewport()->setBackgroundRole(QPalette::Button);
    inpPrompt_->setMinimumSize(6465 / kTwipsPerPixel, 855 / kTwipsPerPixel);
    inpText_->setMinimumWidth(6435 / kTwipsPerPixel);
    inpOK_->setDefault(true);

    auto* buttons = NameWidget(new QGroupBox(this), "InpButtons");
    auto* buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->addWidget(inpOK_);
    buttonColumn->addWidget(inpCancel_);
    auto* answerColumn = new QVBoxLayout;
    answerColumn->addWidget(inpPrompt_, 1);
    answerColumn->addWidget(inpText_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buttons);
    layout->addLayout(answerColumn, 1);
    resize(8070 / kTwipsPerPixel, 1215 / kTwipsPerPixel);

    connect(inpOK_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(inpCancel_, &QPushButton::clicked, this, [this] {
        // Clearing the result makes ShowInputBox return an empty string.
        inputResult_.clear();
        reject();
    });
    LocaliseForm(this, context_.Font);
    InstallHelpKeys(this, context_.Help);
    // Placement comes after the resize because it reads the window's size.
    PlaceInputBox(mainWindow);
}

void KvxInpBG::SetPrompt(std::string_view prompt, std::string_view firstLine) {
    const std::string shown = TextToDisplay(prompt);
    // A first line of blanks counts as none. Otherwise it goes in front as it stands; only the
    // prompt passes through TextToDisplay.
    std::string text = base::TrimBlanks(firstLine).empty() ? shown : std::string(firstLine) + "\n" + shown;
    // A prompt's closing line break would only add an empty line.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    inpPrompt_->setPlainText(base::ToQString(text));
    FitPrompt();
}

void KvxInpBG::FitPrompt() {
    // The prompt grows to show its lines whole, wrapped at its width, up to a limit.
    const QFontMetrics metrics(inpPrompt_->font());
    const int margins =
        2 * (static_cast<int>(inpPrompt_->document()->documentMargin()) + inpPrompt_->frameWidth());
    // Before the first layout the widget may still be narrower than its minimum, so the larger of
    // the two widths is used for wrapping.
    const int width = std::max(inpPrompt_->width(), inpPrompt_->minimumWidth()) - margins;
    const QString text = inpPrompt_->toPlainText();
    const int spacing = metrics.lineSpacing();
    // The rectangle is far taller than a prompt needs, so that only the width limits the wrapping.
    const int textHeight = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
    // Rounds up to whole lines, with at least one for an empty prompt. A height of 50 at a spacing
    // of 16 gives 65 / 16 = 4 lines; with margins of 8 the prompt becomes 64 + 8 + 1 = 73 pixels
    // high, above the floor of 57.
    const int lines = std::max(1, (textHeight + spacing - 1) / spacing);
    // The text edit shows its last line whole only with one pixel to spare.
    const int height = std::min(lines, kMostPromptLines) * spacing + margins + 1;
    inpPrompt_->setMinimumHeight(std::max(855 / kTwipsPerPixel, height));
}

void KvxInpBG::SetDefaultAnswer(std::string_view answer) {
    inpText_->setText(base::ToQString(TextToDisplay(answer)));
    // With the default answer selected, the first key typed replaces it.
    inpText_->selectAll();
}

void KvxInpBG::Accept() {
    // The result is stored before accept() ends exec(), after which ShowInputBox reads it.
    inputResult_ = std::string(base::TrimBlanks(base::FromQString(inpText_->text())));
    accept();
}

void KvxInpBG::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The answer field takes the focus each time the box is shown, so the user can type at once.
    inpText_->setFocus();
    raise();
}

void KvxInpBG::keyPressEvent(QKeyEvent* event) {
    // Returning here keeps QDialog from also clicking its default button, which would run Accept a
    // second time. Other keys, such as Esc, keep QDialog's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KvxInpBG::PlaceInputBox(QWidget* mainWindow) {
    // ModalDepth is above zero while ShowNestedDialog runs; a box opened over such a dialog is
    // centred, as is one without a main window.
    if (context_.Registry.ModalDepth != 0 || !mainWindow) {
        CentreForm(this);
        return;
    }
    // At the main window's corner, moved in where it would hang off the screen.
    MoveOnScreen(this, mainWindow->frameGeometry().topLeft());
}

std::string ShowInputBox(ServerContext& context, QWidget* mainWindow, std::string_view prompt,
                         std::string_view firstLine, std::string_view defaultAnswer) {
    KvxInpBG box(context, mainWindow);
    box.SetPrompt(prompt, firstLine);
    box.SetDefaultAnswer(defaultAnswer);
    box.exec();
    const std::string answer = box.InputResult();
    if (answer.empty()) return {};
    // The answer was typed in display form, so it is converted back before it reaches the caller.
    return TextFromDisplay(base::TrimBlanks(answer));
}

}  // namespace common::ui
