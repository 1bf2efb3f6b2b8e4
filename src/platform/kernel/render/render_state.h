// The renderer's state: its device contexts, the open one, the pen and the metafiles.
#pragma once

#include "platform/kernel/renderer.h"

namespace kernel::impl {

struct Renderer::State {
    explicit State(const SystemTables& tables) : Tables(tables) {}
    const SystemTables& Tables;
};

}  // namespace kernel::impl
