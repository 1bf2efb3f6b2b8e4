// The one owner of the process's kernel state. The host makes it, and so does a test.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "kernel/types.h"

class QWidget;

namespace kernel {

class KernelImpl;

/// Shows a help topic; given by the host so that H_DispTopic reaches its help window.
using HelpHandler = std::function<void(QWidget* window, std::string_view helpFile, std::int32_t topic)>;

/// While one KernelState lives, a second one is refused as the process's kernel: it works as a
/// state of its own, but the named functions do not reach it.
class KVX_API KernelState {
  public:
    KernelState();
    ~KernelState();
    KernelState(const KernelState&) = delete;
    KernelState& operator=(const KernelState&) = delete;

    /// Yes when the named functions reach this state.
    bool IsLive() const;
    void SetHelpHandler(HelpHandler handler);
    /// The implementation behind the named functions, for the kernel's own code.
    KernelImpl& Impl() { return *impl_; }

  private:
    std::unique_ptr<KernelImpl> impl_;
};

}  // namespace kernel
