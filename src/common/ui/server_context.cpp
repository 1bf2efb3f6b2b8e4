/*
 * Builds a server's shared state in the header's declaration order, so MakeHelp receives a context
 * whose Prompts and Boxes don't exist yet.
 */
#include "common/ui/server_context.h"

namespace common::ui {

ServerContext::ServerContext(ServerSetup setup)
    : AppId(std::move(setup.AppId)),
      Store(setup.MakeStore()),
      HelpSystem(setup.MakeHelp(*this)),
      Prompts(setup.MakePrompts ? setup.MakePrompts() : std::make_unique<controls::DesktopPrompts>()),
      Registry(*Store, Boxes, AppId),
      Help(*HelpSystem, Boxes) {}

}  // namespace common::ui
