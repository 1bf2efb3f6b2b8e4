// Symbols and packages as the load and save dialogs handle them: one preview of the entry, loaded
// into the work symbol from a library or shown from the design.
#pragma once

#include <cstdint>
#include <functional>

#include "common/design_services.h"
#include "editor/dialogs/library_entries.h"
#include "editor/dialogs/ui/library_entry_kind.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

class QLabel;

namespace controls {
class Prompts;
}

namespace editor::dialogs::ui {

class PreviewPicture;

struct SymbolKindRequest {
    std::int32_t LoadSaveKind = 0;  // 0 symbols, 1 packages
    std::int32_t BackgroundIndex = 63;
    std::uint32_t Background = 0xFFFFFF;
    const common::SimModelTable* SimModels = nullptr;
    /// Switches on every layer a package uses, so that its preview shows them all.
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
};

class SymbolEntryKind : public LibraryEntryKind {
  public:
    SymbolEntryKind(SymbolKindRequest request, EditorPrompts& prompts);

    [[nodiscard]] EntryDialogTexts LoadTexts() const override;
    [[nodiscard]] EntryDialogTexts SaveTexts() const override;
    [[nodiscard]] EntryMessages Messages() const override;
    [[nodiscard]] std::string Pattern() const override;
    [[nodiscard]] std::string Extension() const override;

    void BuildPane(QGroupBox& pane) override;
    void ClearPane() override;
    [[nodiscard]] std::string ShowCaptions(QGroupBox& pane, const CaptionState& state, bool load) override;

    [[nodiscard]] std::optional<std::vector<std::string>> ListLibrary(
        const std::filesystem::path& library) override;
    [[nodiscard]] std::optional<std::size_t> FindInLibraries(const std::vector<std::filesystem::path>& files,
                                                             const std::string& name) override;
    [[nodiscard]] bool InDesign(const std::string& name) override;
    [[nodiscard]] bool ShowLibraryEntry(const std::filesystem::path& library,
                                        const std::string& name) override;
    void LoadIntoDesign(const std::string& name) override;
    void CopyToLibrary(const std::filesystem::path& target, const std::string& name) override;
    [[nodiscard]] bool DeleteFromLibrary(const std::filesystem::path& library,
                                         const std::string& name) override;

    [[nodiscard]] std::vector<std::string> DesignNames() override;
    [[nodiscard]] bool ShowDesignEntry(const std::string& name) override;
    void SaveToLibrary(const std::filesystem::path& library, const std::vector<std::string>& names) override;

  private:
    [[nodiscard]] bool Packages() const;
    void Show(kernel::SymbolId id);

    SymbolKindRequest request_;
    EditorPrompts& prompts_;
    const LibraryKind& kind_;
    LibraryEntries entries_;
    kernel::SymbolId shownId_ = 0;
    QLabel* name_ = nullptr;
    PreviewPicture* preview_ = nullptr;
};

}  // namespace editor::dialogs::ui
