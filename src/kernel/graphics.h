// G_: drawing. A device context draws into a target: a view or preview image, or a printer page.
// Grid and overlay are layers of their own above the scene.
#pragma once

#include <cstdint>
#include <string_view>

#include "kernel/records.h"

class QPaintDevice;
class QPainter;
class QImage;
class QRect;

namespace kernel {

/// What a device context draws into. The drawing surface of the controls implements it for views and
/// previews, the printer for pages.
class DrawTarget {
  public:
    virtual ~DrawTarget() = default;
    /// The scene: an image in logical pixels with its device pixel ratio, or a printer page.
    virtual QPaintDevice* SceneDevice() = 0;
    /// A painter kept across calls (one for a whole print job), or null to paint afresh each time.
    virtual QPainter* SharedPainter() { return nullptr; }
    /// The real background as 0x00BBGGRR: erasing paints it, contrast colours stand out on it.
    virtual std::uint32_t Background() const = 0;
    /// Told when scene, grid or overlay changed.
    virtual void Repaint() = 0;
};

/// Cursor kinds for G_SelectCur.
enum CursorKind : std::int32_t { kCursorIdle = 1, kCursorOperation = 2 };

KVX_API DeviceContext G_CreateDC(DrawTarget& target);
KVX_API void G_DeleteDC(DeviceContext dc);
/// Empties scene and grid, not overlays, and fills the scene with the background colour index.
KVX_API void G_ClearDC(DeviceContext dc, std::int32_t background);
/// Opens a context for drawing; cheap and legal outside a paint. Resets the pen. Replaces an open one.
KVX_API void G_OpenDC(DeviceContext dc, const ViewPortRec& view);
/// Closes the open context and zeroes both locations. Harmless with none open.
KVX_API void G_CloseDC();

KVX_API void G_SetDrawMode(std::int32_t bits);
KVX_API void G_SetColor(std::int32_t index);
KVX_API void G_SetStyle(std::int32_t style);
KVX_API void G_SetWidth(std::int32_t width);
KVX_API void G_SetTextMode(std::int32_t angle, std::int32_t charW, std::int32_t charH);

KVX_API void G_Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
KVX_API void G_Circle(std::int32_t x, std::int32_t y, std::int32_t r);
KVX_API void G_Triangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                        std::int32_t y3);
KVX_API void G_Text(std::int32_t x, std::int32_t y, std::string_view text);
/// Corner and signed size, turned about the corner.
KVX_API void G_Rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t angle);

/// 6 x charW x count by 6 x charH.
KVX_API void G_GetTextSize(std::int32_t charW, std::int32_t charH, std::int32_t count, TextExtentRec& rec);
/// Pixels of the open context to database units, in place; saturates.
KVX_API void G_DPtoLP(PointRec& point);
/// 0 to 359999.
KVX_API std::int32_t G_AngleAdj(std::int32_t angle);
KVX_API void G_ArcNormalize(std::int32_t& start, std::int32_t& sweep);
/// Replaces the grid layer with dots over the pixel box, or empties it when on is 0. Returns the pitch.
KVX_API std::int32_t G_DrawGrid(const ExtentRec& box, std::int32_t step, std::int32_t on);

/// Between these, drawing is only recorded as a list of finished primitives.
KVX_API Metafile G_OpenMF(DeviceContext dc);
KVX_API Metafile G_CloseMF();
/// Toggles the metafile in the overlay, drawn in the contrast colour.
KVX_API void G_PlayEnhMetaFile(DeviceContext dc, Metafile metafile);
/// Deletes it and takes it off the overlay.
KVX_API void G_DeleteEnhMetaFile(Metafile metafile);

/// Puts that area of the context's scene, in its pixels, on the clipboard.
KVX_API void G_CopyScreen(DeviceContext dc, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom);
KVX_API CursorHandle G_SelectCur(std::int32_t kind);
KVX_API CursorHandle G_DelCur(CursorHandle cursor);
KVX_API std::int32_t G_GetThickPens();
KVX_API std::int32_t G_FreeThickPen(std::int32_t a, std::int32_t b);

/// For the target's paint event: draws grid and overlay of the context above its scene.
KVX_API void G_PaintLayers(DeviceContext dc, QPainter& painter);

/// Reads a vector font file and draws every text with its font from now on. 0 when the file is
/// missing, unreadable or no sound font file: the font in use stays.
KVX_API std::int32_t G_VectorFontLoad(std::string_view path);

}  // namespace kernel
