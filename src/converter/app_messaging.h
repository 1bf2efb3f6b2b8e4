// The conversion manager's part in the suite's application protocol: its state record, the state
// of others, and the command interpreter. All of it lives in the legacy kernel's string store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "converter/converter_host.h"
#include "converter/engine.h"

namespace converter {

inline constexpr char kOwnId[] = "KVXCONVT";

/// What the interpreter needs of the main window.
class MainWindowPort {
  public:
    virtual ~MainWindowPort() = default;
    [[nodiscard]] virtual std::string Caption() const = 0;
    /// 0 normal, 1 minimised, 2 maximised.
    [[nodiscard]] virtual std::int32_t WindowState() const = 0;
    virtual void SetWindowState(std::int32_t state) = 0;
    /// Closes the window, which refuses while a conversion runs.
    virtual void Unload() = 0;
    /// Brings one of the program's own windows with this caption to the front; false when none.
    virtual bool Activate(const std::string& caption) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
};

struct AppState {
    std::string Caption;
    std::int32_t WindowState = 0, Number3 = 0, Number4 = 0, Number5 = 0;
};

/// Writes the automatic-help flag (the absolute value of the text as a number) into table 12 of
/// both kernels.
void AP_AutoHelp(ConversionEngine& engine, std::string_view text);
/// The automatic-help flag as the legacy kernel holds it.
[[nodiscard]] bool AutoHelpOn(const ConversionEngine& engine);

class AppMessaging {
  public:
    AppMessaging(ConversionEngine& engine, ConverterHost& host, MainWindowPort& window)
        : engine_(engine), host_(host), window_(window) {}

    /// Publishes the state record (publish non-zero) or withdraws it.
    void AP_AppState(std::int32_t publish, std::int32_t busy);
    [[nodiscard]] bool IsRunning(std::string_view id) const;
    [[nodiscard]] AppState AP_Checkstate(std::string_view id);
    void AP_Activate(std::string_view id);
    void AP_SendCmd(std::string_view id, const std::string& command);
    void AP_SendCmdAll(const std::string& command);
    void AP_ExeCmd(const std::string& command);
    /// True (after a warning unless quiet) when another listed application is busy.
    bool AP_CheckBusy(bool quiet, std::string& caption);

    /// The ids the busy check walks.
    std::vector<std::string> AppList;

  private:
    ConversionEngine& engine_;
    ConverterHost& host_;
    MainWindowPort& window_;
};

}  // namespace converter
