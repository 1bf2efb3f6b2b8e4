/*
 * Builds the zoom and grid controls and turns each user action into a write to the shared view
 * state followed by a signal. Typed text, list choices, the mode list and Redraw meet in
 * ApplyZoomText, while the magnifiers set the factor directly. The connections here use clicked
 * and activated, which Qt sends for user actions and not for changes made by code, so Fill and
 * FillZoomModes can set these controls without a signal coming back.
 */
#include "editor/workspace/ui/zoom_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/workspace/panel_values.h"
#include "editor/workspace/ui/edit_kinds.h"
#include "editor/workspace/ui/settings_panel.h"
#include "editor/workspace/units.h"
#include "editor/workspace/view_geometry.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace editor {
namespace {

using controls::NameWidget;

QToolButton* Magnifier(const char* name, const char* text, const QString& tip, QWidget* parent) {
    auto* button = NameWidget(new QToolButton(parent), name);
    button->setText(text);
    button->setToolTip(tip);
    return button;
}

}  // namespace

ZoomPanel::ZoomPanel(EditorState& state, controls::Prompts& desktopPrompts, EditorPrompts& prompts,
                     QWidget* parent)
    : QWidget(parent), state_(state), prompts_(prompts) {
    setObjectName("F_MenuPan");
    // Two rows, so that the panel fits the window's starting width.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QHBoxLayout;
    rows->addLayout(panel);
    auto* zoomLabel = NameWidget(new QLabel(tr("Zoom  Precision"), this), "Label1");
    zoomCombo_ = NameWidget(new QComboBox(this), "ZoomCombo");
    controls::MakeTypedList(zoomCombo_);
    zoomCombo_->setMinimumContentsLength(10);
    zoomCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* redraw = NameWidget(new QPushButton(tr("Redra&w"), this), "RedrawBtn");
    // In a dialog an auto-default button answers Enter, so Enter in the zoom field could also
    // press Redraw.
    redraw->setAutoDefault(false);
    zoomMode_ = NameWidget(new QComboBox(this), "ZoomMode");
    zoomMode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* magnifyIn = Magnifier("cmdMagnify(0)", "+", tr("Zoom in"), this);
    auto* magnifyOut = Magnifier("cmdMagnify(1)", "-", tr("Zoom out"), this);
    gridCheck_ = NameWidget(new QCheckBox(tr("Grid:"), this), "GridCheck3D");
    for (QWidget* w :
         std::initializer_list<QWidget*>{zoomLabel, zoomCombo_, redraw, zoomMode_, magnifyIn, magnifyOut}) {
        panel->addWidget(w);
    }
    panel->addStretch(1);
    settingsFields_ = new SettingsPanel(state_, desktopPrompts, this);
    auto* fields = new QHBoxLayout;
    fields->addWidget(gridCheck_);
    fields->addWidget(settingsFields_);
    fields->addStretch(1);
    rows->addLayout(fields);
    Connect(redraw, magnifyIn, magnifyOut);
}

void ZoomPanel::Connect(QPushButton* redraw, QToolButton* magnifyIn, QToolButton* magnifyOut) {
    connect(settingsFields_, &SettingsPanel::GridChanged, this, &ZoomPanel::GridChanged);
    connect(redraw, &QPushButton::clicked, this, &ZoomPanel::ApplyZoomText);
    // A zoom typed or chosen from the list keeps the view where it is.
    const auto keepPlace = [this] {
        // setCurrentIndex does not send activated, so the state's index is set by hand; with a
        // stale 1 or 2 ApplyZoomText would move the view.
        zoomMode_->setCurrentIndex(0);
        state_.View.ZoomModeIndex = 0;
        ApplyZoomText();
    };
    connect(zoomCombo_->lineEdit(), &QLineEdit::returnPressed, this, keepPlace);
    connect(zoomCombo_, &QComboBox::activated, this, keepPlace);
    connect(zoomMode_, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        state_.View.ZoomModeIndex = index;
        ApplyZoomText();
    });
    // Mode 0 lowers the factor and mode 1 raises it; a smaller factor means fewer units per pixel
    // and so a closer view. The text field is left alone here and shows the new value only after
    // ShowZoomValue.
    for (auto [button, mode] : {std::pair{magnifyIn, 0}, std::pair{magnifyOut, 1}}) {
        connect(button, &QToolButton::clicked, this, [this, mode] {
            state_.View.ZoomFactor = MagnifiedZoom(state_.View.ZoomFactor, mode);
            emit ZoomChanged();
        });
    }
    connect(gridCheck_, &QCheckBox::clicked, this, [this](bool on) {
        state_.View.GridOn = on;
        emit GridChanged();
    });
}

void ZoomPanel::Fill() {
    gridCheck_->setChecked(state_.View.GridOn);
    settingsFields_->Fill();
    // Clearing the list and adding to it changes the edit text, so the current zoom is shown last.
    zoomCombo_->clear();
    for (const std::string& text : ZoomTexts(state_.Settings, state_.Session.EditDomain))
        zoomCombo_->addItem(controls::ToQt(text));
    ShowZoomValue();
}

// Call it after a change of ZoomFactor, or PickAperture keeps the value of the former zoom.
void ZoomPanel::ShowZoomValue() {
    zoomCombo_->setEditText(controls::ToQt(LengthText(state_.Settings, state_.View.ZoomFactor)));
    state_.View.PickAperture = PickApertureFor(state_.Settings, state_.View.ZoomFactor);
}

// Text that reads as zero keeps the present zoom. Mode 1 puts the view on the origin; mode 2 emits
// FitWanted before ZoomChanged, so a directly connected fit has run by the time the redraw is
// asked for. With no current symbol, mode 2 applies the factor alone.
void ZoomPanel::ApplyZoomText() {
    ViewState& view = state_.View;
    view.ZoomFactor =
        ZoomFromText(state_.Settings, controls::FromQt(zoomCombo_->currentText()), view.ZoomFactor);
    if (view.ZoomModeIndex == 1) {
        view.ViewX = 0;
        view.ViewY = 0;
    } else if (view.ZoomModeIndex == 2 && state_.Session.CurSymbolId != 0) {
        emit FitWanted();
    }
    emit ZoomChanged();
}

// The order of the three items is fixed: their positions 0, 1 and 2 are the ZoomModeIndex values
// ApplyZoomText goes by. Kind 0 starts on the first item, other kinds on the whole object, and the
// index is copied to the state without applying a zoom.
void ZoomPanel::FillZoomModes(std::int32_t kind) {
    zoomMode_->clear();
    zoomMode_->addItem(controls::ToQt(prompts_.Local("Current", "99494")));
    zoomMode_->addItem(controls::ToQt(prompts_.Local("Center", "99400")));
    const std::string whole = kind == kKindSymbol     ? prompts_.Local("Symbol", "991150")
                              : kind == kKindPackage  ? prompts_.Local("Package", "99816")
                              : kind == kKindPadstack ? prompts_.Local("Padstack", "991448")
                                                      : prompts_.Local("Symbol/Package", "991457");
    zoomMode_->addItem(controls::ToQt(whole));
    zoomMode_->setCurrentIndex(kind == 0 ? 0 : 2);
    state_.View.ZoomModeIndex = zoomMode_->currentIndex();
}

}  // namespace editor
