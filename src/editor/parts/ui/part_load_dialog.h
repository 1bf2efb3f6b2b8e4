// The part load dialog: browse the part libraries of a folder, preview an entry with its package
// and each group's symbol, and load it into the design, copy it into another library or delete it.
// The browsing and the flow are the entry load dialog's; parts bring their preview and library calls.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/dialogs/ui/entry_load_dialog.h"
#include "editor/dialogs/ui/library_entry_kind.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/layers.h"
#include "kernel/types.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace controls {
class Prompts;
}

namespace common::ui {
class PreviewPicture;
}

namespace editor::parts::ui {

/// Finds a package (true) or schematic symbol by name, loading it from the libraries when the
/// design lacks it.
using FetchSymbolFn = std::function<std::optional<kernel::SymbolId>(bool package, const std::string& name)>;

struct PartLoadRequest {
    std::filesystem::path LibDirPath;
    FetchSymbolFn FetchSymbol;
    /// The target library of Copy, or nothing when the user cancelled; the file dialog when unset.
    std::function<std::optional<std::filesystem::path>()> ChooseTarget;
    /// The boxes of the folder lists and the file dialog; the desktop's when unset.
    controls::Prompts* Boxes = nullptr;
};

/// Parts in the load and save dialogs: previewed with their package and one group's symbol.
class PartEntryKind : public dialogs::ui::LibraryEntryKind {
  public:
    PartEntryKind(FetchSymbolFn fetchSymbol, EditorPrompts& prompts, bool load);
    ~PartEntryKind() override;

    [[nodiscard]] dialogs::ui::EntryDialogTexts LoadTexts() const override;
    [[nodiscard]] dialogs::ui::EntryDialogTexts SaveTexts() const override;
    [[nodiscard]] dialogs::ui::EntryMessages Messages() const override;
    [[nodiscard]] std::string Pattern() const override;
    [[nodiscard]] std::string Extension() const override;

    void BuildPane(QGroupBox& pane) override;
    void ClearPane() override;
    [[nodiscard]] bool EmptiesFindOnPreview() const override { return true; }
    [[nodiscard]] std::string ShowCaptions(QGroupBox& pane, const dialogs::ui::CaptionState& state,
                                           bool load) override;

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

    /// Previews the symbol of a group of the shown part, by its row in `F_Groups`.
    void PreviewGroup(int index);
    /// The boxes to use when the caller gives none.
    [[nodiscard]] controls::Prompts& DesktopBoxes();

  private:
    void ShowPart(kernel::DeviceId id);

    FetchSymbolFn fetchSymbol_;
    EditorPrompts& prompts_;
    bool load_;
    std::unique_ptr<controls::Prompts> desktop_;
    std::string info_;  // the part's info strings, each after a blank
    QComboBox* groups_ = nullptr;
    QLabel* package_ = nullptr;
    std::array<common::ui::PreviewPicture*, 2> pictures_{};
    std::optional<LayerFlags> packageLayers_;  // the layers the previewed package uses
};

class PartLoadDialog : public dialogs::ui::EntryLoadDialog {
    Q_OBJECT
  public:
    PartLoadDialog(PartLoadRequest request, EditorPrompts& prompts, QWidget* parent = nullptr);

    /// Lists the chosen library again.
    void ListLibraryParts();
    void PreviewGroup(int index);

  private:
    PartLoadDialog(std::unique_ptr<PartEntryKind>&& kind, const PartLoadRequest& request,
                   EditorPrompts& prompts, QWidget* parent);
    PartEntryKind& kind_;
};

}  // namespace editor::parts::ui
