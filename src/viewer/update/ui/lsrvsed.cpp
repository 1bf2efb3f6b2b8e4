/*
 * Runs the window that edits one symbol directly in the kernel: each command changes the symbol at
 * once, and only Save writes it to a library, so closing undoes nothing. The constructor builds
 * the widgets, marks the entries and reads the header; the first show fits view_, and until then
 * Draw does nothing. A left click goes through PickEntry, which sets pickedIndex_ and picked_, and
 * the commands for a single entry re-read that record through ReadPickedEntry before they write.
 * The mode buttons decide which of two panels is shown and what a pick enables. CloseWindow must
 * be the way out, as it takes the marks off again.
 */
#include "viewer/update/ui/lsrvsed.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/paths.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "common/symbol_drawing.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "common/ui/sim_code_dialog.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace viewer::update::ui {
namespace {

using controls::Button;
using controls::IndexedName;
using controls::NameWidget;

// An index into the view colour map; Draw clears with this number plus 32.
constexpr int kSchematicBackground = 31;
constexpr std::int32_t kLabelColour = 191;
constexpr int kMaxTyped = 6;
// The values index F_EDO, and SetMode relies on 1 - mode being the other one.
enum Mode { kSimCodeMode = 0, kPaShiftMode = 1 };

/// The text of a key that types into a field, or 0 for keys that move or edit.
char TypedChar(const QKeyEvent& key) {
    // Backspace has to count as an editing key here: otherwise a box already holding six
    // characters would refuse it and could not be shortened.
    const QString text = key.text();
    if (text.size() != 1 || key.key() == Qt::Key_Backspace) return 0;
    const QChar c = text.at(0);
    return c.unicode() < 32 ? 0 : static_cast<char>(c.toLatin1());
}

/// Five pixels at the drawing's scale.
std::int32_t PickAperture(const SymbolView& view) {
    // Scaling keeps the reach the same on screen at each zoom: at 6080 units per pixel it is 30400
    // units.
    return 5 * view.ZoomFactor;
}

}  // namespace

// symbol_ is read from request_, not from the moved parameter, so request_ has to be declared
// before symbol_ in the class: members are initialised in declaration order.
LSRVSED::LSRVSED(SymbolUpdateRequest request, QWidget* parent)
    : QDialog(parent), request_(std::move(request)), symbol_(request_.Symbol) {
    setObjectName("LSRVSED");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildWindow();
    common::ui::LocaliseForm(this, request_.Context.Font);
    // The opening sequence: every entry and no item in the update set, the symbol's header read.
    ViewPicture->SetBackground(
        static_cast<std::uint32_t>(request_.Tables.ViewColourMap[kSchematicBackground].Colour));
    // The marks must be in place before the first drawing, which passes the mark bit when it
    // places the symbol, and before a bulk command, which would otherwise find no entries.
    OpenUpdateSet(symbol_);
    if (!kernel::S_ReadSymbol(symbol_, header_)) header_ = {};
    ShowSimNames();
    // The element name is appended only after LocaliseForm has run, so a title put in place there
    // still gets it.
    setWindowTitle(windowTitle() + " " + controls::ToQt(request_.Shared.EditElementName));
    request_.Shared.SchematicViewFlag = 1;
    // The shared unit starts at inches to agree with the Inches button that BuildEntryInfoPanel
    // checks; the shift boxes are read and shown by this index.
    request_.Shared.UnitIndex = common::kUnitInch;
    request_.Context.UnitSettings.TextSizeIndex = 0;
    // The mode button is checked before SetMode because the drawing and the entry info ask
    // PaMode(), which looks at the buttons.
    F_EDO[kSimCodeMode]->setChecked(true);
    SetMode(kSimCodeMode);
    common::ui::InstallHelpKeys(this, request_.Context.Help);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

LSRVSED::~LSRVSED() {
    // The body runs before Qt deletes the child widgets, so the device context goes while the
    // surface it was created on still exists.
    kernel::G_DeleteDC(dc_);
}

std::string LSRVSED::Text(std::string_view defaultText, std::int32_t id) const {
    return common::GetLocalMessage(defaultText, id);
}

// The order counts: the layout, the tips and the connections all use widget pointers that the
// Build functions fill in.
void LSRVSED::BuildWindow() {
    setWindowTitle("Zuzud32 - Library  Symbol Update");
    common::ui::SetTag(this, "99623");
    BuildDrawing();
    BuildSimCodePanel();
    BuildEntryInfoPanel();
    BuildCommands();
    LayOut();
    SetTips();
    ConnectCommands();
    ConnectDrawing();
}

void LSRVSED::BuildDrawing() {
    ViewPicture = NameWidget(new controls::DrawingSurface(this), "ViewPicture(0)");
    ViewPicture->setFixedSize(420, 340);
    // Without tracking, Qt reports moves only while a button is held, and lastMouse_, the centre
    // of the next zoom, would lag behind the pointer.
    ViewPicture->setMouseTracking(true);
    ViewPicture->setFocusPolicy(Qt::StrongFocus);
    dc_ = kernel::G_CreateDC(*ViewPicture);
    F_MsgLine = NameWidget(new QLabel(this), "F_MsgLine");
    // Plain text keeps names that contain markup characters from being read as rich text.
    F_MsgLine->setTextFormat(Qt::PlainText);
    F_MsgLine->setFrameShape(QFrame::Panel);
    F_MsgLine->setFrameShadow(QFrame::Sunken);
    F_TH = NameWidget(new QLabel(this), "F_TH");
    F_TH->setTextFormat(Qt::PlainText);
    F_TH->setMinimumWidth(600);
}

void LSRVSED::BuildSimCodePanel() {
    F_SPan = NameWidget(new QGroupBox("Sim Code", this), "F_SPan", "12190");
    F_Simcode[0] = NameWidget(new QLabel(F_SPan), "F_Simcode(0)");
    F_Simcode[1] = NameWidget(new QLabel(F_SPan), "F_Simcode(1)");
    for (auto* label : F_Simcode) label->setTextFormat(Qt::PlainText);
    F_Simlist = NameWidget(new QListWidget(F_SPan), "F_Simlist");
    auto* spanLayout = new QVBoxLayout(F_SPan);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(F_Simcode[0]);
    codeRow->addWidget(F_Simcode[1], 1);
    spanLayout->addLayout(codeRow);
    spanLayout->addWidget(F_Simlist, 1);
    // Stays disabled until PickEntry finds an entry in this mode; ChooseSimName refuses to write
    // while it is disabled.
    F_SPan->setEnabled(false);
}

void LSRVSED::BuildEntryInfoPanel() {
    F_EATT = NameWidget(new QGroupBox("Entry Info", this), "F_EATT", "1290");
    F_PAU[0] = NameWidget(new QRadioButton("Inches", F_EATT), "F_PAU(0)", "99771");
    F_PAU[1] = NameWidget(new QRadioButton("mm", F_EATT), "F_PAU(1)", "99896");
    F_PAU[0]->setChecked(true);
    // An explicit group ties the two unit buttons together, so checking one unchecks the other.
    auto* units = new QButtonGroup(F_EATT);
    units->addButton(F_PAU[0]);
    units->addButton(F_PAU[1]);
    const std::array<std::pair<const char*, const char*>, 3> labels{
        {{"PA Shift X:", "12149"}, {"PA Shift Y:", "12150"}, {"Swap Level:", "11133"}}};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        fields->addWidget(
            NameWidget(new QLabel(labels[i].first, F_EATT), IndexedName("F_PAL", i), labels[i].second), i, 0);
        F_PAT[i] = NameWidget(new QLineEdit(F_EATT), IndexedName("F_PAT", i));
        // Wide enough for a negative value with five decimals and an inch mark, plus 12 pixels for
        // the box's own edges.
        F_PAT[i]->setMinimumWidth(F_PAT[i]->fontMetrics().horizontalAdvance("-0.00000\"") + 12);
        F_PAT[i]->installEventFilter(this);
        fields->addWidget(F_PAT[i], i, 1);
    }
    // Index 1 acts on the picked entry and index 0 on the whole update set; ConnectCommands relies
    // on the same numbering.
    F_PAFIX[1] = Button(F_EATT, "F_PAFIX(1)", "Fix PA ", "12101");
    F_PAFIX[0] = Button(F_EATT, "F_PAFIX(0)", "Fix All PA ", "12100");
    F_ESWP = Button(F_EATT, "F_ESWP", "Set", "991200");
    fields->addWidget(F_PAFIX[1], 0, 2);
    fields->addWidget(F_PAFIX[0], 1, 2);
    fields->addWidget(F_ESWP, 2, 2);
    QGroupBox* paf = BuildPaVisibleFrame();
    auto* eattLayout = new QVBoxLayout(F_EATT);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(F_PAU[0]);
    unitRow->addWidget(F_PAU[1]);
    unitRow->addStretch(1);
    eattLayout->addLayout(unitRow);
    eattLayout->addLayout(fields);
    eattLayout->addWidget(paf);
    eattLayout->addStretch(1);
    F_EATT->setEnabled(false);
}

QGroupBox* LSRVSED::BuildPaVisibleFrame() {
    auto* paf = NameWidget(new QGroupBox("PA Visible", F_EATT), "F_PAF", "12151");
    F_PAO[0] = NameWidget(new QRadioButton("True", paf), "F_PAO(0)", "991340");
    F_PAO[1] = NameWidget(new QRadioButton("False", paf), "F_PAO(1)", "99682");
    // Filled from code, both may be off: no exclusive group.
    for (auto* option : F_PAO) option->setAutoExclusive(false);
    F_PAVC[0] = Button(paf, "F_PAVC(0)", "All Visible ", "1240");
    F_PAVC[1] = Button(paf, "F_PAVC(1)", "All Invisible ", "1238");
    auto* pafLayout = new QGridLayout(paf);
    pafLayout->addWidget(F_PAO[0], 0, 0);
    pafLayout->addWidget(F_PAO[1], 1, 0);
    pafLayout->addWidget(F_PAVC[0], 0, 1);
    pafLayout->addWidget(F_PAVC[1], 1, 1);
    return paf;
}

void LSRVSED::BuildCommands() {
    F_EDO[0] = NameWidget(new QRadioButton("Edit SimCode", this), "F_EDO(0)", "1278");
    F_EDO[1] = NameWidget(new QRadioButton("Edit PA Shift", this), "F_EDO(1)", "1275");
    F_Asimc = Button(this, "F_Asimc", "Assign Sim.Code", "1241");
    F_REDRAW = Button(this, "F_REDRAW", "ReDraw", "991095");
    F_Save = Button(this, "F_Save", "Save", "991128");
    F_EXIT = Button(this, "F_EXIT", "Close", "99422");
}

void LSRVSED::LayOut() {
    // Both panels sit in the right column, but SetMode shows one at a time, so the visible one
    // takes the whole height. The equal minimum widths set at the end keep either from being
    // narrower than 300 pixels.
    auto* left = new QVBoxLayout;
    left->addWidget(ViewPicture);
    left->addWidget(F_MsgLine);
    auto* right = new QVBoxLayout;
    right->addWidget(F_SPan, 1);
    right->addWidget(F_EATT, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(F_EDO[0]);
    bottom->addWidget(F_EDO[1]);
    bottom->addStretch(1);
    for (auto* b : {F_Asimc, F_REDRAW, F_Save, F_EXIT}) bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    layout->addWidget(F_TH);
    F_SPan->setMinimumWidth(300);
    F_EATT->setMinimumWidth(300);
}

void LSRVSED::SetTips() {
    const std::array<std::tuple<QWidget*, const char*, std::int32_t>, 16> tips{{
        {F_Asimc, "Select Simulatiion Code ", 12178},
        {F_EDO[0], " Change Simulation Parameters ", 1255},
        {F_EDO[1], " Edit Pin Assignment text displacement from Entry,Visibility && Entry Swaplevel ", 1276},
        {F_ESWP, "Set SwapLevel For the Selected  Entry", 12189},
        {F_PAFIX[0], "Fix Pin Assignment Displacement for All Entries ", 12102},
        {F_PAFIX[1], "Fix Pin Assignment Displacement for Selected Entry ", 12103},
        {F_PAO[0], " Set Entry Pinouts to visible for selected Entry ", 12188},
        {F_PAO[1], " Set Entry Pinouts to Invisible for selected Entry ", 12187},
        {F_PAT[0], "Pin Assignment Displacement in X direction for Selected Entry ", 12157},
        {F_PAT[1], "Pin Assignment Displacement in Y direction for Selected Entry ", 12158},
        {F_PAT[2], "Edit SwapLevel for the Selected Entry", 1274},
        {F_PAVC[0], " Set All Entry Pinouts to visible ", 12186},
        {F_PAVC[1], " Set All Entry Pinouts to Invisible ", 12185},
        {F_REDRAW, " Redraw Symbol ", 2756},
        {F_Save, " Save Changes To the Currently Editing Symbol ", 12170},
        {F_Simlist, "Select Simulation text", 12180},
    }};
    for (const auto& [widget, text, id] : tips) {
        // The text waits in a property until eventFilter sees the pointer enter the widget. The
        // doubled ampersand is the escape used in captions; the hint label shows plain text, so it
        // is reduced to one.
        widget->setProperty("zuzTip", controls::ToQt(common::GetLocalMessage(text, id)).replace("&&", "&"));
        // The shift boxes already have this filter. Qt moves a filter that is installed twice
        // instead of adding it again, so their events still pass through once.
        widget->installEventFilter(this);
    }
    // The frame, the Entry Info panel and the drawing empty the line.
    for (QWidget* widget : std::initializer_list<QWidget*>{this, F_EATT, ViewPicture}) {
        // An empty QString is still a valid property value, so entering these widgets clears the
        // hint. A widget without the property leaves the line as it was.
        widget->setProperty("zuzTip", QString());
        widget->installEventFilter(this);
    }
}

void LSRVSED::ConnectCommands() {
    // The buttons are connected through clicked, which setChecked does not emit. That lets
    // ShowEntryInfo and SetMode set them from code without starting a command.
    connect(F_EDO[0], &QRadioButton::clicked, this, [this] { SetMode(kSimCodeMode); });
    connect(F_EDO[1], &QRadioButton::clicked, this, [this] { SetMode(kPaShiftMode); });
    connect(F_Simlist, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseSimName(F_Simlist->row(item)); });
    connect(F_PAU[0], &QRadioButton::clicked, this, [this] { SwitchUnit(common::kUnitInch); });
    connect(F_PAU[1], &QRadioButton::clicked, this, [this] { SwitchUnit(common::kUnitMm); });
    connect(F_PAFIX[1], &QPushButton::clicked, this, [this] { FixPa(); });
    connect(F_PAFIX[0], &QPushButton::clicked, this, [this] { FixAllPa(); });
    connect(F_ESWP, &QPushButton::clicked, this, [this] { SetSwap(); });
    connect(F_PAO[0], &QRadioButton::clicked, this, [this] { ChooseVisible(true); });
    connect(F_PAO[1], &QRadioButton::clicked, this, [this] { ChooseVisible(false); });
    // SetAllVisible takes true for invisible, so the All Visible button passes false.
    connect(F_PAVC[0], &QPushButton::clicked, this, [this] { SetAllVisible(false); });
    connect(F_PAVC[1], &QPushButton::clicked, this, [this] { SetAllVisible(true); });
    connect(F_Asimc, &QPushButton::clicked, this, [this] { AssignSimCode(); });
    connect(F_REDRAW, &QPushButton::clicked, this, [this] {
        // Only the centre goes back to a place near the datum; the zoom stays as the user left it.
        view_.ViewCentre = {1, -1};
        Draw();
    });
    connect(F_Save, &QPushButton::clicked, this, [this] { Save(); });
    connect(F_EXIT, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void LSRVSED::ConnectDrawing() {
    connect(ViewPicture, &controls::DrawingSurface::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) {
                F_TH->clear();
                // An emptied shift box keeps the focus until it holds a number.
                const auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                // Moving the pointer over the drawing takes the focus from a filled box, which
                // makes eventFilter check that box as if the user had left it.
                if (focused == nullptr || !focused->text().trimmed().isEmpty()) ViewPicture->setFocus();
                lastMouse_ = ToDatabase(pixel);
            });
    connect(ViewPicture, &controls::DrawingSurface::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                const kernel::PointRec point = ToDatabase(pixel);
                if (button == Qt::LeftButton) {
                    lastMouse_ = point;
                    // The old mark and the lock on Close go first; PickEntry then sets both again
                    // if it hits an entry.
                    MarkPickedEntry(false);
                    PickEntry(point);
                } else if (button == Qt::RightButton) {
                    view_.ViewCentre = point;
                    Draw();
                }
            });
    connect(ViewPicture, &controls::DrawingSurface::Resized, this, [this] { Draw(); });
}

void LSRVSED::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done once only: when the window is hidden and shown again, the user's zoom and centre
    // remain.
    if (fitPending_) {
        // The drawing has its size only now.
        fitPending_ = false;
        view_ = FitSymbolView(symbol_, ViewPicture->width(), ViewPicture->height());
        Draw();
        common::ui::CentreForm(this);
    }
}

bool LSRVSED::PaMode() const {
    return F_EDO[kPaShiftMode]->isChecked();
}

void LSRVSED::OpenViewDC() {
    // Built anew for each use from view_ and the widget's present size, so zooming, recentring and
    // resizing need no separate update. Each call must be paired with G_CloseDC.
    const kernel::ViewPortRec port{view_.ZoomFactor,   ViewPicture->width(), ViewPicture->height(),
                                   view_.ViewCentre.X, view_.ViewCentre.Y,   0};
    kernel::G_OpenDC(dc_, port);
}

kernel::PointRec LSRVSED::ToDatabase(QPointF pixel) {
    // The context is opened just for its mapping: G_DPtoLP converts with the view that is current
    // now. Fractions of a pixel are dropped, and the result is clamped so later sums with it stay
    // within reach.
    OpenViewDC();
    kernel::PointRec point{static_cast<std::int32_t>(pixel.x()), static_cast<std::int32_t>(pixel.y())};
    kernel::G_DPtoLP(point);
    kernel::G_CloseDC();
    return ClampPoint(point);
}

void LSRVSED::Draw() {
    // Resizes and SetMode can ask for a drawing before the first fit, when the scale means nothing
    // yet.
    if (fitPending_) return;
    // Clearing comes before the symbol test, so without a symbol the drawing is blank and not
    // stale.
    kernel::G_ClearDC(dc_, 32 + kSchematicBackground);
    if (symbol_ != 0 && kernel::S_Symbol(symbol_)) {
        OpenViewDC();
        common::PlaceSymbol(symbol_, 0, 0, 0, 0, 1025, kUpdateSetBit);
        // Worked on as a copy, so the text size set for this drawing does not reach the shared
        // settings.
        common::Units units = request_.Context.UnitSettings;
        units.TextSizeIndex = 0;
        common::DrawSymbolFrame({1, kLabelColour}, request_.Tables, units, symbol_, 0, PaMode() ? 1 : 0,
                                kUpdateSetBit);
        if (entryMarked_) {
            // A frame eight pixels square, whatever the zoom.
            const std::int32_t z = view_.ZoomFactor;
            kernel::G_SetDrawMode(0);
            kernel::G_SetStyle(0);
            kernel::G_SetColor(kLabelColour);
            // The corner lies 4 * z from the entry and the side is 8 * z, which centres the frame:
            // at 6080 that is 24320 and 48640 units.
            kernel::G_Rectangle(picked_.X - 4 * z, picked_.Y - 4 * z, 8 * z, 8 * z, 0);
        }
        kernel::G_CloseDC();
    }
    ViewPicture->Repaint();
}

void LSRVSED::SetMsgLine(const std::string& text) {
    F_MsgLine->setText(controls::ToQt(" " + common::TextToDisplay(text)).replace("&&", "&"));
    // Painted at once, so the message is on screen before the drawing that often follows it.
    F_MsgLine->repaint();
}

// Drops the mark but not pickedIndex_, so the entry can still be edited after a mode change.
// Passing true leaves the mark alone and only brings the Close button into line with it.
void LSRVSED::MarkPickedEntry(bool on) {
    if (!on) entryMarked_ = false;
    F_EXIT->setEnabled(!entryMarked_);
}

void LSRVSED::SetMode(int mode) {
    // A pick made for a simulation name carries over: switching to the shift mode finds
    // pickedIndex_ still set and fills the panel with that entry, though its frame is no longer
    // drawn.
    MarkPickedEntry(false);
    F_EDO[mode]->setChecked(true);
    F_EDO[1 - mode]->setChecked(false);
    F_SPan->setVisible(mode == kSimCodeMode);
    F_EATT->setVisible(mode == kPaShiftMode);
    // The panel shows the entry that Fix PA and Set will write, or nothing.
    if (mode == kPaShiftMode) {
        if (ReadPickedEntry())
            ShowEntryInfo();
        else
            ClearEntryInfo();
    }
    SetMsgLine(Text("Select Entry", 991177));
    Draw();
}

// Index 0 means no pick and never reaches the kernel. Success also refreshes picked_, so callers
// work on the entry as it is now and not as it was when clicked.
bool LSRVSED::ReadPickedEntry() {
    return pickedIndex_ != 0 && kernel::S_ReadEntry(symbol_, pickedIndex_, picked_) != 0;
}

void LSRVSED::ClearEntryInfo() {
    // In the other mode the panel is hidden; SetMode fills or clears it when it comes back.
    if (!PaMode()) return;
    for (auto* box : F_PAT) box->clear();
    for (auto* option : F_PAO) option->setChecked(false);
    F_EATT->setEnabled(false);
}

void LSRVSED::ShowEntryInfo() {
    if (!PaMode()) return;
    const common::Units& units = request_.Context.UnitSettings;
    const std::int32_t unit = request_.Shared.UnitIndex;
    F_PAT[0]->setText(controls::ToQt(units.LengthText(picked_.PaShiftX, unit)));
    F_PAT[1]->setText(controls::ToQt(units.LengthText(picked_.PaShiftY, unit)));
    F_PAT[2]->setText(QString::number(picked_.SwapLevel));
    // A mask of 1026 holds the visible bit 2 beside the update mark 1024 and checks True; 1024
    // alone checks False. Both buttons are set because they do not exclude each other.
    const bool visible = (picked_.Mask & kPinoutVisibleBit) != 0;
    F_PAO[0]->setChecked(visible);
    F_PAO[1]->setChecked(!visible);
    F_EATT->setEnabled(true);
}

void LSRVSED::PickEntry(kernel::PointRec point) {
    request_.Shared.SchematicViewFlag = 1;
    // Everything from the last pick is reset before the search, so a click that misses leaves no
    // entry for the commands to write to.
    entryMarked_ = false;
    F_SPan->setEnabled(false);
    pickedKind_ = 0;
    pickedIndex_ = 0;
    SetMsgLine(Text("Select Entry", 991177));
    ClearEntryInfo();
    const EntryPick pick = FindEntryAt(symbol_, point, PickAperture(view_), 1);
    pickedIndex_ = pick.Index;
    pickedKind_ = pick.Kind;
    // An entry that was hit but cannot be read counts as a miss, and the else branch drops its
    // index again.
    if (pickedIndex_ != 0 && ReadPickedEntry() && pickedKind_ == kSchematicEntryKind) {
        const std::string number = std::to_string(pickedIndex_);
        if (PaMode()) {
            SetMsgLine(Text("Edit Pinouts && SwapLevel for Entry #", 1277) + number);
            ShowEntryInfo();
        } else {
            F_SPan->setEnabled(true);
            SetMsgLine(Text("Select Sim. Text for Entry #", 12177) + number);
        }
        entryMarked_ = true;
    } else {
        pickedIndex_ = 0;
        pickedKind_ = 0;
    }
    // Close is disabled while an entry is marked. A click on an empty spot or a mode change frees
    // it.
    F_EXIT->setEnabled(!entryMarked_);
    Draw();
}

void LSRVSED::ShowSimNames() {
    F_Simlist->clear();
    // With code 0 only the list is emptied; AssignSimCode resets the two labels itself in that
    // case.
    if (symbol_ == 0 || header_.SimCode == 0) return;
    F_Simcode[0]->setText(QString::number(header_.SimCode));
    // A code without a model names none, rather than the model of the code before it.
    F_Simcode[1]->clear();
    const auto rows = ReadSimNameRows(header_.SimCode, request_.Shared.SimModels);
    if (!rows) return;
    F_Simcode[1]->setText(controls::ToQt(rows->ModelName));
    for (const std::string& row : rows->Rows) F_Simlist->addItem(controls::ToQt(row));
}

void LSRVSED::ChooseSimName(int row) {
    // Row -1 would mean no row. The entry is read first, so a pick that is no longer readable is
    // not written to.
    if (!F_SPan->isEnabled() || row < 0 || !ReadPickedEntry()) return;
    const std::string name = controls::FromQt(F_Simlist->item(row)->text().trimmed());
    kernel::S_ChangeEntrySimName(symbol_, pickedIndex_, name);
    (void)kernel::S_ReadEntry(symbol_, pickedIndex_, picked_);
    Draw();
}

void LSRVSED::AssignSimCode() {
    // The button stays on screen in both modes but acts only where the simulation panel is shown.
    if (PaMode()) return;
    kernel::SymbolHeaderRec now{};
    // The header is read afresh so the dialog starts from the current entry count and code; if
    // that fails, no dialog opens.
    if (!kernel::S_ReadSymbol(symbol_, now)) return;
    common::ui::SimCodeDialog dialog({request_.Shared.SimModels, now.EntryCount, now.SimCode, "LSVSCODE"},
                                     *request_.Context.Prompts, this);
    common::ui::InstallHelpKeys(&dialog, request_.Context.Help);
    if (dialog.exec() == QDialog::Accepted) kernel::S_ChangeSimCode(symbol_, dialog.SimCode());
    // Read again after a cancel too, so header_ and the list match the kernel whichever way the
    // dialog ended. A failed read empties the header, which leads to the code 0 branch.
    if (!kernel::S_ReadSymbol(symbol_, header_)) header_ = {};
    if (header_.SimCode != 0) {
        ShowSimNames();
    } else {
        F_Simlist->clear();
        F_Simcode[0]->setText("0");
        F_Simcode[1]->clear();
    }
}

void LSRVSED::ChooseVisible(bool visible) {
    if (!ReadPickedEntry()) return;
    SetPinoutVisibility(symbol_, pickedIndex_, visible);
    // The two buttons are not exclusive, so the other one has to be unchecked by hand. Checking
    // this one was done by the click.
    F_PAO[visible ? 1 : 0]->setChecked(false);
    (void)kernel::S_ReadEntry(symbol_, pickedIndex_, picked_);
}

void LSRVSED::SetAllVisible(bool invisible) {
    SetAllPinoutVisibility(symbol_, invisible);
}

void LSRVSED::SwitchUnit(int unit) {
    const common::Units& units = request_.Context.UnitSettings;
    // The old unit is saved before the shared index changes, because the text in the boxes is
    // still in it.
    const std::int32_t from = request_.Shared.UnitIndex;
    request_.Shared.UnitIndex = unit;
    // Only the two shifts are lengths; the swap level in box 2 is a plain number and stays.
    for (int i = 0; i < 2; ++i)
        F_PAT[i]->setText(
            controls::ToQt(ConvertShiftText(controls::FromQt(F_PAT[i]->text()), units, from, unit)));
}

void LSRVSED::FixPa() {
    // While a refused box waits for its focus to return it is empty, and an empty shift reads as
    // 0. Leaving here keeps that 0 out of the entry.
    if (refocusPending_ || !ReadPickedEntry()) return;
    const common::Units& units = request_.Context.UnitSettings;
    const std::int32_t unit = request_.Shared.UnitIndex;
    FixPinoutText(symbol_, pickedIndex_, ShiftFromText(controls::FromQt(F_PAT[0]->text()), units, unit),
                  ShiftFromText(controls::FromQt(F_PAT[1]->text()), units, unit));
    (void)kernel::S_ReadEntry(symbol_, pickedIndex_, picked_);
    Draw();
}

void LSRVSED::FixAllPa() {
    if (refocusPending_) return;
    // Covers the whole update set and replaces shifts set by hand; the values typed in the boxes
    // are not used.
    FixAllPinoutTexts(symbol_);
    Draw();
}

void LSRVSED::SetSwap() {
    if (refocusPending_ || !ReadPickedEntry()) return;
    // Nothing is redrawn; picked_ is just read again so the panel later shows the stored level.
    SetSwapLevel(symbol_, pickedIndex_, controls::FromQt(F_PAT[2]->text()));
    (void)kernel::S_ReadEntry(symbol_, pickedIndex_, picked_);
}

void LSRVSED::CheckBox(int box) {
    QLineEdit* field = F_PAT[box];
    // Hiding or disabling the panel also takes the focus from its box. Such a box must not be
    // cleared or have the focus called back to it.
    if (!field->isEnabled() || !field->isVisible()) return;
    const std::string text = controls::FromQt(field->text().trimmed());
    if (!text.empty() && ShiftInRange(text, request_.Context.UnitSettings, request_.Shared.UnitIndex)) return;
    field->clear();
    // Taken back once the event that moved the focus is over.
    refocusPending_ = true;
    // The field is the timer's context object, so the call is dropped if the field is destroyed
    // first. Setting the focus right here would interfere with the change of focus still in
    // progress.
    QTimer::singleShot(0, field, [this, field] {
        refocusPending_ = false;
        field->setFocus();
    });
}

bool LSRVSED::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        const QVariant tip = watched->property("zuzTip");
        if (tip.isValid()) F_TH->setText(tip.toString());
    }
    for (int i = 0; i < 3; ++i) {
        if (watched != F_PAT[i]) continue;
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Enter checks the box without leaving it. The key is consumed so that it does not go
            // on to the dialog, where it could press a default button.
            if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
                CheckBox(i);
                return true;
            }
            const char typed = TypedChar(key);
            if (typed != 0 && IsRejectedKey(typed)) return true;
            // Six characters at most may be typed; a value set from code is shown whole.
            if (typed != 0 && F_PAT[i]->text().size() >= kMaxTyped && !F_PAT[i]->hasSelectedText())
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
            // Switching to another window or opening a popup menu is not leaving the box, so a
            // half-typed value is kept.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) CheckBox(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LSRVSED::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Only Shift, Ctrl and Alt count as held; the keypad flag is masked out. Without one of them a
    // bare U or D does not zoom.
    if (held == 0) {
        // Swallowed so that Escape does not close the window through QDialog's own handling.
        if (event->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const bool in = key == Qt::Key_U || key == Qt::Key_F3;
    const bool out = key == Qt::Key_D || key == Qt::Key_F4;
    if (!in && !out) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Zooming centres on the last pointer position over the drawing, even if the pointer has since
    // moved to another control.
    ZoomStep(view_, in, lastMouse_);
    Draw();
}

void LSRVSED::Save() {
    if (symbol_ == 0) return;
    const ViewerShared& shared = request_.Shared;
    if (shared.EditLibName.empty()) {
        request_.Context.Prompts->Beep();
        return;
    }
    const std::filesystem::path path = std::filesystem::path(shared.EditLibFolder) / shared.EditLibName;
    // The question comes before the rename, so declining leaves both the symbol and the library
    // unchanged.
    if (common::SymEntryExists(path, shared.EditElementName)) {
        common::ui::DialogRunner runner(request_.Context, this);
        if (!runner.ConfirmYesNo(Text("Overwrite Symbol: ", 99989) + shared.EditElementName +
                                 Text(" in library: ", 99766) + base::PathForMessage(path)))
            return;
    }
    // The symbol takes the target name before it is written. If the write then fails, the new name
    // stays on the symbol in the kernel.
    kernel::O_Rename(kernel::S_Symbol(symbol_), shared.EditElementName);
    if (!common::SaveSymToLib(path, symbol_, shared.EditElementName)) {
        request_.Context.FileIo.ShowLibError(10, shared.EditElementName);
        return;
    }
    // Called only after a good write, and the window stays open. The dialog result does not tell
    // whether anything was saved.
    if (request_.Saved) request_.Saved();
}

void LSRVSED::CloseWindow() {
    // The marks live on the kernel's symbol, which outlasts this window, so they are removed
    // before it ends. Accepted is returned however the window was closed.
    CloseUpdateSet(symbol_);
    done(QDialog::Accepted);
}

// Qt calls this for the title bar's close button, so that way out removes the marks as well.
void LSRVSED::reject() {
    CloseWindow();
}

}  // namespace viewer::update::ui
