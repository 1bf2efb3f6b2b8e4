// The engine's picture: LIBMAIN's edit view, its message line, readouts, cursor and menus.
#pragma once

#include <functional>

#include "editor/engine/engine_ports.h"
#include "editor/workspace/editor_state.h"

namespace editor {
class LibMain;
}

namespace editor::module {

class ViewScreen final : public engine::EngineView {
  public:
    ViewScreen(LibMain& window, EditorState& state) : window_(window), state_(state) {}

    /// The engine's switch between a small cursor cross and one across the whole world.
    void FollowCrossHair(const bool& full) { fullCross_ = &full; }
    /// Runs before every refresh: the paint reads the window's record of the operation.

    void RefreshView() override;
    void ShowOverlay(const engine::Overlay& overlay) override;
    void SetMsgLine(std::string_view text) override;
    void ShowPosition(std::int32_t x, std::int32_t y) override;
    void SetOpCursor(bool operation) override;
    void SetFunctionPanelEnabled(bool enabled) override;
    void SetMenusEnabled(bool enabled) override;
    [[nodiscard]] engine::PointD ToWorld(double px, double py) const override;
    [[nodiscard]] std::int32_t ZoomFactor() const override;
    void CentreOn(std::int32_t x, std::int32_t y) override;
    void Magnify(int mode, std::int32_t x, std::int32_t y) override;
    void ZoomToBox(engine::Point corner, engine::Point extent) override;
    void CopyBoxToClipboard(engine::Point pixel1, engine::Point pixel2) override;

  private:
    /// Draws the overlay's shapes into the open recording.
    void DrawShapes(const engine::Overlay& overlay) const;
    /// Moves the view's centre to a database point and draws it there.
    void PlaceView(std::int32_t x, std::int32_t y);

    LibMain& window_;
    EditorState& state_;
    const bool* fullCross_ = nullptr;
};

}  // namespace editor::module
