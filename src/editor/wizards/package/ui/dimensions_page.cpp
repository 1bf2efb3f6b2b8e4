/*
 * Builds the dimension fields from a table, shows those that suit the package type and moves their
 * values into the wizard's Params. Each edit goes through CheckField, which stores an accepted
 * value and then has RewriteField show what Params holds, so a rejected entry falls back to the
 * earlier one. Arrange picks the visible fields and hands over to OrientationChosen for the
 * connectors, which sets the drawing and may disable a pitch field. Params is the state shared
 * with the rest of the wizard; the widgets only mirror it.
 */
#include "editor/wizards/package/ui/dimensions_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <limits>

#include "base/qt_text.h"
#include "common/command_lists.h"
#include "editor/wizards/package/package_checks.h"
#include "editor/wizards/package/package_layout.h"
#include "editor/wizards/package/ui/wizard_controls.h"
#include "editor/wizards/package/ui/wizard_units.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizards::ui {
namespace {

using controls::NameWidget;

// The order matters: kTypePicture holds indexes into this list, and OrientationChosen adds 0 or 1
// to 5, 7 or 9, so each horizontal drawing must stand right before its vertical one.
constexpr std::array<const char*, 12> kPictures{"00_dip.svg",
                                                "01_sip.svg",
                                                "02_plcc.svg",
                                                "03_pin_grid_array.svg",
                                                "04_zigzag_grid_array.svg",
                                                "05_d_connector_horizontal.svg",
                                                "06_d_connector_vertical.svg",
                                                "07_dil_connector_horizontal.svg",
                                                "08_dil_connector_vertical.svg",
                                                "09_finger_connector_horizontal.svg",
                                                "10_finger_connector_vertical.svg",
                                                "11_to_series.svg"};

// The drawing a type shows when it is chosen; a finger connector's depends on its orientation.
constexpr std::array<int, kPackageTypeCount> kTypePicture{0, 1, 2, 3, 4, 5, 7, -1, 11};

// These are only proposals; the combo box can be edited, so another angle can be typed and is then
// judged by AcceptPadAngle.
constexpr std::array<int, 4> kPadAngles{18, 36, 45, 90};

// One field of the page. The entries of kFieldSpecs must stand in the order of the Field enum,
// because the constructor casts the index to a Field. Two entries may share a Row as long as
// Arrange never shows both.
struct FieldSpec {
    const char* Name;
    bool Combo;
    const char* Label;
    const char* Text;
    const char* Id;
    int Row;
};

// The T.O fields take the places of the pitch fields.
constexpr std::array<FieldSpec, 9> kFieldSpecs{{
    {"F_PadPitch", true, "Label4", "Specify pin-to-pin distance (p)", "11187", 0},
    {"F_HorizPitch", true, "Label6", "Specify horizontal pitch between pads(q)", "11188", 1},
    {"F_Allowance", true, "Label3", "Specify distance between corner pads  (e)", "11189", 2},
    {"F_BRowPins", false, "Label10", "Specify number of bottom row pins", "11190", 3},
    {"F_Length", false, "Label5", "Specify length of package outline (l)", "11191", 4},
    {"F_Width", false, "Label8", "Specify width of package outline  (b)", "11192", 5},
    {"F_Padangle", true, "Label11", "Specify angle between pads", "11270", 0},
    {"F_Paddiam", false, "Label12", "Specify distance between pads (d)", "11271", 1},
    {"F_Casediam", false, "Label13", "Specify case diameter (D)", "11274", 2},
}};

}  // namespace

DimensionsPage::DimensionsPage(WizardState& state, EditorPrompts& prompts, const WizardUnits& units,
                               std::filesystem::path iconDir, QWidget* parent)
    : QWidget(parent), state_(state), prompts_(prompts), units_(units), iconDir_(std::move(iconDir)) {
    setObjectName("F_InitFrm");
    auto* grid = new QGridLayout(this);
    for (std::size_t i = 0; i < kFieldSpecs.size(); ++i) {
        const FieldSpec& spec = kFieldSpecs[i];
        // Labels and fields are stored under the same index, so that Arrange can show or hide them
        // in pairs.
        labels_[i] = Label(this, spec.Label, spec.Text, spec.Id);
        const auto field = static_cast<Field>(i);
        if (spec.Combo) {
            // A combo box needs both connections: activated reports an entry picked from the list,
            // editingFinished a typed text once Enter is pressed or the focus leaves.
            QComboBox* combo = Combo(this, spec.Name, true);
            connect(combo, &QComboBox::activated, this, [this, field] { CheckField(field); });
            connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                    [this, field] { CheckField(field); });
            fields_[i] = combo;
        } else {
            QLineEdit* edit = Edit(this, spec.Name);
            connect(edit, &QLineEdit::editingFinished, this, [this, field] { CheckField(field); });
            fields_[i] = edit;
        }
        grid->addWidget(labels_[i], spec.Row, 0);
        grid->addWidget(fields_[i], spec.Row, 1);
    }
    orientLabel_ = Label(this, "Label9", "Specify orientation mode", "11193");
    orientation_ = Combo(this, "F_ConOrient", false);
    connect(orientation_, &QComboBox::activated, this, &DimensionsPage::OrientationChosen);
    grid->addWidget(orientLabel_, 6, 0);
    grid->addWidget(orientation_, 6, 1);
    picture_ = NameWidget(new QLabel(this), "PicPreview");
    picture_->setFixedSize(190, 200);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet("background: white; border: 1px solid gray;");
    // The drawing spans all eight rows; row 7 holds no field and takes up the spare height, which
    // keeps the fields together at the top.
    grid->addWidget(picture_, 0, 2, 8, 1, Qt::AlignTop);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
}

DimensionsPage::~DimensionsPage() {
    // A field losing the focus as the window goes must not run its check on a half-destroyed page.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

// Null for a field that is a line edit; FieldText and SetFieldText use this to tell the two sorts
// apart.
QComboBox* DimensionsPage::ComboOf(Field field) const {
    return qobject_cast<QComboBox*>(fields_[field]);
}

// Fills the lists and stores the first pitches in Params, so the settings and units must be ready
// before it is called.
void DimensionsPage::FillLists(const EditorSettings& settings) {
    // The position in this list is the orientation value itself, 0 for horizontal and 1 for
    // vertical, and also the offset to the drawing.
    orientation_->addItem(LocalText(prompts_, {"Horizontal", "99759"}));
    orientation_->addItem(LocalText(prompts_, {"Vertical", "991390"}));
    orientation_->setCurrentIndex(0);
    QComboBox* angle = ComboOf(kPadangle);
    for (int a : kPadAngles) angle->addItem(base::ToQString(units_.Degrees(a)));
    // No angle is preselected; ProposePadAngle or RewriteField writes the text later.
    angle->setCurrentIndex(-1);

    // The grid steps of the display unit, as the layout grid offers them.
    const std::size_t first = settings.UnitIndex == kUnitInch ? 1 : 8;
    QComboBox* pitch = ComboOf(kPadPitch);
    QComboBox* corner = ComboOf(kAllowance);
    QComboBox* horiz = ComboOf(kHorizPitch);
    // Takes six steps, entries 1 to 6 for inches and 8 to 13 otherwise. The horizontal pitch is
    // offered at four times the step, so a step of 100 proposes 400.
    for (std::size_t k = first; k < first + 6; ++k) {
        const double step = settings.GridSteps[k];
        pitch->addItem(base::ToQString(units_.Length(step)));
        corner->addItem(base::ToQString(units_.Length(step)));
        horiz->addItem(base::ToQString(units_.Length(4 * step)));
    }
    // Preselects the fourth step, which is GridSteps[4] for inches and GridSteps[11] otherwise.
    pitch->setCurrentIndex(3);
    horiz->setCurrentIndex(0);
    corner->setCurrentIndex(0);
    // Setting the index from code does not emit activated, so the preselected values reach Params
    // only through these calls.
    for (Field f : {kPadPitch, kHorizPitch, kAllowance}) CheckField(f);
}

// Changes only what the fields show; Params keeps its values until CheckField reads the fields.
void DimensionsPage::ShowTexts() {
    qobject_cast<QLineEdit*>(fields_[kBRowPins])->clear();
    const std::string zero = units_.ZeroLength();
    for (Field f : {kLength, kWidth}) SetFieldText(f, zero);
    // The T.O values of the last run are kept; they are shown, so that none is used unseen.
    const PackageParams& p = state_.Params;
    // Params holds the radius but the field shows the diameter, so a radius of 100 appears as 200.
    SetFieldText(kPaddiam, p.PadCircleRadius > 0 ? units_.Length(2.0 * p.PadCircleRadius) : zero);
    SetFieldText(kCasediam, p.CaseDiameter > 0 ? units_.Length(p.CaseDiameter) : zero);
}

// The type indexes kTypePicture and must be a valid package type. An entry of -1 leaves the
// present drawing in place until OrientationChosen selects one.
void DimensionsPage::ShowType(int type) {
    if (kTypePicture[static_cast<std::size_t>(type)] >= 0)
        ShowPicture(kTypePicture[static_cast<std::size_t>(type)]);
    fields_[kAllowance]->setVisible(type == kPlcc);
    labels_[kAllowance]->setVisible(type == kPlcc);
}

// Writes the proposal into the field only; PadAngleStep changes when CheckField next accepts that
// text.
void DimensionsPage::ProposePadAngle() {
    SetFieldText(kPadangle,
                 units_.Degrees(ProposedPadAngle(state_.Params.PadAngleStep, state_.Params.PinCount)));
}

void DimensionsPage::ShowPicture(int index) {
    const std::filesystem::path file = iconDir_ / kPictures[static_cast<std::size_t>(index)];
    // Drawn at the screen's pixel ratio, so that it stays sharp on a scaled display.
    const QIcon drawing(QString::fromStdString(file.string()));
    // The pixmap is 8 pixels smaller than the label each way, which leaves room for the border.
    picture_->setPixmap(drawing.pixmap(picture_->size() - QSize(8, 8), picture_->devicePixelRatioF()));
    picture_->setProperty("picture", index);
}

// Runs when the user picks an orientation and also from Arrange, so that the drawing and the
// enabled fields fit the type just shown. For types without an orientation it only stores the
// value.
void DimensionsPage::OrientationChosen() {
    const int vertical = orientation_->currentIndex();
    state_.Params.Orientation = vertical;
    switch (state_.Params.PackageType) {
        case kDConnector:
            ShowPicture(5 + vertical);
            break;
        case kDilConnector:
            ShowPicture(7 + vertical);
            // Both pitches count in either orientation here.
            fields_[kPadPitch]->setEnabled(true);
            fields_[kHorizPitch]->setEnabled(true);
            break;
        case kFingerConnector:
            ShowPicture(9 + vertical);
            // A finger connector uses just one pitch: the pad pitch when vertical, the horizontal
            // pitch when horizontal. The other field stays visible but disabled.
            fields_[kPadPitch]->setEnabled(vertical == 1);
            fields_[kHorizPitch]->setEnabled(vertical == 0);
            break;
        default:
            break;
    }
}

// Reads one field, tests it and stores it in Params if accepted. A rejected value beeps and leaves
// Params alone. In both cases the field is rewritten from Params, so an accepted entry also
// appears in the wizard's own format and rounding.
bool DimensionsPage::CheckField(Field field) {
    const QString text = FieldText(field);
    PackageParams& p = state_.Params;
    // The text is read in two ways: as a bare number for the pin count and the angle, and as a
    // length in the display unit for the other fields.
    const double plain = common::ValText(base::FromQString(text));
    const double v = units_.ReadLength(text);
    constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
    bool ok = false;
    switch (field) {
        case kPadPitch:
            // The single equals sign is meant: the result is kept in ok for the beep and the
            // return value, and tested at once.
            if ((ok = AcceptPitch(v))) p.PadPitch = static_cast<std::int32_t>(RoundWhole(v));
            break;
        case kHorizPitch:
            if ((ok = AcceptPitch(v))) p.RowPitch = static_cast<std::int32_t>(RoundWhole(v));
            break;
        case kAllowance:
            // Unlike the two pitches, the corner spacing is stored unrounded.
            if ((ok = AcceptPitch(v))) p.CornerSpacing = v;
            break;
        case kBRowPins:
            if ((ok = AcceptBottomRowPins(plain)))
                p.BottomRowPins = static_cast<std::int32_t>(RoundWhole(plain));
            break;
        case kLength:
            if ((ok = AcceptOutline(v))) p.OutlineLength = static_cast<std::int32_t>(RoundWhole(v));
            break;
        case kWidth:
            if ((ok = AcceptOutline(v))) p.OutlineWidth = static_cast<std::int32_t>(RoundWhole(v));
            break;
        case kPadangle:
            if ((ok = AcceptPadAngle(plain))) p.PadAngleStep = plain;
            break;
        case kPaddiam:
            // The typed diameter is halved and rounded to a whole radius, so an odd one comes back
            // changed by a unit: 201 is stored as a whole radius and shown as 200 or 202. The
            // upper bound keeps the cast within 32 bits.
            if ((ok = v > 0 && v / 2 < kInt32Max))
                p.PadCircleRadius = static_cast<std::int32_t>(RoundWhole(v / 2));
            break;
        case kCasediam:
            if ((ok = v > 0 && v < kInt32Max)) p.CaseDiameter = static_cast<std::int32_t>(RoundWhole(v));
            break;
        case kFieldCount:
            break;
    }
    if (!ok) prompts_.Beep();
    RewriteField(field);
    // After the length the focus goes to the width, whether the length was accepted or not.
    if (field == kLength) fields_[kWidth]->setFocus();
    return ok;
}

// Takes the text from Params and not from the field, which is what undoes a rejected entry. Each
// case must mirror the unit and factor of its case in CheckField, or the value would drift with
// every check.
void DimensionsPage::RewriteField(Field field) {
    const PackageParams& p = state_.Params;
    std::string text;
    switch (field) {
        case kPadPitch:
            text = units_.Length(p.PadPitch);
            break;
        case kHorizPitch:
            text = units_.Length(p.RowPitch);
            break;
        case kAllowance:
            text = units_.Length(p.CornerSpacing);
            break;
        case kBRowPins:
            text = std::to_string(p.BottomRowPins);
            break;
        case kLength:
            text = units_.Length(p.OutlineLength);
            break;
        case kWidth:
            text = units_.Length(p.OutlineWidth);
            break;
        case kPadangle:
            text = units_.Degrees(p.PadAngleStep);
            break;
        case kPaddiam:
            text = units_.Length(2.0 * p.PadCircleRadius);
            break;
        case kCasediam:
            text = units_.Length(p.CaseDiameter);
            break;
        case kFieldCount:
            break;
    }
    SetFieldText(field, text);
}

// The constructor makes every field either a combo box or a line edit, so the second cast succeeds
// whenever the first gives null.
QString DimensionsPage::FieldText(Field field) const {
    if (QComboBox* combo = ComboOf(field)) return combo->currentText();
    return qobject_cast<QLineEdit*>(fields_[field])->text();
}

// Neither setter emits the signals connected in the constructor, so CheckField can rewrite a field
// without calling itself again.
void DimensionsPage::SetFieldText(Field field, const std::string& text) {
    if (QComboBox* combo = ComboOf(field))
        combo->setEditText(base::ToQString(text));
    else
        qobject_cast<QLineEdit*>(fields_[field])->setText(base::ToQString(text));
}

// Must run after the package type changes. The flags start out false, so each type names just the
// fields it needs, and an unknown type shows the pad pitch alone.
void DimensionsPage::Arrange() {
    const std::int32_t type = state_.Params.PackageType;
    std::array<bool, kFieldCount> shown{};
    bool orientation = false;
    shown[kPadPitch] = type != kToSeries;
    switch (type) {
        case kDip:
        case kZigzagGridArray:
            shown[kHorizPitch] = shown[kLength] = shown[kWidth] = true;
            break;
        case kSip:
            shown[kLength] = shown[kWidth] = true;
            break;
        case kPlcc:
            shown[kHorizPitch] = shown[kAllowance] = true;
            break;
        case kPinGridArray:
            shown[kHorizPitch] = shown[kBRowPins] = shown[kLength] = shown[kWidth] = true;
            break;
        case kDConnector:
        case kDilConnector:
        case kFingerConnector:
            shown[kHorizPitch] = orientation = true;
            break;
        case kToSeries:
            shown[kPadangle] = shown[kPaddiam] = shown[kCasediam] = true;
            break;
        default:
            break;
    }
    // Every field is set, not only the shown ones, so those of the type chosen before disappear.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        fields_[i]->setVisible(shown[i]);
        labels_[i]->setVisible(shown[i]);
    }
    orientation_->setVisible(orientation);
    orientLabel_->setVisible(orientation);
    // Enables both pitches first, because a finger connector may have left one disabled.
    // OrientationChosen has to come afterwards; in the opposite order these lines would undo its
    // choice.
    fields_[kPadPitch]->setEnabled(type != kToSeries);
    fields_[kHorizPitch]->setEnabled(type != kToSeries);
    if (orientation) OrientationChosen();
}

void DimensionsPage::FocusFirst() {
    if (state_.Params.PackageType == kToSeries) fields_[kPadangle]->setFocus();
}

// Qt reports a widget as visible only while its parents are shown too, so this must be called
// while the page is on screen; on a hidden page no field would be checked. The results are not
// collected: a rejected field simply keeps the value Params had.
void DimensionsPage::CheckShownFields() {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (fields_[i]->isVisible()) CheckField(static_cast<Field>(i));
    // The orientation is taken for every type, even when its list is hidden.
    state_.Params.Orientation = orientation_->currentIndex();
}

int DimensionsPage::Orientation() const {
    return orientation_->currentIndex();
}

}  // namespace editor::wizards::ui
