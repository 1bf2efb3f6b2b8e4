#include "platform/kernel/kernel_impl.h"

#include "platform/kernel/store/store.h"

namespace kernel {

namespace {

// The one process-wide pointer: set by the KernelState that owns the live kernel, cleared by it.
KernelImpl* liveKernel = nullptr;

}  // namespace

KernelImpl::KernelImpl()
    : store_(std::make_unique<impl::Store>(texts_)),
      libraries_(std::make_unique<impl::LibraryRegistry>(texts_)),
      renderer_(std::make_unique<impl::Renderer>(store_->Tables())) {}

KernelImpl::~KernelImpl() = default;

KernelImpl* CurrentKernel() {
    return liveKernel;
}

KernelState::KernelState() : impl_(std::make_unique<KernelImpl>()) {
    // A second state is a kernel of its own that the named functions do not reach.
    if (!liveKernel) liveKernel = impl_.get();
}

KernelState::~KernelState() {
    if (liveKernel == impl_.get()) liveKernel = nullptr;
}

bool KernelState::IsLive() const {
    return liveKernel == impl_.get();
}

void KernelState::SetHelpHandler(HelpHandler handler) {
    impl_->Help = std::move(handler);
}

}  // namespace kernel
