/*
 * Runs the part load, save, pinout and part editor windows and supplies what they take from the
 * editor: the library folder, symbol lookup, message boxes and help keys. Load and save are filled
 * from a request whose callback leads back to Fetch, and each gets its first-show filter before
 * the dialog runner shows it. RunPartEditor joins a PartEditor to its window through hooks that
 * open further windows above it. Those hooks reach the window through a pointer set once the
 * window is built, so the order of the set-up matters.
 */
#include "editor/module/part_windows.h"

#include <QEvent>

#include "base/paths.h"
#include "common/help_context.h"
#include "common/library_access.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/info_window.h"
#include "editor/parts/part_editor.h"
#include "editor/parts/ui/part_editor_window.h"
#include "editor/parts/ui/part_load_dialog.h"
#include "editor/parts/ui/part_save_dialog.h"
#include "editor/parts/ui/pinout_window.h"
#include "editor/workspace/editor_messages.h"

namespace editor::module {
namespace {

constexpr std::int32_t kFileMenu = 1;
constexpr std::int32_t kLoadPartsItem = 7;
constexpr std::int32_t kSavePartsItem = 8;

/// Clears the runner's first-activation mark when the window is first shown, as the window's own
/// load would, and runs what set-up the window left for then.
class FirstShowSetUp final : public QObject {
  public:
    // The window is both the watched object and the QObject parent, so Qt deletes the filter with
    // the window and the callers use a plain new. The flag is held by reference and has to outlive
    // the window.
    FirstShowSetUp(QWidget* window, bool& firstActivate, std::function<void()> setUp)
        : QObject(window), firstActivate_(firstActivate), setUp_(std::move(setUp)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // Show can arrive again after a hide. Clearing the flag before the set-up runs keeps a
        // later or nested Show from running it twice.
        if (event->type() == QEvent::Show && firstActivate_) {
            firstActivate_ = false;
            if (setUp_) setUp_();
        }
        // False passes the event on, so the window still handles its own Show.
        return false;
    }

  private:
    bool& firstActivate_;
    std::function<void()> setUp_;
};

}  // namespace

// The prompts service is dereferenced here, so it must exist before this object is made. The owner
// is held by a QPointer and reads as null once the widget is destroyed.
PartWindows::PartWindows(EditorState& state, common::ui::ServerContext& context, QWidget* owner,
                         SymbolLoader loadSymbols)
    : state_(state),
      context_(context),
      owner_(owner),
      loadSymbols_(std::move(loadSymbols)),
      prompts_(*context.Prompts, state.ProgramTitle, state.DialogTitle) {
    prompts_.SetOwner(owner);
}

std::filesystem::path PartWindows::LibFolder() const {
    return base::PathFromText(state_.Settings.LibDirPath);
}

std::int32_t PartWindows::PickPixels() const {
    // The index comes from a table the design may hold; one outside the list takes the first step.
    const auto& steps = state_.Settings.PickSteps;
    // Slot 0 holds the number of the chosen step, the later slots the steps in pixels: {2, 4, 8,
    // 12} gives 8, while {9, 4, 8, 12} falls back to slot 1 and gives 4.
    std::int32_t index = steps[0];
    if (index < 1 || index >= static_cast<std::int32_t>(steps.size())) index = 1;
    return std::max(1, steps[static_cast<std::size_t>(index)]);
}

// The automatic help flag is read again at each call, so a changed setting counts from the next
// menu command.
void PartWindows::AnnounceHelp(std::int32_t menu, std::int32_t submenu) {
    context_.Help.SetHelpContext(menu, submenu, 0, 0, common::ReadAutomaticHelpFlag());
}

std::optional<kernel::SymbolId> PartWindows::Fetch(bool package, const std::string& name) {
    const auto kind = package ? common::SymbolKind::Package : common::SymbolKind::Schematic;
    // Each kind has its own scratch id, so a fetched package and a fetched schematic symbol do not
    // displace each other. The part editor uses the same two ids.
    const auto found = common::FindLibSymbol(context_.Config, context_.Files, kind, name,
                                             package ? parts::kPackageScratch : parts::kGroupSymbolScratch);
    if (!found) return std::nullopt;
    return found->Id;
}

// The owner is a parameter because the File menu opens this over the main window and the part
// editor opens it over itself.
void PartWindows::ShowLoadDialog(QWidget* owner) {
    parts::ui::PartLoadRequest request;
    request.LibDirPath = LibFolder();
    request.FetchSymbol = [this](bool package, const std::string& name) { return Fetch(package, name); };
    request.Boxes = context_.Prompts.get();
    parts::ui::PartLoadDialog dialog(std::move(request), prompts_, owner);
    // The dialog lists its folder as it is made.
    new FirstShowSetUp(&dialog, context_.FirstActivate, {});
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    common::ui::DialogRunner(context_, owner).ShowDialog(dialog);
}

void PartWindows::LoadParts() {
    AnnounceHelp(kFileMenu, kLoadPartsItem);
    ShowLoadDialog(owner_);
}

void PartWindows::SaveParts() {
    AnnounceHelp(kFileMenu, kSavePartsItem);
    parts::ui::PartSaveRequest request;
    request.LibDirPath = LibFolder();
    request.FetchSymbol = [this](bool package, const std::string& name) { return Fetch(package, name); };
    request.Boxes = context_.Prompts.get();
    parts::ui::PartSaveDialog dialog(std::move(request), prompts_, owner_);
    // The dialog lists its folder as it is made.
    new FirstShowSetUp(&dialog, context_.FirstActivate, {});
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    common::ui::DialogRunner(context_, owner_).ShowDialog(dialog);
}

void PartWindows::ShowPinout(common::PartTables& tables, std::int32_t& group,
                             const std::array<kernel::SymbolId, 2>& ids,
                             const std::array<std::string, 2>& names, QWidget* owner) {
    // The pinout window is run directly and not through DialogRunner, so the modal depth is raised
    // and published here. The lowering after it must stay paired with this.
    ++context_.Registry.ModalDepth;
    context_.Registry.AP_PublishState(true, -1);
    parts::ui::RunPinoutWindow(prompts_, tables, group, ids, names, PickPixels(),
                               [this](const std::string& name) { return Fetch(false, name); }, owner,
                               {&context_.Help, &context_.FirstActivate});
    --context_.Registry.ModalDepth;
    context_.Registry.AP_PublishState(true, -1);
}

void PartWindows::RunPartEditor(EditSession& session) {
    session.DialogChoice = 0;
    // Declared ahead of the lambdas that capture it by reference. It stays null until the window
    // exists, and a warning raised before then has no parent window.
    parts::ui::PartEditorWindow* window = nullptr;
    // The editor has prompts of its own because their owner becomes the part editor window, while
    // prompts_ keeps the main window as owner.
    QtEditorPrompts prompts(*context_.Prompts, state_.ProgramTitle, state_.DialogTitle);
    auto warning = [this, &window](std::string_view text) {
        controls::MessageRequest box;
        box.Text = std::string(text);
        box.Title = EditorMessageTitle(state_.ProgramTitle, state_.DialogTitle);
        box.Icon = controls::MessageIcon::Warning;
        context_.Prompts->Message(window, box);
    };
    // The window refers to this editor, so the editor is declared first and destroyed last.
    parts::PartEditor editor(prompts, context_.Config, context_.Files, warning);
    parts::ui::PartEditorHooks hooks;
    hooks.ShowInfo = [this, &window](const std::string& text) {
        common::ui::LAYINFOB info(context_, window);
        info.SetText(text);
        // A report of many hierarchies reads best in a window of some size, centred.
        info.setMinimumSize(640, 420);
        ++context_.Registry.ModalDepth;
        common::ui::DialogRunner(context_, window).ShowDialog(info);
        --context_.Registry.ModalDepth;
    };
    hooks.LoadDialog = [this, &window](int kind) {
        // Kind 0 is the part load window. The others shift down by one for the symbol loader: 1
        // becomes 0 for symbols and 2 becomes 1 for packages.
        if (kind == 0)
            ShowLoadDialog(window);
        else if (loadSymbols_)
            loadSymbols_(kind - 1);
    };
    hooks.Pinout = [this, &window](common::PartTables& tables, std::int32_t& group,
                                   std::array<kernel::SymbolId, 2> ids, std::array<std::string, 2> names) {
        ShowPinout(tables, group, ids, names, window);
    };
    hooks.WorkHierarchy = state_.Design.WorkHierarchy;
    hooks.Help = &context_.Help;
    hooks.FirstActivate = &context_.FirstActivate;
    parts::ui::PartEditorWindow dialog(editor, prompts, std::move(hooks), owner_);
    // Both the hooks' pointer and the prompts' owner are set before the window is shown, so that
    // boxes opened from it have it as their parent.
    window = &dialog;
    prompts.SetOwner(&dialog);
    common::ui::DialogRunner(context_, owner_).ShowDialog(dialog);
    // The window closes with no part open; Esc or the close box may not have said so.
    editor.ResetEditor();
}

}  // namespace editor::module
