/*
 * Lets the user type or edit a block of text and set its size and line pitch. The result starts
 * with the size and pitch of the request and is updated as the user changes them, while the text
 * is read only on Accept. The pitch box is never the source of truth: ReadPitchText parses it into
 * the result, and ShowPitch writes it back from there. Line ends are stripped to LF for the text
 * box and restored to CR LF on the way out.
 */
#include "editor/dialogs/ui/text_block_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "common/ui/typed_field.h"
#include "editor/dialogs/property_sheet.h"
#include "editor/dialogs/text_block.h"
#include "editor/workspace/units.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::NameWidget;

constexpr int kTextSizes = 15;

/// The text box shows LF; the block travels with CR LF.
std::string WithCrLf(const QString& text) {
    std::string lines = controls::FromQt(text);
    std::string out;
    // Each LF gets a CR in front, so "a\nb" becomes "a\r\nb". The input must hold no CR of its
    // own, or it would be doubled; toPlainText separates lines by LF alone.
    for (const char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

QString WithoutCr(const std::string& text) {
    QString shown = controls::ToQt(text);
    shown.remove('\r');
    return shown;
}

}  // namespace

// The settings and prompts are kept as references and must outlive the dialog.
TextBlockDialog::TextBlockDialog(const TextBlockRequest& request, const EditorSettings& settings,
                                 controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), settings_(settings), prompts_(prompts) {
    setObjectName("LIBITXT");
    setWindowTitle("Zuzud32 - Edit & Add Text Block");
    common::ui::SetTag(this, "99618");
    result_.TextSizeChoice = request.TextSizeChoice;
    result_.TextLineGap = request.TextLineGap;

    auto* panel = NameWidget(new QWidget(this), "F_MenuPan");
    auto* frame = NameWidget(new QGroupBox("Text Size and Pitch: ", panel), "Frame3D1", "991311");
    sizes_ = NameWidget(new QComboBox(frame), "F_Tsize");
    pitch_ = NameWidget(new QLineEdit(frame), "F_Pitch");
    pitch_->installEventFilter(this);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(sizes_);
    frameLayout->addWidget(pitch_);
    auto* accept = controls::Button(panel, "F_Accept", "Accept", "99177");
    auto* cancel = controls::Button(panel, "F_Cancel", "Cancel", "99388");
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(frame, 1);
    panelLayout->addWidget(accept);
    panelLayout->addWidget(cancel);

    text_ = NameWidget(new QPlainTextEdit(this), "F_TxtBuffer");
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(text_, 1);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    // Room for the longest size or pitch of either unit, "25.400mm" or "0.0000\"", uncut at any scale.
    sizes_->setMinimumContentsLength(8);
    sizes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pitch_->setMinimumWidth(pitch_->fontMetrics().horizontalAdvance("25.400mm") + 12);

    const auto unit = static_cast<std::size_t>(settings.UnitIndex == kUnitMm ? kUnitMm : kUnitInch);
    for (int i = 1; i <= kTextSizes; ++i) {
        // The sizes lie in the table after TextSizeIndex: with an index of 15, rows 1 to 15 read
        // entries 16 to 30. Entries past the end of the table are left out, so the box may hold
        // fewer rows.
        const auto n = static_cast<std::size_t>(settings.TextSizeIndex + i);
        if (n < settings.EditTextSizes.size())
            sizes_->addItem(controls::ToQt(LengthValue(settings, 6.0 * settings.EditTextSizes[n].CharHeight) +
                                           settings.UnitMarks[unit]));
    }
    // Choices count from 1 and rows from 0, so choice 3 selects row 2. For an existing text the
    // box is hidden, and the requested choice is returned unchanged.
    sizes_->setCurrentIndex(request.TextSizeChoice - 1);
    sizes_->setVisible(!request.TextEditExisting);
    ShowPitch();
    text_->setPlainText(WithoutCr(request.TextBuffer));

    connect(sizes_, &QComboBox::activated, this, [this](int index) { result_.TextSizeChoice = index + 1; });
    connect(accept, &QPushButton::clicked, this, &TextBlockDialog::Accept);
    connect(cancel, &QPushButton::clicked, this, &TextBlockDialog::reject);
}

void TextBlockDialog::ShowPitch() {
    pitch_->setText(controls::ToQt(LengthText(settings_, result_.TextLineGap)));
}

// Text that cannot be read beeps and leaves the last good pitch in the result. The box is
// rewritten in both cases, so it shows the pitch in force in its normal format.
void TextBlockDialog::ReadPitchText() {
    pitchTouched_ = false;
    if (const auto pitch = ReadPitch(settings_, controls::FromQt(pitch_->text())))
        result_.TextLineGap = *pitch;
    else
        prompts_.Beep();
    ShowPitch();
}

bool TextBlockDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pitch_) {
        // Focus alone marks the box as touched, so Accept reads it even if no key was pressed.
        if (event->type() == QEvent::FocusIn) pitchTouched_ = true;
        const common::ui::FieldAction action = common::ui::ReadFieldEvent(*event, pitchTouched_);
        if (action != common::ui::FieldAction::None) ReadPitchText();
        if (action == common::ui::FieldAction::Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TextBlockDialog::Accept() {
    // Takes in a pitch that no Enter or loss of focus has handled yet; it must happen before the
    // dialog closes and the result is read.
    if (pitchTouched_) ReadPitchText();
    result_.TextBuffer = WithCrLf(text_->toPlainText());
    result_.TextAccepted = -1;
    accept();
}

// Only the text and the accepted flag are reset. A size or pitch changed before cancelling stays
// in the result, so the caller must look at TextAccepted first.
void TextBlockDialog::reject() {
    result_.TextBuffer.clear();
    result_.TextAccepted = 0;
    QDialog::reject();
}

}  // namespace editor::dialogs::ui
