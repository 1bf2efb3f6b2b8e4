#include "common/ui/server_context.h"

namespace common::ui {
namespace {

std::unique_ptr<StringStore> StoreOrKernel(std::unique_ptr<StringStore> store) {
    return store ? std::move(store) : std::make_unique<KernelStringStore>();
}

std::unique_ptr<HelpDisplay> HelpOrKernel(std::unique_ptr<HelpDisplay> help) {
    return help ? std::move(help) : std::make_unique<KernelHelpDisplay>();
}

}  // namespace

ServerContext::ServerContext(ServerSetup setup)
    : AppId(std::move(setup.AppId)),
      Store(StoreOrKernel(std::move(setup.Store))),
      HelpSystem(HelpOrKernel(std::move(setup.Help))),
      Registry(*Store, Boxes, AppId),
      Help(*HelpSystem, Boxes) {}

}  // namespace common::ui
