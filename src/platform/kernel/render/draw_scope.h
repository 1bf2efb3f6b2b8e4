// One drawing call's way to its output: the metafile being recorded, or the open context's scene
// through one painter. Empty when there is neither, so drawing then does nothing.
#pragma once

#include <optional>

#include "platform/kernel/render/canvas.h"
#include "platform/kernel/render/render_state.h"

namespace kernel::impl {

class DrawScope {
  public:
    explicit DrawScope(RenderState& state);
    ~DrawScope();
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

    Canvas* Target() { return canvas_ ? &*canvas_ : nullptr; }
    std::uint32_t Background() const { return background_; }

    /// The pen's ink for G_ primitives.
    Ink PenInk() const;
    /// An item's ink under the draw mode.
    Ink ItemInk(const Item& item) const;
    /// The pen's colour, or the background when erasing.
    QColor PenColour() const;
    double Pixels(double units) const;

  private:
    RenderState& state_;
    // Before the canvas, whose sink paints through it.
    std::optional<PrimPainter> primPainter_;
    std::optional<Canvas> canvas_;
    DrawTarget* repaint_ = nullptr;
    bool ownsPainter_ = false;
    std::uint32_t background_ = 0xFFFFFF;
};

}  // namespace kernel::impl
