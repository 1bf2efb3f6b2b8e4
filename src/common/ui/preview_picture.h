// The preview picture of the dialogs and the viewer's panes: a drawing surface that shows one symbol, package
// or padstack whole.
#pragma once

#include <functional>

#include "common/symbol_preview.h"
#include "platform/controls/drawing_surface.h"

namespace common::ui {

class PreviewPicture : public controls::DrawingSurface {
    Q_OBJECT
  public:
    PreviewPicture(PreviewKind kind, PreviewStyle style, QWidget* parent = nullptr);
    ~PreviewPicture() override;

    /// The colour index and the real colour (0x00BBGGRR) of the background.
    void SetBackgroundColour(std::int32_t index, std::uint32_t bgr);
    void SetStyle(PreviewStyle style) { style_ = style; }
    /// Frames and draws the symbol; 0 shows an empty picture.
    void ShowSymbol(kernel::SymbolId symbol);
    /// Forgets the symbol before it is deleted, so that no repaint reaches a freed one.
    void Clear() { ShowSymbol(0); }

    [[nodiscard]] kernel::SymbolId Shown() const { return symbol_; }
    [[nodiscard]] const PreviewFrame& Frame() const { return frame_; }

    /// Marks drawn over the symbol, inside the open context (a padstack's pads and hole).
    void SetMarks(std::function<void()> marks) { marks_ = std::move(marks); }
    /// A step run before every drawing (the kernel state the picture needs).
    void SetBeforeDraw(std::function<void()> step) { beforeDraw_ = std::move(step); }
    /// Frames and draws on every layer, whatever layers another window made visible.
    void SetAllLayers(bool all) { allLayers_ = all; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Draw();
    void FrameSymbol();

    PreviewKind kind_;
    PreviewStyle style_;
    kernel::DeviceContext dc_{};
    kernel::SymbolId symbol_ = 0;
    PreviewFrame frame_;
    std::int32_t backgroundIndex_ = 63;
    std::function<void()> marks_;
    std::function<void()> beforeDraw_;
    bool allLayers_ = false;
};

}  // namespace common::ui
