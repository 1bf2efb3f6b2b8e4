/*
 * Runs the pinout dialog over a PinoutRequest that it holds by reference, so table edits and the
 * group shown are there for the opener afterwards. Open loads the first group and must succeed
 * before exec. A left click on the symbol keeps an entry in selected_, and the next pad or grid
 * row goes through ChooseRow, which changes the tables and refreshes the grid, marks and views
 * from them. Drawing is held back by firstFitPending_ until ShowGroup has fitted both views.
 */
#include "common/ui/pinout_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt_text.h"
#include "common/kernel_text.h"
#include "common/part_table_edits.h"
#include "common/part_tables.h"
#include "common/pinout_drawing.h"
#include "common/pinout_groups.h"
#include "common/pinout_texts.h"
#include "common/symbol_drawing.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "common/ui/pinout_pin_frame.h"
#include "common/ui/pinout_side.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/screen_fit.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {
namespace {

using controls::NameWidget;

}  // namespace

namespace {

// The view numbers index sides_ and the background list in BuildViews. They run opposite to the
// symbol ids, as SymbolOf shows.
constexpr int kSymbolView = 0;
constexpr int kPackageView = 1;
constexpr int kSchematicBackground = 31;
constexpr int kLayoutBackground = 63;

QString Q(std::string_view text) {
    return base::ToQString(text);
}

}  // namespace

// Sets every field of PinoutStyle, so a changed default there does not reach the viewer.
PinoutStyle ViewerPinoutStyle() {
    PinoutStyle style;
    style.WindowName = "LSVDPIN";
    style.FitMargin = 10160;
    style.AperturePixels = 5;
    style.PadHit = common::PadHit::Position;
    style.Lookup = common::PinLookup::AnyPin;
    style.PackageTextSizeIndex = 0;
    style.GroupHeader = " Group Name ";
    style.AllLayers = true;
    return style;
}

PinoutWindow::PinoutWindow(PinoutRequest& request, common::PinoutPrompts& prompts, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      request_(request),
      prompts_(prompts),
      tables_(*request.Tables) {
    NameWidget(this, request_.Style.WindowName, "99556");
    setWindowTitle(Q(prompts_.Local("Part Pinout", "99556")));
    // The colour map has to be filled before BuildViews, since each PinoutSide takes its
    // background colour from it when made.
    common::LoadSysTables(viewTables_);

    QFrame* menuFrame = BuildMenuFrame();
    QLayout* views = BuildViews();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(menuFrame);
    layout->addLayout(views, 1);
    // The design size comes to 1080 by 746 pixels: 16200 / 15 and 11190 / 15.
    resize(FittedSize(QSize(8100 * 2 / 15, 5595 * 2 / 15)));
    if (request_.Services.Help != nullptr) common::ui::InstallHelpKeys(this, *request_.Services.Help);

    connect(F_Close, &QPushButton::clicked, this, &PinoutWindow::reject);
    connect(F_PinFrame, &PinoutPinFrame::DeleteClicked, this, &PinoutWindow::DeleteAssignment);
    connect(F_PinFrame, &PinoutPinFrame::GroupStepped, this, &PinoutWindow::NextGroup);
    connect(F_PinFrame, &PinoutPinFrame::RowChosen, this, &PinoutWindow::ChooseRow);
    // The box counts from 0 and groups from 1. activated comes only from the user's choice, so
    // setCurrentIndex in SetUpWindow and NextGroup does not load a group a second time.
    connect(F_Groups, &QComboBox::activated, this, [this](int index) { ChooseGroup(index + 1); });
}

// Defined here because destroying sides_ needs the full PinoutSide type, which the header only
// declares.
PinoutWindow::~PinoutWindow() = default;

QFrame* PinoutWindow::BuildMenuFrame() {
    auto* menuFrame = NameWidget(new QFrame(this), "F_MenFrame");
    F_PinFrame = new PinoutPinFrame(prompts_, menuFrame);
    auto* label = NameWidget(new QLabel(Q(prompts_.Local("Group: ", "99735")), menuFrame), "Label1");
    F_Groups = NameWidget(new QComboBox(menuFrame), "F_Groups");
    F_Close = controls::Button(menuFrame, "F_Close", Q(prompts_.Local("Close", "99422")));
    F_Close->setFocusPolicy(Qt::NoFocus);
    auto* menuLayout = new QVBoxLayout(menuFrame);
    menuLayout->addWidget(F_PinFrame, 1);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(label);
    groupRow->addWidget(F_Groups, 1);
    menuLayout->addLayout(groupRow);
    menuLayout->addWidget(F_Close);
    return menuFrame;
}

QLayout* PinoutWindow::BuildViews() {
    F_MsgLine = NameWidget(new QLabel(this), "F_MsgLine");
    // Entry names go into this line, and plain text keeps a name with angle brackets from being
    // read as markup.
    F_MsgLine->setTextFormat(Qt::PlainText);
    F_MsgLine->setFrameShape(QFrame::Box);
    F_MsgLine->setAutoFillBackground(true);
    F_MsgLine->setStyleSheet("QLabel { background: #000080; color: #FFFF00; }");

    auto* views = new QVBoxLayout;
    const std::array<int, 2> backgrounds{kSchematicBackground, kLayoutBackground};
    for (int v : {kSymbolView, kPackageView}) {
        auto& side = sides_[static_cast<std::size_t>(v)];
        side = std::make_unique<PinoutSide>(
            this, QString("ViewPicture(%1)").arg(v), viewTables_, backgrounds[static_cast<std::size_t>(v)],
            v == kSymbolView ? 0 : common::kPinoutLayoutMode, request_.Style.FitMargin);
        side->SetAllLayers(request_.Style.AllLayers);
        views->addWidget(side->Picture(), 1);
        connect(side.get(), &PinoutSide::Hovered, this, [this, v] { mouseView_ = v; });
        connect(
            side.get(), &PinoutSide::Released, this,
            [this, v](Qt::MouseButton button, kernel::PointRec point) { ViewReleased(v, button, point); });
        // A resized picture has to be drawn again, and the fit replaces whatever zoom the user
        // had. Before the first fit DrawView returns without drawing.
        connect(side.get(), &PinoutSide::Resized, this, [this, v] {
            if (!firstFitPending_) FitView(v);
            DrawView(v);
        });
    }
    views->addWidget(F_MsgLine);
    return views;
}

const common::PinoutView& PinoutWindow::View(int v) const {
    return Side(v).View();
}

// Limits each dimension to the free room, though not below the layout's smallest size. With 1024
// by 700 free and a smaller minimum, 1080 by 746 becomes 1024 by 700.
QSize PinoutWindow::FittedSize(QSize design) const {
    return design.boundedTo(controls::RoomOnScreen(*this).expandedTo(minimumSizeHint()));
}

bool PinoutWindow::SetUpWindow() {
    // The window never gets smaller than it opens, nor opens larger than the screen.
    resize(FittedSize(size()));
    setMinimumSize(size());
    common::ui::CentreForm(this);
    // Read before LoadGroup fills the grid, because PinName falls back to plain numbers without
    // it.
    pinNames_.emplace(common::ReadPinGridNames(0, request_.PinoutSymbolIds[0]));
    F_PinFrame->SetUp(tables_.PinCount(), request_.Style.GroupHeader);
    for (std::int32_t g = 1; g <= tables_.GroupCount(); ++g)
        F_Groups->addItem(Q(common::FirstWord(tables_.PartGroups[static_cast<std::size_t>(g)].Name)));
    // The window is localised before the first group sets its own caption and pin count.
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    // A request out of range is pulled in: with 4 groups, 9 becomes 4 and 0 becomes 1. With no
    // groups it is 1, which LoadGroup then refuses.
    const std::int32_t group = std::clamp(request_.PinoutGroup, 1, std::max(1, tables_.GroupCount()));
    F_Groups->setCurrentIndex(group - 1);
    return LoadGroup(group);
}

// Closes only when the symbol could not be fetched, which leaves id 0. A group without a symbol
// name fails before the ids change, so the symbol shown before stays and the window remains open.
void PinoutWindow::ChooseGroup(std::int32_t group) {
    if (!LoadGroup(group) && request_.PinoutSymbolIds[1] == 0) reject();
}

// Returns true only when the group is shown. request_.PinoutGroup changes after the fetch
// succeeds, so on failure the opener gets back the last group that loaded.
bool PinoutWindow::LoadGroup(std::int32_t group) {
    if (group < 1 || group > tables_.GroupCount()) return false;
    const std::string name = common::GroupSymbolName(tables_, group);
    if (name.empty()) {
        prompts_.Beep();
        return false;
    }
    // The marks come off while the ids still name the old symbol; once the id is replaced,
    // MarkEntries could no longer reach it.
    MarkEntries(false);
    request_.PinoutSymbolIds[1] = 0;
    request_.PinoutSymbolNames[1] = name;
    const auto id = request_.FetchSymbol ? request_.FetchSymbol(name) : std::nullopt;
    if (!id) {
        prompts_.ShowMessage(6, name);
        request_.PinoutSymbolNames[1].clear();
        DrawView(kSymbolView);
        return false;
    }
    request_.PinoutSymbolIds[1] = *id;
    request_.PinoutGroup = group;
    selected_.reset();
    ShowGroup();
    DrawView(kSymbolView);
    return true;
}

// Draws only the package view; LoadGroup draws the symbol view after this returns.
void PinoutWindow::ShowGroup() {
    const std::int32_t keptTop = F_PinFrame->TopRow();
    gridRow_ = 0;
    FillPinGrid();
    MarkEntries(true);
    const auto& group = tables_.PartGroups[static_cast<std::size_t>(request_.PinoutGroup)];
    setWindowTitle(Q(common::PinoutCaption(prompts_, request_.PinoutGroup, common::FirstWord(group.Name),
                                           request_.PinoutSymbolNames[1])));
    SetMsgLine(common::SelectEntryPrompt(prompts_));
    SetPickingEnabled(true);
    // Only the first group is fitted here; later groups keep the zoom and centre in use. The flag
    // must drop before the DrawView below, which does nothing while it is set.
    if (firstFitPending_) {
        FitView(kSymbolView);
        FitView(kPackageView);
        firstFitPending_ = false;
    }
    if (groupTopRow_ == 0)
        F_PinFrame->SetTopRow(keptTop);
    else
        F_PinFrame->ScrollFrom(keptTop, groupTopRow_);
    DrawView(kPackageView);
}

std::string PinoutWindow::PinName(std::int32_t pin) const {
    return pinNames_ ? pinNames_->NameOf(pin) : std::to_string(pin);
}

void PinoutWindow::FillPinGrid() {
    const common::PinGridRows rows = common::BuildPinGridRows(
        tables_, request_.PinoutGroup, [this](std::int32_t pin) { return PinName(pin); });
    groupTopRow_ = rows.GroupTopRow;
    // A gridRow_ of 0 means that no row was chosen in this group yet, and row 1 is passed instead.
    F_PinFrame->Fill(rows, request_.PinoutSymbolNames[0], tables_.PinCount(), gridRow_ == 0 ? 1 : gridRow_);
}

void PinoutWindow::ShowAssignments(std::int32_t top) {
    FillPinGrid();
    MarkEntries(true);
    DrawView(kPackageView);
    DrawView(kSymbolView);
    F_PinFrame->SetTopRow(top);
}

// Grid rows and pin numbers are the same, counted from 1, so the row goes to AssignPin as the pin.
// Without a picked entry only the grid selection moves.
void PinoutWindow::ChooseRow(std::int32_t row) {
    if (row <= 0 || row > tables_.PinCount()) return;
    const std::int32_t top = F_PinFrame->TopRow();
    F_PinFrame->SelectGridRow(row);
    gridRow_ = row;
    if (!selected_) return;
    switch (common::AssignPin(tables_, request_.PinoutGroup, selected_->Name, row, request_.Style.Lookup)) {
        case common::AssignResult::Unchanged:
            DeselectEntry();
            return;
        // The entry stays picked after the message, so the user can choose another pin right away.
        case common::AssignResult::HeldByOtherGroup:
            prompts_.ShowMessage(52, common::WithBlank(row));
            return;
        case common::AssignResult::NoPin:
            return;
        case common::AssignResult::Assigned:
            break;
    }
    DeselectEntry(false);  // the assignments draw both views again
    ShowAssignments(top);
}

// The order is crossed: view 0, the symbol, uses id 1, and view 1, the package, uses id 0.
kernel::SymbolId PinoutWindow::SymbolOf(int v) const {
    return v == kSymbolView ? request_.PinoutSymbolIds[1] : request_.PinoutSymbolIds[0];
}

void PinoutWindow::FitView(int v) {
    Side(v).Fit(SymbolOf(v));
}

void PinoutWindow::ZoomView(bool zoomIn) {
    Side(mouseView_).Zoom(zoomIn);
    DrawView(mouseView_);
}

void PinoutWindow::DrawView(int v) {
    if (firstFitPending_) return;
    const kernel::SymbolId symbol = SymbolOf(v);
    if (v == kPackageView) {
        Side(v).Draw(symbol, [this, symbol] {
            // Both views share units_, so each sets its text size before drawing; otherwise the
            // package's size would carry over into the entry labels.
            units_.TextSizeIndex = request_.Style.PackageTextSizeIndex;
            common::DrawSymbolFrame({0, common::kPinoutLayoutColour}, viewTables_, units_, symbol,
                                    common::kPinoutLayoutMode, 0, common::kPinoutSelectedBit);
            common::DrawPinMarkers(symbol, tables_);
        });
        return;
    }
    Side(v).Draw(symbol, [this, symbol] {
        units_.TextSizeIndex = 0;
        common::DrawEntryPinLabels(
            symbol, tables_, request_.PinoutGroup, viewTables_, units_,
            [this](std::int32_t pin) { return PinName(pin); }, common::EntryLabels::NameAndPin,
            request_.Style.Lookup);
        if (selected_) common::DrawEntryMarker(selected_->X, selected_->Y, Side(kSymbolView).View().Scale);
    });
}

// The right button centres either view. The left button picks a pad only while an entry waits for
// a pin. On the symbol it drops the old entry first, so a click on an empty spot just cancels.
void PinoutWindow::ViewReleased(int v, Qt::MouseButton button, kernel::PointRec point) {
    if (button == Qt::RightButton) {
        Side(v).CentreOn(point);
        DrawView(v);
    } else if (button == Qt::LeftButton && v == kPackageView) {
        if (selected_) PickPad(point.X, point.Y);
    } else if (button == Qt::LeftButton) {
        if (selected_) DeselectEntry();
        PickEntry(point.X, point.Y);
    }
}

void PinoutWindow::PickEntry(double x, double y) {
    auto entry = common::PickPinoutEntry(SymbolOf(kSymbolView), static_cast<std::int32_t>(x),
                                         static_cast<std::int32_t>(y),
                                         Side(kSymbolView).Aperture(request_.Style.AperturePixels));
    if (!entry) return;
    selected_ = std::move(entry);
    SetMsgLine(common::SelectPinPrompt(prompts_, selected_->Index, selected_->Name));
    SetPickingEnabled(false);
    DrawView(kSymbolView);
}

void PinoutWindow::PickPad(double x, double y) {
    const auto pad = common::PickPinoutPad(
        SymbolOf(kPackageView), static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
        Side(kPackageView).Aperture(request_.Style.AperturePixels), common::kPinoutLayoutMode,
        tables_.PinCount(), request_.Style.PadHit);
    if (!pad) return;
    ChooseRow(*pad);
    // Has to follow ChooseRow, which on an assignment puts the grid back to its old top row and
    // would undo the scroll.
    F_PinFrame->ScrollTo(*pad);
}

void PinoutWindow::DeselectEntry(bool redraw) {
    selected_.reset();
    SetMsgLine(common::SelectEntryPrompt(prompts_));
    SetPickingEnabled(true);
    if (redraw) DrawView(kSymbolView);
}

void PinoutWindow::DeleteAssignment() {
    const std::int32_t row = F_PinFrame->CurrentRow();
    const std::int32_t top = F_PinFrame->TopRow();
    // A row scrolled out of sight is refused with a beep, so that no assignment is cleared that
    // the user cannot see.
    if (row <= 0 || !common::RowVisible(top, row)) {
        prompts_.Beep();
        return;
    }
    common::ClearSignal(tables_, row);
    // Keeps the cleared row selected when ShowAssignments refills the grid.
    gridRow_ = row;
    ShowAssignments(top);
}

void PinoutWindow::NextGroup(std::int32_t step) {
    const std::int32_t count = tables_.GroupCount();
    if (count < 1) return;
    const std::int32_t group = SteppedGroup(request_.PinoutGroup, step, count);
    F_Groups->setCurrentIndex(group - 1);
    ChooseGroup(group);
}

void PinoutWindow::SetMsgLine(const std::string& text) {
    F_MsgLine->setText(Q(" " + text));
    F_MsgLine->repaint();
}

void PinoutWindow::SetPickingEnabled(bool on) {
    F_PinFrame->SetPickingEnabled(on);
}

void PinoutWindow::MarkEntries(bool on) {
    common::MarkPinoutEntries(request_.PinoutSymbolIds, on, common::kPinoutSelectedBit);
}

// U, D and F act only together with Shift, Ctrl or Alt, while F3 and F4 work alone. QDialog's own
// handler is not called, so Escape does not close the window.
void PinoutWindow::keyPressEvent(QKeyEvent* event) {
    const bool modifier =
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    switch (event->key()) {
        case Qt::Key_U:
            if (modifier) ZoomView(true);
            break;
        case Qt::Key_D:
            if (modifier) ZoomView(false);
            break;
        case Qt::Key_F:
            if (modifier) {
                FitView(mouseView_);
                DrawView(mouseView_);
            }
            break;
        case Qt::Key_F3:
            ZoomView(true);
            break;
        case Qt::Key_F4:
            ZoomView(false);
            break;
        default:
            break;
    }
    event->accept();
}

void PinoutWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (firstFitPending_) return;
    FitView(kSymbolView);
    FitView(kPackageView);
}

void PinoutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    bool* firstActivate = request_.Services.FirstActivate;
    // The mark is the opener's own variable, cleared before the work so that a later show does not
    // repeat it.
    if (firstActivate != nullptr && *firstActivate) {
        *firstActivate = false;
        ShowGroup();
    }
}

// Refuses until reject has set mayUnload_, so closing cannot skip the step that takes the marks
// off.
void PinoutWindow::closeEvent(QCloseEvent* event) {
    if (!mayUnload_) event->ignore();
}

void PinoutWindow::reject() {
    MarkEntries(false);
    // Set before the base class ends the dialog, so that a close event raised on the way is
    // accepted.
    mayUnload_ = true;
    QDialog::reject();
}

// The window keeps a reference to request, which is therefore declared first and destroyed last.
// ids and names are copied, and changes to them do not reach the opener. When Open fails, group
// gets its old value back, since only a successful LoadGroup changes it.
void RunPinoutWindow(common::PinoutPrompts& prompts, common::PartTables& tables, std::int32_t& group,
                     const std::array<kernel::SymbolId, 2>& ids, const std::array<std::string, 2>& names,
                     const PinoutStyle& style, PinoutRequest::SymbolFetch fetch, QWidget* parent,
                     PinoutServices services) {
    PinoutRequest request;
    request.Tables = &tables;
    request.PinoutSymbolIds = ids;
    request.PinoutSymbolNames = names;
    request.PinoutGroup = group;
    request.Style = style;
    request.FetchSymbol = std::move(fetch);
    request.Services = services;
    PinoutWindow window(request, prompts, parent);
    if (window.Open()) window.exec();
    group = request.PinoutGroup;
}

}  // namespace common::ui
