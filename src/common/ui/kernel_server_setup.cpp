#include "common/ui/server_context.h"
#include "kernel/components.h"

namespace common::ui {
namespace {

// Shows topics through the kernel's help call, owned by the application's main window.
class KernelHelpDisplay final : public HelpDisplay {
  public:
    explicit KernelHelpDisplay(const QPointer<QWidget>& owner) : owner_(owner) {}
    void ShowTopic(std::string_view helpFile, std::int32_t topic) override {
        kernel::H_DispTopic(owner_.data(), helpFile, topic);
    }
    // The help window places itself beside the application and closes with the host.
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    void CallWinHelp(std::string_view helpFile, std::int32_t command, std::string_view) override {
        if (command == kHelpContents) kernel::H_DispTopic(owner_.data(), helpFile, 0);
    }

  private:
    const QPointer<QWidget>& owner_;
};

}  // namespace

ServerSetup KernelServerSetup(std::string appId) {
    ServerSetup setup;
    setup.AppId = std::move(appId);
    setup.MakeStore = [] { return std::make_unique<KernelStringStore>(); };
    setup.MakeHelp = [](ServerContext& context) {
        return std::make_unique<KernelHelpDisplay>(context.ServerMainForm);
    };
    return setup;
}

}  // namespace common::ui
