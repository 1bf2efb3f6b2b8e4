/*
 * Draws the object under edit into a drawing surface through a kernel device context, and turns
 * scroll bar and mouse input into world coordinates. `RefreshView` is the centre: it clamps the
 * shared view state, opens the context, draws background, object, labels, grid and markers in that
 * order, then lays the highlight on top and closes the context. Highlight and overlay are kept as
 * recorded metafiles, which a refresh deletes because the picture below them is drawn anew. Layout
 * drawing is steered by two layer masks in a kernel system table, so code that narrows them for a
 * pass has to put them back.
 */
#include "editor/workspace/ui/edit_view.h"

#include <QGridLayout>
#include <QScrollBar>
#include <array>
#include <cstring>
#include <optional>

#include "editor/workspace/airgap_drawing.h"
#include "editor/workspace/design_lookups.h"
#include "editor/workspace/entry_labels.h"
#include "editor/workspace/number_text.h"
#include "editor/workspace/view_background.h"
#include "editor/workspace/view_geometry.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"

namespace editor {
namespace {

// Index of the system table whose first four bytes hold the two 16-bit layer masks, component
// first and solder second.
constexpr std::int32_t kVisibleLayersTable = 11;
// Or-ed into the draw mode, together with colour 0, when a picture is drawn in monochrome.
constexpr std::int32_t kDrawAll = 8;
// The surface takes a colour value and the kernel a palette index, so the two whites must change
// together.
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::int32_t kWhiteIndex = 15;

// Copies the table's four bytes out first and then splits them: on a little-endian machine the
// bytes 01 00 02 00 give Component 1 and Solder 2.
LayerMasks ReadMasks() {
    std::array<std::byte, 4> bytes{};
    kernel::E_MemCopy(bytes, kernel::E_SysTable(kVisibleLayersTable));
    LayerMasks masks;
    std::memcpy(&masks.Component, bytes.data(), 2);
    std::memcpy(&masks.Solder, bytes.data() + 2, 2);
    return masks;
}

// Mirrors the byte layout of `ReadMasks`, and replaces both masks at once. What it writes stays in
// force for later drawing until it is written again.
void WriteMasks(const LayerMasks& masks) {
    std::array<std::byte, 4> bytes{};
    std::memcpy(bytes.data(), &masks.Component, 2);
    std::memcpy(bytes.data() + 2, &masks.Solder, 2);
    kernel::E_MemCopy(kernel::E_SysTable(kVisibleLayersTable), bytes);
}

constexpr std::int32_t kPinTextHighlight = 6;
// Drawn with this bit an entry shows its attributes' highlight.
constexpr std::int32_t kHighlightBit = 0x20;

}  // namespace

// The session, settings, view state, options and picked object are held by reference and must
// outlive the view. The surface and scroll bars are children, which Qt deletes with the widget.
EditView::EditView(const EditSession& session, const EditorSettings& settings, ViewState& view,
                   const DisplayOptions& options, const PickedObject& picked, QWidget* parent)
    : QWidget(parent),
      session_(session),
      settings_(settings),
      view_(view),
      options_(options),
      picked_(picked),
      surface_(new controls::DrawingSurface(this)),
      hScroll_(new QScrollBar(Qt::Horizontal, this)),
      vScroll_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName("ViewPicture");
    surface_->setObjectName("ViewSurface");
    hScroll_->setObjectName("ViewHScroll");
    vScroll_->setObjectName("ViewVScroll");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(surface_, 0, 0);
    layout->addWidget(vScroll_, 0, 1);
    layout->addWidget(hScroll_, 1, 0);
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        // One step is 6875 units, so the 16-bit range covers the world; each move redraws once.
        bar->setRange(-32000, 32000);
        bar->setSingleStep(100);
        bar->setPageStep(1000);
        bar->setTracking(false);
    }
    // Scroll positions are turned into world units here: position 2 becomes 13750. A move made by
    // `SyncScrollBars` is ignored through the flag, and a position that matches the view already
    // causes no redraw.
    const auto scrolled = [this](std::int32_t& coordinate, int position) {
        const std::int32_t target = position * kScrollUnit;
        if (!scrollSyncOn_ || target == coordinate) return;
        coordinate = target;
        RefreshView();
    };
    // The helper is captured by copy, since the local one is gone once the constructor returns
    // while the connections live on.
    connect(hScroll_, &QScrollBar::valueChanged, this, [this, scrolled](int v) { scrolled(view_.ViewX, v); });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this, scrolled](int v) { scrolled(view_.ViewY, v); });
    dc_ = kernel::G_CreateDC(*surface_);
    // The grid and the highlight lie above the picture.
    surface_->SetOverlayPainter([this](QPainter& painter) { kernel::G_PaintLayers(dc_, painter); });
    connect(surface_, &controls::DrawingSurface::Resized, this, [this] { RefreshView(); });
    connect(surface_, &controls::DrawingSurface::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) {
                // Listeners get world coordinates, already clamped to the world's limits, not
                // pixels.
                const auto [x, y] = ToWorld(pixel);
                emit PositionChanged(x, y);
            });
}

// The recordings go before the context. The surface still exists at this point, because child
// widgets are deleted only after this body has run.
EditView::~EditView() {
    ForgetSelection();
    ForgetOverlay();
    kernel::G_DeleteDC(dc_);
}

// Frees the recording without touching the picture, so it suits a picture about to be redrawn;
// `DropSelection` is the one that also takes the highlight off. The handle is reset, which makes a
// second call harmless.
void EditView::ForgetSelection() {
    if (selection_) kernel::G_DeleteEnhMetaFile(selection_);
    selection_ = kernel::Metafile{};
}

void EditView::ForgetOverlay() {
    if (overlay_) kernel::G_DeleteEnhMetaFile(overlay_);
    overlay_ = kernel::Metafile{};
}

// Opens and closes the context itself, unlike the highlight methods that `RefreshView` calls while
// its own context is open. `draw` runs while the metafile is open, and the finished recording is
// then played into the view.
void EditView::ShowOverlay(const std::function<void()>& draw) {
    if (!dc_) return;
    ForgetOverlay();
    kernel::G_OpenDC(dc_, ViewPort());
    (void)kernel::G_OpenMF(dc_);
    draw();
    overlay_ = kernel::G_CloseMF();
    if (overlay_) kernel::G_PlayEnhMetaFile(dc_, overlay_);
    kernel::G_CloseDC();
}

void EditView::DropSelection() {
    // Playing the highlight once more takes it off the view.
    if (selection_) kernel::G_PlayEnhMetaFile(dc_, selection_);
    // Only after the replay may the recording be deleted: without it the highlight could no longer
    // be taken off.
    ForgetSelection();
}

void EditView::DrawSquareAround(std::int32_t x, std::int32_t y) {
    // `ZoomFactor` is world units per pixel, so the square keeps its size on screen at any zoom: 8
    // pixels a side in a schematic, 16 otherwise. At zoom 100 a schematic square has a half side
    // of 400 units. The 64-bit product is clamped, as a large zoom could overflow 32 bits.
    const std::int64_t half =
        std::int64_t{view_.ZoomFactor} * (session_.EditDomain == kDomainSchematic ? 4 : 8);
    const auto at = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    kernel::G_Rectangle(at(x - half), at(y - half), at(2 * half), at(2 * half), 0);
}

// Draws according to the picked kind, from the picked records for positions and from the kernel
// for shapes. It only issues drawing calls; `RecordHighlight` has to have a recording open around
// it.
void EditView::DrawPickedObject() {
    const kernel::SymbolId symbol = session_.CurSymbolId;
    const std::int32_t index = picked_.PickedIndex;
    switch (picked_.PickedKind) {
        case kPickedEntry:
            kernel::S_DrawEntry(symbol, index);
            DrawSquareAround(picked_.PickedEntryRec.X, picked_.PickedEntryRec.Y);
            break;
        case kPickedPad: {
            const kernel::EntryRec& pad = picked_.PickedPadRec;
            // The pad location is zeroed first, so that the extent is measured about the
            // padstack's own origin; `PadFrameOrigin` then receives the pad's position and
            // rotation separately.
            kernel::S_SetPadLocation(0, 0, 0);
            const kernel::Map map = kernel::S_SymbolPadStackMap(symbol);
            kernel::ExtentRec extent{};
            // A pad keeps its rotation where a pin keeps its name, and its padstack key after it.
            const std::int32_t rotation = pad.NamePtr;
            const bool framed =
                kernel::S_FramePadStack(kernel::OM_Object(map, pad.PaShiftX), -1, extent) != 0;
            const std::int32_t a = session_.EditDomain == kDomainSchematic ? 4 : 8;
            // A padstack that cannot be framed is passed on as an empty optional, so a rectangle
            // is drawn in that case too.
            const PadFrame frame =
                PadFrameOrigin(framed ? std::optional(extent) : std::nullopt, pad.X, pad.Y, rotation, a);
            const auto round = [](double v) { return RoundToInt32(v).value_or(0); };
            kernel::G_Rectangle(round(frame.X), round(frame.Y), round(frame.Width), round(frame.Height),
                                rotation);
            break;
        }
        case kPickedPinText: {
            const kernel::EntryRec& entry = picked_.PickedEntryRec;
            kernel::S_DrawEntry(symbol, index);
            // The size after the selected one is used, and the modulo wraps the last index round
            // to the first entry, which keeps the lookup inside the table.
            const kernel::TextSizeRec& size =
                settings_.EditTextSizes[static_cast<std::size_t>(settings_.TextSizeIndex + 1) %
                                        settings_.EditTextSizes.size()];
            kernel::G_SetColor(kPinTextHighlight);
            kernel::G_SetTextMode(entry.PaAngle, size.CharWidth, size.CharHeight);
            // The text position is stored as an offset from the pin: a pin at X 1000 with
            // `PaShiftX` 50 gets its text at 1050.
            kernel::G_Text(entry.X + entry.PaShiftX, entry.Y + entry.PaShiftY, "PA");
            break;
        }
        // Item kinds all end here, with their position in `PickedItemRec`; `ShowPickedObject` has
        // already turned away the case of nothing picked.
        default:
            kernel::S_DrawItem(symbol, index);
            DrawSquareAround(picked_.PickedItemRec.X, picked_.PickedItemRec.Y);
            break;
    }
}

template <typename Draw>
void EditView::RecordHighlight(std::int32_t mode, const Draw& draw) {
    // The old highlight must come off before `selection_` is overwritten, or its handle would be
    // lost and its drawing left on the view.
    DropSelection();
    selection_ = kernel::G_OpenMF(dc_);
    kernel::G_SetDrawMode(mode);
    draw();
    selection_ = kernel::G_CloseMF();
    kernel::G_PlayEnhMetaFile(dc_, selection_);
}

void EditView::ShowPickedObject() {
    if (session_.CurSymbolId == 0 || picked_.PickedKind == kPickedNone) return;
    RecordHighlight(view_.DrawModeBase, [this] { DrawPickedObject(); });
}

void EditView::ShowPickedEntry() {
    // Entries are numbered from 1, so a smaller index means that no entry is picked.
    if (session_.CurSymbolId == 0 || picked_.PickedIndex < 1) return;
    const kernel::EntryRec& entry = picked_.PickedEntryRec;
    RecordHighlight(view_.ViewDrawFlags | view_.DrawModeBase | kHighlightBit, [this, &entry] {
        kernel::S_DrawEntry(session_.CurSymbolId, picked_.PickedIndex);
        DrawSquareAround(entry.X, entry.Y);
    });
    // The record holds references to its texts, so both names are looked up and copied into
    // strings for the listeners.
    emit PickedEntryShown(picked_.PickedIndex, std::string(kernel::E_Text(entry.NamePtr)),
                          std::string(kernel::E_Text(entry.SimNamePtr)));
}

void EditView::DrawCrossMarker(bool full, bool small, std::int32_t x, std::int32_t y) {
    if (full) {
        kernel::G_Line(-kWorldLimit, y, kWorldLimit, y);
        kernel::G_Line(x, -kWorldLimit, x, kWorldLimit);
    } else {
        // The arm length follows the zoom. The ends are computed in 64 bits and clamped, so a
        // cross near the edge of the 32-bit range does not wrap to the other side.
        const std::int32_t s = CrossMarkerHalf(view_.ZoomFactor, small, view_.DrawModeBase != 0);
        const auto at = [](std::int64_t v) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
        };
        kernel::G_Line(at(std::int64_t{x} - s), y, at(std::int64_t{x} + s), y);
        kernel::G_Line(x, at(std::int64_t{y} - s), x, at(std::int64_t{y} + s));
    }
    emit PositionChanged(x, y);
}

// Built from the current view state, so `RefreshView` calls it only after clamping. Y is negated
// because `ViewY` grows downwards like the scroll bar, while world Y grows upwards: `ViewY` 500
// gives an origin of -500.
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

// The middle of the surface shows the world point (`ViewX`, -`ViewY`). With a surface 800 by 600,
// zoom 100 and the view at 0, 0, pixel (500, 200) gives (500 - 400) * 100 = 10000 and -(200 - 300)
// * 100 = 10000.
std::pair<double, double> EditView::ToWorld(QPointF pixel) const {
    const double x = view_.ViewX + (pixel.x() - surface_->width() / 2.0) * view_.ZoomFactor;
    const double y = -view_.ViewY - (pixel.y() - surface_->height() / 2.0) * view_.ZoomFactor;
    return {std::clamp(x, -double{kWorldLimit}, double{kWorldLimit}),
            std::clamp(y, -double{kWorldLimit}, double{kWorldLimit})};
}

void EditView::RefreshView() {
    // While the kernel works for another application the view stays as it is; the next refresh draws.
    if (busy_ || !dc_ || GetKernelBusy()) return;
    // The picture is drawn anew, so an old highlight is only forgotten, not played off.
    ForgetSelection();
    ForgetOverlay();
    const ViewSize size{surface_->width(), surface_->height()};
    // The clamped placement is written back to the shared view state, so that `ViewPort`,
    // `ToWorld` and the marker sizes all work with the values actually drawn.
    const ViewPlacement placed = ClampToWorld({view_.ZoomFactor, view_.ViewX, view_.ViewY}, size);
    view_.ZoomFactor = placed.ZoomFactor;
    view_.ViewX = placed.ViewX;
    view_.ViewY = placed.ViewY;
    const bool layout = session_.EditDomain == kDomainLayout;
    // Monochrome draws in black, on white paper whatever the design's background.
    const bool mono = layout ? options_.MonoLayout : options_.MonoSchematic;
    const ViewBackground background = DomainBackground(layout);
    surface_->SetBackground(mono ? kWhite : background.Colour);
    // Must precede the drawing: `DrawByLayers` reads these masks back as the set it splits into
    // passes.
    if (layout) WriteMasks(MasksFromFlags(options_.ActiveLayers));
    kernel::G_OpenDC(dc_, ViewPort());
    kernel::G_ClearDC(dc_, mono ? kWhiteIndex : background.Index);
    kernel::G_SetStyle(2);
    kernel::G_SetColor(layout ? 223 : 191);
    kernel::G_Rectangle(-kWorldLimit, -kWorldLimit, 2 * kWorldLimit, 2 * kWorldLimit, 0);
    if (session_.CurSymbolId != 0) {
        DrawObject();
        DrawLabels();
        if (session_.EditKind == 4) DrawPadstackOrigin();
    }
    const std::int32_t pitch = kernel::G_DrawGrid(kernel::ExtentRec{0, 0, size.Width, size.Height},
                                                  view_.GridStep, view_.GridOn ? 1 : 0);
    kernel::G_SetDrawMode(view_.DrawModeBase);
    for (int i = 0; i < kMarkerSlots; ++i) {
        if (view_.Markers[static_cast<std::size_t>(i)].Present != 0) DrawMarker(i, 4);
    }
    // The grid's message goes first, so that it does not wipe the line of an entry shown.
    const bool adjusted = view_.GridOn && pitch != view_.GridStep;
    // Sent on every refresh while the pitch differs from the selected step, and once more when it
    // matches again, so that a listener can withdraw its message.
    if (adjusted != gridAdjusted_ || adjusted) emit GridDrawn(adjusted, pitch);
    gridAdjusted_ = adjusted;
    // Both calls share one recording. When both apply, the second takes the entry's highlight off
    // again and the picked object's own highlight remains.
    if (operation_ != nullptr && operation_->OpState == kOpShowsEntry) ShowPickedEntry();
    if (view_.PickedHighlightOn) ShowPickedObject();
    kernel::G_CloseDC();
    surface_->update();
}

void EditView::DrawMarker(int index, std::int32_t mode) {
    kernel::G_SetDrawMode(mode);
    kernel::G_SetColor(view_.DrawColor);
    const bool origin = index == kOriginMarker;
    // The origin marker has no slot in the view state, so it takes a default one instead of
    // indexing `Markers`.
    const MarkerSlot slot = origin ? MarkerSlot{} : view_.Markers[static_cast<std::size_t>(index)];
    const MarkerShape shape = ReferenceMarker(
        index, slot.X, slot.Y, MarkerSize(view_.ZoomFactor, session_.EditDomain == kDomainSchematic));
    if (shape.Triangle) {
        const auto& c = shape.Corners;
        kernel::G_SetStyle(16);
        kernel::G_Triangle(c[0], c[1], c[2], c[3], c[4], c[5]);
        return;
    }
    kernel::G_SetStyle(0);
    kernel::G_SetWidth(1);
    kernel::G_Circle(slot.X, slot.Y, shape.Radius);
    for (const MarkerLine& line : shape.Lines) kernel::G_Line(line.X1, line.Y1, line.X2, line.Y2);
}

void EditView::DrawPadstackOrigin() {
    // A circled diagonal cross marks the padstack's origin; a dotted circle shows its hole.
    DrawMarker(kOriginMarker, view_.DrawModeBase);
    // The hole comes from the padstack work symbol, not from `CurSymbolId`. The marker is already
    // drawn by now, so each early return below leaves out the hole circle only.
    const kernel::Map map = kernel::S_SymbolPadStackMap(kPadstackWorkSymbol);
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    const kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0);
    kernel::PadStackRec hole;
    if (key == 0 || kernel::S_ReadPadStack(kernel::OM_Object(map, key), hole) == 0) return;
    // A diameter of 300 gives a radius of 150. A value that cannot be rounded to 32 bits counts as
    // 0 and draws no circle.
    const std::int32_t radius = RoundToInt32(hole.HoleDiameter / 2.0).value_or(0);
    if (radius < 1) return;
    kernel::G_SetDrawMode(36);
    kernel::G_SetStyle(2);
    kernel::G_SetColor(view_.DrawColor);
    kernel::G_Circle(0, 0, radius);
}

// Pin text markers appear in the schematic domain only, while numbers depend on their option
// alone.
void EditView::DrawLabels() {
    const bool schematic = session_.EditDomain == kDomainSchematic;
    const LabelStyle style{session_.EditDomain, view_.DrawModeBase, view_.DrawColor, options_.MonoSchematic};
    if (schematic && options_.ShowPaText) {
        DrawEntryLabels(session_.CurSymbolId, LabelKind::PinTextMarkers, kernel::kMarkShown, style,
                        settings_);
    }
    if (options_.ShowNumbers)
        DrawEntryLabels(session_.CurSymbolId, LabelKind::Numbers, kernel::kMarkShown, style, settings_);
}

void EditView::DrawSymbolPass() {
    // The component location is kernel state, so it is zeroed before each pass to draw the symbol
    // at its own coordinates.
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::S_DrawSymbol(session_.CurSymbolId, kernel::kMarkShown, view_.SymbolDrawFilter);
}

// The airgap option is tested first and applies to layouts only. The monochrome settings must be
// made before the pass they are meant for.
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
    // `SelectedLayer` is indexed by side: entry 1 when `ActiveSide` is 1, entry 0 for any other
    // value.
    const LayerOrder order{settings_.SelectedLayer[static_cast<std::size_t>(settings_.ActiveSide == 1)],
                           options_.ActiveLayerOnTop, options_.StackedLayers};
    // The whole symbol is drawn once per pass, with the masks limiting what shows. Later passes
    // cover earlier ones, so their order decides which layer ends up on top.
    for (const LayerMasks& pass : LayerPasses(saved, flags, order)) {
        WriteMasks(pass);
        DrawSymbolPass();
    }
    // Without this the table would keep the last pass's masks after the drawing.
    WriteMasks(saved);
}

void EditView::DrawWithFrame() {
    DrawAirgapGround(session_.CurSymbolId, view_.DrawModeBase, settings_.CoordScale / 2);
    if (session_.EditKind == 4 && options_.ShowHrfItems) {
        // A padstack's heat-relief arcs stand alone, white on the black frame.
        kernel::G_SetColor(15);
        DrawReliefItems();
        return;
    }
    DrawAirgapRings(view_.DrawModeBase, [this] { DrawSymbolPass(); });
}

// Array positions run from 1 to the count inclusive. Items that cannot be read, or whose low
// status byte is not 0, are passed over.
void EditView::DrawReliefItems() {
    const kernel::Array items = kernel::S_SymbolItemArray(session_.CurSymbolId);
    const std::int32_t count = kernel::OA_GetCount(items);
    for (std::int32_t n = 1; n <= count; ++n) {
        const kernel::Object item = kernel::OA_Object(items, n);
        kernel::ItemRec rec;
        if (kernel::I_ReadItem(item, rec) != 0 && (rec.Stat & 0xFF) == 0) kernel::I_DrawItem(item);
    }
}

void EditView::SyncScrollBars() {
    // `setValue` emits `valueChanged`, which would set the view to the bar's rounded position and
    // redraw; the flag holds that back while both bars move.
    scrollSyncOn_ = false;
    hScroll_->setValue(ScrollPosition(view_.ViewX));
    vScroll_->setValue(ScrollPosition(view_.ViewY));
    scrollSyncOn_ = true;
}

void EditView::SetScrollBarsShown(bool shown) {
    hScroll_->setVisible(shown);
    vScroll_->setVisible(shown);
}

// Changes the view state and the scroll bars but does not redraw, so a refresh has to follow.
// Items and entries are framed separately, and a symbol may have just one of the two.
void EditView::FitObject() {
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    const bool hasItems = kernel::S_FrameSymbolItems(session_.CurSymbolId, -1, items) != 0;
    const bool hasEntries = kernel::S_FrameSymbolEntries(session_.CurSymbolId, -1, entries) != 0;
    const auto placed = FitFrames(hasItems ? std::optional(items) : std::nullopt,
                                  hasEntries ? std::optional(entries) : std::nullopt,
                                  {surface_->width(), surface_->height()});
    // With nothing to fit, the zoom and position stay as they were.
    if (!placed) return;
    view_.ZoomFactor = placed->ZoomFactor;
    view_.ViewX = placed->ViewX;
    view_.ViewY = placed->ViewY;
    SyncScrollBars();
}

}  // namespace editor
