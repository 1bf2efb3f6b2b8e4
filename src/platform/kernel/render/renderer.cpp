#include "platform/kernel/renderer.h"

#include "platform/kernel/render/render_state.h"

namespace kernel::impl {

Renderer::Renderer(const SystemTables& tables) : state_(std::make_unique<State>(tables)) {}

Renderer::~Renderer() = default;

}  // namespace kernel::impl
