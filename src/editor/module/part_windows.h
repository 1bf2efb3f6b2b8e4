// The part windows joined to the editor: the part editor behind Edit > Part, and the part load and
// save windows of the File menu, which the part editor's Load command opens too.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/part_tables.h"
#include "common/ui/server_context.h"
#include "editor/workspace/editor_state.h"
#include "editor/workspace/ui/editor_prompts_qt.h"
#include "kernel/types.h"

namespace editor::module {

class PartWindows {
  public:
    /// `loadSymbols` shows the symbol load window: kind 0 symbols, 1 packages.
    using SymbolLoader = std::function<void(std::int32_t kind)>;

    PartWindows(EditorState& state, common::ui::ServerContext& context, QWidget* owner,
                SymbolLoader loadSymbols);

    /// The part editor, modal; the design holds whatever it did when it closes.
    void RunPartEditor(EditSession& session);
    /// File > Load Part(s) and File > Save Part(s).
    void LoadParts();
    void SaveParts();

  private:
    void ShowLoadDialog(QWidget* owner);
    void ShowPinout(common::PartTables& tables, std::int32_t& group,
                    const std::array<kernel::SymbolId, 2>& ids, const std::array<std::string, 2>& names,
                    QWidget* owner);
    [[nodiscard]] std::optional<kernel::SymbolId> Fetch(bool package, const std::string& name);
    [[nodiscard]] std::filesystem::path LibFolder() const;
    [[nodiscard]] std::int32_t PickPixels() const;
    void AnnounceHelp(std::int32_t menu, std::int32_t submenu);

    EditorState& state_;
    common::ui::ServerContext& context_;
    QPointer<QWidget> owner_;
    SymbolLoader loadSymbols_;
    QtEditorPrompts prompts_;
};

}  // namespace editor::module
