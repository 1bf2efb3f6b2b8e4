/*
 * Shows one grid row for each pad and writes the user's padstack and rotation choices to the
 * shared WizardState. Fill builds the rows from a first padstack choice, once SetUpPadsGrid has
 * prepared the pads. After that ChangePadstacks and RotationChosen work on the selected rows and
 * change state and cells together. Row number, pad number and index into Pads are the same: row 0
 * holds the headings and pads count from 1.
 */
#include "editor/wizards/package/ui/pads_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/package/ui/wizard_controls.h"
#include "editor/wizards/package/ui/wizard_units.h"
#include "platform/controls/grid.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizards::ui {
namespace {

using controls::NameWidget;

// The multiples of 30 and of 45 below 360. They are only proposals: the box can be edited, and its
// text goes through ReadPadRotation.
constexpr std::array<int, 16> kRotations{0,   30,  45,  60,  90,  120, 135, 150,
                                         180, 210, 225, 240, 270, 300, 315, 330};
constexpr int kGridColumns = 5;
constexpr int kRotationColumn = 4;

std::string PadText(int pad) {
    return "# " + std::to_string(pad);
}

}  // namespace

PadsPage::PadsPage(WizardState& state, EditorPrompts& prompts, const WizardUnits& units,
                   const ChoosePadstackFn& choosePadstack, QWidget* parent)
    : QWidget(parent), state_(state), prompts_(prompts), units_(units), choosePadstack_(choosePadstack) {
    setObjectName("F_LayParamFrm");
    auto* layout = new QHBoxLayout(this);
    grid_ = NameWidget(new controls::Grid(this), "F_EntryPads");
    grid_->Model().SetCols(kGridColumns);
    grid_->Model().SetHeading(true);
    layout->addWidget(grid_, 1);
    auto* side = new QVBoxLayout;
    auto* rotFrame = NameWidget(new QGroupBox(QString::fromLatin1("Select pad rotation angle "), this),
                                "F_RotFrame", "11305");
    auto* rotRow = new QVBoxLayout(rotFrame);
    rotation_ = Combo(rotFrame, "F_Padrot", true);
    rotRow->addWidget(rotation_);
    auto* psFrame = NameWidget(new QGroupBox(this), "F_PstackFrame");
    auto* psRow = new QVBoxLayout(psFrame);
    change_ = Button(psFrame, "F_ChangePStack", "ChangePadStack", "11198");
    create_ = Button(psFrame, "F_CreatePStack", "CreatePadStack", "11199");
    psRow->addWidget(change_);
    psRow->addWidget(create_);
    side->addWidget(rotFrame);
    side->addWidget(psFrame);
    side->addStretch();
    layout->addLayout(side);

    // ChangePadstacks switches the highlight off when it is done, so a click has to bring it back.
    connect(grid_, &controls::Grid::Clicked, this, [this] {
        grid_->Model().SetHighlight(true);
        grid_->Refresh();
        change_->setFocus();
    });
    connect(change_, &QPushButton::clicked, this, [this] { ChangePadstacks(false); });
    connect(create_, &QPushButton::clicked, this, [this] { ChangePadstacks(true); });
    connect(rotation_, &QComboBox::activated, this, &PadsPage::RotationChosen);
    // activated covers a pick from the list, editingFinished typed text. Both lead to a method
    // that reads the field itself, so a second signal applies what the field then shows.
    connect(rotation_->lineEdit(), &QLineEdit::editingFinished, this, &PadsPage::RotationChosen);
}

PadsPage::~PadsPage() {
    // The rotation losing the focus as the window goes must not run on a half-destroyed page.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

void PadsPage::FillRotations() {
    for (int r : kRotations) rotation_->addItem(base::ToQString(units_.Degrees(r)));
    rotation_->setCurrentIndex(0);
}

// Needs the pin count and the pads in the state beforehand. With 14 pins the grid gets 15 rows,
// the extra one for the headings.
void PadsPage::Fill(const PadstackChoice& choice) {
    controls::GridModel& model = grid_->Model();
    const std::int32_t n = state_.Params.PinCount;
    model.SetRows(n + 1);
    const std::array<Caption, kGridColumns> headings{{{"Pad No:", "11260"},
                                                      {"Padstack Name:", "11261"},
                                                      {"Hole Dia:", "11262"},
                                                      {"Pad Details:", "11263"},
                                                      {"Pad Rotation", "11249"}}};
    // Sample texts that set the least width of each column. The last is empty because the rotation
    // column is measured by its own heading, which is only known once translated.
    const std::array<std::string, kGridColumns> widest{"Pad No:", "AAAAAAAAAAAAAAAAA",
                                                       "HoleDia:", "  XXXXXXXXXXXX ", ""};
    for (int c = 0; c < kGridColumns; ++c) {
        const Caption& caption = headings[static_cast<std::size_t>(c)];
        const std::string heading = prompts_.Local(caption.Text, caption.Id);
        model.setCell(0, c, heading);
        const std::string& wide =
            c == kRotationColumn ? "   " + heading : widest[static_cast<std::size_t>(c)];
        // A heading needs room for the cell margins too, or it wraps.
        model.SetColWidth(c, std::max(grid_->TwipsOf(wide), grid_->TwipsOf(heading + "    ")));
    }
    for (int i = 1; i <= n; ++i) ShowPadRow(i, choice, false);
}

void PadsPage::HighlightFirst() {
    // Starts on the padstack name of pad 1. That lies outside the rotation column, so a rotation
    // entered now changes no pad until a rotation cell is current.
    grid_->Model().SetCurrent(1, 1);
    grid_->Model().SetHighlight(true);
    grid_->Refresh();
}

// Fills one row from two sources: name, hole and origin come from the choice, padstack kind and
// rotation from the state, which must therefore be updated first. The assigned flag only picks
// between two default wordings under the same text number.
void PadsPage::ShowPadRow(int row, const PadstackChoice& choice, bool assigned) {
    controls::GridModel& model = grid_->Model();
    const WizardPadRec& pad = state_.Pads[static_cast<std::size_t>(row)];
    // An explicit pad, or a choice named XXX, shows its own number in place of a name: row 5 reads
    // "# 5".
    const bool ownName = pad.PadstackKind == kExplicitPadstack ||
                         std::string(base::TrimBlanks(choice.ChosenPadstackName)) == "XXX";
    model.setCell(row, 0, PadText(row));
    model.setCell(row, 1, ownName ? PadText(row) : choice.ChosenPadstackName);
    model.setCell(row, 2, units_.Length(choice.ChosenHoleDiameter));
    // The reference decides the origin shown: empty means explicitly created, a leading # is put
    // after "From", and anything else counts as loaded from the library.
    const std::string ref = std::string(base::TrimBlanks(choice.ChosenPadstackRef));
    std::string source;
    if (ref.empty())
        source = assigned ? prompts_.Local("Explicitly Created", "11251")
                          : prompts_.Local("Explicitly created", "11251");
    else if (ref.front() == '#')
        source = prompts_.Local("From", "11268") + ref;
    else
        source = assigned ? prompts_.Local("Loaded from library:", "11250")
                          : prompts_.Local("Loaded from library", "11250");
    model.setCell(row, 3, source);
    // The column is at least as wide as its heading asks; a longer source widens it, never clips.
    model.SetColWidth(3, std::max(model.ColWidth(3), grid_->TwipsOf(source + "    ")));
    model.setCell(row, kRotationColumn, units_.Degrees(pad.PadRotation));
}

void PadsPage::ChangePadstacks(bool create) {
    controls::GridModel& model = grid_->Model();
    const controls::GridCell current = model.Current();
    // Taken before the dialog opens, so the rows assigned are those selected when the button was
    // pressed.
    const controls::GridRange selection = model.Selection();
    // Nothing is asked unless the current cell lies in the selection and a dialog function was
    // given. The signal at the end goes out in either case, and the wizard window answers it by
    // moving the focus to Next.
    if (selection.Contains(current.Row, current.Col) && choosePadstack_) {
        QPushButton* other = create ? change_ : create_;
        // The other button is off while the dialog runs, so that it cannot open a second one.
        other->setEnabled(false);
        const std::optional<PadstackChoice> choice = choosePadstack_(create);
        other->setEnabled(true);
        // Cuts the selection down to the pad rows: rows 0 to 20 with 14 pins become 1 to 14, which
        // leaves out the headings and stays within the pin count.
        const std::int32_t first = std::max(selection.Top, 1);
        const std::int32_t last = std::min(selection.Bottom, state_.Params.PinCount);
        // AssignChoice updates the pads first; the cells are rewritten only if it took the choice,
        // so a cancelled dialog leaves the rows as they were.
        if (choice && AssignChoice(*choice, false, create, state_.Pads, first, last))
            for (int row = first; row <= last; ++row) ShowPadRow(row, *choice, true);
        model.SetHighlight(false);
        grid_->Refresh();
    }
    emit PadstacksChanged();
}

// Tidies the text in the field, then applies it to the selected pads. A refused value beeps and
// the field falls back to 0 degrees.
void PadsPage::RotationChosen() {
    const double typed = common::ValText(base::FromQString(rotation_->currentText()));
    bool accepted = false;
    const std::int32_t rotation = ReadPadRotation(typed, accepted);
    if (!accepted) prompts_.Beep();
    const std::string text = units_.Degrees(accepted ? typed : 0.0);
    // setEditText raises neither activated nor editingFinished, so this does not call the method
    // again.
    rotation_->setEditText(base::ToQString(text));
    controls::GridModel& model = grid_->Model();
    const controls::GridCell current = model.Current();
    const controls::GridRange selection = model.Selection();
    // Pads change only while the current cell is a selected one in the rotation column; otherwise
    // the value just stays in the field.
    if (current.Col != kRotationColumn || !selection.Contains(current.Row, current.Col)) return;
    for (int row = std::max(selection.Top, 1); row <= std::min(selection.Bottom, state_.Params.PinCount);
         ++row) {
        // Cell and pad are written together, because the package is generated from the pads in the
        // state and not from the grid.
        model.setCell(row, kRotationColumn, text);
        state_.Pads[static_cast<std::size_t>(row)].PadRotation = rotation;
    }
    grid_->Refresh();
}

}  // namespace editor::wizards::ui
