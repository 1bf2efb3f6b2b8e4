// Beginning, restoring and ending the edit of a symbol, package or padstack in the design.
#pragma once

#include <cstdint>

#include "editor/workspace/display_options.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/view_state.h"

namespace editor {

inline constexpr std::string_view kBackupName = "@COPY@";

/// The padstack dialogs a new package needs. Each leaves `DialogChoice` -1 when the user accepted.
class PadstackDialogs {
  public:
    virtual ~PadstackDialogs() = default;
    /// Chooses a library padstack into the work symbol -1.
    virtual void ChooseLibraryPadstack(EditSession& session) = 0;
    /// Builds a padstack into the package and leaves its number in `LastPadstackNumber`.
    virtual void CreatePadstack(EditSession& session, kernel::SymbolId package) = 0;
};

/// What an end of edit changed, so that the window refills only what it must.
struct EditEnd {
    bool KindChanged = false;
    bool DomainChanged = false;
};

/// Marks (1024) or unmarks (0) the Hrf items of a symbol, giving them the domain's marker colour.
void MarkHrfItems(kernel::SymbolId symbol, std::int32_t mark, std::int32_t editDomain);

class EditLifecycle {
  public:
    EditLifecycle(EditSession& session, EditorSettings& settings, PickedObject& picked, ViewState& view,
                  DisplayOptions& options, EditorPrompts& prompts)
        : session_(session),
          settings_(settings),
          picked_(picked),
          view_(view),
          options_(options),
          prompts_(prompts) {}

    /// Before a command leaves a symbol with incomplete simulation data: true when the user wants to
    /// go back to it. Asking changes nothing.
    [[nodiscard]] bool WantsToReturnToEdit();

    /// Ends the open edit and leaves the editor idle with `kind` in `domain`. The object is put in
    /// order in its own domain before the domain changes.
    EditEnd EndEdit(std::int32_t kind, std::int32_t domain);

    /// Opens the edit of the object the selection left in `CurSymbolId`; false leaves the editor idle.
    [[nodiscard]] bool OpenEdit(std::int32_t kind);

    /// Puts the object back as the edit found it, after asking. The backup stays for another Restore.
    bool Restore();

    /// A new symbol named `CurSymbolName` with its first entry; on failure nothing is left.
    void CreateNewSymbol();

    /// A new package with its first pad on a padstack the dialogs give; on failure nothing is left.
    void CreateNewPackage(PadstackDialogs& dialogs);

    /// The name and description texts a symbol lacks; false when an add failed.
    bool AddSymbolDefaultTexts();
    /// The name, description and user reference texts a package lacks; stops at the first failure.
    bool AddPackageDefaultTexts();

  private:
    void NormalizeSymbol(std::int32_t domain);
    void MoveToOrigin(std::int32_t dx, std::int32_t dy, bool layout);
    void EndPadstackEdit();
    void SwitchDomain(std::int32_t domain);
    void ForgetObject();
    [[nodiscard]] std::int32_t FirstPadKey() const;

    EditSession& session_;
    EditorSettings& settings_;
    PickedObject& picked_;
    ViewState& view_;
    DisplayOptions& options_;
    EditorPrompts& prompts_;
};

}  // namespace editor
