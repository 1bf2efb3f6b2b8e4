/*
 * Numbers the nodes of the command tree depth first, turns those numbers back into positions, and
 * finds the help page that best fits one. HelpTopicId and HelpTopicPosition are inverses inside
 * the tree and share the node counts below, so a change to one must be matched in the other.
 * ParentHelpTopic goes through both, and FindTopicPage climbs with it until a page exists.
 */
#include "platform/controls/help_topics.h"

#include <string>
#include <system_error>

#include "platform/controls/cp1252.h"

namespace controls {
namespace {

// Each count is a node plus all its descendants: a tool is 1 + 11 subtools = 12, a submenu 1 + 11
// * 12 = 133, a menu 1 + 100 * 133 = 13301.
constexpr std::int32_t kMenuNodes = 13301;
constexpr std::int32_t kSubmenuNodes = 133;
constexpr std::int32_t kToolNodes = 12;
constexpr std::int32_t kMenus = 11;
constexpr std::string_view kContentsPage = "index.md";

// The error_code overload makes a missing or unreadable path count as no file instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::int32_t HelpTopicId(const CommandPosition& p) {
    const auto [m, s, t, u] = p;
    // The numbers are not checked against the tree's limits here; 64 bits keep the products whole.
    const std::int64_t menuNode = (std::int64_t{m} - 1) * kMenuNodes + 1;
    // A first child directly follows its parent, hence the + 1: {2,1,0,0} gives menu node 13302
    // and submenu node 13303.
    const std::int64_t submenuNode = menuNode + (std::int64_t{s} - 1) * kSubmenuNodes + 1;
    const std::int64_t toolNode = submenuNode + (std::int64_t{t} - 1) * kToolNodes + 1;
    std::int64_t id = 0;
    if (u != 0)
        id = (t != 0 && s != 0 && m != 0) ? toolNode + u : 0;
    else if (t != 0)
        id = (s != 0 && m != 0) ? toolNode : 0;
    else if (s != 0)
        id = m != 0 ? submenuNode : 0;
    else if (m != 0)
        id = menuNode;
    return static_cast<std::int32_t>(id);
}

std::optional<CommandPosition> HelpTopicPosition(std::int32_t topic) {
    if (topic <= 0 || topic > kMenus * kMenuNodes) return std::nullopt;
    CommandPosition p{};
    std::int32_t rest = topic - 1;
    p[0] = rest / kMenuNodes + 1;
    rest %= kMenuNodes;
    // Remainder 0 is the menu itself. Otherwise the menu's own node is taken off before dividing
    // among its submenus: 13303 leaves 1, then 0, which is submenu 1.
    if (rest == 0) return p;
    rest -= 1;
    p[1] = rest / kSubmenuNodes + 1;
    rest %= kSubmenuNodes;
    if (rest == 0) return p;
    rest -= 1;
    p[2] = rest / kToolNodes + 1;
    // No further step is needed: remainder 0 is the tool itself and 1 to 11 are its subtools.
    p[3] = rest % kToolNodes;
    return p;
}

std::int32_t ParentHelpTopic(std::int32_t topic) {
    auto position = HelpTopicPosition(topic);
    if (!position) return 0;
    for (auto level = position->rbegin(); level != position->rend(); ++level) {
        if (*level != 0) {
            *level = 0;
            break;
        }
    }
    return HelpTopicId(*position);
}

std::optional<std::filesystem::path> ProgramHelpFolder(const std::filesystem::path& root,
                                                       std::string_view helpFile) {
    std::string name(helpFile);
    for (char& c : name) {
        // Only Windows treats a backslash as a separator, so without this stem() would keep the
        // folders elsewhere.
        if (c == '\\') c = '/';
    }
    const std::string program = std::filesystem::path(name).stem().string();
    if (program.empty()) return std::nullopt;
    std::error_code error;
    for (std::filesystem::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && EqualNoCase(it->path().filename().string(), program))
            return it->path();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindTopicPage(const std::filesystem::path& folder, std::int32_t topic) {
    // Ends because a menu's parent is 0.
    for (std::int32_t id = topic; id > 0; id = ParentHelpTopic(id)) {
        const auto page = folder / (std::to_string(id) + ".md");
        if (IsFile(page)) return page;
    }
    const auto contents = folder / kContentsPage;
    if (IsFile(contents)) return contents;
    return std::nullopt;
}

}  // namespace controls
