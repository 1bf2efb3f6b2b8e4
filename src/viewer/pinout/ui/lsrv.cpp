/*
 * Shows one group of a part as a drawing under two text lines and keeps the kernel's selection
 * marks in step with it. Open takes over a part and resets the state; ShowGroup then fetches the
 * group's symbol, ShowGroupInfo marks, captions and fits it, and DrawView paints it with its pin
 * labels. Marking, fitting and drawing all go by symbolId_, so the marks must come off before that
 * id changes. The Close button, Escape and a symbol that is not found all end in CloseWindow,
 * which tells Open about it through closed_.
 */
#include "viewer/pinout/ui/lsrv.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/part_info.h"
#include "common/pinout_drawing.h"
#include "common/pinout_groups.h"
#include "common/pinout_picking.h"
#include "common/pinout_texts.h"
#include "common/symbol_drawing.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "common/ui/pinout_side.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/widget_setup.h"
#include "viewer/pinout/pinout_lines.h"
#include "viewer/read_slots.h"

namespace viewer::pinout::ui {

namespace {

constexpr int kSchematicBackground = 31;
/// The fit of the pinout viewer leaves a smaller margin than the assignment window's.
constexpr std::int32_t kFitMargin = 5080;
/// The window's design size, 6465 x 5355 twips, in pixels.
constexpr QSize kDesignSize(431, 357);

QString Q(std::string_view text) {
    return base::ToQString(text);
}

QLabel* InfoLine(QWidget* parent, const char* name) {
    auto* line = controls::NameWidget(new QLabel(parent), name);
    line->setTextFormat(Qt::PlainText);
    line->setAutoFillBackground(true);
    line->setStyleSheet("QLabel { background: #000080; color: #FFFF00; padding: 1px 3px; }");
    return line;
}

}  // namespace

LSRV::LSRV(common::ui::ServerContext& context, const common::SimModelTable& simModels,
           common::PinoutPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      simModels_(simModels),
      prompts_(prompts) {
    controls::NameWidget(this, "LSRV", "99556");
    setWindowTitle(Q(prompts_.Local("Part Pinout", "99556")));
    common::LoadSysTables(viewTables_);

    F_Dinfo = InfoLine(this, "F_Dinfo");
    F_Simfo = InfoLine(this, "F_Simfo");
    view_ = std::make_unique<common::ui::PinoutSide>(this, "ViewPicture", viewTables_, kSchematicBackground,
                                                     0, kFitMargin);
    Label1 = controls::NameWidget(new QLabel(Q(prompts_.Local("Group: ", "99735")), this), "Label1", "99735");
    F_Groups = controls::NameWidget(new QComboBox(this), "F_Groups");
    F_Groups->installEventFilter(this);
    F_Close = controls::Button(this, "F_Close", Q(prompts_.Local("Close", "99422")), "99422");

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addWidget(F_Dinfo);
    layout->addWidget(F_Simfo);
    layout->addWidget(view_->Picture(), 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addWidget(F_Groups, 1);
    bottom->addStretch();
    bottom->addWidget(F_Close);
    layout->addLayout(bottom);

    common::ui::InstallHelpKeys(this, context_.Help);
    // Runs before the size is fixed below, because sizeHint() goes by the fonts and texts in place
    // at that moment.
    common::ui::LocaliseForm(this, context_.Font);
    // A fixed dialog border: the design size, or what the fonts of this desktop need.
    setFixedSize(kDesignSize.expandedTo(sizeHint()).expandedTo(QSize(520, 440)));
    common::ui::CentreForm(this);

    connect(F_Close, &QPushButton::clicked, this, &LSRV::CloseWindow);
    // Rows count from 0 and groups from 1, so row 0 shows group 1. activated fires for a user's
    // choice only, so filling the list in code does not start ShowGroup.
    connect(F_Groups, &QComboBox::activated, this, [this](int index) { ShowGroup(index + 1); });
    connect(view_.get(), &common::ui::PinoutSide::Released, this,
            [this](Qt::MouseButton button, kernel::PointRec point) {
                // The left button only keeps the point the zoom centres on; nothing is picked.
                if (button != Qt::RightButton) return;
                view_->CentreOn(point);
                DrawView();
            });
    connect(view_.get(), &common::ui::PinoutSide::Resized, this, [this] {
        // Until ShowGroupInfo has fitted a part once, a resize only redraws. Afterwards each
        // resize fits again, which gives up the user's zoom and centre.
        if (fitted_) FitView();
        DrawView();
    });
}

LSRV::~LSRV() {
    // The marks sit on the kernel's symbol, not in this window, so they would outlast it.
    MarkEntries(false);
}

const common::PinoutView& LSRV::View() const {
    return view_->View();
}

bool LSRV::Open(PinoutViewPart part) {
    part_ = std::move(part);
    // Built once per part, since the names depend on the package alone and serve every group.
    pinNames_.emplace(common::ReadPinGridNames(0, part_.Package));
    fitted_ = false;
    closed_ = false;
    // Nothing of the part viewed before stays: a first group without a symbol name shows the new
    // part with an empty view.
    MarkEntries(false);
    // Cleared only after the unmarking above, which still needs the old id.
    symbolId_ = 0;
    symbolName_.clear();
    group_ = part_.Tables.GroupCount() > 0 ? 1 : 0;
    F_Simfo->clear();
    FillGroupList();
    if (part_.Tables.GroupCount() > 0) ShowGroup(1);
    // closed_ was reset above, so it can be true here only if ShowGroup(1) did not find the symbol
    // and closed the window.
    if (closed_) return false;
    // Repeats the work of a successful ShowGroup, but is needed when the part has no groups or the
    // first has no symbol name: the caption and part line would otherwise stay those of the part
    // before.
    ShowGroupInfo();
    DrawView();
    return true;
}

void LSRV::FillGroupList() {
    F_Groups->clear();
    // PartGroups is read from index 1, so group g lands in row g - 1, which the activated handler
    // turns back into g.
    for (std::int32_t g = 1; g <= part_.Tables.GroupCount(); ++g)
        F_Groups->addItem(Q(common::FirstWord(part_.Tables.PartGroups[static_cast<std::size_t>(g)].Name)));
    F_Groups->setCurrentIndex(part_.Tables.GroupCount() > 0 ? 0 : -1);
}

// Switches to another group in a fixed order: unmark the old symbol, free the work id, find the
// new symbol, then mark and draw it. A group without a symbol name only beeps and leaves symbol,
// marks and group_ as they were.
void LSRV::ShowGroup(std::int32_t group) {
    const std::string name = common::GroupSymbolName(part_.Tables, group);
    if (name.empty()) {
        prompts_.Beep();
        return;
    }
    MarkEntries(false);
    symbolName_ = name;
    // The work id has to be free before the search, which may load the new symbol under it.
    if (kernel::S_Symbol(kPinoutSymbolSlot)) kernel::OM_Delete(kernel::DB_SymbMap(), kPinoutSymbolSlot);
    const auto found = common::FindLibSymbol(context_.Config, context_.Files, common::SymbolKind::Schematic,
                                             name, kPinoutSymbolSlot);
    if (!found) {
        // The old id may name the object just deleted, so it is zeroed before the message appears
        // and before CloseWindow unmarks by it.
        symbolId_ = 0;
        prompts_.ShowMessage(6, name);
        symbolName_.clear();
        CloseWindow();
        return;
    }
    symbolId_ = found->Id;
    group_ = group;
    ShowGroupInfo();
    DrawView();
    F_Simfo->setText(Q(SymbolLine(prompts_.Local("Symbol: ", "991282"), symbolName_,
                                  common::GetSimCodeText(simModels_, symbolId_))));
}

void LSRV::ShowGroupInfo() {
    MarkEntries(true);
    setWindowTitle(Q(common::DefinedPinoutCaption(prompts_, group_, symbolName_)));
    // Fits on every group change, so a zoom made on one group does not carry over to the next.
    FitView();
    fitted_ = true;
    F_Dinfo->setText(
        Q(PartLine(prompts_.Local("Part:", "99562"), part_.PartName, common::ReadPartInfo(part_.Part))));
}

void LSRV::FitView() {
    view_->Fit(symbolId_);
}

void LSRV::ZoomView(bool zoomIn) {
    view_->Zoom(zoomIn);
    DrawView();
}

std::string LSRV::PinName(std::int32_t pin) const {
    // Before the first Open there are no names, and a pin shows its number: pin 7 reads "7".
    return pinNames_ ? pinNames_->NameOf(pin) : std::to_string(pin);
}

void LSRV::DrawView() {
    // The labels are passed as a callback, so the view decides when in its own drawing they are
    // painted.
    view_->Draw(symbolId_, [this] {
        units_.TextSizeIndex = 0;
        common::DrawEntryPinLabels(
            symbolId_, part_.Tables, group_, viewTables_, units_,
            [this](std::int32_t pin) { return PinName(pin); }, common::EntryLabels::PinOnly,
            common::PinLookup::AnyPin);
    });
}

void LSRV::MarkEntries(bool on) {
    // Acts on whatever symbolId_ names now. Unmarking can happen twice in a row, as when
    // CloseWindow is followed by the destructor.
    common::MarkPinoutEntries({symbolId_, 0}, on, common::kPinoutSelectedBit);
}

void LSRV::CloseWindow() {
    MarkEntries(false);
    closed_ = true;
    // A visible window ends its exec() loop through done(). During Open the window may not be
    // shown yet; then there is no loop to end, and closed_ alone carries the result.
    if (isVisible())
        QDialog::done(QDialog::Accepted);
    else
        hide();
}

void LSRV::reject() {
    // QDialog sends Escape and the title bar's close here, so these ways out take the marks off
    // too.
    CloseWindow();
}

bool LSRV::ZoomKey(const QKeyEvent& key) {
    const bool modifier =
        (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    // Shift, Ctrl or Alt must be held, and any of them will do: Ctrl+U zooms in, while a plain U
    // stays free for the group list's search.
    if (!modifier) return false;
    switch (key.key()) {
        case Qt::Key_U:
        case Qt::Key_F3:
            ZoomView(true);
            return true;
        case Qt::Key_D:
        case Qt::Key_F4:
            ZoomView(false);
            return true;
        case Qt::Key_F:
            FitView();
            DrawView();
            return true;
        default:
            return false;
    }
}

bool LSRV::eventFilter(QObject* watched, QEvent* event) {
    // The zoom keys reach the window before the group list would take them as a search.
    if (event->type() == QEvent::KeyPress && ZoomKey(static_cast<QKeyEvent&>(*event))) return true;
    return QDialog::eventFilter(watched, event);
}

void LSRV::keyPressEvent(QKeyEvent* event) {
    // Keys that do not zoom go on to QDialog, which keeps its own handling, such as Escape.
    if (!ZoomKey(*event)) QDialog::keyPressEvent(event);
}

}  // namespace viewer::pinout::ui
