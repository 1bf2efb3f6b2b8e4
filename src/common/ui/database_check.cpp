/*
 * Checks at start-up for an open design and, without one, tells the user and shuts the window
 * down.
 */
#include "common/ui/database_check.h"

#include "common/design_services.h"

namespace common::ui {
namespace {

constexpr Msg kStartMain{"Start Main Zuzud32 Application", 991254};

}  // namespace

bool GetDatabaseInfo(ServerMainWindow& window, const Msg& title) {
    if (DatabaseIsOpen()) return true;
    // The box comes first, as it is reached through the window's context.
    window.Context().Boxes.Show(GetLocalMessage(kStartMain), GetLocalMessage(title), kBoxStop);
    window.ShutDown();
    return false;
}

}  // namespace common::ui
