// Drawing an item or entry of the object under edit as selected, and taking that off again. The
// selection mark kernel::kMarkShown follows what is highlighted, so that the label routines can find it.
#pragma once

#include <cstdint>

#include "editor/workspace/display_options.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/view_state.h"
#include "kernel/types.h"

namespace editor {

class SelectionDrawing {
  public:
    SelectionDrawing(const EditSession& session, const EditorSettings& settings, const ViewState& view,
                     const DisplayOptions& options)
        : session_(session), settings_(settings), view_(view), options_(options) {}

    /// Draws item or entry `index` of `symbol` in `mode` and marks it selected. Kinds below 21 are
    /// items; entries, pads and pin-text markers redraw the entry labels around the entry.
    void DrawObjectSelected(kernel::SymbolId symbol, std::int32_t index, std::int32_t mode,
                            std::int32_t kind) const;

    /// Erases the object, clears its mark and, with `remove`, deletes it. Symbol 0 is the design's
    /// layout texts.
    void UnselectObject(bool remove, kernel::SymbolId symbol, std::int32_t index, std::int32_t kind) const;

    [[nodiscard]] std::int32_t DrawModeBase() const { return view_.DrawModeBase; }

  private:
    /// The labels of the symbol under edit: the pin-text markers with `markerMask`, the numbers
    /// with `numberMask`.
    void DrawLabels(std::int32_t mode, std::int32_t markerMask, std::int32_t numberMask) const;

    const EditSession& session_;
    const EditorSettings& settings_;
    const ViewState& view_;
    const DisplayOptions& options_;
};

}  // namespace editor
