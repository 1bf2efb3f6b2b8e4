// The host's commands to the editor's main window, read into what the window is to do.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "editor/workspace/view_geometry.h"

namespace editor {

inline constexpr std::string_view kEditorAppId = "KVXLIBED";

namespace host_command {

struct Ignore {};    ///< Not for us, empty, or an unknown verb: nothing happens and nothing fails.
struct Fail {};      ///< For us but malformed: nothing changes and the caller is told.
struct Refresh {};   ///< "RD"
struct Maximise {};  ///< "MX"
struct Minimise {};  ///< "MN"
struct Normal {};    ///< "DF"
struct Reload {};    ///< "UP": the settings again, then a refresh
struct Exit {};      ///< "EX": cancel whatever runs, then close
struct CentreOn {    ///< "FA": centre the view on a point of the object under edit
    std::int32_t ViewX = 0;
    std::int32_t ViewY = 0;  ///< negated, as the view stores it
};
struct ZoomTo {  ///< "BA": zoom to a box of the work hierarchy
    ZoomBox Box;
};

}  // namespace host_command

using HostCommand =
    std::variant<host_command::Ignore, host_command::Fail, host_command::Refresh, host_command::Maximise,
                 host_command::Minimise, host_command::Normal, host_command::Reload, host_command::Exit,
                 host_command::CentreOn, host_command::ZoomTo>;

/// Reads one host command. "FA" acts only for the object under edit and "BA" only for the work
/// hierarchy; their coordinates are held to the world before they become 32-bit values.
[[nodiscard]] HostCommand ParseHostCommand(std::string_view cmd, std::int32_t curSymbolId,
                                           std::int32_t workHierarchy);

}  // namespace editor
