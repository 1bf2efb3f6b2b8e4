/*
 * Shows the step, size and air-gap boxes and writes accepted values straight into the shared
 * EditorState. The constructor builds the fields and gives them acceptors that check the text,
 * store the value and show it again in the unit's format. Fill goes the other way and reloads
 * lists, texts and visibility from the state, so it has to run again when the domain, unit or edit
 * kind changes. An event filter on the lists lets keys browse the entries without applying them
 * while a key is pending.
 */
#include "editor/workspace/ui/settings_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "editor/workspace/drawing_math.h"
#include "editor/workspace/panel_values.h"
#include "editor/workspace/units.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace editor {
namespace {

using controls::NameWidget;

QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << controls::ToQt(text);
    return list;
}

}  // namespace

SettingsPanel::SettingsPanel(EditorState& state, controls::Prompts& prompts, QWidget* parent)
    : QWidget(parent), state_(state), prompts_(prompts) {
    setObjectName("F_Settings");
    // AddField appends to layout(), so the layout must exist before the first call, and the order
    // of the calls is the order on screen.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    steps_[0] = AddField("F_GridSnap(0)", {}, true);
    steps_[1] = AddField("F_GridSnap(1)", tr("Snap:"), true);
    steps_[2] = AddField("F_GridSnap(2)", tr("Asnap:"), true);
    lineSize_ = AddField("F_Tsizes", tr("Lsizes:"), true);
    airgap_ = AddField("F_Tgap", tr("Agap:"), false);
    // AddField returns the field alone, so its caption is fetched by the object name given there.
    // Fill needs it to hide the caption together with the field.
    airgapLabel_ = findChild<QLabel*>("F_TgapL");
    auto* textLabel = NameWidget(new QLabel(tr("Txtsizes:"), this), "Label5");
    textSize_ = NameWidget(new QComboBox(this), "F_Tsize");
    textSize_->setMinimumContentsLength(8);
    textSize_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    layout->addWidget(textLabel);
    layout->addWidget(textSize_);
    itemSizes_[0] = AddField("F_Isizes(0)", tr("D:"), true);
    itemSizes_[1] = AddField("F_Isizes(1)", tr("S:"), true);
    itemLabels_ = {findChild<QLabel*>("F_Ilab(0)"), findChild<QLabel*>("F_Ilab(1)")};

    // A value taken is shown in its unit's format, whatever form it was typed in ("0,5", "0").
    const auto accept = [this](controls::ValueField* field, PanelValue kind, std::int32_t& target) {
        // The field and kind are copied because they are parameters of this one call, while target
        // stays a reference into the state, which must therefore outlive the panel. Refused text
        // returns false before anything is stored, so the old value remains.
        field->SetAcceptor([this, field, kind, &target](const std::string& text) {
            const auto value = AcceptPanelValue(state_.Settings, kind, text);
            if (!value) return false;
            target = *value;
            const EditorSettings& s = state_.Settings;
            field->SetValue(kind == PanelValue::Angle ? AngleText(s, target) : LengthText(s, target));
            return true;
        });
    };
    accept(steps_[0], PanelValue::Grid, state_.View.GridStep);
    accept(steps_[1], PanelValue::Snap, state_.View.SnapStep);
    accept(steps_[2], PanelValue::Angle, state_.View.AngleStep);
    accept(lineSize_, PanelValue::LineSize, state_.Settings.LineSize);
    accept(airgap_, PanelValue::Airgap, state_.Settings.Airgap);
    accept(itemSizes_[0], PanelValue::ItemSize, state_.Settings.ItemSizeD);
    accept(itemSizes_[1], PanelValue::ItemSize, state_.Settings.ItemSizeS);
    connect(steps_[0], &controls::ValueField::Committed, this, [this] {
        if (state_.View.GridOn) emit GridChanged();
    });
    // activated comes from a user's choice and not from setCurrentIndex, so Fill can select an
    // entry without writing it back.
    connect(textSize_, &QComboBox::activated, this, &SettingsPanel::TakeTextSize);
    for (controls::ValueField* list :
         {steps_[0], steps_[1], steps_[2], lineSize_, itemSizes_[0], itemSizes_[1]})
        GuardList(list->Combo());
    GuardList(textSize_);
}

void SettingsPanel::GuardList(QComboBox* list) {
    // Installed after the field's own filter, so this one sees the events first.
    list->installEventFilter(this);
    // A key that merely browses has the list's signals blocked, so it does not reach this and the
    // guard stays up.
    connect(list, &QComboBox::activated, this, [this] { keyPending_ = false; });
}

// The state counts text sizes from 1 and the list from 0, so the third entry, index 2, is stored
// as 3. Index -1 means that nothing is selected and leaves the state alone.
void SettingsPanel::TakeTextSize() {
    if (textSize_->currentIndex() >= 0) state_.Settings.TextSizeChoice = textSize_->currentIndex() + 1;
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    if (list == nullptr) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        keyPending_ = false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the popup or switching windows also takes the focus away, but the user has not
        // left the list then, so the browsed entry is not taken yet.
        if (list == textSize_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            TakeTextSize();
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    // In an editable list Home and End move the text cursor, so they count as browsing only where
    // there is no text to edit.
    const bool browse = code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_PageUp ||
                        code == Qt::Key_PageDown ||
                        (!list->isEditable() && (code == Qt::Key_Home || code == Qt::Key_End));
    if (browse && keyPending_) {
        // The list moves as it would, without its choice reaching anyone.
        const QSignalBlocker quiet(list);
        // Calling event() directly bypasses the event filters, so this does not come back here.
        // Returning true then stops the normal delivery, which would move the list a second time.
        static_cast<QObject*>(list)->event(event);
        return true;
    }
    // A key that yields text, such as a digit, ends the guard; arrow keys yield none and leave it
    // up.
    if (!key->text().isEmpty()) keyPending_ = false;
    if (list == textSize_ && (code == Qt::Key_Return || code == Qt::Key_Enter)) {
        TakeTextSize();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

controls::ValueField* SettingsPanel::AddField(const char* name, const QString& label, bool combo) {
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, this);
        const QString field = QString::fromLatin1(name);
        // Caption names follow the field's: "F_Isizes(0)" has its digit at position 9 and gives
        // "F_Ilab(0)", "F_Tgap" gives "F_TgapL", and "F_Tsizes" gives "F_Tsizes_L". The
        // constructor looks some of them up, so both places must agree. A single digit is read, so
        // an index must stay below 10.
        caption->setObjectName(field.startsWith("F_Isizes") ? QString("F_Ilab(%1)").arg(field.at(9))
                               : field == "F_Tgap"          ? "F_TgapL"
                                                            : field + "_L");
        layout()->addWidget(caption);
    }
    auto* value =
        NameWidget(new controls::ValueField(
                       combo ? controls::ValueField::Kind::Combo : controls::ValueField::Kind::Text, this),
                   name);
    value->SetPrompts(&prompts_);
    // Room for the longest value of either unit, "25.400mm" or "0.0000\"", uncut.
    if (QComboBox* box = value->Combo()) {
        box->setMinimumContentsLength(8);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    } else if (QLineEdit* edit = value->Edit()) {
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("25.400mm") + 12);
    }
    layout()->addWidget(value);
    return value;
}

void SettingsPanel::Fill() {
    const EditorSettings& s = state_.Settings;
    const std::int32_t domain = state_.Session.EditDomain;
    const bool layout = domain == kDomainLayout;
    steps_[0]->SetItems(StepTexts(s, s.GridSteps, domain));
    steps_[1]->SetItems(StepTexts(s, s.SnapSteps, domain));
    steps_[2]->SetItems(AngleTexts(s));
    steps_[0]->SetValue(LengthText(s, state_.View.GridStep));
    steps_[1]->SetValue(LengthText(s, state_.View.SnapStep));
    steps_[2]->SetValue(AngleText(s, state_.View.AngleStep));
    lineSize_->SetItems(SizeTexts(s, domain, 0));
    lineSize_->SetValue(LengthText(s, s.LineSize));
    airgap_->SetValue(LengthText(s, s.Airgap));
    for (int i = 0; i < 2; ++i) {
        // The two item sizes use the layout lists whatever the current domain is. List 0 is the
        // line size's, so these take 1 and 2.
        itemSizes_[static_cast<std::size_t>(i)]->SetItems(SizeTexts(s, kDomainLayout, i + 1));
        itemSizes_[static_cast<std::size_t>(i)]->SetValue(LengthText(s, i == 0 ? s.ItemSizeD : s.ItemSizeS));
    }
    // The item sizes are shown for a padstack alone and the air gap in the layout domain alone,
    // with their captions following them.
    const bool padstack = state_.Session.EditKind == 4;
    for (int i = 0; i < 2; ++i) {
        itemSizes_[static_cast<std::size_t>(i)]->setVisible(padstack);
        if (itemLabels_[static_cast<std::size_t>(i)] != nullptr)
            itemLabels_[static_cast<std::size_t>(i)]->setVisible(padstack);
    }
    airgap_->setVisible(layout);
    if (airgapLabel_ != nullptr) airgapLabel_->setVisible(layout);
    textSize_->clear();
    textSize_->addItems(ToQt(TextSizeTexts(s)));
    // Choice 1 selects index 0; a choice of 0 would give -1, which leaves the box with no entry
    // selected.
    textSize_->setCurrentIndex(s.TextSizeChoice - 1);
}

}  // namespace editor
