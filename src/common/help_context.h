// Context help: every command announces its place in the command tree (menu, submenu, tool,
// subtool), which numbers its help topic; Ctrl+F1 shows the topic of the command in use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/message_boxes.h"

namespace common {

/// Tells the help system to show, place or close a help file's topics.
class HelpDisplay {
  public:
    virtual ~HelpDisplay() = default;
    virtual void ShowTopic(std::string_view helpFile, std::int32_t topic) = 0;
    /// Places the help window beside the application.
    virtual void PositionHelpWindow(std::string_view helpFile) = 0;
    virtual void CloseHelp(std::string_view helpFile) = 0;
    /// A plain help call, such as the contents of a file.
    virtual void CallWinHelp(std::string_view helpFile, std::int32_t command, std::string_view data) = 0;
};

/// Help commands of CallWinHelp.
inline constexpr std::int32_t kHelpContents = 3;
inline constexpr std::int32_t kHelpQuit = 2;

/// The message for numbers above their limits, empty when they are all within them.
[[nodiscard]] std::string HelpNumbersMessage(std::int32_t menu, std::int32_t submenu, std::int32_t tool,
                                             std::int32_t subtool);
/// True when the numbers are within their limits; otherwise says which are not.
bool CheckHelpNumbers(MessageBoxes& boxes, std::int32_t menu, std::int32_t submenu, std::int32_t tool,
                      std::int32_t subtool);
/// The topic of a command: its node number in the full tree counted depth first from 1; 0 when
/// a level is given without all of its parents.
[[nodiscard]] std::int32_t HelpContextId(std::int32_t menu, std::int32_t submenu, std::int32_t tool,
                                         std::int32_t subtool);

/// The help state of one application.
class HelpContextState {
  public:
    HelpContextState(HelpDisplay& display, MessageBoxes& boxes) : display_(display), boxes_(boxes) {}

    /// Makes a command's topic current, and shows it at once when automatic help is on.
    void SetHelpContext(std::int32_t menu, std::int32_t submenu, std::int32_t tool, std::int32_t subtool,
                        bool automaticHelp);
    /// Shows the topic of the command in use.
    void ShowContextHelp();
    void CloseHelp() { display_.CloseHelp(HelpFile); }

    std::string HelpFile;
    std::int32_t HelpContext = 0;

  private:
    HelpDisplay& display_;
    MessageBoxes& boxes_;
};

/// The help file of a program: the server folder, the program's file name and ".HLP".
[[nodiscard]] std::string HelpFilePath(std::string_view serverDir, std::string_view programName);

/// The suite's automatic help setting, kept by the kernel in system table 12.
[[nodiscard]] bool ReadAutomaticHelpFlag();

}  // namespace common
