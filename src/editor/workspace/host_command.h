// The host's commands to the editor's main window, read into what the window is to do.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "common/command_lists.h"
#include "editor/workspace/view_geometry.h"

namespace editor {

inline constexpr std::string_view kEditorAppId = "KVXLIBED";

namespace host_command {

struct Ignore {};    ///< An unknown verb: nothing happens and nothing fails.
struct Fail {};      ///< Malformed: nothing changes and the caller is told.
struct Refresh {};   ///< "RD"
struct Maximise {};  ///< "MX"
struct Reload {};    ///< "UP": the settings again, then a refresh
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
                 host_command::Reload, host_command::CentreOn, host_command::ZoomTo>;

/// Splits a host command at every comma, quotes and all, keeping each field's text.
[[nodiscard]] common::TokenList SplitHostCommand(std::string_view command);

/// Reads the editor's own verbs of a command already split and addressed to the editor; the
/// window states and "EX" are the server window's. "FA" acts only for the object under edit and
/// "BA" only for the work hierarchy; their coordinates are read in double precision and held to
/// the world before they become 32-bit values.
[[nodiscard]] HostCommand ParseHostCommand(const common::TokenList& fields, std::int32_t curSymbolId,
                                           std::int32_t workHierarchy);

}  // namespace editor
