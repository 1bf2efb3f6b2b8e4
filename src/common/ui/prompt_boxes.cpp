/*
 * Turns a numeric style into a request for the shared prompts and the reply back into a BoxAnswer.
 * IconOf and ButtonsOf each read their own bits of the style, and Show joins them with the texts
 * and passes the present main window as owner.
 */
#include "common/ui/prompt_boxes.h"

namespace common::ui {
namespace {

controls::MessageIcon IconOf(std::int32_t style) {
    // The two masks don't overlap: style 65 gives 65 & 0x70 = 64, the information icon, while 65 &
    // 0x0F = 1 gives OK and Cancel.
    switch (style & 0x70) {
        case kBoxStop:
            return controls::MessageIcon::Critical;
        case kBoxQuestion:
            return controls::MessageIcon::Question;
        case kBoxExclamation:
            return controls::MessageIcon::Warning;
        case 64:
            return controls::MessageIcon::Information;
        default:
            return controls::MessageIcon::None;
    }
}

controls::MessageButtons ButtonsOf(std::int32_t style) {
    switch (style & 0x0F) {
        case kBoxYesNoCancel:
            return controls::MessageButtons::YesNoCancel;
        case kBoxYesNo:
            return controls::MessageButtons::YesNo;
        case 1:
            return controls::MessageButtons::OkCancel;
        default:
            return controls::MessageButtons::Ok;
    }
}

BoxAnswer AnswerOf(controls::Answer answer) {
    switch (answer) {
        case controls::Answer::Yes:
            return kAnswerYes;
        case controls::Answer::No:
            return kAnswerNo;
        case controls::Answer::Cancel:
            return kAnswerCancel;
        default:
            return kAnswerOk;
    }
}

}  // namespace

BoxAnswer PromptBoxes::Show(std::string_view text, std::string_view title, std::int32_t style) {
    controls::MessageRequest request;
    request.Text = std::string(text);
    request.Title = std::string(title);
    request.Buttons = ButtonsOf(style);
    request.Icon = IconOf(style);
    // owner_ refers to the caller's QPointer, so it is read afresh here and is null once that
    // window is destroyed.
    return AnswerOf(prompts_.Message(owner_.data(), request));
}

}  // namespace common::ui
