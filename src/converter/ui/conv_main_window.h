// frmQ32_ConvMain, the conversion manager's window: the library, database and DUVARO tabs, the
// status line, and the program's start-up and shut-down.
#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/help_context.h"
#include "converter/app_messaging.h"
#include "converter/converter_host.h"
#include "converter/engine.h"
#include "converter/ui/overwrite_box.h"
#include "converter/ui/tab_host.h"

class QStatusBar;
class QTabWidget;

namespace controls {
class Prompts;
}

namespace converter::ui {

class DatabaseTab;
class DuvaroTab;
class LibraryTab;

/// What the window is started with.
struct ConvStart {
    /// The program folder.
    std::filesystem::path ServerDir;
    /// The arguments after the program's name: the INI file, then the automatic-help switch.
    std::vector<std::string> Arguments;
};

class FrmQ32ConvMain final : public QWidget, public MainWindowPort {
  public:
    FrmQ32ConvMain(ConversionEngine& engine, controls::Prompts& prompts, common::HelpDisplay& help);
    ~FrmQ32ConvMain() override;

    /// The whole start-up; false when the program must end (the reason was shown).
    bool Load(const ConvStart& start);

    void ClickTab(int index);
    void ClickHelp();
    /// The shut-down; refused while a conversion runs.
    void Unload() override;
    [[nodiscard]] bool Busy() const { return BusyFlag != 0; }
    [[nodiscard]] DuvaroTab* Duvaro() const { return duvaro_; }
    [[nodiscard]] LibraryTab* Library() const { return library_; }
    [[nodiscard]] DatabaseTab* Database() const { return database_; }
    [[nodiscard]] ConverterHost& Host() { return *host_; }
    [[nodiscard]] AppMessaging& Messaging() { return *messaging_; }
    /// The overwrite decision of the library converters' runs.
    OverwriteFlags Overwrite;

    // MainWindowPort
    [[nodiscard]] std::string Caption() const override;
    [[nodiscard]] std::int32_t WindowState() const override;
    void SetWindowState(std::int32_t state) override;
    bool Activate(const std::string& caption) override;
    void SetBusyCursor(bool busy) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    /// Centred again whenever it is resized in its normal state.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildWidgets();
    /// The legacy work database, its units, the status line and the tabs.
    bool FormFill();
    /// The INI path read back, and the 32-bit work database.
    bool FormFill32();
    void KS_IniFile32();
    QWidget* BuildLibraryTab();
    QWidget* BuildDatabaseTab();
    void FillTab();
    void SetStatus(const std::string& text);
    bool BeginConversion();
    void EndConversion();
    void StartConverter(const char* id);
    void ConverterRequest(const std::string& aname, const std::string& command);
    void SetHelpContext(std::int32_t menu);
    void CentreWindow();

    ConversionEngine& engine_;
    controls::Prompts& prompts_;
    common::HelpDisplay& helpDisplay_;
    common::HelpContextState helpState_;
    std::unique_ptr<ConverterHost> host_;
    std::unique_ptr<AppMessaging> messaging_;
    QTabWidget* tbConverter_ = nullptr;
    QStatusBar* sbStatus_ = nullptr;
    DisplayPace statusPace_;
    DuvaroTab* duvaro_ = nullptr;
    LibraryTab* library_ = nullptr;
    DatabaseTab* database_ = nullptr;
    std::int16_t BusyFlag = 0;
    bool unloaded_ = false;
    std::string serverDir_;
    std::string jobFolder_;
    std::string IniFileName;
};

}  // namespace converter::ui
