/*
 * Builds the picture, its zoom buttons and its option boxes, and turns clicks and keys into
 * changes of one view state. The picture is constructed on `view_`, so a handler first writes the
 * zoom or the options there and then has the picture draw; a plain fit goes straight to the
 * picture. `Reset` and `ClearOptions` set the boxes and the state together but draw nothing
 * themselves.
 */
#include "editor/wizards/package/ui/preview_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "editor/wizards/package/ui/package_preview.h"
#include "editor/wizards/package/ui/wizard_controls.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizards::ui {
namespace {

using controls::NameWidget;

}  // namespace

PreviewPage::PreviewPage(const EditorSettings& settings, QWidget* parent)
    : QGroupBox(QString::fromLatin1("Preview"), parent) {
    NameWidget(this, "F_Previewfrm", "991075");
    auto* layout = new QHBoxLayout(this);
    picture_ = new PackagePreview(view_, settings, this);
    layout->addWidget(picture_, 1);
    auto* side = new QVBoxLayout;
    auto* zoomIn = Button(this, "F_Zoom(0)", "Zoom Up", "11179");
    auto* zoomOut = Button(this, "F_Zoom(1)", "Zoom Down", "11180");
    auto* redraw = Button(this, "F_Redraw", "Redraw", "991095");
    for (QPushButton* b : {zoomIn, zoomOut, redraw}) side->addWidget(b);
    auto* options = NameWidget(new QGroupBox(QString::fromLatin1("Options"), this), "F_Options", "11194");
    auto* optionRows = new QVBoxLayout(options);
    trueSize_ = Option(options, "F_TrueSizes", "True Size", "991341");
    padNumbers_ = Option(options, "F_PadNumbers", "Pad Numbers", "11195");
    airGap_ = Option(options, "F_AGView", "AirGap View", "11201");
    padFrames_ = Option(options, "F_PadFrames", "Pad Frames", "11196");
    for (QCheckBox* box : {trueSize_, padNumbers_, airGap_, padFrames_}) optionRows->addWidget(box);
    side->addWidget(options);
    side->addStretch();
    layout->addLayout(side);

    connect(zoomIn, &QPushButton::clicked, this, [this] { ZoomAboutCentre(ZoomStep::Closer); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { ZoomAboutCentre(ZoomStep::Farther); });
    connect(redraw, &QPushButton::clicked, this, [this] { picture_->Fit(); });
}

QCheckBox* PreviewPage::Option(QWidget* group, const char* name, const char* text, const char* id) {
    auto* check = NameWidget(new QCheckBox(QString::fromLatin1(text), group), name);
    common::ui::SetTag(check, id);
    // `clicked` comes from the user and not from `setChecked`, so `Reset` and `ClearOptions` can
    // untick the boxes one after another without a redraw from half-changed options.
    connect(check, &QCheckBox::clicked, this, &PreviewPage::OptionClicked);
    return check;
}

void PreviewPage::ShowPackage(kernel::SymbolId package) {
    picture_->ShowPackage(package);
}

void PreviewPage::FocusPicture() {
    picture_->setFocus();
}

void PreviewPage::Reset() {
    for (QCheckBox* box : {trueSize_, padNumbers_, airGap_, padFrames_}) box->setChecked(false);
    // Assigned in place: the picture was built on this very object, which must stay the same one.
    view_ = {};
}

void PreviewPage::ClearOptions() {
    for (QCheckBox* box : {trueSize_, padNumbers_, airGap_, padFrames_}) box->setChecked(false);
    // Overwrites the whole flag word, so any other bit set in it goes too. The fit and the mouse
    // point are not touched, which keeps the zoom.
    view_.PreviewDrawFlags = kTrueSizeOffBit;
    view_.ShowPadNumbers = false;
    view_.AirGapView = false;
}

// Reads all four boxes whichever was clicked, so the state matches the boxes after any click.
void PreviewPage::OptionClicked() {
    view_.SetTrueSize(trueSize_->isChecked());
    view_.SetPadFrames(padFrames_->isChecked());
    view_.AirGapView = airGap_->isChecked();
    view_.ShowPadNumbers = padNumbers_->isChecked();
    picture_->Draw();
}

void PreviewPage::ZoomAboutCentre(ZoomStep step) {
    view_.MouseX = view_.Fit.ViewCentreX;  // the buttons keep the centre
    // The mouse point's Y runs against the view centre's: a centre at Y 500 is written as -500.
    // Both coordinates must be set before `Zoom`.
    view_.MouseY = -view_.Fit.ViewCentreY;
    view_.Zoom(step);
    picture_->Draw();
}

bool PreviewPage::Key(int key, Qt::KeyboardModifiers modifiers) {
    // Without Shift, Ctrl or Alt the key is taken and does nothing. Any one of the three is
    // enough: Ctrl+U and Shift+F3 both zoom closer. Unlike the buttons, the keys leave the stored
    // mouse point as it is.
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) return true;
    switch (key) {
        case Qt::Key_U:
        case Qt::Key_F3:
            view_.Zoom(ZoomStep::Closer);
            picture_->Draw();
            break;
        case Qt::Key_D:
        case Qt::Key_F4:
            view_.Zoom(ZoomStep::Farther);
            picture_->Draw();
            break;
        case Qt::Key_F:
            picture_->Fit();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace editor::wizards::ui
