// What the load and save dialogs need of one kind of library entry (symbols, packages, parts):
// its files, its preview, and how it is listed, found, loaded, copied, deleted and saved. The
// dialogs hold the browsing frame, the entry list and the flow; a kind holds the differences.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QGroupBox;
class QWidget;

namespace editor::dialogs::ui {

struct Caption {
    std::string_view Text;
    std::string_view Id;
};

struct EntryDialogTexts {
    const char* WindowName;  // the dialog's objectName
    Caption Title;
    Caption FindFrame;     // load only
    Caption BrowseFrame;   // the entry list's frame
    const char* PaneName;  // the preview frame's objectName
    Caption Pane;
    Caption CopyTitle;       // the file dialog of Copy, after the suite's title
    const char* CopyFilter;  // "Part Libraries (*.PART)|*.PART"
};

/// The numbered editor messages a kind's dialogs show.
struct EntryMessages {
    int CantLoad = 0;       // an entry of a library that cannot be previewed
    int AlreadyLoaded = 0;  // the name to find is in the design already
    int NotFound = 0;       // no library of the folder holds the name to find
    int NotInDesign = 0;    // a listed design entry that is gone
};

/// What the captions depend on.
struct CaptionState {
    std::string Name;  // the entry shown, empty for none
    std::filesystem::path Library;
    bool InDesign = false;  // the design holds an entry of that name
};

class LibraryEntryKind {
  public:
    virtual ~LibraryEntryKind() = default;

    [[nodiscard]] virtual EntryDialogTexts LoadTexts() const = 0;
    [[nodiscard]] virtual EntryDialogTexts SaveTexts() const = 0;
    [[nodiscard]] virtual EntryMessages Messages() const = 0;
    [[nodiscard]] virtual std::string Pattern() const = 0;    // "*.PART"
    [[nodiscard]] virtual std::string Extension() const = 0;  // ".PART"

    /// Fills the preview frame, whose layout is a vertical box, with the kind's labels and pictures.
    virtual void BuildPane(QGroupBox& pane) = 0;
    /// Empties the preview and deletes the work objects it showed.
    virtual void ClearPane() = 0;
    /// True when previewing an entry empties the load dialog's find box (the name to find is kept).
    [[nodiscard]] virtual bool EmptiesFindOnPreview() const { return false; }
    /// Writes the preview's captions; the window's title.
    [[nodiscard]] virtual std::string ShowCaptions(QGroupBox& pane, const CaptionState& state, bool load) = 0;

    // Loading
    [[nodiscard]] virtual std::optional<std::vector<std::string>> ListLibrary(
        const std::filesystem::path& library) = 0;
    [[nodiscard]] virtual std::optional<std::size_t> FindInLibraries(
        const std::vector<std::filesystem::path>& files, const std::string& name) = 0;
    [[nodiscard]] virtual bool InDesign(const std::string& name) = 0;
    /// Loads the entry into the work objects and previews it; false when it cannot be loaded.
    [[nodiscard]] virtual bool ShowLibraryEntry(const std::filesystem::path& library,
                                                const std::string& name) = 0;
    virtual void LoadIntoDesign(const std::string& name) = 0;
    /// Copies the shown entry into another library, asking before it overwrites one.
    virtual void CopyToLibrary(const std::filesystem::path& target, const std::string& name) = 0;
    /// Asks, then deletes; false when the entry stays.
    [[nodiscard]] virtual bool DeleteFromLibrary(const std::filesystem::path& library,
                                                 const std::string& name) = 0;

    // Saving
    [[nodiscard]] virtual std::vector<std::string> DesignNames() = 0;
    /// Previews a design entry; false when the design no longer holds it.
    [[nodiscard]] virtual bool ShowDesignEntry(const std::string& name) = 0;
    virtual void SaveToLibrary(const std::filesystem::path& library,
                               const std::vector<std::string>& names) = 0;
};

}  // namespace editor::dialogs::ui
