// The library tab: the kind tree, the legacy folder and file pickers, the items of the chosen
// legacy library, Convert, and the 32-bit libraries made, one list per kind.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "converter/library_items.h"
#include "converter/ui/overwrite_box.h"
#include "converter/ui/tab_host.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace common {
class HelpContextState;
}

namespace controls {
class DriveList;
class FileList;
class FolderList;
class Prompts;
}  // namespace controls

namespace converter::ui {

/// What the tab needs of its window, beyond what every tab does.
struct LibraryTabHost : TabHost {
    std::function<void(const std::string&)> SetStatus;
    /// Told when a Convert has replaced both work databases.
    std::function<void()> WorkDatabasesReplaced;
    OverwriteFlags* Overwrite = nullptr;
    common::HelpContextState* HelpState = nullptr;
};

class LibraryTab final : public QWidget, public LibraryPanel {
  public:
    LibraryTab(ConversionEngine& engine, controls::Prompts& prompts, LibraryTabHost host, QWidget* parent);

    /// The kind tree, with the part libraries chosen; lists them unless the window is still loading.
    void Filltree(bool FormLoading);
    /// The legacy folder the pickers start in.
    void SetLibFolder(const std::filesystem::path& folder);
    void ClickNode(QTreeWidgetItem* node);
    void GetLib(LibKind kind);
    void ChangeFolder();
    void ClickFile(int row);
    void ClickConvert();
    /// The names of the chosen legacy library's items; message 44 when it does not open.
    void FillList();

    [[nodiscard]] LibKind Kind() const { return kind_; }
    [[nodiscard]] const std::filesystem::path& LibFolder16() const { return libFolder16_; }

    // LibraryPanel
    int ItemCount() const override;
    bool Selected(int position) const override;
    std::string ItemName(int position) const override;
    std::string ChosenFile() const override;
    void ShowStatus(const std::string& text) override;
    void Yield() override;
    void SetBusyCursor(bool busy) override;
    void SetProgress(int value) override;
    void ResetAnswers(bool alsoNo) override;
    bool YesToAll() const override;
    bool AskOverwrite(const common::Msg& kind, const std::string& name) override;
    void AddResult(LibKind kind, const std::string& text) override;
    void EnablePickers() override;

  private:
    QWidget* BuildPickers();
    /// The Save As dialog for the target; the chosen path, or nothing to convert nothing.
    std::optional<std::filesystem::path> ShowcdlgSave(const std::string& fileName);
    void ShowResults(LibKind kind);

    ConversionEngine& engine_;
    controls::Prompts& prompts_;
    LibraryTabHost host_;
    QTreeWidget* treeselec_ = nullptr;
    controls::DriveList* drvPath_ = nullptr;
    controls::FolderList* dirPath_ = nullptr;
    controls::FileList* filKelvo16_ = nullptr;
    QListWidget* lstKelvo16_ = nullptr;
    QLabel* lblnItems_ = nullptr;
    QPushButton* cmdConvert_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    std::array<QListWidget*, 6> lstResult_{};
    QProgressBar* prgbar_ = nullptr;
    LibKind kind_ = LibKind::Device;
    std::string pattern_;
    // The chosen legacy library of each kind, by file name.
    std::string DevLibFile16, SchLibFile16, LayLibFile16, PadLibFile16, SmlLibFile16, MplLibFile16;
    [[nodiscard]] std::string& LibFile16(LibKind kind);
    std::filesystem::path libFolder16_;
    // The names of the listed items, in the list's order, as the legacy library gives them.
    std::vector<std::string> itemNames_;
    int progressMax_ = 0;
    DisplayPace yieldPace_;
    DisplayPace progressPace_;
};

}  // namespace converter::ui
