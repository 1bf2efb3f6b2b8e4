#include "editor/wizards/package/ui/package_wizard_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <limits>

#include "base/number_format.h"
#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/package/package_builder.h"
#include "editor/wizards/package/package_checks.h"
#include "editor/wizards/package/ui/package_preview.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/grid.h"

namespace editor::wizards::ui {
namespace {

enum PageIndex { kNamePage = 0, kDimensionsPage = 1, kPadsPage = 2, kPreviewPage = 3 };

struct Caption {
    const char* Text;
    const char* Id;
};

constexpr std::array<Caption, kPackageTypeCount> kTypeNames{{{"Dual-In-Line-Package", "11252"},
                                                             {"Single-In-Line-Package", "11253"},
                                                             {"PLCC", "11254"},
                                                             {"PinGridArray", "11255"},
                                                             {"PGArrayzigzag", "11256"},
                                                             {"D-Connectors", "11257"},
                                                             {"Dual-In-Line Connectors", "11258"},
                                                             {"Finger Connectors", "11259"},
                                                             {"T.O Series", "11272"}}};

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

constexpr std::array<int, 16> kRotations{0,   30,  45,  60,  90,  120, 135, 150,
                                         180, 210, 225, 240, 270, 300, 315, 330};
constexpr std::array<int, 4> kPadAngles{18, 36, 45, 90};
constexpr int kGridColumns = 5;
constexpr std::int32_t kSelectedMark = 1024;
const char* const kDegree = "\xB0";

std::string PadText(int pad) {
    return "# " + std::to_string(pad);
}

}  // namespace

PackageWizardWindow::PackageWizardWindow(const PackageWizardRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      request_(request),
      state_(request.State) {
    setObjectName("LIBWIZLT");
    setWindowTitle(QStringLiteral("Package AutoCreate"));
    common::ui::SetTag(this, "11197");
    stack_ = new QStackedWidget(this);
    stack_->addWidget(BuildNamePage());
    stack_->addWidget(BuildDimensionsPage());
    stack_->addWidget(BuildPadsPage());
    stack_->addWidget(BuildPreviewPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stack_);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    // The preview's view and the pads grid start afresh each run; the T.O values stay.
    state_.PackageName = KeptPackageName(request.NewName);
    state_.PadGridBuilt = false;
    FillLists();
    ShowTexts();
    TakeFirstPageValues(state_, 0, 0);
    qApp->installEventFilter(this);
    resize(840, 560);  // room for every column of the pads grid
    name_->setFocus();
}

PackageWizardWindow::~PackageWizardWindow() {
    qApp->removeEventFilter(this);
    // A field losing the focus as the window goes must not run its check on a half-destroyed window.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
    if (!closed_) DeletePackage();
}

QString PackageWizardWindow::Text(const char* text, const char* id) const {
    return base::ToQString(request_.Prompts.Local(text, id));
}

std::string PackageWizardWindow::Length(double units) const {
    const EditorSettings& s = request_.Settings;
    const std::size_t u = static_cast<std::size_t>(s.UnitIndex);
    return base::FormatNumber(units / s.CoordScale * s.UnitScale[u], s.NumFormats[u]) + s.UnitMarks[u];
}

double PackageWizardWindow::ReadLength(const QString& text) const {
    const EditorSettings& s = request_.Settings;
    return common::ValText(base::FromQString(text)) * s.CoordScale /
           s.UnitScale[static_cast<std::size_t>(s.UnitIndex)];
}

std::string PackageWizardWindow::Degrees(double value) const {
    return base::FormatNumber(value, request_.Settings.NumFormatShort) + kDegree;
}

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* id) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    common::ui::SetTag(button, id);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, const char* id) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    common::ui::SetTag(label, id);
    return label;
}

QComboBox* Combo(QWidget* parent, const char* name, bool editable) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QLineEdit* Edit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

}  // namespace

QWidget* PackageWizardWindow::Page(QWidget* content, std::initializer_list<QPushButton*> buttons) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(content, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) {
        row->addWidget(b);
        if (QString(b->objectName()).startsWith("F_Cancel"))
            connect(b, &QPushButton::clicked, this, &PackageWizardWindow::Cancel);
    }
    layout->addLayout(row);
    return page;
}

QWidget* PackageWizardWindow::BuildNamePage() {
    auto* frame = new QWidget(this);
    frame->setObjectName("F_InitLayFrm");
    auto* grid = new QGridLayout(frame);
    name_ = Edit(frame, "F_LaySmbName");
    pins_ = Edit(frame, "F_nPins");
    type_ = Combo(frame, "F_PackType", false);
    grid->addWidget(Label(frame, "Label1", "Package Name", "11182"), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(Label(frame, "Label7", "Specify number of pins", "11183"), 1, 0);
    grid->addWidget(pins_, 1, 1);
    grid->addWidget(Label(frame, "Label2", "Select type of package", "11184"), 2, 0);
    grid->addWidget(type_, 2, 1);
    auto* kind = new QGroupBox(frame);
    kind->setObjectName("F_PadKind");
    auto* kindRow = new QVBoxLayout(kind);
    padKind_ = new QButtonGroup(this);
    const std::array<Caption, 2> kinds{
        {{"Library padstack     ", "11185"}, {"Create pad explicitly", "11186"}}};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kinds[static_cast<std::size_t>(i)].Text), kind);
        option->setObjectName(QStringLiteral("F_LibPstack(%1)").arg(i));
        common::ui::SetTag(option, kinds[static_cast<std::size_t>(i)].Id);
        padKind_->addButton(option, i);
        kindRow->addWidget(option);
    }
    grid->addWidget(kind, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    connect(name_, &QLineEdit::editingFinished, this, &PackageWizardWindow::CheckPackageName);
    connect(name_, &QLineEdit::returnPressed, pins_, [this] { pins_->setFocus(); });
    connect(pins_, &QLineEdit::editingFinished, this, &PackageWizardWindow::CheckPinCount);
    connect(type_, &QComboBox::activated, this, &PackageWizardWindow::TypeChosen);
    connect(padKind_, &QButtonGroup::idClicked, this, [this](int id) { state_.ExplicitPads = id == 1; });
    auto* next = Button(this, "F_Next", "Next  >>", "11171");
    connect(next, &QPushButton::clicked, this, &PackageWizardWindow::NextFromName);
    return Page(frame, {Button(this, "F_Cancel(0)", "Cancel", "99388"), next});
}

QWidget* PackageWizardWindow::BuildDimensionsPage() {
    auto* frame = new QWidget(this);
    frame->setObjectName("F_InitFrm");
    auto* grid = new QGridLayout(frame);
    struct FieldSpec {
        const char* Name;
        bool Combo;
        const char* Label;
        const char* Text;
        const char* Id;
        int Row;
    };
    // The T.O fields take the places of the pitch fields.
    const std::array<FieldSpec, 9> specs{{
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
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const FieldSpec& spec = specs[i];
        labels_[i] = Label(frame, spec.Label, spec.Text, spec.Id);
        const auto field = static_cast<Field>(i);
        if (spec.Combo) {
            QComboBox* combo = Combo(frame, spec.Name, true);
            connect(combo, &QComboBox::activated, this, [this, field] { CheckField(field); });
            connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                    [this, field] { CheckField(field); });
            fields_[i] = combo;
        } else {
            QLineEdit* edit = Edit(frame, spec.Name);
            connect(edit, &QLineEdit::editingFinished, this, [this, field] { CheckField(field); });
            fields_[i] = edit;
        }
        grid->addWidget(labels_[i], spec.Row, 0);
        grid->addWidget(fields_[i], spec.Row, 1);
    }
    orientLabel_ = Label(frame, "Label9", "Specify orientation mode", "11193");
    orientation_ = Combo(frame, "F_ConOrient", false);
    connect(orientation_, &QComboBox::activated, this, &PackageWizardWindow::OrientationChosen);
    grid->addWidget(orientLabel_, 6, 0);
    grid->addWidget(orientation_, 6, 1);
    picture_ = new QLabel(frame);
    picture_->setObjectName("PicPreview");
    picture_->setFixedSize(190, 200);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet("background: white; border: 1px solid gray;");
    grid->addWidget(picture_, 0, 2, 8, 1, Qt::AlignTop);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);

    initShow_ = Button(this, "F_InitShow", "<<  Previous ", "11173");
    cancel2_ = Button(this, "F_Cancel(2)", "Cancel", "99388");
    gridSetUp_ = Button(this, "F_GridSetUp", "Next >>", "11171");
    connect(initShow_, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(kNamePage); });
    connect(gridSetUp_, &QPushButton::clicked, this, &PackageWizardWindow::NextFromDimensions);
    return Page(frame, {initShow_, cancel2_, gridSetUp_});
}

QWidget* PackageWizardWindow::BuildPadsPage() {
    auto* frame = new QWidget(this);
    frame->setObjectName("F_LayParamFrm");
    auto* layout = new QHBoxLayout(frame);
    grid_ = new controls::Grid(frame);
    grid_->setObjectName("F_EntryPads");
    grid_->Model().SetCols(kGridColumns);
    grid_->Model().SetHeading(true);
    layout->addWidget(grid_, 1);
    auto* side = new QVBoxLayout;
    auto* rotFrame = new QGroupBox(QString::fromLatin1("Select pad rotation angle "), frame);
    rotFrame->setObjectName("F_RotFrame");
    common::ui::SetTag(rotFrame, "11305");
    auto* rotRow = new QVBoxLayout(rotFrame);
    rotation_ = Combo(rotFrame, "F_Padrot", true);
    rotRow->addWidget(rotation_);
    auto* psFrame = new QGroupBox(frame);
    psFrame->setObjectName("F_PstackFrame");
    auto* psRow = new QVBoxLayout(psFrame);
    change_ = Button(psFrame, "F_ChangePStack", "ChangePadStack", "11198");
    create_ = Button(psFrame, "F_CreatePStack", "CreatePadStack", "11199");
    psRow->addWidget(change_);
    psRow->addWidget(create_);
    side->addWidget(rotFrame);
    side->addWidget(psFrame);
    side->addStretch();
    layout->addLayout(side);

    connect(grid_, &controls::Grid::Clicked, this, [this] {
        grid_->Model().SetHighlight(true);
        grid_->Refresh();
        change_->setFocus();
    });
    connect(change_, &QPushButton::clicked, this, [this] { ChangePadstacks(false); });
    connect(create_, &QPushButton::clicked, this, [this] { ChangePadstacks(true); });
    connect(rotation_, &QComboBox::activated, this, &PackageWizardWindow::RotationChosen);
    connect(rotation_->lineEdit(), &QLineEdit::editingFinished, this, &PackageWizardWindow::RotationChosen);

    auto* previous = Button(this, "F_Previous", "<<   Previous", "11173");
    preview_ = Button(this, "F_Preview", "Next >>", "11171");
    connect(previous, &QPushButton::clicked, this, &PackageWizardWindow::PreviousFromPads);
    connect(preview_, &QPushButton::clicked, this, &PackageWizardWindow::NextFromPads);
    return Page(frame, {previous, Button(this, "F_Cancel(1)", "Cancel", "99388"), preview_});
}

QWidget* PackageWizardWindow::BuildPreviewPage() {
    auto* frame = new QGroupBox(QString::fromLatin1("Preview"), this);
    frame->setObjectName("F_Previewfrm");
    common::ui::SetTag(frame, "991075");
    auto* layout = new QHBoxLayout(frame);
    picture4_ = new PackagePreview(view_, request_.Settings, frame);
    layout->addWidget(picture4_, 1);
    auto* side = new QVBoxLayout;
    auto* zoomIn = Button(frame, "F_Zoom(0)", "Zoom Up", "11179");
    auto* zoomOut = Button(frame, "F_Zoom(1)", "Zoom Down", "11180");
    auto* redraw = Button(frame, "F_Redraw", "Redraw", "991095");
    for (QPushButton* b : {zoomIn, zoomOut, redraw}) side->addWidget(b);
    auto* options = new QGroupBox(QString::fromLatin1("Options"), frame);
    options->setObjectName("F_Options");
    common::ui::SetTag(options, "11194");
    auto* optionRows = new QVBoxLayout(options);
    auto box = [&](const char* name, const char* text, const char* id) {
        auto* check = new QCheckBox(QString::fromLatin1(text), options);
        check->setObjectName(name);
        common::ui::SetTag(check, id);
        optionRows->addWidget(check);
        connect(check, &QCheckBox::clicked, this, &PackageWizardWindow::OptionClicked);
        return check;
    };
    trueSize_ = box("F_TrueSizes", "True Size", "991341");
    padNumbers_ = box("F_PadNumbers", "Pad Numbers", "11195");
    airGap_ = box("F_AGView", "AirGap View", "11201");
    padFrames_ = box("F_PadFrames", "Pad Frames", "11196");
    side->addWidget(options);
    side->addStretch();
    layout->addLayout(side);

    auto zoom = [this](ZoomStep step) {
        view_.MouseX = view_.Fit.ViewCentreX;  // the buttons keep the centre
        view_.MouseY = -view_.Fit.ViewCentreY;
        view_.Zoom(step);
        picture4_->Draw();
    };
    connect(zoomIn, &QPushButton::clicked, this, [zoom] { zoom(ZoomStep::Closer); });
    connect(zoomOut, &QPushButton::clicked, this, [zoom] { zoom(ZoomStep::Farther); });
    connect(redraw, &QPushButton::clicked, this, [this] { picture4_->Fit(); });

    auto* back = Button(this, "F_Back", "<<  Previous", "11173");
    auto* finish = Button(this, "F_Finish", "Finish", "11200");
    connect(back, &QPushButton::clicked, this, &PackageWizardWindow::BackFromPreview);
    connect(finish, &QPushButton::clicked, this, &PackageWizardWindow::Finish);
    return Page(frame, {back, Button(this, "F_Cancel(3)", "Cancel", "99388"), finish});
}

void PackageWizardWindow::FillLists() {
    for (const Caption& c : kTypeNames) type_->addItem(Text(c.Text, c.Id));
    type_->setCurrentIndex(0);
    orientation_->addItem(Text("Horizontal", "99759"));
    orientation_->addItem(Text("Vertical", "991390"));
    orientation_->setCurrentIndex(0);
    for (int r : kRotations) rotation_->addItem(base::ToQString(Degrees(r)));
    rotation_->setCurrentIndex(0);
    auto* angle = qobject_cast<QComboBox*>(fields_[kPadangle]);
    for (int a : kPadAngles) angle->addItem(base::ToQString(Degrees(a)));
    angle->setCurrentIndex(-1);

    // The grid steps of the display unit, as the layout grid offers them.
    const EditorSettings& s = request_.Settings;
    const std::size_t first = s.UnitIndex == kUnitInch ? 1 : 8;
    auto* pitch = qobject_cast<QComboBox*>(fields_[kPadPitch]);
    auto* corner = qobject_cast<QComboBox*>(fields_[kAllowance]);
    auto* horiz = qobject_cast<QComboBox*>(fields_[kHorizPitch]);
    for (std::size_t k = first; k < first + 6; ++k) {
        const double step = s.GridSteps[k];
        pitch->addItem(base::ToQString(Length(step)));
        corner->addItem(base::ToQString(Length(step)));
        horiz->addItem(base::ToQString(Length(4 * step)));
    }
    pitch->setCurrentIndex(3);
    horiz->setCurrentIndex(0);
    corner->setCurrentIndex(0);
    for (Field f : {kPadPitch, kHorizPitch, kAllowance}) CheckField(f);
}

void PackageWizardWindow::ShowTexts() {
    name_->setText(base::ToQString(state_.PackageName));
    pins_->clear();
    qobject_cast<QLineEdit*>(fields_[kBRowPins])->clear();
    const std::string zero =
        "0.000" + request_.Settings.UnitMarks[static_cast<std::size_t>(request_.Settings.UnitIndex)];
    for (Field f : {kLength, kWidth}) SetFieldText(f, base::ToQString(zero));
    // The T.O values of the last run are kept; they are shown, so that none is used unseen.
    SetFieldText(kPaddiam, base::ToQString(state_.Params.PadCircleRadius > 0
                                               ? Length(2.0 * state_.Params.PadCircleRadius)
                                               : zero));
    SetFieldText(kCasediam,
                 base::ToQString(state_.Params.CaseDiameter > 0 ? Length(state_.Params.CaseDiameter) : zero));
    padKind_->button(request_.LibraryPadstack ? 0 : 1)->setChecked(true);
    state_.ExplicitPads = !request_.LibraryPadstack;
    for (QCheckBox* box : {trueSize_, padNumbers_, airGap_, padFrames_}) box->setChecked(false);
    view_ = {};
    TypeChosen(0);
}

QString PackageWizardWindow::FieldText(Field field) const {
    if (auto* combo = qobject_cast<QComboBox*>(fields_[field])) return combo->currentText();
    return qobject_cast<QLineEdit*>(fields_[field])->text();
}

void PackageWizardWindow::SetFieldText(Field field, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(fields_[field]))
        combo->setEditText(text);
    else
        qobject_cast<QLineEdit*>(fields_[field])->setText(text);
}

void PackageWizardWindow::CheckPackageName() {
    const std::string typed = std::string(base::TrimBlanks(base::FromQString(name_->text())));
    if (typed.empty()) {
        request_.Prompts.Beep();
        return;
    }
    const std::string kept = KeptPackageName(typed);
    if (kept == state_.PackageName && !kept.empty()) return;  // already checked
    if (FindSymbolInDatabase(SymbolKindFilter::Package, kept)) {
        request_.Prompts.ShowEditorMessage(kMsgNameExists, kept);
        state_.PackageName.clear();
    } else {
        state_.PackageName = kept;
    }
    name_->setText(base::ToQString(state_.PackageName));
}

void PackageWizardWindow::CheckPinCount() {
    const double x = common::ValText(std::string(base::TrimBlanks(base::FromQString(pins_->text()))));
    std::int32_t pins = state_.Params.PinCount;
    if (x >= 1 && x <= kMaxPins)
        pins = static_cast<std::int32_t>(std::floor(x));
    else
        request_.Prompts.Beep();
    pins_->setText(pins > 0 ? QString::number(pins) : QString());
    if (pins != state_.Params.PinCount) TakeFirstPageValues(state_, pins, state_.Params.PackageType);
}

void PackageWizardWindow::TypeChosen(int type) {
    TakeFirstPageValues(state_, state_.Params.PinCount, type);
    if (kTypePicture[static_cast<std::size_t>(type)] >= 0)
        ShowPicture(kTypePicture[static_cast<std::size_t>(type)]);
    fields_[kAllowance]->setVisible(type == kPlcc);
    labels_[kAllowance]->setVisible(type == kPlcc);
}

void PackageWizardWindow::ShowPicture(int index) {
    const std::filesystem::path file = request_.IconDir / kPictures[static_cast<std::size_t>(index)];
    // Drawn at the screen's pixel ratio, so that it stays sharp on a scaled display.
    const QIcon drawing(QString::fromStdString(file.string()));
    picture_->setPixmap(drawing.pixmap(picture_->size() - QSize(8, 8), picture_->devicePixelRatioF()));
    picture_->setProperty("picture", index);
}

void PackageWizardWindow::OrientationChosen() {
    const int vertical = orientation_->currentIndex();
    state_.Params.Orientation = vertical;
    switch (state_.Params.PackageType) {
        case kDConnector:
            ShowPicture(5 + vertical);
            break;
        case kDilConnector:
            ShowPicture(7 + vertical);
            fields_[kPadPitch]->setEnabled(true);
            fields_[kHorizPitch]->setEnabled(true);
            break;
        case kFingerConnector:
            ShowPicture(9 + vertical);
            fields_[kPadPitch]->setEnabled(vertical == 1);
            fields_[kHorizPitch]->setEnabled(vertical == 0);
            break;
        default:
            break;
    }
}

bool PackageWizardWindow::CheckField(Field field) {
    const QString text = FieldText(field);
    PackageParams& p = state_.Params;
    const double plain = common::ValText(base::FromQString(text));
    const double v = ReadLength(text);
    constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
    bool ok = false;
    switch (field) {
        case kPadPitch:
            if ((ok = AcceptPitch(v))) p.PadPitch = static_cast<std::int32_t>(RoundWhole(v));
            break;
        case kHorizPitch:
            if ((ok = AcceptPitch(v))) p.RowPitch = static_cast<std::int32_t>(RoundWhole(v));
            break;
        case kAllowance:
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
            if ((ok = v > 0 && v / 2 < kInt32Max))
                p.PadCircleRadius = static_cast<std::int32_t>(RoundWhole(v / 2));
            break;
        case kCasediam:
            if ((ok = v > 0 && v < kInt32Max)) p.CaseDiameter = static_cast<std::int32_t>(RoundWhole(v));
            break;
    }
    if (!ok) request_.Prompts.Beep();
    RewriteField(field);
    if (field == kLength) fields_[kWidth]->setFocus();
    return ok;
}

void PackageWizardWindow::RewriteField(Field field) {
    const PackageParams& p = state_.Params;
    std::string text;
    switch (field) {
        case kPadPitch:
            text = Length(p.PadPitch);
            break;
        case kHorizPitch:
            text = Length(p.RowPitch);
            break;
        case kAllowance:
            text = Length(p.CornerSpacing);
            break;
        case kBRowPins:
            text = std::to_string(p.BottomRowPins);
            break;
        case kLength:
            text = Length(p.OutlineLength);
            break;
        case kWidth:
            text = Length(p.OutlineWidth);
            break;
        case kPadangle:
            text = Degrees(p.PadAngleStep);
            break;
        case kPaddiam:
            text = Length(2.0 * p.PadCircleRadius);
            break;
        case kCasediam:
            text = Length(p.CaseDiameter);
            break;
    }
    SetFieldText(field, base::ToQString(text));
}

void PackageWizardWindow::SetUpDimensionsPage() {
    const std::int32_t type = state_.Params.PackageType;
    std::array<bool, 9> shown{};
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
    for (std::size_t i = 0; i < shown.size(); ++i) {
        fields_[i]->setVisible(shown[i]);
        labels_[i]->setVisible(shown[i]);
    }
    orientation_->setVisible(orientation);
    orientLabel_->setVisible(orientation);
    fields_[kPadPitch]->setEnabled(type != kToSeries);
    fields_[kHorizPitch]->setEnabled(type != kToSeries);
    stack_->setCurrentIndex(kDimensionsPage);
    if (orientation) OrientationChosen();
    if (type == kToSeries) fields_[kPadangle]->setFocus();
}

void PackageWizardWindow::NextFromName() {
    CheckPackageName();
    if (!pins_->text().trimmed().isEmpty()) CheckPinCount();
    TakeFirstPageValues(state_, state_.Params.PinCount, type_->currentIndex());
    const PageStep step = LeaveNamePage(state_);
    if (step.Focus == WizardField::PackageName) return name_->setFocus();
    if (step.Focus == WizardField::PinCount) return pins_->setFocus();
    if (step.Message != 0) return request_.Prompts.ShowEditorMessage(step.Message, "");
    if (state_.Params.PackageType == kToSeries) {
        SetFieldText(
            kPadangle,
            base::ToQString(Degrees(ProposedPadAngle(state_.Params.PadAngleStep, state_.Params.PinCount))));
    }
    SetUpDimensionsPage();
}

void PackageWizardWindow::NextFromDimensions() {
    for (std::size_t i = 0; i < 9; ++i)
        if (fields_[i]->isVisible()) CheckField(static_cast<Field>(i));
    state_.Params.Orientation = orientation_->currentIndex();
    const PageStep step = LeaveDimensionsPage(state_);
    if (step.Message != 0) request_.Prompts.ShowEditorMessage(step.Message, "");
    if (!step.Passed) return;
    if (step.PadstackDialog) {
        for (QPushButton* b : {initShow_, cancel2_, gridSetUp_}) b->setEnabled(false);
        const std::optional<PadstackChoice> choice =
            request_.ChoosePadstack ? request_.ChoosePadstack(state_.ExplicitPads) : std::nullopt;
        for (QPushButton* b : {initShow_, cancel2_, gridSetUp_}) b->setEnabled(true);
        if (!SetUpPadsGrid(state_, choice)) return;  // cancelled: the page stays
        FillPadsGrid(*choice);
    }
    grid_->Model().SetCurrent(1, 1);
    grid_->Model().SetHighlight(true);
    grid_->Refresh();
    stack_->setCurrentIndex(kPadsPage);
    preview_->setFocus();
}

void PackageWizardWindow::FillPadsGrid(const PadstackChoice& choice) {
    controls::GridModel& model = grid_->Model();
    const std::int32_t n = state_.Params.PinCount;
    model.SetRows(n + 1);
    const std::array<Caption, kGridColumns> headings{{{"Pad No:", "11260"},
                                                      {"Padstack Name:", "11261"},
                                                      {"Hole Dia:", "11262"},
                                                      {"Pad Details:", "11263"},
                                                      {"Pad Rotation", "11249"}}};
    const std::array<std::string, kGridColumns> widest{"Pad No:", "AAAAAAAAAAAAAAAAA",
                                                       "HoleDia:", "  XXXXXXXXXXXX ", ""};
    for (int c = 0; c < kGridColumns; ++c) {
        const std::string heading = request_.Prompts.Local(headings[static_cast<std::size_t>(c)].Text,
                                                           headings[static_cast<std::size_t>(c)].Id);
        model.setCell(0, c, heading);
        const std::string& wide = c == 4 ? "   " + heading : widest[static_cast<std::size_t>(c)];
        // A heading needs room for the cell margins too, or it wraps.
        model.SetColWidth(c, std::max(grid_->TwipsOf(wide), grid_->TwipsOf(heading + "    ")));
    }
    for (int i = 1; i <= n; ++i) ShowPadRow(i, choice, false);
}

void PackageWizardWindow::ShowPadRow(int row, const PadstackChoice& choice, bool assigned) {
    controls::GridModel& model = grid_->Model();
    const WizardPadRec& pad = state_.Pads[static_cast<std::size_t>(row)];
    const bool ownName = pad.PadstackKind == kExplicitPadstack ||
                         std::string(base::TrimBlanks(choice.ChosenPadstackName)) == "XXX";
    model.setCell(row, 0, PadText(row));
    model.setCell(row, 1, ownName ? PadText(row) : choice.ChosenPadstackName);
    model.setCell(row, 2, Length(choice.ChosenHoleDiameter));
    const std::string ref = std::string(base::TrimBlanks(choice.ChosenPadstackRef));
    std::string source;
    if (ref.empty())
        source = assigned ? request_.Prompts.Local("Explicitly Created", "11251")
                          : request_.Prompts.Local("Explicitly created", "11251");
    else if (ref.front() == '#')
        source = request_.Prompts.Local("From", "11268") + ref;
    else
        source = assigned ? request_.Prompts.Local("Loaded from library:", "11250")
                          : request_.Prompts.Local("Loaded from library", "11250");
    model.setCell(row, 3, source);
    // The column is at least as wide as its heading asks; a longer source widens it, never clips.
    model.SetColWidth(3, std::max(model.ColWidth(3), grid_->TwipsOf(source + "    ")));
    model.setCell(row, 4, Degrees(pad.PadRotation));
}

void PackageWizardWindow::ChangePadstacks(bool create) {
    controls::GridModel& model = grid_->Model();
    const controls::GridCell current = model.Current();
    const controls::GridRange selection = model.Selection();
    if (selection.Contains(current.Row, current.Col) && request_.ChoosePadstack) {
        QPushButton* other = create ? change_ : create_;
        other->setEnabled(false);
        const std::optional<PadstackChoice> choice = request_.ChoosePadstack(create);
        other->setEnabled(true);
        const std::int32_t first = std::max(selection.Top, 1);
        const std::int32_t last = std::min(selection.Bottom, state_.Params.PinCount);
        if (choice && AssignChoice(*choice, false, create, state_.Pads, first, last))
            for (int row = first; row <= last; ++row) ShowPadRow(row, *choice, true);
        model.SetHighlight(false);
        grid_->Refresh();
    }
    preview_->setFocus();
}

void PackageWizardWindow::RotationChosen() {
    const double typed = common::ValText(base::FromQString(rotation_->currentText()));
    bool accepted = false;
    const std::int32_t rotation = ReadPadRotation(typed, accepted);
    if (!accepted) request_.Prompts.Beep();
    const std::string text = Degrees(accepted ? typed : 0.0);
    rotation_->setEditText(base::ToQString(text));
    controls::GridModel& model = grid_->Model();
    const controls::GridCell current = model.Current();
    const controls::GridRange selection = model.Selection();
    if (current.Col != 4 || !selection.Contains(current.Row, current.Col)) return;
    for (int row = std::max(selection.Top, 1); row <= std::min(selection.Bottom, state_.Params.PinCount);
         ++row) {
        model.setCell(row, 4, text);
        state_.Pads[static_cast<std::size_t>(row)].PadRotation = rotation;
    }
    grid_->Refresh();
}

void PackageWizardWindow::PreviousFromPads() {
    for (QCheckBox* box : {padFrames_, airGap_, padNumbers_, trueSize_}) box->setChecked(false);
    view_.PreviewDrawFlags = kTrueSizeOffBit;
    view_.ShowPadNumbers = false;
    view_.AirGapView = false;
    stack_->setCurrentIndex(kDimensionsPage);
    initShow_->setFocus();
}

void PackageWizardWindow::NextFromPads() {
    QApplication::processEvents();
    state_.Params.Orientation = orientation_->currentIndex();
    const PackageBuildResult built = GeneratePackage(
        request_.Prompts,
        {state_.PackageName, state_.Params, state_.Pads, request_.Style, request_.TextSize, state_.Offsets});
    if (built.Id == 0) return;  // the message is shown and nothing is left: the page stays
    package_ = built.Id;
    // The preview must have its size before the package is fitted to it.
    stack_->setCurrentIndex(kPreviewPage);
    picture4_->ShowPackage(package_);
    picture4_->setFocus();
}

void PackageWizardWindow::DeletePackage() {
    if (package_ != 0) kernel::OM_Delete(kernel::DB_SymbMap(), package_);
    package_ = 0;
    picture4_->ShowPackage(0);
}

void PackageWizardWindow::BackFromPreview() {
    DeletePackage();
    stack_->setCurrentIndex(kPadsPage);
}

void PackageWizardWindow::OptionClicked() {
    view_.SetTrueSize(trueSize_->isChecked());
    view_.SetPadFrames(padFrames_->isChecked());
    view_.AirGapView = airGap_->isChecked();
    view_.ShowPadNumbers = padNumbers_->isChecked();
    picture4_->Draw();
}

void PackageWizardWindow::HandBackView() {
    result_.ViewDrawFlags = EditorDrawFlags(request_.ViewTicks.PadFrames, request_.ViewTicks.TrueSize);
    result_.ShowPadNumbers = request_.ViewTicks.PadNumbers;
}

void PackageWizardWindow::Finish() {
    QApplication::processEvents();
    if (package_ != 0) {
        kernel::OA_MaskAll(kernel::S_SymbolItemArray(package_), kSelectedMark, kSelectedMark);
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(package_), kSelectedMark, kSelectedMark);
    }
    result_.CurSymbolId = package_;
    result_.CurSymbolName = std::string(base::TrimBlanks(state_.PackageName));
    result_.Cancelled = false;
    package_ = 0;  // the editor's now
    ResetWizard(state_);
    HandBackView();
    closed_ = true;
    accept();
}

void PackageWizardWindow::Cancel() {
    // A package generated for the preview goes with the wizard, so its name stays free.
    DeletePackage();
    result_ = {};
    ResetWizard(state_);
    HandBackView();
    closed_ = true;
    QDialog::reject();
}

void PackageWizardWindow::reject() {
    Cancel();
}

bool PackageWizardWindow::PreviewKey(int key, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) return true;
    switch (key) {
        case Qt::Key_U:
        case Qt::Key_F3:
            view_.Zoom(ZoomStep::Closer);
            picture4_->Draw();
            break;
        case Qt::Key_D:
        case Qt::Key_F4:
            view_.Zoom(ZoomStep::Farther);
            picture4_->Draw();
            break;
        case Qt::Key_F:
            picture4_->Fit();
            break;
        default:
            break;
    }
    return true;
}

bool PackageWizardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || stack_->currentIndex() != kPreviewPage) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    return PreviewKey(key->key(), key->modifiers());  // no control of the page takes a key
}

PackageWizardResult RunPackageWizard(const PackageWizardRequest& request, QWidget* parent) {
    QPointer<PackageWizardWindow> window = new PackageWizardWindow(request, parent);
    window->exec();
    PackageWizardResult result;
    if (window) {
        result = window->Result();
        delete window;
    }
    return result;
}

}  // namespace editor::wizards::ui
