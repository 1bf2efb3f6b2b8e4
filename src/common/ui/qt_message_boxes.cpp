/*
 * Shows a message directly as a QMessageBox and blocks until the user answers. The style's bits
 * choose the icon, the buttons and the modality, and the button code that exec() returns is mapped
 * back to a BoxAnswer.
 */
#include "common/ui/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "base/qt_text.h"

namespace common::ui {
namespace {

// Bits outside the mask are ignored: 321 & 0x70 is 64, the information icon, just as for 65. An
// unlisted value shows no icon.
QMessageBox::Icon IconOf(std::int32_t style) {
    switch (style & 0x70) {
        case kBoxStop:
            return QMessageBox::Critical;
        case kBoxQuestion:
            return QMessageBox::Question;
        case kBoxExclamation:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(std::int32_t style) {
    switch (style & 0x0F) {
        case kBoxYesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case kBoxYesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case 1:
            return QMessageBox::Ok | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

BoxAnswer AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return kAnswerYes;
        case QMessageBox::No:
            return kAnswerNo;
        case QMessageBox::Cancel:
            return kAnswerCancel;
        default:
            return kAnswerOk;
    }
}

}  // namespace

BoxAnswer QtMessageBoxes::Show(std::string_view text, std::string_view title, std::int32_t style) {
    QMessageBox box(IconOf(style), base::ToQString(title), base::ToQString(text), ButtonsOf(style),
                    owner_.data());
    box.setObjectName("MessageBox");
    // Without this Qt guesses the format, and a message holding tags could be rendered as rich
    // text instead of shown literally.
    box.setTextFormat(Qt::PlainText);
    // System-modal boxes stay above every window of the suite.
    if (style & kBoxSystemModal) box.setWindowModality(Qt::ApplicationModal);
    // The box lives on the stack, which works because exec() returns only after it has closed.
    return AnswerOf(box.exec());
}

}  // namespace common::ui
