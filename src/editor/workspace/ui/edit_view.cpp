#include "editor/workspace/ui/edit_view.h"

#include <QVBoxLayout>
#include <array>
#include <cstring>

#include "editor/workspace/entry_labels.h"
#include "editor/workspace/view_geometry.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"

namespace editor {
namespace {

constexpr std::int32_t kVisibleLayersTable = 11;
constexpr std::int32_t kColoursTable = 0;
constexpr std::int32_t kCategoriesTable = 1;
constexpr std::int32_t kDrawAll = 8;
constexpr std::int32_t kGrowByGap = 0x100;
constexpr std::int32_t kFilled = 16;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::int32_t kWhiteIndex = 15;

LayerMasks ReadMasks() {
    std::array<std::byte, 4> bytes{};
    kernel::E_MemCopy(bytes, kernel::E_SysTable(kVisibleLayersTable));
    LayerMasks masks;
    std::memcpy(&masks.Component, bytes.data(), 2);
    std::memcpy(&masks.Solder, bytes.data() + 2, 2);
    return masks;
}

void WriteMasks(const LayerMasks& masks) {
    std::array<std::byte, 4> bytes{};
    std::memcpy(bytes.data(), &masks.Component, 2);
    std::memcpy(bytes.data() + 2, &masks.Solder, 2);
    kernel::E_MemCopy(kernel::E_SysTable(kVisibleLayersTable), bytes);
}

/// The stored colour (0x00BBGGRR) of a colour category of the design.
std::uint32_t CategoryColour(int category) {
    std::array<std::byte, 1> code{};
    kernel::E_MemCopy(code, kernel::E_SysTable(kCategoriesTable) + category);
    std::array<std::byte, 4> colour{};
    kernel::E_MemCopy(colour, kernel::E_SysTable(kColoursTable) + 4 * std::to_integer<int>(code[0]));
    std::uint32_t value = 0;
    std::memcpy(&value, colour.data(), 4);
    return value;
}

}  // namespace

EditView::EditView(const EditSession& session, const EditorSettings& settings, ViewState& view,
                   const DisplayOptions& options, QWidget* parent)
    : QWidget(parent),
      session_(session),
      settings_(settings),
      view_(view),
      options_(options),
      surface_(new controls::DrawingSurface(this)) {
    setObjectName("ViewPicture");
    surface_->setObjectName("ViewSurface");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_);
    dc_ = kernel::G_CreateDC(*surface_);
    connect(surface_, &controls::DrawingSurface::Resized, this, [this] { RefreshView(); });
    connect(surface_, &controls::DrawingSurface::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) {
                const auto [x, y] = ToWorld(pixel);
                emit PositionChanged(x, y);
            });
}

EditView::~EditView() {
    kernel::G_DeleteDC(dc_);
}

kernel::ViewPortRec EditView::ViewPort() const {
    kernel::ViewPortRec rec;
    rec.Scale = view_.ZoomFactor;
    // The scene is what the kernel draws into; it follows the widget's size on the next resize.
    const QSizeF scene = surface_->Scene().deviceIndependentSize();
    rec.Width = static_cast<std::int32_t>(scene.width());
    rec.Height = static_cast<std::int32_t>(scene.height());
    rec.OriginX = view_.ViewX;
    rec.OriginY = -view_.ViewY;
    rec.Mode = view_.ViewDrawFlags | view_.DrawModeBase;
    return rec;
}

std::pair<double, double> EditView::ToWorld(QPointF pixel) const {
    const double x = view_.ViewX + (pixel.x() - surface_->width() / 2.0) * view_.ZoomFactor;
    const double y = -view_.ViewY - (pixel.y() - surface_->height() / 2.0) * view_.ZoomFactor;
    return {std::clamp(x, -double{kWorldLimit}, double{kWorldLimit}),
            std::clamp(y, -double{kWorldLimit}, double{kWorldLimit})};
}

void EditView::RefreshView() {
    if (busy_ || !dc_) return;
    const ViewSize size{surface_->width(), surface_->height()};
    const ViewPlacement placed = ClampToWorld({view_.ZoomFactor, view_.ViewX, view_.ViewY}, size);
    view_.ZoomFactor = placed.ZoomFactor;
    view_.ViewX = placed.ViewX;
    view_.ViewY = placed.ViewY;
    const bool layout = session_.EditDomain == kDomainLayout;
    // Monochrome draws in black, on white paper whatever the design's background.
    const bool mono = layout ? options_.MonoLayout : options_.MonoSchematic;
    surface_->SetBackground(mono ? kWhite : CategoryColour(layout ? 63 : 31));
    if (layout) WriteMasks(MasksFromFlags(options_.ActiveLayers));
    kernel::G_OpenDC(dc_, ViewPort());
    kernel::G_ClearDC(dc_, mono ? kWhiteIndex : layout ? 95 : 63);
    kernel::G_SetStyle(2);
    kernel::G_SetColor(layout ? 223 : 191);
    kernel::G_Rectangle(-kWorldLimit, -kWorldLimit, 2 * kWorldLimit, 2 * kWorldLimit, 0);
    if (session_.CurSymbolId != 0) {
        DrawObject();
        DrawLabels();
    }
    kernel::G_DrawGrid(kernel::ExtentRec{0, 0, size.Width, size.Height}, view_.GridStep,
                       view_.GridOn ? 1 : 0);
    kernel::G_CloseDC();
    surface_->update();
}

void EditView::DrawLabels() {
    const bool schematic = session_.EditDomain == kDomainSchematic;
    const LabelStyle style{session_.EditDomain, view_.DrawModeBase, view_.DrawColor, options_.MonoSchematic};
    if (schematic && options_.ShowPaText) {
        DrawEntryLabels(session_.CurSymbolId, LabelKind::PinTextMarkers, 0x400, style, settings_);
    }
    if (options_.ShowNumbers)
        DrawEntryLabels(session_.CurSymbolId, LabelKind::Numbers, 0x400, style, settings_);
}

void EditView::DrawSymbolPass() {
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::S_DrawSymbol(session_.CurSymbolId, 0x400, view_.SymbolDrawFilter);
}

void EditView::DrawObject() {
    const bool layout = session_.EditDomain == kDomainLayout;
    if (layout && options_.AirgapView) {
        DrawWithFrame();
    } else if (!layout) {
        if (options_.MonoSchematic) {
            kernel::G_SetDrawMode(view_.DrawModeBase | kDrawAll);
            kernel::G_SetColor(0);
        }
        DrawSymbolPass();
    } else {
        if (options_.MonoLayout) {
            kernel::G_SetDrawMode(view_.ViewDrawFlags | kDrawAll);
            kernel::G_SetColor(0);
        }
        DrawByLayers();
    }
}

void EditView::DrawByLayers() {
    const LayerMasks saved = ReadMasks();
    LayerFlags flags = options_.ActiveLayers;
    const LayerOrder order{settings_.SelectedLayer[static_cast<std::size_t>(settings_.ActiveSide == 1)],
                           options_.ActiveLayerOnTop, options_.StackedLayers};
    for (const LayerMasks& pass : LayerPasses(saved, flags, order)) {
        WriteMasks(pass);
        DrawSymbolPass();
    }
    WriteMasks(saved);
}

void EditView::DrawWithFrame() {
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    const bool hasItems = kernel::S_FrameSymbolItems(session_.CurSymbolId, -1, items) != 0;
    const bool hasEntries = kernel::S_FrameSymbolEntries(session_.CurSymbolId, -1, entries) != 0;
    const kernel::ExtentRec a = hasItems ? items : kernel::ExtentRec{};
    const kernel::ExtentRec b = hasEntries ? entries : kernel::ExtentRec{};
    const std::int32_t x1 = std::min(a.Xmin, b.Xmin), y1 = std::min(a.Ymin, b.Ymin);
    const std::int32_t x2 = std::max(a.Xmax, b.Xmax), y2 = std::max(a.Ymax, b.Ymax);
    const std::int32_t margin = settings_.CoordScale / 2;
    kernel::G_SetDrawMode(view_.DrawModeBase | kDrawAll);
    kernel::G_SetColor(0);
    kernel::G_SetStyle(kFilled);
    kernel::G_Rectangle(x1 - margin, y1 - margin, x2 - x1 + 2 * margin, y2 - y1 + 2 * margin, 0);
    kernel::G_SetDrawMode(view_.DrawModeBase | kDrawAll | kGrowByGap);
    kernel::G_SetColor(15);
    DrawSymbolPass();
    kernel::G_SetDrawMode(view_.DrawModeBase | kDrawAll);
    kernel::G_SetColor(0);
    DrawSymbolPass();
}

void EditView::FitObject() {
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    const bool hasItems = kernel::S_FrameSymbolItems(session_.CurSymbolId, -1, items) != 0;
    const bool hasEntries = kernel::S_FrameSymbolEntries(session_.CurSymbolId, -1, entries) != 0;
    const auto placed = FitFrames(hasItems ? std::optional(items) : std::nullopt,
                                  hasEntries ? std::optional(entries) : std::nullopt,
                                  {surface_->width(), surface_->height()});
    if (!placed) return;
    view_.ZoomFactor = placed->ZoomFactor;
    view_.ViewX = placed->ViewX;
    view_.ViewY = placed->ViewY;
}

}  // namespace editor
