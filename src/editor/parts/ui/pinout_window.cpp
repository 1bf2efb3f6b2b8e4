#include "editor/parts/ui/pinout_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/part_table_edits.h"
#include "common/part_tables.h"
#include "common/symbol_drawing.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "editor/workspace/picking.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/grid.h"

namespace editor::parts::ui {

namespace {

constexpr int kSymbolView = 0;
constexpr int kPackageView = 1;
constexpr std::int32_t kSelectedBit = 1024;
constexpr std::int32_t kSchematicColour = 191;
constexpr std::int32_t kLayoutColour = 223;
constexpr std::int32_t kLayoutMode = 36;
constexpr std::int32_t kLabelGap = 63500;
constexpr std::int32_t kMarkerHalf = 25400;
constexpr std::int32_t kSupplyMarkerRadius = 35921;
constexpr std::int32_t kClamp = 220000000;
constexpr int kSchematicBackground = 31;
constexpr int kLayoutBackground = 63;

QString Q(std::string_view text) {
    return base::ToQString(text);
}

std::int32_t Clamped(std::int32_t v) {
    return std::clamp(v, -kClamp, kClamp);
}

}  // namespace

PinoutWindow::PinoutWindow(PinoutRequest& request, EditorPrompts& prompts, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      request_(request),
      prompts_(prompts),
      tables_(*request.Tables) {
    setObjectName("LIBDPIN");
    common::ui::SetTag(this, "99556");
    setWindowTitle(Q(prompts_.Local("Part Pinout", "99556")));
    common::LoadSysTables(viewTables_);

    auto* menuFrame = new QFrame(this);
    menuFrame->setObjectName("F_MenFrame");
    F_PinFrame = new QGroupBox(Q(prompts_.Local("Package: ", "99802")), menuFrame);
    F_PinFrame->setObjectName("F_PinFrame");
    F_Pins = new controls::Grid(F_PinFrame);
    F_Pins->setObjectName("F_Pins");
    F_Pins->Model().SetCols(3);
    F_Pins->Model().SetHeading(true);
    F_Pins->Model().SetColWidth(1, F_Pins->Model().ColWidth(0) * 2);
    F_Pins->Model().SetColWidth(2, F_Pins->Model().ColWidth(0) * 2);
    F_Pins->Model().SetColAlign(0, controls::CellAlign::Centre);
    F_Pins->SetVisibleRows(common::kVisiblePinRows + 1);
    F_Delete = new QPushButton(Q(prompts_.Local("Delete", "99521")), F_PinFrame);
    F_Delete->setObjectName("F_Delete");
    F_NextGroup[0] = new QPushButton(Q(prompts_.Local("Next Group", "99936")), F_PinFrame);
    F_NextGroup[0]->setObjectName("F_NextGroup(0)");
    F_NextGroup[1] = new QPushButton(Q(prompts_.Local("Prev.Group", "991074")), F_PinFrame);
    F_NextGroup[1]->setObjectName("F_NextGroup(1)");
    auto* pinLayout = new QVBoxLayout(F_PinFrame);
    pinLayout->addWidget(F_Pins);
    auto* pinButtons = new QHBoxLayout;
    pinButtons->addWidget(F_Delete);
    pinButtons->addWidget(F_NextGroup[0]);
    pinButtons->addWidget(F_NextGroup[1]);
    pinLayout->addLayout(pinButtons);
    pinLayout->addStretch(1);

    auto* label = new QLabel(Q(prompts_.Local("Group: ", "99735")), menuFrame);
    label->setObjectName("Label1");
    F_Groups = new QComboBox(menuFrame);
    F_Groups->setObjectName("F_Groups");
    F_Close = new QPushButton(Q(prompts_.Local("Close", "99422")), menuFrame);
    F_Close->setObjectName("F_Close");
    auto* menuLayout = new QVBoxLayout(menuFrame);
    menuLayout->addWidget(F_PinFrame, 1);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(label);
    groupRow->addWidget(F_Groups, 1);
    menuLayout->addLayout(groupRow);
    menuLayout->addWidget(F_Close);
    for (QPushButton* button : {F_Delete, F_NextGroup[0], F_NextGroup[1], F_Close}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }

    F_MsgLine = new QLabel(this);
    F_MsgLine->setObjectName("F_MsgLine");
    F_MsgLine->setTextFormat(Qt::PlainText);
    F_MsgLine->setFrameShape(QFrame::Box);
    F_MsgLine->setAutoFillBackground(true);
    F_MsgLine->setStyleSheet("QLabel { background: #000080; color: #FFFF00; }");

    auto* views = new QVBoxLayout;
    const std::array<int, 2> backgrounds{kSchematicBackground, kLayoutBackground};
    for (int v : {kSymbolView, kPackageView}) {
        auto* surface = new controls::DrawingSurface(this);
        surface->setObjectName(QString("ViewPicture(%1)").arg(v));
        surface->SetBackground(static_cast<std::uint32_t>(viewTables_.ViewColourMap[backgrounds[v]].Colour));
        surface->setMinimumSize(240, 160);
        ViewPicture[static_cast<std::size_t>(v)] = surface;
        dc_[static_cast<std::size_t>(v)] = kernel::G_CreateDC(*surface);
        views->addWidget(surface, 1);
        connect(surface, &controls::DrawingSurface::MouseMoved, this,
                [this, v](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) {
                    mouseView_ = v;
                    mousePos_[static_cast<std::size_t>(v)] = ToDatabase(v, pixel);
                });
        connect(surface, &controls::DrawingSurface::MouseUp, this,
                [this, v](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                    ViewMouseUp(v, button, pixel);
                });
        connect(surface, &controls::DrawingSurface::Resized, this, [this, v] {
            if (!firstFitPending_) FitView(v);
            DrawView(v);
        });
    }
    views->addWidget(F_MsgLine);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(menuFrame);
    layout->addLayout(views, 1);
    resize(FittedSize(QSize(8100 * 2 / 15, 5595 * 2 / 15)));
    if (request_.Services.Help != nullptr) common::ui::InstallHelpKeys(this, *request_.Services.Help);

    connect(F_Close, &QPushButton::clicked, this, &PinoutWindow::reject);
    connect(F_Delete, &QPushButton::clicked, this, &PinoutWindow::DeleteAssignment);
    connect(F_NextGroup[0], &QPushButton::clicked, this, [this] { NextGroup(1); });
    connect(F_NextGroup[1], &QPushButton::clicked, this, [this] { NextGroup(-1); });
    connect(F_Groups, &QComboBox::activated, this, [this](int index) {
        if (!LoadGroup(index + 1) && request_.PinoutSymbolIds[1] == 0) reject();
    });
    connect(F_Pins, &controls::Grid::Clicked, this, [this](int row, int) { ChooseRow(row); });
    connect(F_Pins, &controls::Grid::EnterPressed, this,
            [this] { ChooseRow(F_Pins->Model().Current().Row); });
}

PinoutWindow::~PinoutWindow() {
    for (kernel::DeviceContext dc : dc_) kernel::G_DeleteDC(dc);
}

QSize PinoutWindow::FittedSize(QSize design) const {
    const QScreen* where = screen();
    if (where == nullptr) return design;
    // The frame is not known before the window is shown; the title bar and borders are allowed for.
    const int border = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize room = where->availableGeometry().size() -
                       QSize(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border);
    return design.boundedTo(room.expandedTo(minimumSizeHint()));
}

bool PinoutWindow::SetUpWindow() {
    // The window never gets smaller than it opens, nor opens larger than the screen.
    resize(FittedSize(size()));
    setMinimumSize(size());
    common::ui::CentreForm(this);
    const kernel::SymbolId package = request_.PinoutSymbolIds[0];
    pinNames_.emplace(common::ReadPinGridNames(0, package));
    F_Pins->Model().SetRows(tables_.PinCount() + 1);
    F_Pins->setCell(0, 0, prompts_.Local("Pin No.", "991039"));
    F_Pins->setCell(0, 1, prompts_.Local("Group Name", "99733"));
    F_Pins->setCell(0, 2, prompts_.Local("Entry Name", "99657"));
    for (std::int32_t g = 1; g <= tables_.GroupCount(); ++g)
        F_Groups->addItem(Q(common::FirstWord(tables_.PartGroups[static_cast<std::size_t>(g)].Name)));
    // The window is localised before the first group sets its own caption and pin count.
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    const std::int32_t group = std::clamp(request_.PinoutGroup, 1, std::max(1, tables_.GroupCount()));
    F_Groups->setCurrentIndex(group - 1);
    return LoadGroup(group);
}

bool PinoutWindow::LoadGroup(std::int32_t group) {
    if (group < 1 || group > tables_.GroupCount()) return false;
    std::string name = tables_.PartGroups[static_cast<std::size_t>(group)].Symbol;
    std::erase(name, ' ');
    if (name.empty()) {
        prompts_.Beep();
        return false;
    }
    MarkEntries(false);
    request_.PinoutSymbolIds[1] = 0;
    request_.PinoutSymbolNames[1] = name;
    const auto id = request_.FetchSymbol ? request_.FetchSymbol(name) : std::nullopt;
    if (!id) {
        prompts_.ShowEditorMessage(6, name);
        request_.PinoutSymbolNames[1].clear();
        DrawView(kSymbolView);
        return false;
    }
    request_.PinoutSymbolIds[1] = *id;
    request_.PinoutGroup = group;
    entrySelected_ = false;
    ShowGroup();
    DrawView(kSymbolView);
    return true;
}

void PinoutWindow::ShowGroup() {
    const int keptTop = F_Pins->Model().TopRow();
    gridRow_ = 0;
    FillPinGrid();
    MarkEntries(true);
    const auto& group = tables_.PartGroups[static_cast<std::size_t>(request_.PinoutGroup)];
    setWindowTitle(Q(prompts_.Local("Define Pinout for Group number #", "99520") + " " +
                     std::to_string(request_.PinoutGroup) + prompts_.Local(" named: ", "99917") +
                     common::FirstWord(group.Name) + prompts_.Local(" (Smb: ", "99117") +
                     request_.PinoutSymbolNames[1] + ")"));
    SetMsgLine(prompts_.Local("Select Entry", "991177") +
               " [ShiftU - ZoomUp, ShiftD - ZoomDwn, ShiftF - Focus]");
    SetPickingEnabled(true);
    if (firstFitPending_) {
        FitView(kSymbolView);
        FitView(kPackageView);
        firstFitPending_ = false;
    }
    const std::int32_t rows = F_Pins->Model().Rows();
    F_Pins->Model().SetTopRow(groupTopRow_ == 0 ? keptTop : common::ScrollToRow(keptTop, groupTopRow_, rows));
    F_Pins->Refresh();
    DrawView(kPackageView);
}

std::string PinoutWindow::PinName(std::int32_t pin) const {
    return pinNames_ ? pinNames_->NameOf(pin) : std::to_string(pin);
}

void PinoutWindow::FillPinGrid() {
    const common::PinGridRows rows = common::BuildPinGridRows(
        tables_, request_.PinoutGroup, [this](std::int32_t pin) { return PinName(pin); });
    groupTopRow_ = rows.GroupTopRow;
    controls::GridModel& model = F_Pins->Model();
    model.SetRows(static_cast<int>(rows.Rows.size()));
    for (std::size_t n = 1; n < rows.Rows.size(); ++n) {
        const common::PinRow& row = rows.Rows[n];
        for (int c = 0; c < 3; ++c)
            model.setCell(static_cast<int>(n), c, row.Cells[static_cast<std::size_t>(c)]);
        model.SetRowLines(static_cast<int>(n), row.DoubleHeight ? 2 : 1);
    }
    const std::string caption = base::FromQString(F_PinFrame->title());
    const std::size_t colon = caption.find(':');
    F_PinFrame->setTitle(Q((colon == std::string::npos ? std::string() : caption.substr(0, colon + 1)) +
                           request_.PinoutSymbolNames[0] + " ( " + std::to_string(tables_.PinCount()) +
                           prompts_.Local(" pins)", "991049")));
    SelectGridRow(gridRow_ == 0 ? 1 : gridRow_);
}

void PinoutWindow::SelectGridRow(std::int32_t row) {
    controls::GridModel& model = F_Pins->Model();
    model.SetCurrent(row, 0);
    model.SetSelection({row, 0, row, 2});
    F_Pins->Refresh();
}

void PinoutWindow::ChooseRow(std::int32_t row) {
    if (row <= 0 || row > tables_.PinCount()) return;
    const int top = F_Pins->Model().TopRow();
    SelectGridRow(row);
    gridRow_ = row;
    if (!entrySelected_) return;
    switch (common::AssignPin(tables_, request_.PinoutGroup, selectedName_, row)) {
        case common::AssignResult::Unchanged:
            DeselectEntry();
            return;
        case common::AssignResult::HeldByOtherGroup:
            prompts_.ShowEditorMessage(52, common::WithBlank(row));
            return;
        case common::AssignResult::NoPin:
            return;
        case common::AssignResult::Assigned:
            break;
    }
    DeselectEntry();
    FillPinGrid();
    MarkEntries(true);
    DrawView(kPackageView);
    DrawView(kSymbolView);
    F_Pins->Model().SetTopRow(top);
    F_Pins->Refresh();
}

kernel::SymbolId PinoutWindow::SymbolOf(int v) const {
    return v == kSymbolView ? request_.PinoutSymbolIds[1] : request_.PinoutSymbolIds[0];
}

std::int32_t PinoutWindow::Aperture(int v) const {
    return 2 * request_.PickPixels * views_[static_cast<std::size_t>(v)].Scale;
}

void PinoutWindow::OpenContext(int v) {
    const auto& view = views_[static_cast<std::size_t>(v)];
    controls::DrawingSurface* surface = ViewPicture[static_cast<std::size_t>(v)];
    kernel::ViewPortRec port{view.Scale,   surface->width(), surface->height(),
                             view.CentreX, view.CentreY,     v == kSymbolView ? 0 : kLayoutMode};
    kernel::G_OpenDC(dc_[static_cast<std::size_t>(v)], port);
}

void PinoutWindow::FitView(int v) {
    const kernel::SymbolId symbol = SymbolOf(v);
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    if (symbol == 0 || !kernel::S_FrameSymbolItems(symbol, 0x401, items)) items = {};
    if (symbol == 0 || !kernel::S_FrameSymbolEntries(symbol, -1, entries)) entries = {};
    controls::DrawingSurface* surface = ViewPicture[static_cast<std::size_t>(v)];
    views_[static_cast<std::size_t>(v)] =
        common::FitPinoutView(common::UniteFrames(items, entries), surface->width(), surface->height());
}

void PinoutWindow::ZoomView(bool zoomIn) {
    const int v = mouseView_;
    common::ZoomPinoutView(views_[static_cast<std::size_t>(v)], zoomIn);
    // The point was taken where the mouse moved, under the scale the view had then.
    views_[static_cast<std::size_t>(v)].CentreX = mousePos_[static_cast<std::size_t>(v)].X;
    views_[static_cast<std::size_t>(v)].CentreY = mousePos_[static_cast<std::size_t>(v)].Y;
    DrawView(v);
}

void PinoutWindow::DrawView(int v) {
    if (firstFitPending_) return;
    const auto index = static_cast<std::size_t>(v);
    // Colour indices from 32 on name the entries of the colour map: 32 + its entry.
    kernel::G_ClearDC(dc_[index], 32 + (v == kSymbolView ? kSchematicBackground : kLayoutBackground));
    const kernel::SymbolId symbol = SymbolOf(v);
    if (symbol != 0) {
        OpenContext(v);
        common::PlaceSymbol(symbol, 0, 0, 0, 0, 1025, kSelectedBit);
        if (v == kPackageView) {
            units_.TextSizeIndex = 16;
            common::DrawSymbolFrame({0, kLayoutColour}, viewTables_, units_, symbol, kLayoutMode, 0,
                                    kSelectedBit);
            DrawPinMarkers(symbol);
        } else {
            units_.TextSizeIndex = 0;
            DrawEntryPinLabels(symbol);
            if (entrySelected_) DrawEntryMarker();
        }
        kernel::G_CloseDC();
    }
    ViewPicture[index]->Repaint();
}

void PinoutWindow::DrawEntryPinLabels(kernel::SymbolId symbol) {
    const kernel::ExtentRec frame = common::EntryFrame(symbol, kSelectedBit);
    const std::int32_t centreX = (frame.Xmax - frame.Xmin) / 2 + frame.Xmin;
    const kernel::TextSizeRec& size = viewTables_.ViewTextSizes[0];
    const auto pins = common::EntryPins(tables_, request_.PinoutGroup);
    const kernel::Array entries = kernel::S_SymbolEntryArray(symbol);
    for (std::int32_t n = kernel::OA_SearchMask(entries, 1, kSelectedBit); n > 0;
         n = kernel::OA_SearchMask(entries, n + 1, kSelectedBit)) {
        kernel::EntryRec entry{};
        if (!kernel::S_ReadEntry(symbol, n, entry)) continue;
        const std::string name = common::PtrToStr(entry.NamePtr);
        const auto found = pins.find(name);
        const std::int32_t pin = found == pins.end() ? 0 : found->second;
        const std::string label = common::EntryPinLabel(n, name, pin > 0 ? PinName(pin) : "");
        kernel::TextExtentRec extent{};
        kernel::G_GetTextSize(size.CharWidth, size.CharHeight, static_cast<std::int32_t>(label.size()),
                              extent);
        std::int32_t x = entry.X > centreX ? entry.X + kLabelGap : entry.X - (kLabelGap + extent.Width);
        std::int32_t y = entry.Y - extent.Height / 2;
        std::int32_t angle = 0;
        const bool inside = frame.Xmin < entry.X && entry.X < frame.Xmax;
        if (inside && entry.Y == frame.Ymin) {
            angle = 90000;
            x = entry.X + extent.Height / 2;
            y = entry.Y - (kLabelGap + extent.Width);
        } else if (inside && entry.Y == frame.Ymax) {
            angle = 90000;
            x = entry.X + extent.Height / 2;
            y = entry.Y + kLabelGap;
        }
        common::DrawGText(viewTables_, units_, x, y, label, 0, angle, kSchematicColour, 0);
    }
}

void PinoutWindow::DrawPinMarkers(kernel::SymbolId package) {
    kernel::G_SetDrawMode(kLayoutMode);
    kernel::G_SetStyle(0);
    kernel::G_SetColor(kLayoutColour);
    kernel::G_SetWidth(1);
    for (std::int32_t n = 1; n <= tables_.PinCount(); ++n) {
        const std::int32_t kind = tables_.PartPins[static_cast<std::size_t>(n)].Kind;
        if (kind == 0) continue;
        kernel::EntryRec pad{};
        if (!kernel::S_ReadEntry(package, n, pad)) continue;
        if (kind & common::kSignalPin)
            kernel::G_Rectangle(pad.X - kMarkerHalf, pad.Y - kMarkerHalf, 2 * kMarkerHalf, 2 * kMarkerHalf,
                                0);
        if (kind & common::kSupplyPin) kernel::G_Circle(pad.X, pad.Y, kSupplyMarkerRadius);
    }
}

void PinoutWindow::DrawEntryMarker() {
    const std::int32_t a = views_[kSymbolView].Scale;
    kernel::G_SetDrawMode(0);
    kernel::G_SetStyle(0);
    kernel::G_SetColor(kSchematicColour);
    kernel::G_Rectangle(selectedX_ - 4 * a, selectedY_ - 4 * a, 8 * a, 8 * a, 0);
}

kernel::PointRec PinoutWindow::ToDatabase(int v, QPointF pixel) {
    OpenContext(v);
    kernel::PointRec point{static_cast<std::int32_t>(pixel.x()), static_cast<std::int32_t>(pixel.y())};
    kernel::G_DPtoLP(point);
    kernel::G_CloseDC();
    return {Clamped(point.X), Clamped(point.Y)};
}

void PinoutWindow::ViewMouseUp(int v, Qt::MouseButton button, QPointF pixel) {
    const kernel::PointRec point = ToDatabase(v, pixel);
    const double x = point.X, y = point.Y;
    if (button == Qt::LeftButton) mousePos_[static_cast<std::size_t>(v)] = point;
    if (button == Qt::RightButton) {
        views_[static_cast<std::size_t>(v)].CentreX = static_cast<std::int32_t>(x);
        views_[static_cast<std::size_t>(v)].CentreY = static_cast<std::int32_t>(y);
        DrawView(v);
    } else if (button == Qt::LeftButton && v == kPackageView) {
        if (entrySelected_) PickPad(x, y);
    } else if (button == Qt::LeftButton) {
        if (entrySelected_) DeselectEntry();
        PickEntry(x, y);
    }
}

void PinoutWindow::PickEntry(double x, double y) {
    const kernel::SymbolId symbol = SymbolOf(kSymbolView);
    const auto pick = editor::PickObjectAt(symbol, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                           Aperture(kSymbolView), 1, 0);
    if (!pick || pick->Kind != 21) return;
    kernel::EntryRec entry{};
    if (!kernel::S_ReadEntry(symbol, pick->Index, entry)) return;
    selectedIndex_ = pick->Index;
    selectedName_ = common::PtrToStr(entry.NamePtr);
    selectedX_ = entry.X;
    selectedY_ = entry.Y;
    entrySelected_ = true;
    SetMsgLine(prompts_.Local("Select Pin for Entry: #", "991190") + " " + std::to_string(selectedIndex_) +
               prompts_.Local(" named: ", "99917") + selectedName_);
    SetPickingEnabled(false);
    DrawView(kSymbolView);
}

void PinoutWindow::PickPad(double x, double y) {
    const kernel::SymbolId package = SymbolOf(kPackageView);
    const auto pick =
        editor::PickObjectAt(package, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                             Aperture(kPackageView), 0, kLayoutMode);
    if (!pick || pick->Kind != 22 || pick->Index > tables_.PinCount()) return;
    ChooseRow(pick->Index);
    const int top = F_Pins->Model().TopRow();
    F_Pins->Model().SetTopRow(common::ScrollToRow(top, pick->Index, F_Pins->Model().Rows()));
    F_Pins->Refresh();
}

void PinoutWindow::DeselectEntry() {
    entrySelected_ = false;
    SetMsgLine(prompts_.Local("Select Entry", "991177") +
               " [ShiftU - ZoomUp, ShiftD - ZoomDwn, ShiftF - Focus]");
    SetPickingEnabled(true);
    DrawView(kSymbolView);
}

void PinoutWindow::DeleteAssignment() {
    const int row = F_Pins->Model().Current().Row;
    const int top = F_Pins->Model().TopRow();
    if (row <= 0 || !common::RowVisible(top, row)) {
        prompts_.Beep();
        return;
    }
    common::ClearSignal(tables_, row);
    gridRow_ = row;
    FillPinGrid();
    MarkEntries(true);
    DrawView(kPackageView);
    DrawView(kSymbolView);
    F_Pins->Model().SetTopRow(top);
    F_Pins->Refresh();
}

void PinoutWindow::NextGroup(int step) {
    const std::int32_t count = tables_.GroupCount();
    if (count < 1) return;
    std::int32_t group = request_.PinoutGroup + step;
    if (group > count) group = 1;
    if (group < 1) group = count;
    F_Groups->setCurrentIndex(group - 1);
    if (!LoadGroup(group) && request_.PinoutSymbolIds[1] == 0) reject();
}

void PinoutWindow::SetMsgLine(const std::string& text) {
    F_MsgLine->setText(Q(" " + text));
    F_MsgLine->repaint();
}

void PinoutWindow::SetPickingEnabled(bool on) {
    F_Delete->setEnabled(on);
    F_NextGroup[0]->setEnabled(on);
    F_NextGroup[1]->setEnabled(on);
}

void PinoutWindow::MarkEntries(bool on) {
    for (const kernel::SymbolId symbol : request_.PinoutSymbolIds) {
        if (symbol == 0) continue;
        kernel::SymbolHeaderRec header{};
        if (!kernel::S_ReadSymbol(symbol, header)) continue;
        kernel::OA_MaskAll(kernel::S_SymbolItemArray(symbol), 0, kSelectedBit);
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(symbol), on ? kSelectedBit : 0, kSelectedBit);
    }
}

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
        case Qt::Key_Escape:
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
    if (firstActivate != nullptr && *firstActivate) {
        *firstActivate = false;
        ShowGroup();
    }
}

void PinoutWindow::closeEvent(QCloseEvent* event) {
    if (!mayUnload_) event->ignore();
}

void PinoutWindow::reject() {
    MarkEntries(false);
    mayUnload_ = true;
    QDialog::reject();
}

void RunPinoutWindow(EditorPrompts& prompts, common::PartTables& tables, std::int32_t& group,
                     const std::array<kernel::SymbolId, 2>& ids, const std::array<std::string, 2>& names,
                     std::int32_t pickPixels, PinoutRequest::SymbolFetch fetch, QWidget* parent,
                     PinoutServices services) {
    PinoutRequest request;
    request.Tables = &tables;
    request.PinoutSymbolIds = ids;
    request.PinoutSymbolNames = names;
    request.PinoutGroup = group;
    request.PickPixels = pickPixels;
    request.FetchSymbol = std::move(fetch);
    request.Services = services;
    PinoutWindow window(request, prompts, parent);
    if (window.Open()) window.exec();
    group = request.PinoutGroup;
}

}  // namespace editor::parts::ui
