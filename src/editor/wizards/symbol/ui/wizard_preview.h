// The preview picture: draws the generated symbol at the model's scale, pans on a right click and
// remembers where the mouse was for the zoom keys.
#pragma once

#include <functional>

#include "editor/wizards/symbol/preview_view.h"
#include "editor/workspace/editor_settings.h"
#include "kernel/types.h"
#include "platform/controls/drawing_surface.h"

namespace editor::wizard::ui {

class WizardPreview : public controls::DrawingSurface {
    Q_OBJECT
  public:
    WizardPreview(PreviewView& view, const EditorSettings& settings, QWidget* parent = nullptr);
    ~WizardPreview() override;

    void ShowSymbol(kernel::SymbolId symbol);
    void Draw();
    /// The last point the mouse moved over, y upward.
    [[nodiscard]] kernel::PointRec MousePos() const { return mouse_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    kernel::ViewPortRec ViewPort() const;
    kernel::PointRec WorldAt(QPointF pixel) const;
    void Moved(QPointF pixel);
    void Released(Qt::MouseButton button, QPointF pixel);

    PreviewView& view_;
    const EditorSettings& settings_;
    kernel::DeviceContext dc_{};
    kernel::SymbolId symbol_ = 0;
    kernel::PointRec mouse_{};
};

}  // namespace editor::wizard::ui
