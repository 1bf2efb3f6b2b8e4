#include "editor/dialogs/ui/padstack_create_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/command_lists.h"
#include "common/kernel_text.h"
#include "common/ui/localise_form.h"
#include "editor/dialogs/ui/typed_field.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/grid.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::Button;

constexpr std::int32_t kOuterPad = 157480;
constexpr std::int32_t kInnerPad = 142240;
constexpr std::int32_t kMaxCategory = 7;

}  // namespace

PadstackCreateDialog::PadstackCreateDialog(const PadstackCreateRequest& request,
                                           const EditorSettings& settings, EditorPrompts& prompts,
                                           QWidget* parent)
    : QDialog(parent), request_(request), settings_(settings), prompts_(prompts) {
    setObjectName("LIBCPSTK");
    setWindowTitle("Create Padstack");
    common::ui::SetTag(this, "1138");
    result_.LastPadstackNumber = request.LastPadstackNumber;
    unit_ = settings.UnitIndex == kUnitMm ? kUnitMm : kUnitInch;
    airgap_ = settings.ItemDefaults[0];
    for (int n = 1; n <= kPmdRows; ++n)
        pmdSizes_[static_cast<std::size_t>(n - 1)] = n == 1 || n == kPmdRows ? kOuterPad : kInnerPad;

    auto* type = controls::NameWidget(new QGroupBox("Select Type", this), "F_SelectType", "991195");
    pmd_ = controls::NameWidget(new QRadioButton("PMD Padstack", type), "F_PmdOpt", "11102");
    smdOption_ = controls::NameWidget(new QRadioButton("SMD Padstack", type), "F_SmdOpt", "11130");
    hrf_ = controls::NameWidget(new QCheckBox("Create Hrf Items", type), "F_MHrf", "1137");
    auto* typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(pmd_);
    typeLayout->addWidget(smdOption_);
    typeLayout->addWidget(hrf_);
    auto* unitFrame = controls::NameWidget(new QGroupBox("Select Unit", this), "F_SelUnit", "11119");
    units_[0] = controls::NameWidget(new QRadioButton("Inches", unitFrame), "F_Unit(0)", "99771");
    units_[1] = controls::NameWidget(new QRadioButton("Millimeters", unitFrame), "F_Unit(1)", "99883");
    auto* unitLayout = new QHBoxLayout(unitFrame);
    unitLayout->addWidget(units_[0]);
    unitLayout->addWidget(units_[1]);

    auto* frame = controls::NameWidget(new QGroupBox(this), "F_PmdFrame");
    gap_ = controls::NameWidget(new QLineEdit(frame), "F_Tgap");
    categoryBox_ = controls::NameWidget(new QLineEdit(frame), "F_Hc");
    holeBox_ = controls::NameWidget(new QLineEdit(frame), "F_HoleDia");
    input_ = controls::NameWidget(new QLineEdit(frame), "F_Input");
    auto* holeLabel = controls::NameWidget(new QLabel("Hole Diameter:", frame), "Label2(1)", "99756");
    auto* categoryLabel = controls::NameWidget(new QLabel("Hole Category:", frame), "Label3", "99754");
    auto* form = new QFormLayout;
    form->addRow(controls::NameWidget(new QLabel("Airgap:", frame), "Label2(0)", "99185"), gap_);
    form->addRow(categoryLabel, categoryBox_);
    form->addRow(holeLabel, holeBox_);
    form->addRow(controls::NameWidget(new QLabel("Size :", frame), "Label2(2)", "11126"), input_);
    pmdOnly_ = {holeLabel, holeBox_, categoryLabel, categoryBox_, hrf_};
    grid_ = controls::NameWidget(new controls::Grid(frame), "F_Layer");
    grid_->Model().SetHeading(true);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->SetVisibleRows(17);
    grid_->viewport()->installEventFilter(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(form);
    frameLayout->addWidget(grid_, 1);

    auto* accept = Button(this, "F_Accept", "Accept", "99177");
    auto* empty = Button(this, "F_Empty", "Create Empty", "1136");
    auto* cancel = Button(this, "F_Cancel", "Cancel", "99388");
    empty->setVisible(request.PadstackEditing);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(empty);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(type);
    layout->addWidget(unitFrame);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    for (auto* box : {gap_, categoryBox_, holeBox_, input_}) box->installEventFilter(this);
    connect(pmd_, &QRadioButton::clicked, this, [this] { SwitchForm(false); });
    connect(smdOption_, &QRadioButton::clicked, this, [this] { SwitchForm(true); });
    connect(units_[0], &QRadioButton::clicked, this, [this] { SwitchUnit(0); });
    connect(units_[1], &QRadioButton::clicked, this, [this] { SwitchUnit(1); });
    connect(hrf_, &QCheckBox::clicked, this, [this](bool on) { makeHrf_ = on; });
    connect(grid_, &controls::Grid::MouseUp, this, [this] { GridSelected(); });
    connect(accept, &QPushButton::clicked, this, [this] { Build(false); });
    connect(empty, &QPushButton::clicked, this, [this] { Build(true); });
    connect(cancel, &QPushButton::clicked, this, &PadstackCreateDialog::reject);

    units_[static_cast<std::size_t>(unit_)]->setChecked(true);
    hrf_->setChecked(makeHrf_);
    pmd_->setChecked(true);
    SwitchForm(false);
}

std::string PadstackCreateDialog::Length(std::int32_t value) const {
    const auto unit = static_cast<std::size_t>(unit_);
    return base::FormatNumber(
        value / static_cast<double>(settings_.CoordScale) * static_cast<double>(settings_.UnitScale[unit]),
        settings_.NumFormats[unit]);
}

std::optional<std::int32_t> PadstackCreateDialog::ReadLengthText(const QString& text) const {
    const auto unit = static_cast<std::size_t>(unit_);
    return base::RoundToInt32(common::ValText(controls::FromQt(text)) /
                              static_cast<double>(settings_.UnitScale[unit]) * settings_.CoordScale);
}

void PadstackCreateDialog::SwitchForm(bool smd) {
    smd_ = smd;
    result_.Smd = smd;
    auto& model = grid_->Model();
    model.SetCols(smd ? 4 : 3);
    model.SetRows(Rows() + 1);
    model.SetColWidth(0, grid_->TwipsOf(std::string(15, 'B')));
    if (smd) {
        model.SetColWidth(1, grid_->TwipsOf("00.000   "));
        model.SetColWidth(2, grid_->TwipsOf("00.000   "));
        model.SetColWidth(3, grid_->TwipsOf(" Rectangle "));
    } else {
        model.SetColWidth(1, grid_->TwipsOf(" Size(inch) "));
        model.SetColWidth(2, grid_->TwipsOf(" Square    "));
    }
    for (int col = 1; col < model.Cols(); ++col) model.SetColAlign(col, controls::CellAlign::Centre);
    model.setCell(0, 0, prompts_.Local("Layer", "991436"));
    model.setCell(0, ShapeColumn(), prompts_.Local("Shape", "991207"));
    for (QWidget* widget : pmdOnly_) widget->setVisible(!smd);
    for (int n = 1; n <= Rows(); ++n) {
        const auto layer = static_cast<std::size_t>(n);
        model.setCell(n, 0, layer < request_.LayerNames.size() ? request_.LayerNames[layer] : std::string());
        model.setCell(n, ShapeColumn(), smd ? " Rectangle " : "Round");
    }
    SwitchUnit(unit_);
    selStart_ = selEnd_ = selCol_ = 1;
    model.SetSelection({1, 1, 1, 1});
    model.SetCurrent(1, 1);
    grid_->setMinimumWidth(grid_->sizeHint().width());
    grid_->Refresh();
    FillGridWidth();
}

void PadstackCreateDialog::FillGridWidth() {
    // The layer column takes whatever width the columns leave, so no empty band lies beside them.
    auto& model = grid_->Model();
    const QString sample(15, QLatin1Char('B'));
    const int base = grid_->TwipsOf(sample.toStdString());
    const int samplePixels = grid_->fontMetrics().horizontalAdvance(sample);
    if (model.Cols() == 0 || samplePixels <= 0) return;
    const int free = grid_->viewport()->width() - (grid_->CellRect(0, model.Cols() - 1).right() + 1);
    const int width = std::max(base, model.ColWidth(0) + free * base / samplePixels);
    if (width == model.ColWidth(0)) return;
    model.SetColWidth(0, width);
    grid_->Refresh();
}

void PadstackCreateDialog::SwitchUnit(int unit) {
    unit_ = unit;
    auto& model = grid_->Model();
    const bool mm = unit == kUnitMm;
    if (smd_) {
        model.setCell(0, 1, mm ? "X(mm)" : "X(inch)");
        model.setCell(0, 2, mm ? "Y(mm)" : "Y(inch)");
    } else {
        model.setCell(0, 1, mm ? prompts_.Local("Size(mm)", "11129") : prompts_.Local("Size(inch)", "11127"));
    }
    ShowValues();
}

void PadstackCreateDialog::ShowValues() {
    const std::string mark = settings_.UnitMarks[static_cast<std::size_t>(unit_)];
    auto& model = grid_->Model();
    for (int n = 1; n <= Rows(); ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (smd_) {
            model.setCell(n, 1, Length(smdSizes_[i][0]));
            model.setCell(n, 2, Length(smdSizes_[i][1]));
        } else {
            model.setCell(n, 1, Length(pmdSizes_[i]));
        }
    }
    gap_->setText(controls::ToQt(Length(airgap_) + mark));
    holeBox_->setText(controls::ToQt(Length(hole_) + mark));
    categoryBox_->setText(controls::ToQt(base::WholeNumberText(category_)));
    input_->setText(inputValue_ ? controls::ToQt(Length(*inputValue_) + mark) : QString());
    grid_->Refresh();
}

void PadstackCreateDialog::GridSelected() {
    auto& model = grid_->Model();
    const auto current = model.Current();
    if (current.Row <= 0) return;
    selCol_ = std::max(current.Col, 1);
    selStart_ = model.Anchor().Row;
    selEnd_ = std::max(current.Row, 1);
    model.SetSelection({std::min(selStart_, selEnd_), selCol_, std::max(selStart_, selEnd_), selCol_});
    if (selCol_ == ShapeColumn()) {
        for (int n = std::min(selStart_, selEnd_); n <= std::max(selStart_, selEnd_); ++n)
            model.setCell(n, selCol_, NextShape(model.cell(n, selCol_), smd_));
        grid_->Refresh();
        return;
    }
    const auto i = static_cast<std::size_t>(std::max(selStart_, 1) - 1);
    inputValue_ = smd_ ? smdSizes_[i][static_cast<std::size_t>(selCol_ - 1)] : pmdSizes_[i];
    ShowValues();
    input_->setFocus();
}

void PadstackCreateDialog::ApplySizeInput() {
    if (input_->text().trimmed().isEmpty()) return;
    const auto value = ReadLengthText(input_->text());
    if (value && *value >= 0 && *value <= settings_.MaxItemSize) {
        inputValue_ = *value;
        for (int n = selStart_; n <= selEnd_; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            if (smd_ && (selCol_ == 1 || selCol_ == 2))
                smdSizes_[i][static_cast<std::size_t>(selCol_ - 1)] = *value;
            if (!smd_ && selCol_ == 1) pmdSizes_[i] = *value;
        }
    }
    ShowValues();
}

void PadstackCreateDialog::ReadBox(QLineEdit* box) {
    if (box == input_) return ApplySizeInput();
    if (box == categoryBox_) {
        std::string plain = controls::FromQt(box->text());
        if (const auto comma = plain.find(','); comma != std::string::npos) plain.resize(comma);
        const auto value = base::RoundToInt32(common::ValText(plain));
        if (value && *value >= 0 && *value <= kMaxCategory)
            category_ = *value;
        else
            prompts_.Beep();
    } else {
        const auto value = ReadLengthText(box->text());
        const std::int32_t limit = box == gap_ ? settings_.MaxGapSize : settings_.MaxItemSize;
        if (value && *value >= 0 && *value <= limit)
            (box == gap_ ? airgap_ : hole_) = *value;
        else
            prompts_.Beep();
    }
    ShowValues();
}

bool PadstackCreateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) FillGridWidth();
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && (box == gap_ || box == categoryBox_ || box == holeBox_ || box == input_)) {
        bool leavingReads = box != input_;  // the input box is read on Enter alone
        const FieldAction action = ReadFieldEvent(*event, leavingReads);
        if (action != FieldAction::None) ReadBox(box);
        if (action == FieldAction::Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PadstackCreateDialog::Build(bool empty) {
    result_.DialogChoice = 0;
    PadstackSpec spec;
    spec.Airgap = airgap_;
    if (!empty) {
        if (!request_.PadstackEditing)
            DeleteUnusedPadstacks(request_.LastPadstackNumber, request_.CurSymbolId);
        if (!smd_) {
            spec.Hole = hole_;
            spec.Category = category_;
            spec.MakeHrf = makeHrf_;
            spec.HrfGap = airgap_;
        }
        for (int n = 1; n <= Rows(); ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            const std::string shape = grid_->cell(n, ShapeColumn());
            spec.Rows.push_back(smd_ ? PadstackRow{shape, smdSizes_[i][0], smdSizes_[i][1]}
                                     : PadstackRow{shape, pmdSizes_[i], pmdSizes_[i]});
        }
    }
    result_.Spec = spec;
    result_.HoleCategory = category_;
    if (const auto key = BuildPadstack(request_.CurSymbolId, request_.PadstackEditing, spec)) {
        result_.DialogChoice = -1;
        result_.LastPadstackNumber = *key;
    } else {
        prompts_.ShowEditorMessage(
            83, common::PtrToStr(kernel::O_GetName(kernel::S_Symbol(request_.CurSymbolId))));
    }
    accept();
}

void PadstackCreateDialog::reject() {
    result_.Cancelled = true;
    result_.DialogChoice = 0;
    result_.Spec.Hole = 0;
    QDialog::reject();
}

}  // namespace editor::dialogs::ui
