/*
 * Builds the wizard's first form and carries its values into the shared WizardState. Leaving the
 * name or pin field runs that field's check, which stores an accepted value and writes it back as
 * it was kept. The package type goes another way: a choice is only signalled, and the wizard
 * window applies it to the state. The fill and show methods set the widgets from code, which
 * raises no activated or idClicked signal, so the state has to be set separately.
 */
#include "editor/wizards/package/ui/name_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/package/package_checks.h"
#include "editor/wizards/package/ui/wizard_controls.h"
#include "editor/workspace/padstack_services.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizards::ui {
namespace {

using controls::IndexedName;
using controls::NameWidget;

// The position of an entry is its package type: TypeIndex hands on the combo box index as the type
// number, so PLCC, the third entry, is type 2. Reordering the list would change the type that a
// choice stands for.
constexpr std::array<Caption, kPackageTypeCount> kTypeNames{{{"Dual-In-Line-Package", "11252"},
                                                             {"Single-In-Line-Package", "11253"},
                                                             {"PLCC", "11254"},
                                                             {"PinGridArray", "11255"},
                                                             {"PGArrayzigzag", "11256"},
                                                             {"D-Connectors", "11257"},
                                                             {"Dual-In-Line Connectors", "11258"},
                                                             {"Finger Connectors", "11259"},
                                                             {"T.O Series", "11272"}}};

}  // namespace

NamePage::NamePage(WizardState& state, EditorPrompts& prompts, QWidget* parent)
    : QWidget(parent), state_(state), prompts_(prompts) {
    setObjectName("F_InitLayFrm");
    auto* grid = new QGridLayout(this);
    name_ = Edit(this, "F_LaySmbName");
    pins_ = Edit(this, "F_nPins");
    type_ = Combo(this, "F_PackType", false);
    grid->addWidget(Label(this, "Label1", "Package Name", "11182"), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(Label(this, "Label7", "Specify number of pins", "11183"), 1, 0);
    grid->addWidget(pins_, 1, 1);
    grid->addWidget(Label(this, "Label2", "Select type of package", "11184"), 2, 0);
    grid->addWidget(type_, 2, 1);
    auto* kind = NameWidget(new QGroupBox(this), "F_PadKind");
    auto* kindRow = new QVBoxLayout(kind);
    padKind_ = new QButtonGroup(this);
    const std::array<Caption, 2> kinds{
        {{"Library padstack     ", "11185"}, {"Create pad explicitly", "11186"}}};
    // The button id is the loop index, and both idClicked and ShowTexts rely on it: 0 is the
    // library padstack, 1 the explicitly created pad.
    for (int i = 0; i < 2; ++i) {
        auto* option =
            NameWidget(new QRadioButton(QString::fromLatin1(kinds[static_cast<std::size_t>(i)].Text), kind),
                       IndexedName("F_LibPstack", i), kinds[static_cast<std::size_t>(i)].Id);
        padKind_->addButton(option, i);
        kindRow->addWidget(option);
    }
    grid->addWidget(kind, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    connect(name_, &QLineEdit::editingFinished, this, &NamePage::CheckPackageName);
    // Moving the focus on Enter makes the name field lose it, so the name check can run more than
    // once for one entry; its early return covers a name already accepted.
    connect(name_, &QLineEdit::returnPressed, pins_, [this] { pins_->setFocus(); });
    connect(pins_, &QLineEdit::editingFinished, this, &NamePage::CheckPinCount);
    // activated comes only from a choice by the user, so FillTypes does not emit TypeChosen.
    connect(type_, &QComboBox::activated, this, &NamePage::TypeChosen);
    connect(padKind_, &QButtonGroup::idClicked, this, [this](int id) { state_.ExplicitPads = id == 1; });
}

NamePage::~NamePage() {
    // A field losing the focus as the window goes must not run its check on a half-destroyed page.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

void NamePage::FillTypes() {
    for (const Caption& c : kTypeNames) type_->addItem(LocalText(prompts_, c));
    type_->setCurrentIndex(0);
}

void NamePage::ShowTexts(bool libraryPadstack) {
    name_->setText(base::ToQString(state_.PackageName));
    pins_->clear();
    padKind_->button(libraryPadstack ? 0 : 1)->setChecked(true);
    // setChecked raises no idClicked, so the state is set here as well.
    state_.ExplicitPads = !libraryPadstack;
}

// Stores the typed name when the database has no package called that. A clash clears both the
// stored name and the field; blank input only beeps and leaves the stored name as it was.
void NamePage::CheckPackageName() {
    const std::string typed = std::string(base::TrimBlanks(base::FromQString(name_->text())));
    if (typed.empty()) {
        prompts_.Beep();
        return;
    }
    const std::string kept = KeptPackageName(typed);
    if (kept == state_.PackageName && !kept.empty()) return;  // already checked
    if (FindSymbolInDatabase(SymbolKindFilter::Package, kept)) {
        prompts_.ShowEditorMessage(kMsgNameExists, kept);
        state_.PackageName.clear();
    } else {
        state_.PackageName = kept;
    }
    name_->setText(base::ToQString(state_.PackageName));
}

// A blank field is passed over, so that Next neither beeps for it nor touches the count.
void NamePage::CheckTypedPins() {
    if (!pins_->text().trimmed().isEmpty()) CheckPinCount();
}

// Accepts 1 to kMaxPins and drops a fraction, so 14.7 becomes 14. Other input beeps and brings
// back the last accepted count, which shows as an empty field while it is still 0.
void NamePage::CheckPinCount() {
    const double x = common::ValText(std::string(base::TrimBlanks(base::FromQString(pins_->text()))));
    std::int32_t pins = state_.Params.PinCount;
    if (x >= 1 && x <= kMaxPins)
        pins = static_cast<std::int32_t>(std::floor(x));
    else
        prompts_.Beep();
    pins_->setText(pins > 0 ? QString::number(pins) : QString());
    // Only a changed count takes the first page's values again; leaving the field as it was does
    // not.
    if (pins != state_.Params.PinCount) TakeFirstPageValues(state_, pins, state_.Params.PackageType);
}

int NamePage::TypeIndex() const {
    return type_->currentIndex();
}

void NamePage::FocusName() {
    name_->setFocus();
}

void NamePage::FocusPins() {
    pins_->setFocus();
}

}  // namespace editor::wizards::ui
