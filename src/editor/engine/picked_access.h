// The picked object of the symbol under edit: what lies under a point, read into the picked
// buffers with its grips, and written back, shown or removed.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/engine/engine_vars.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/picking.h"
#include "editor/workspace/view_state.h"

namespace editor::engine {

class PickedAccess {
  public:
    PickedAccess(const EditSession& session, const ViewState& view, PickedObject& picked, EngineVars& vars)
        : session_(session), view_(view), picked_(picked), vars_(vars) {}

    [[nodiscard]] kernel::SymbolId Symbol() const { return session_.CurSymbolId; }
    [[nodiscard]] bool Schematic() const { return session_.EditDomain == kDomainSchematic; }
    [[nodiscard]] PickedObject& Object() const { return picked_; }

    /// The object under the point within the view's pick aperture.
    [[nodiscard]] std::optional<Pick> At(Point at) const;
    /// Reads object `index` of `kind` (0 for an item) into the picked buffers, with its grips at `at`.
    [[nodiscard]] bool Read(std::int32_t index, std::int32_t kind, Point at);
    void ComputeGrips(Point at);
    /// Writes the picked object back into the symbol.
    void Write();
    /// Marks the picked object shown again, as every write-back clears the mark.
    void Show();
    /// Removes the picked object, a new one or a copy, from its array.
    void Delete();

  private:
    const EditSession& session_;
    const ViewState& view_;
    PickedObject& picked_;
    EngineVars& vars_;
};

}  // namespace editor::engine
