/*
 * Draws the generated package through the kernel onto its own surface and turns mouse pixels back
 * into world coordinates. Scale and centre live in the shared PreviewState, so a change made there
 * shows only after the next Draw. ViewPort and WorldAt read the same values in opposite directions
 * and must change together. Fit replaces scale and centre, while Draw uses them as they stand.
 */
#include "editor/wizards/package/ui/package_preview.h"

#include <algorithm>

#include "common/symbol_drawing.h"
#include "editor/wizards/package/package_builder.h"
#include "editor/workspace/airgap_drawing.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/entry_labels.h"
#include "editor/workspace/view_background.h"
#include "kernel/graphics.h"
#include "kernel/records.h"

namespace editor::wizards::ui {
namespace {

constexpr std::int32_t kLayoutDrawMode = 4;
constexpr std::int32_t kAirGapMask = 1024;
constexpr std::int32_t kNumberColour = 223;
// Generation marks every pad 0x400, so the numbers of the marked pads are those of all its pads.
constexpr std::int32_t kMarkedPads = kernel::kMarkShown;

}  // namespace

PackagePreview::PackagePreview(PreviewState& view, const EditorSettings& settings, QWidget* parent)
    : controls::DrawingSurface(parent), view_(view), settings_(settings) {
    setObjectName("ViewPicture");
    setMinimumSize(420, 300);
    setFocusPolicy(Qt::StrongFocus);
    // The surface knows the real colour, so that the contrast colour of the numbers stands out.
    SetBackground(LayoutBackground().Colour);
    dc_ = kernel::G_CreateDC(*this);
    connect(this, &controls::DrawingSurface::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) {
                const QPointF at = WorldAt(pixel);
                view_.TrackMouse(at.x(), at.y());
                setFocus();  // the zoom keys act about the point under the mouse
            });
    connect(this, &controls::DrawingSurface::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                const QPointF at = WorldAt(pixel);
                view_.TrackMouse(at.x(), at.y());
                if (button != Qt::RightButton) return;
                // The state keeps the vertical centre with its sign turned: a click at world y 200
                // stores -200, which ViewPort turns back to 200.
                view_.Fit.ViewCentreX = view_.MouseX;
                view_.Fit.ViewCentreY = -view_.MouseY;
                Draw();
            });
}

// The surface under the device context still exists here, since the base class is destroyed after
// this body.
PackagePreview::~PackagePreview() {
    kernel::G_DeleteDC(dc_);
}

void PackagePreview::ShowPackage(kernel::SymbolId package) {
    package_ = package;
    Fit();
}

// Without a package the view stays as it was and only the background is drawn.
void PackagePreview::Fit() {
    if (package_ != 0) view_.Fit = FitPackageView(FramePackage(package_), width(), height());
    Draw();
}

kernel::ViewPortRec PackagePreview::ViewPort() const {
    // A scale below 1 is raised to 1 here and in WorldAt alike, so that mouse positions match the
    // picture.
    return {std::max(view_.Fit.ViewScale, 1),
            width(),
            height(),
            view_.Fit.ViewCentreX,
            -view_.Fit.ViewCentreY,
            kLayoutDrawMode | view_.PreviewDrawFlags};
}

// Pixel rows count downwards, world y upwards. At scale 10 with the centre at 0, pixel (310, 50)
// of a 420 by 300 picture gives x = (310 - 210) * 10 = 1000 and y = -(50 - 150) * 10 = 1000.
QPointF PackagePreview::WorldAt(QPointF pixel) const {
    const double scale = std::max(view_.Fit.ViewScale, 1);
    return {view_.Fit.ViewCentreX + (pixel.x() - width() / 2.0) * scale,
            -view_.Fit.ViewCentreY - (pixel.y() - height() / 2.0) * scale};
}

void PackagePreview::Draw() {
    kernel::G_OpenDC(dc_, ViewPort());
    kernel::G_ClearDC(dc_, LayoutBackground().Index);
    if (package_ != 0) {
        if (view_.AirGapView) {
            // The ground goes down first and the rings are drawn over it.
            DrawAirgapGround(package_, kLayoutDrawMode, settings_.CoordScale / 2);
            DrawAirgapRings(kLayoutDrawMode,
                            [this] { common::PlaceSymbol(package_, 0, 0, 0, 0, kAirGapMask, kAirGapMask); });
        } else {
            common::PlaceSymbol(package_, 0, 0, 0, 0, -1, -1);
        }
        if (view_.ShowPadNumbers && !view_.AirGapView)
            DrawEntryLabels(package_, LabelKind::Numbers, kMarkedPads,
                            {kDomainLayout, kLayoutDrawMode, kNumberColour, false}, settings_);
    }
    kernel::G_CloseDC();
    Repaint();
}

void PackagePreview::resizeEvent(QResizeEvent* event) {
    controls::DrawingSurface::resizeEvent(event);
    // A new size fits the package afresh, so a centre picked by right click is lost.
    Fit();
}

}  // namespace editor::wizards::ui
