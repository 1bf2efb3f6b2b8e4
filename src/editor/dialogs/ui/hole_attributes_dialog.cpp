/*
 * Edits the hole diameter and category of one padstack through two text boxes. The constructor
 * reads the padstack into diameter_ and category_, ReadBox replaces one of them when the typed
 * value is in range, and Accept writes both to the kernel. These members, not the box texts, hold
 * the values in force, and the boxes are rewritten from them after each reading. A flag for each
 * box tells whether it holds typed text that has not been read.
 */
#include "editor/dialogs/ui/hole_attributes_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/command_lists.h"
#include "common/ui/localise_form.h"
#include "common/ui/typed_field.h"
#include "editor/workspace/units.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

// The highest category accepted; the lowest is 0.
constexpr std::int32_t kMaxCategory = 7;

QLineEdit* Box(QWidget* parent, QVBoxLayout* layout, const char* frameName, const char* caption,
               const char* tag, const char* name) {
    auto* frame = controls::NameWidget(new QGroupBox(caption, parent), frameName, tag);
    auto* box = controls::NameWidget(new QLineEdit(frame), name);
    (new QVBoxLayout(frame))->addWidget(box);
    layout->addWidget(frame);
    return box;
}

/// A plain number, with no comma for a decimal point.
double PlainValue(const std::string& text) {
    std::string plain = text;
    // Everything from the first comma on is dropped, so "2,9" is read as "2".
    if (const auto comma = plain.find(','); comma != std::string::npos) plain.resize(comma);
    return common::ValText(plain);
}

}  // namespace

HoleAttributesDialog::HoleAttributesDialog(kernel::SymbolId workSymbol, const EditorSettings& settings,
                                           controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), settings_(settings), prompts_(prompts) {
    setObjectName("LIBDHOLE");
    setWindowTitle("Set Hole Attribs.");
    common::ui::SetTag(this, "11121");
    auto* layout = new QVBoxLayout(this);
    hole_ = Box(this, layout, "Frame3D1", "Hole Diameter: ", "99756", "F_Hole");
    cat_ = Box(this, layout, "Frame3D2", "Category: ", "1128", "F_Cat");
    auto* accept = controls::Button(this, "F_Accept", "Accept", "99177");
    auto* cancel = controls::Button(this, "F_Cancel", "Cancel", "99388");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    for (auto* box : {hole_, cat_}) box->installEventFilter(this);
    connect(accept, &QPushButton::clicked, this, &HoleAttributesDialog::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const auto map = kernel::S_SymbolPadStackMap(workSymbol);
    auto cursor = kernel::OM_GetFirst(map);
    const kernel::Key first = kernel::OM_SearchMask(map, cursor, 0, 0);
    // A symbol without a padstack leaves the boxes empty and padstack_ at its initial value, which
    // Accept tests before it writes.
    if (first == 0) return;
    padstack_ = kernel::OM_Object(map, first);
    kernel::PadStackRec rec;
    if (kernel::S_ReadPadStack(padstack_, rec) == 0) return;
    diameter_ = rec.HoleDiameter;
    category_ = rec.HoleCategory;
    ShowHoleData();
}

void HoleAttributesDialog::ShowHoleData() {
    hole_->setText(controls::ToQt(LengthText(settings_, diameter_)));
    cat_->setText(controls::ToQt(base::WholeNumberText(category_)));
}

void HoleAttributesDialog::ReadBox(QLineEdit* box) {
    const std::string text = controls::FromQt(box->text());
    if (box == hole_) {
        // Cleared whatever the outcome, so that refused text is not read a second time.
        holeTyped_ = false;
        const auto value = ReadLength(settings_, text);
        // Text that gives no length is refused like one out of range. Both limits are accepted, so
        // a diameter of 0 passes.
        if (value && *value >= 0 && *value <= settings_.MaxItemSize)
            diameter_ = *value;
        else
            prompts_.Beep();
    } else {
        catTyped_ = false;
        // The range is checked on the rounded whole number: 7 is taken, 8 beeps and leaves
        // category_ as it was.
        const auto value = base::RoundToInt32(PlainValue(text));
        if (value && *value >= 0 && *value <= kMaxCategory)
            category_ = *value;
        else
            prompts_.Beep();
    }
    // Also after a refusal, when it puts the last accepted value back in place of the typed text.
    ShowHoleData();
}

bool HoleAttributesDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == hole_ || box == cat_) {
        // Each box has its own flag, so the one passed must belong to the box that got the event.
        const common::ui::FieldAction action =
            common::ui::ReadFieldEvent(*event, box == hole_ ? holeTyped_ : catTyped_);
        if (action != common::ui::FieldAction::None) ReadBox(box);
        // Enter only confirms the value. Passed on, it would reach QDialog, which takes it as a
        // press of the default button and could close the window.
        if (action == common::ui::FieldAction::Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HoleAttributesDialog::Accept() {
    // Typed text may still be unread when the button is pressed, so it is taken before the
    // padstack is written.
    if (holeTyped_) ReadBox(hole_);
    if (catTyped_) ReadBox(cat_);
    if (padstack_) kernel::S_ChangePadStackHole(padstack_, diameter_, category_);
    accept();
}

}  // namespace editor::dialogs::ui
