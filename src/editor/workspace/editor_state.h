// Everything the editor's windows share, owned by the server object; each class takes the parts it needs.
#pragma once

#include <string>

#include "editor/workspace/design_lookups.h"
#include "editor/workspace/display_options.h"
#include "editor/workspace/edit_lifecycle.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/menu_table.h"
#include "editor/workspace/operation_state.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/view_state.h"

namespace editor {

/// The selection dialogs of the Edit menu. Each takes the session as its request and leaves its
/// result in it: `CurSymbolId`, `CurSymbolName`, `DialogChoice` (-1 chosen or to be created).
class EditDialogs : public PadstackDialogs {
  public:
    /// Chooses a symbol (schematic domain) or a package (layout domain).
    virtual void ChooseSymbol(EditSession& session) = 0;
    /// Chooses or creates a padstack into the work symbol -1.
    virtual void ChoosePadstack(EditSession& session) = 0;
    /// Runs the part editor.
    virtual void RunPartEditor(EditSession& session) = 0;
    /// Chooses the simulation code of the symbol under edit, `CurSymbolId`, and stores it there.
    virtual void ChooseSimCode(EditSession& session) = 0;
    /// Lets the user switch layers on and off; the flags are the request and the result.
    virtual void ChooseActiveLayers(LayerFlags& activeLayers) = 0;
};

struct EditorState {
    OperationState Operation;
    DesignAttachment Design;
    EditSession Session;
    EditorSettings Settings;
    PickedObject Picked;
    ViewState View;
    DisplayOptions Options;
    MenuTable Menu{};
    std::string ProgramTitle = "Library Editor";
    std::string DialogTitle;
};

}  // namespace editor
