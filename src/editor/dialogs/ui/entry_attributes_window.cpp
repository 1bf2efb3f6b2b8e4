/*
 * Edits one entry through working copies: `rec_` for the numbers and flags, `name_` and `simName_`
 * for the texts. `ShowEntry` fills them and keeps a second set for Restore. Leaving a field or
 * pressing Enter checks its text into the working copy, and `Accept` writes the copies to the
 * kernel. A refused text beeps and the box goes back to the last good value.
 */
#include "editor/dialogs/ui/entry_attributes_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "common/localisation.h"
#include "common/ui/localise_form.h"
#include "common/ui/typed_field.h"
#include "editor/workspace/comma_tokens.h"
#include "kernel/env.h"
#include "kernel/symbols.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::NameWidget;

using controls::Button;

}  // namespace

// The setup holds a reference to the simulation model table, and the prompts are kept by
// reference, so both must outlive the window.
EntryAttributesWindow::EntryAttributesWindow(EntryAttributesSetup setup, controls::Prompts& prompts,
                                             QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      setup_(setup),
      prompts_(prompts) {
    setObjectName("LIBAENTR");
    setWindowTitle("Set Entry Attributes");
    common::ui::SetTag(this, "11120");
    nameBox_ = NameWidget(new QLineEdit(this), "F_Ename");
    simBox_ = NameWidget(new QComboBox(this), "F_SimNames");
    controls::MakeTypedList(simBox_);
    swapBox_ = NameWidget(new QLineEdit(this), "F_Slevel");
    pinout_ = NameWidget(new QCheckBox("Visible Pinout", this), "F_Pinout", "11148");
    // The combo box is watched through its line edit, since that is the widget that receives the
    // typing.
    for (QWidget* box : {static_cast<QWidget*>(nameBox_), static_cast<QWidget*>(simBox_->lineEdit()),
                         static_cast<QWidget*>(swapBox_)})
        box->installEventFilter(this);

    auto* form = new QFormLayout;
    form->addRow(NameWidget(new QLabel("Entry Name:", this), "Label1", "1161"), nameBox_);
    form->addRow(NameWidget(new QLabel("Sim. Name:", this), "Label2", "11124"), simBox_);
    form->addRow(NameWidget(new QLabel("Swap Level: ", this), "Label3", "11133"), swapBox_);
    form->addRow(pinout_);
    auto* accept = Button(this, "F_Accept", "Accept", "99177");
    auto* restore = Button(this, "F_Restore", "Restore", "11108");
    auto* close = Button(this, "F_Cancel", "Close", "99422");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(restore);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    // Bit 2 of the mask is the visible pinout: 5 becomes 7 when switched on and 5 again when
    // switched off. The other bits are kept. The click changes just `rec_`; `Accept` writes it.
    connect(pinout_, &QCheckBox::clicked, this,
            [this](bool on) { rec_.Mask = on ? (rec_.Mask | 2) : (rec_.Mask & ~2); });
    // `activated` comes from a choice by the user, not from filling the box in code, so
    // `ShowEntry` does not trigger a write. The check runs first because `Accept` writes
    // `simName_`, not the box's text.
    connect(simBox_, &QComboBox::activated, this, [this] {
        CheckSim();
        Accept();
    });
    connect(accept, &QPushButton::clicked, this, &EntryAttributesWindow::Accept);
    connect(restore, &QPushButton::clicked, this, &EntryAttributesWindow::Restore);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

bool EntryAttributesWindow::ShowEntry(const EntryTarget& entry) {
    kernel::SymbolHeaderRec header;
    if (kernel::S_ReadSymbol(entry.Symbol, header) == 0 ||
        kernel::S_ReadEntry(entry.Symbol, entry.Index, rec_) == 0)
        return false;
    entry_ = entry;
    simBox_->clear();
    // The search starts at index 1 and stops at the first model with the symbol's code, even when
    // that model has no names to offer.
    for (std::size_t i = 1; i < setup_.SimModels.size(); ++i) {
        const auto& model = setup_.SimModels[i];
        if (model.Code != header.SimCode) continue;
        if (!model.Items.empty()) {
            const auto names = ParseCommaTokens(model.Items);
            // The tokens count from 1, so two names are `CommaTokens[1]` and `CommaTokens[2]`.
            for (std::size_t n = 1; n <= names.Count(); ++n)
                simBox_->addItem(controls::ToQt(names.CommaTokens[n]));
        }
        break;
    }
    setWindowTitle(controls::ToQt(common::GetLocalMessage("Attributes of Entry #", 1126) +
                                  base::WholeNumberText(entry.Index)));
    // Restore returns to this state, however many changes were accepted since the entry was shown.
    saved_ = rec_;
    savedName_ = name_ = std::string(kernel::E_Text(rec_.NamePtr));
    savedSimName_ = simName_ = std::string(kernel::E_Text(rec_.SimNamePtr));
    // Comes after the list is filled, because adding the first item to an empty combo box selects
    // it and changes its text.
    FillBoxes();
    // When a component used the symbol, entries that existed at the start of the edit keep their
    // names. With 8 entries then, entry 8 is locked and entry 9 can be renamed.
    nameBox_->setEnabled(setup_.EditSymbolUse == 0 || entry.Index > setup_.EditStartEntryCount);
    return true;
}

void EntryAttributesWindow::FillBoxes() {
    nameBox_->setText(controls::ToQt(name_));
    simBox_->setEditText(controls::ToQt(simName_));
    swapBox_->setText(controls::ToQt(base::WholeNumberText(rec_.SwapLevel)));
    pinout_->setChecked((rec_.Mask & 2) != 0);
}

void EntryAttributesWindow::CheckName() {
    if (const auto name = CheckEntryName(entry_, controls::FromQt(nameBox_->text())))
        name_ = *name;
    else
        prompts_.Beep();
    nameBox_->setText(controls::ToQt(name_));
}

void EntryAttributesWindow::CheckSim() {
    // Whatever the result, the box is set from `simName_` below, so it never keeps a text that was
    // refused.
    if (CheckSimName(entry_, controls::FromQt(simBox_->currentText()), simName_) == SimNameCheck::Refused)
        prompts_.Beep();
    simBox_->setEditText(controls::ToQt(simName_));
}

void EntryAttributesWindow::CheckSwap() {
    if (const auto level = ReadSwapLevel(entry_, controls::FromQt(swapBox_->text())))
        rec_.SwapLevel = *level;
    else
        prompts_.Beep();
    swapBox_->setText(controls::ToQt(base::WholeNumberText(rec_.SwapLevel)));
}

bool EntryAttributesWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto check = [&] {
        if (watched == nameBox_) CheckName();
        if (watched == simBox_->lineEdit()) CheckSim();
        if (watched == swapBox_) CheckSwap();
    };
    // The three fields share one `typed_` flag, which is cleared as soon as a field's text is
    // taken.
    const common::ui::FieldAction action = common::ui::ReadFieldEvent(*event, typed_);
    if (action != common::ui::FieldAction::None) {
        typed_ = false;
        check();
    }
    // After another action the event goes on to the widget as usual. Enter is consumed once the
    // checked values are written.
    if (action != common::ui::FieldAction::Enter) return QWidget::eventFilter(watched, event);
    Accept();
    return true;
}

// Writes the working copies, then reads the record back so that `rec_` matches what the kernel now
// holds. Does nothing while the target is symbol 0. Text still unchecked in a box is not included.
void EntryAttributesWindow::Accept() {
    if (entry_.Symbol == 0) return;
    WriteEntryAttributes(entry_, name_, simName_, rec_);
    (void)kernel::S_ReadEntry(entry_.Symbol, entry_.Index, rec_);
}

void EntryAttributesWindow::Restore() {
    rec_ = saved_;
    name_ = savedName_;
    simName_ = savedSimName_;
    // Written before the boxes are filled, so that the swap level and pinout shown come from the
    // record read back.
    Accept();
    FillBoxes();
}

void EntryAttributesWindow::keyReleaseEvent(QKeyEvent* event) {
    // Holding the key down produces repeated releases, which are ignored; the real release closes
    // the window. Changes already accepted stay.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) return (void)close();
    QWidget::keyReleaseEvent(event);
}

}  // namespace editor::dialogs::ui
