#include "common/help_context.h"

namespace common {
namespace {

constexpr std::int32_t kMenuNodes = 13301;
constexpr std::int32_t kSubmenuNodes = 133;
constexpr std::int32_t kToolNodes = 12;

}  // namespace

std::string HelpNumbersMessage(std::int32_t menu, std::int32_t submenu, std::int32_t tool,
                               std::int32_t subtool) {
    std::string message;
    if (menu > 11) message = "Menu No: exceeds 11";
    if (submenu > 100) message += " SubMenu No. exceeds 100";
    if (tool > 11) message += " Tool No: exceeds 11";
    if (subtool > 11) message += " SubTool No: exceeds 11";
    return message;
}

bool CheckHelpNumbers(MessageBoxes& boxes, std::int32_t menu, std::int32_t submenu, std::int32_t tool,
                      std::int32_t subtool) {
    const std::string message = HelpNumbersMessage(menu, submenu, tool, subtool);
    if (message.empty()) return true;
    boxes.Show(message, "", kBoxOk);
    return false;
}

std::int32_t HelpContextId(std::int32_t m, std::int32_t s, std::int32_t t, std::int32_t u) {
    // Negative numbers pass the limits; 64 bits keep their products from overflowing.
    const auto menuNode = [&] { return (std::int64_t{m} - 1) * kMenuNodes + 1; };
    const auto submenuNode = [&] { return menuNode() + (std::int64_t{s} - 1) * kSubmenuNodes + 1; };
    const auto toolNode = [&] { return submenuNode() + (std::int64_t{t} - 1) * kToolNodes + 1; };
    std::int64_t id = 0;
    if (u != 0)
        id = (t != 0 && s != 0 && m != 0) ? toolNode() + u : 0;
    else if (t != 0)
        id = (s != 0 && m != 0) ? toolNode() : 0;
    else if (s != 0)
        id = m != 0 ? submenuNode() : 0;
    else if (m != 0)
        id = menuNode();
    return static_cast<std::int32_t>(id);
}

void HelpContextState::SetHelpContext(std::int32_t menu, std::int32_t submenu, std::int32_t tool,
                                      std::int32_t subtool, bool automaticHelp) {
    if (!CheckHelpNumbers(boxes_, menu, submenu, tool, subtool)) return;
    HelpContext = HelpContextId(menu, submenu, tool, subtool);
    if (automaticHelp) ShowContextHelp();
}

std::string HelpFilePath(std::string_view serverDir, std::string_view programName) {
    std::string folder(serverDir);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + std::string(programName) + ".HLP";
}

void HelpContextState::ShowContextHelp() {
    display_.ShowTopic(HelpFile, HelpContext);
    display_.PositionHelpWindow(HelpFile);
}

}  // namespace common
