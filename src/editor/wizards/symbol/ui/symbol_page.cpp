/*
 * Edits the symbol's name, type and general parameters, and hosts the coil frame used for
 * transformers. Each value field hands its text to a Take method, which returns false to refuse
 * it; on acceptance it updates the model and writes the stored value back into the field. Refresh
 * goes the other way, from the model into the controls. CommitFields pushes unfinished typing
 * through the same acceptors, so call it before relying on the model. The context is held by
 * reference and must outlive the page.
 */
#include "editor/wizards/symbol/ui/symbol_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "base/qt_text.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/symbol/design_symbol_sink.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/ui/coil_frame.h"
#include "editor/workspace/units.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizard::ui {
namespace {

using controls::NameWidget;

// The position in this list goes straight to SetPlacementStyle, so the order is part of the
// model's numbering: Auto is 0 and the last line is 15. New styles cannot be inserted in the
// middle without shifting the rest.
const std::vector<Caption> kStyles{{"Auto", "11264"},
                                   {"All Pins Left", "11223"},
                                   {"All Pins Right", "11224"},
                                   {"All Pins Top", "11225"},
                                   {"All Pins Bottom", "11226"},
                                   {"Left/Right", "11227"},
                                   {"Left/Top", "11228"},
                                   {"Left/Bottom", "11229"},
                                   {"Right/Top", "11230"},
                                   {"Right/Bottom", "11231"},
                                   {"Top/Bottom", "11232"},
                                   {"Left/Top/Bottom", "11233"},
                                   {"Right/Top/Bottom", "11234"},
                                   {"Left/Right/Top", "11235"},
                                   {"Left/Right/Top/Bottom", "11236"},
                                   {"Left/Bottom/Right/Top", "11237"}};

controls::ValueField* Field(QWidget* parent, const char* name, WizardContext& context,
                            controls::ValueField::Kind kind = controls::ValueField::Kind::Text) {
    auto* field = NameWidget(new controls::ValueField(kind, parent), name);
    field->SetPrompts(&context.ControlPrompts);
    return field;
}

}  // namespace

SymbolPage::SymbolPage(WizardContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Symbol Parameters: "), parent), context_(context) {
    NameWidget(this, "F_SymbolFrm", "11160");
    auto* layout = new QVBoxLayout(this);
    auto* head = new QFormLayout;
    name_ = Field(this, "F_Name", context);
    name_->SetAcceptor([this](const std::string& text) { return TakeName(text); });
    type_ = MakeList(this, "F_TypeCombo", context, {{"General", "11287"}, {"Transformer", "11288"}});
    connect(type_, &QComboBox::activated, this, &SymbolPage::ChooseType);
    head->addRow(MakeLabel(this, {"Symbol Name:", "11161"}), name_);
    head->addRow(MakeLabel(this, {"Symbol Type:", "11276"}), type_);
    layout->addLayout(head);
    layout->addWidget(BuildGeneral());
    coils_ = new CoilFrame(context, this);
    // The page starts with the general frame showing; ChooseType swaps the two.
    coils_->hide();
    layout->addWidget(coils_);
    layout->addStretch();
}

QWidget* SymbolPage::BuildGeneral() {
    general_ = MakeFrame(this, "F_Paramfrm", {"", ""});
    auto* form = new QFormLayout(general_);
    count_ = Field(general_, "F_nEntries", context_);
    count_->SetAcceptor([this](const std::string& text) { return TakeCount(text); });
    pitch_ = Field(general_, "F_Pitch", context_, controls::ValueField::Kind::Combo);
    pitch_->SetAcceptor([this](const std::string& text) { return TakePitch(text); });
    const auto& steps = context_.Settings.GridSteps;
    // Picks six grid steps for the unit in use. With inches the block is 14 and the loop reads
    // steps 15 to 20; with any other unit it is 21 and the loop reads 22 to 27. GridSteps must
    // reach index 27, as the indexing is not checked.
    const std::size_t block = 14 + (context_.Settings.UnitIndex == kUnitInch ? 0 : 7);
    std::vector<std::string> items;
    for (std::size_t i = 1; i <= 6; ++i) items.push_back(context_.Length(steps[block + i]));
    pitch_->SetItems(items);
    terminal_ = Field(general_, "F_Tlength", context_);
    terminal_->SetAcceptor([this](const std::string& text) { return TakeTerminal(text); });
    form->addRow(MakeLabel(general_, {"Number of Entries (Pins)", "11162"}), count_);
    form->addRow(MakeLabel(general_, {"Entry Placement Grid (Pitch):", "11163"}), pitch_);
    form->addRow(MakeLabel(general_, {"Terminal Line Length: (n*Pitch):", "11164"}), terminal_);
    auto* orientation = MakeFrame(general_, "F_OrientFrm", {"Orientation of Pins", "11168"});
    auto* orientationLayout = new QVBoxLayout(orientation);
    style_ = MakeList(orientation, "F_AllignCombo", context_, kStyles);
    connect(style_, &QComboBox::activated, this,
            [this](int position) { context_.Model.SetPlacementStyle(position); });
    pinNames_ = NameWidget(new QCheckBox(QStringLiteral("Add Entry names as Pin name text"), orientation),
                           "F_EntryPinMatch", "11169");
    pinNames_->setChecked(true);
    connect(pinNames_, &QCheckBox::clicked, this,
            [this](bool on) { context_.Model.General.PinNameTexts = on ? 1 : 0; });
    orientationLayout->addWidget(style_);
    orientationLayout->addWidget(pinNames_);
    form->addRow(orientation);
    form->addRow(BuildSimulation(general_));
    return general_;
}

QWidget* SymbolPage::BuildSimulation(QWidget* parent) {
    auto* frame = MakeFrame(parent, "F_SimFrm", {"Mixed Mode Simulation Parameters :", "11165"});
    auto* grid = new QGridLayout(frame);
    simCode_ = Button(frame, "F_SimCode", "Select Simulation Code", "11167");
    clearSim_ = Button(frame, "F_ClearSimcode", "Clear Simulation Info:", "11170");
    simCodeLabel_ = NameWidget(new QLabel(frame), "F_SimCodeL");
    simModelLabel_ = NameWidget(new QLabel(frame), "F_SimCodeName");
    // Plain text keeps a model name that contains markup characters from being rendered as rich
    // text.
    simModelLabel_->setTextFormat(Qt::PlainText);
    grid->addWidget(simCode_, 0, 0);
    grid->addWidget(simCodeLabel_, 0, 1);
    grid->addWidget(clearSim_, 1, 0);
    grid->addWidget(simModelLabel_, 1, 1);
    connect(simCode_, &QPushButton::clicked, this, &SymbolPage::ChooseSimCode);
    connect(clearSim_, &QPushButton::clicked, this, &SymbolPage::ClearSimCode);
    return frame;
}

// Covers the fields, the simulation controls and the coils, but not the type list, the style list
// or the pin name box. A simulation code of 0 means none: its label is emptied and the clear
// button disabled. A code can be chosen only once there are entries.
void SymbolPage::Refresh() {
    WizardModel& s = context_.Model;
    name_->SetValue(s.SymbolName());
    count_->SetValue(std::to_string(s.EntryCount));
    pitch_->SetValue(context_.Length(s.Pitch()));
    terminal_->SetValue(base::WholeNumberText(s.General.TerminalPitches));
    simCode_->setEnabled(s.EntryCount > 0);
    simCodeLabel_->setText(s.SimCode != 0 ? base::ToQString(base::WholeNumberText(s.SimCode)) : QString());
    simModelLabel_->setText(base::ToQString(s.SimModelName));
    clearSim_->setEnabled(s.SimCode != 0);
    coils_->Refresh();
}

// Commits in the order name, count, pitch, terminal, then the coils, and stops at the first
// refusal. Fields before the refused one are already in the model by then; later ones are still
// pending.
bool SymbolPage::CommitFields() {
    for (controls::ValueField* field : {name_, count_, pitch_, terminal_})
        if (!field->CommitPending()) return false;
    return coils_->CommitFields();
}

void SymbolPage::FocusName() {
    name_->Edit()->setFocus();
}
void SymbolPage::FocusCount() {
    count_->Edit()->setFocus();
}

// Refuses only an empty name. A name that already exists brings up a message and leaves the model
// alone, yet the method returns true: the field then shows the old name again, so the typing
// counts as handled.
bool SymbolPage::TakeName(const std::string& text) {
    const std::string name = SymbolNameOf(text);
    if (name.empty()) return false;
    // The name is checked as it will be stored, cut to its length.
    const bool exists = context_.SymbolExists ? context_.SymbolExists(name) : DesignHasSymbol(name);
    if (exists)
        context_.Prompts.ShowEditorMessage(4, name);
    else
        context_.Model.SetSymbolName(name);
    name_->SetValue(context_.Model.SymbolName());
    return true;
}

bool SymbolPage::TakeCount(const std::string& text) {
    // The wizard:: prefix is needed because the member of the same name hides the free function.
    const auto count = wizard::TakeCount(text, 1, kMaxEntries);
    if (!count) return false;
    // Compared before SetEntryCount overwrites the old value. Going from 4 to 8 refreshes the
    // whole page, since the simulation button depends on the count; entering 8 again just rewrites
    // the field.
    const bool changed = *count != context_.Model.EntryCount;
    context_.Model.SetEntryCount(*count);
    if (changed) Refresh();
    count_->SetValue(std::to_string(*count));
    return true;
}

bool SymbolPage::TakePitch(const std::string& text) {
    // Reads the text as a length under the current settings, with MaxStepSize as the limit. An
    // accepted pitch is written back in the display format, so the field may not show exactly what
    // was typed.
    const auto pitch = TakeLength(ReadLength(context_.Settings, text), context_.Settings.MaxStepSize);
    if (!pitch) return false;
    context_.Model.SetPitch(*pitch);
    pitch_->SetValue(context_.Length(*pitch));
    return true;
}

// The model keeps the terminal length as a multiple of the pitch, not as a length, so a later
// pitch change leaves this number as it is.
bool SymbolPage::TakeTerminal(const std::string& text) {
    const auto pitches = wizard::TakeCount(text, 1, 4, true);
    if (!pitches) return false;
    context_.Model.General.TerminalPitches = *pitches;
    terminal_->SetValue(base::WholeNumberText(*pitches));
    return true;
}

// The list position is the type number. The model changes first, then the coil frame is rebuilt so
// that Refresh fills the new controls, and the signal comes last so that listeners see a finished
// page.
void SymbolPage::ChooseType(int position) {
    context_.Model.ChangeType(position);
    const bool transformer = position == kTypeTransformer;
    general_->setVisible(!transformer);
    coils_->setVisible(transformer);
    if (transformer) coils_->Rebuild();
    Refresh();
    emit TypeChanged();
}

void SymbolPage::ChooseSimCode() {
    WizardModel& s = context_.Model;
    // Sizes the entries to one more than the count, so 8 entries give 9 records. This happens even
    // when no chooser is set.
    s.General.Entries.resize(static_cast<std::size_t>(s.EntryCount) + 1);
    if (!context_.ChooseSimCode) return;
    const auto code = context_.ChooseSimCode(s.EntryCount, s.SimCode);
    // An empty result leaves the present code and model name unchanged.
    if (code) s.SetSimCode(*code, ModelName(context_.Settings.SimModelTable, *code));
    Refresh();
}

void SymbolPage::ClearSimCode() {
    context_.Model.SimCode = 0;
    context_.Model.SetSimCode(0, {});
    // The names belong to the model being dropped, so they are emptied in every record while the
    // entries themselves stay.
    for (WizardEntryRec& entry : context_.Model.General.Entries) entry.SimName.clear();
    Refresh();
}

}  // namespace editor::wizard::ui
