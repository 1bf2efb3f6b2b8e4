#include "common/help_context.h"

#include "platform/controls/help_topics.h"

namespace common {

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
    // The help window numbers its pages the same way, so the numbering lives with it.
    return controls::HelpTopicId({m, s, t, u});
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
