// The preview picture of the generated package: the kernel draws it at the wizard's view state, a
// right click re-centres it and the last mouse position is the centre of the zoom keys.
#pragma once

#include "editor/wizards/package/preview_state.h"
#include "editor/workspace/editor_settings.h"
#include "kernel/types.h"
#include "platform/controls/drawing_surface.h"

namespace editor::wizards::ui {

class PackagePreview : public controls::DrawingSurface {
    Q_OBJECT
  public:
    PackagePreview(PreviewState& view, const EditorSettings& settings, QWidget* parent = nullptr);
    ~PackagePreview() override;

    void ShowPackage(kernel::SymbolId package);
    void Draw();
    /// Fits the shown package into the picture.
    void Fit();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    [[nodiscard]] kernel::ViewPortRec ViewPort() const;
    [[nodiscard]] QPointF WorldAt(QPointF pixel) const;

    PreviewState& view_;
    const EditorSettings& settings_;
    kernel::DeviceContext dc_{};
    kernel::SymbolId package_ = 0;
};

}  // namespace editor::wizards::ui
