#include "search/ui/srch_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/paths.h"
#include "base/qt_text.h"
#include "common/localisation.h"
#include "common/ui/localise_form.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace search::ui {
namespace {

using controls::Button;
using controls::NameWidget;

QString Local(std::string_view text, int id) {
    return base::ToQString(common::GetLocalMessage(text, id));
}

QCheckBox* Box(const char* name, std::string_view text, int id, QWidget* parent) {
    return NameWidget(new QCheckBox(Local(text, id), parent), name);
}

QGroupBox* Frame(std::string_view text, int id, QWidget* parent) {
    auto* frame = new QGroupBox(Local(text, id), parent);
    new QVBoxLayout(frame);
    return frame;
}

}  // namespace

SRCHOPTN::SRCHOPTN(const SearchOptions& options, std::vector<std::string> families,
                   controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), copy_(options), families_(std::move(families)), prompts_(prompts) {
    setObjectName("SRCHOPTN");
    setWindowTitle(Local("Zuzud32 - Library Search Engine Options", 3375));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* context = Frame("Context String Search: ", 3376, this);
    F_MatchCase = Box("F_MatchCase", "Match Case", 99874, context);
    context->layout()->addWidget(F_MatchCase);
    auto* models = Frame("Mixed-Mode Simulator Models: ", 3377, this);
    F_MX_Analog = Box("F_MX_Analog", "Analog Models", 3378, models);
    F_MX_Digital = Box("F_MX_Digital", "Digital Models", 3379, models);
    models->layout()->addWidget(F_MX_Analog);
    models->layout()->addWidget(F_MX_Digital);
    F_QuelsimLib = NameWidget(Frame("Quelsim Library: ", 3380, this), "F_QuelsimLib");
    F_SP_Standard = Box("F_SP_Standard", "Standard Circuit Elements", 3381, F_QuelsimLib);
    F_SP_CodeModel = Box("F_SP_CodeModel", "Code Models", 3382, F_QuelsimLib);
    auto* family = Frame("Subcircuit Family: ", 3383, F_QuelsimLib);
    F_Family = NameWidget(new QComboBox(family), "F_Family");
    F_Family->setEditable(true);
    F_Family->setInsertPolicy(QComboBox::NoInsert);
    F_Family->setCompleter(nullptr);
    family->layout()->addWidget(F_Family);
    for (QWidget* w : {static_cast<QWidget*>(F_SP_Standard), static_cast<QWidget*>(F_SP_CodeModel),
                       static_cast<QWidget*>(family)})
        F_QuelsimLib->layout()->addWidget(w);
    auto* buttons = new QHBoxLayout;
    F_Accept = Button(this, "F_Accept", Local("Accept", 99177));
    F_Cancel = Button(this, "F_Cancel", Local("Cancel", 99388));
    for (QPushButton* b : {F_Accept, F_Cancel}) buttons->addWidget(b);
    layout->addWidget(context);
    layout->addWidget(models);
    layout->addWidget(F_QuelsimLib);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(F_MatchCase, &QCheckBox::clicked, this,
            [this] { Toggle(F_MatchCase, copy_.MatchCase, kChangedMatchCase, true); });
    connect(F_MX_Analog, &QCheckBox::clicked, this,
            [this] { Toggle(F_MX_Analog, copy_.MxAnalog, kChangedModels, false); });
    connect(F_MX_Digital, &QCheckBox::clicked, this,
            [this] { Toggle(F_MX_Digital, copy_.MxDigital, kChangedModels, false); });
    connect(F_SP_Standard, &QCheckBox::clicked, this,
            [this] { Toggle(F_SP_Standard, copy_.SpStandard, kChangedElements, false); });
    connect(F_SP_CodeModel, &QCheckBox::clicked, this,
            [this] { Toggle(F_SP_CodeModel, copy_.SpCodeModel, kChangedElements, false); });
    connect(F_Family->lineEdit(), &QLineEdit::textEdited, this, [this] { FamilyTyped = true; });
    connect(F_Family, &QComboBox::activated, this, [this] { ConfirmFamily(); });
    F_Family->lineEdit()->installEventFilter(this);
    connect(F_Accept, &QPushButton::clicked, this, [this] { ClickAccept(); });
    connect(F_Cancel, &QPushButton::clicked, this, [this] { ClickCancel(); });
    FillOptionsDialog();
}

void SRCHOPTN::FillOptionsDialog() {
    F_MatchCase->setChecked(copy_.MatchCase != 0);
    F_MX_Analog->setChecked(copy_.MxAnalog != 0);
    F_MX_Digital->setChecked(copy_.MxDigital != 0);
    F_SP_Standard->setChecked(copy_.SpStandard != 0);
    F_SP_CodeModel->setChecked(copy_.SpCodeModel != 0);
    F_Family->clear();
    F_Family->addItem("ALL");
    for (const std::string& family : families_) F_Family->addItem(controls::PathToQt(family));
    F_Family->setEditText(base::ToQString(copy_.Family));
    F_QuelsimLib->show();
    copy_.ChangeBits = 0;
}

void SRCHOPTN::Toggle(QCheckBox* box, std::int32_t& field, std::int32_t bit, bool asMatchCase) {
    const bool on = box->isChecked();
    field = asMatchCase ? (on ? -1 : 0) : (on ? 1 : 0);
    copy_.ChangeBits |= bit;
}

void SRCHOPTN::ConfirmFamily() {
    FamilyTyped = false;
    std::vector<std::string> listed;
    for (int i = 0; i < F_Family->count(); ++i)
        listed.push_back(base::PathText(controls::PathFromQt(F_Family->itemText(i))));
    if (const auto family =
            search::ConfirmFamily(base::PathText(controls::PathFromQt(F_Family->currentText())), listed))
        copy_.Family = *family;
    else
        prompts_.Beep();
    F_Family->setEditText(base::ToQString(copy_.Family));
    copy_.ChangeBits |= kChangedFamily;
}

void SRCHOPTN::ClickAccept() {
    if (FamilyTyped) ConfirmFamily();
    accepted_ = true;
    hide();
    done(QDialog::Accepted);
}

void SRCHOPTN::ClickCancel() {
    accepted_ = false;
    hide();
    done(QDialog::Rejected);
}

void SRCHOPTN::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return ClickCancel();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // no default button
    QDialog::keyPressEvent(event);
}

bool SRCHOPTN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == F_Family->lineEdit()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ConfirmFamily();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && FamilyTyped) {
            const auto* focus = static_cast<QFocusEvent*>(event);
            if (focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason)
                ConfirmFamily();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace search::ui
