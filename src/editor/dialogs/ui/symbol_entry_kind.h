// Symbols and packages as the load and save dialogs handle them: one preview of the entry, loaded
// into the work symbol from a library or shown from the design.
#pragma once

#include "editor/dialogs/library_entries.h"
#include "editor/dialogs/ui/library_entry_kind.h"
#include "editor/dialogs/ui/symbol_entry_request.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

class QLabel;

namespace controls {
class Prompts;
}

namespace common::ui {
class PreviewPicture;
}  // namespace common::ui

namespace editor::dialogs::ui {

using common::ui::PreviewPicture;

// The request is taken by value, so the object keeps its own copy of the paths, colours and
// callback. The prompts and the kind record are held as references and must outlive it, as must
// the model table that the request points to.
class SymbolEntryKind : public LibraryEntryKind {
  public:
    SymbolEntryKind(SymbolEntryRequest request, EditorPrompts& prompts);

    [[nodiscard]] EntryDialogTexts LoadTexts() const override;
    [[nodiscard]] EntryDialogTexts SaveTexts() const override;
    [[nodiscard]] EntryMessages Messages() const override;
    [[nodiscard]] std::string Pattern() const override;
    [[nodiscard]] std::string Extension() const override;

    void BuildPane(QGroupBox& pane) override;
    void ClearPane() override;
    [[nodiscard]] std::string ShowCaptions(QGroupBox& pane, const CaptionState& state, bool load) override;

    // The result has two empty forms: no value at all, and a list without names. Callers must test
    // the optional before they read the list.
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

    // Members are initialised in the order declared here, whatever order a constructor lists them
    // in. Keep the request first, so that the initialisers of the members below may read it.
    SymbolEntryRequest request_;
    EditorPrompts& prompts_;
    const LibraryKind& kind_;
    LibraryEntries entries_;
    // Zero stands for no symbol, which is the state before a first entry is shown.
    kernel::SymbolId shownId_ = 0;
    // These two start as null and are plain pointers; the class declares no destructor, so it does
    // not delete the widgets itself.
    QLabel* name_ = nullptr;
    PreviewPicture* preview_ = nullptr;
};

}  // namespace editor::dialogs::ui
