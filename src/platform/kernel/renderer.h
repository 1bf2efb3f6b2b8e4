// Draws into device contexts: the G_ primitives, symbols, items and entries, the grid layer, the
// overlay of recorded metafiles and the stroke font. The only part of the kernel besides the print
// scale dialog that uses Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "kernel/graphics.h"
#include "platform/kernel/model.h"

namespace kernel::impl {

class StrokeFont;

class Renderer {
  public:
    /// Reads the colour tables (0, 1, 2) and the visible layers (11) at every draw, so writes through
    /// E_MemCopy act on the very next call.
    explicit Renderer(const SystemTables& tables);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws texts with this font from now on.
    void SetFont(const StrokeFont& font);

    DeviceContext CreateDC(DrawTarget& target);
    void DeleteDC(DeviceContext dc);
    /// What the context draws into, or null for an unknown one.
    DrawTarget* Target(DeviceContext dc) const;
    void ClearDC(DeviceContext dc, std::int32_t background);
    void Open(DeviceContext dc, const ViewPortRec& view);
    void Close();
    bool IsOpen() const;

    void SetDrawMode(std::int32_t bits);
    void SetColor(std::int32_t index);
    void SetStyle(std::int32_t style);
    void SetWidth(std::int32_t width);
    void SetTextMode(std::int32_t angle, std::int32_t charW, std::int32_t charH);

    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void Circle(std::int32_t x, std::int32_t y, std::int32_t r);
    void Triangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                  std::int32_t y3);
    void Text(std::int32_t x, std::int32_t y, std::string_view text);
    void Rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t angle);

    void PixelToWorld(PointRec& point) const;
    std::int32_t DrawGrid(const ExtentRec& box, std::int32_t step, std::int32_t on);

    Metafile OpenMF(DeviceContext dc);
    Metafile CloseMF();
    void PlayMF(DeviceContext dc, Metafile metafile);
    void DeleteMF(Metafile metafile);
    void CopyScreen(DeviceContext dc, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);
    void PaintLayers(DeviceContext dc, QPainter& painter);

    /// Items in order, then entries, each matching its mask; placed. Leaves the pen alone.
    void DrawSymbol(const Symbol& symbol, std::int32_t itemMask, std::int32_t entryMask,
                    const Placement& place);
    void DrawItem(const Item& item, const Placement& place);
    void DrawEntry(const Symbol& symbol, const Entry& entry, const Placement& place);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kernel::impl
